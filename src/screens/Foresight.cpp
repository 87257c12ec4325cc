#include "screens/Foresight.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace screens {

Foresight::Foresight() : before_(std::make_unique<seism1::Simulation>(nowhere_, before_host_)) {}

Foresight::~Foresight()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void Foresight::wait()
{
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !busy_; });
}

void Foresight::serve()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return job_ || quit_; });
        if (quit_)
            return;
        job_ = false;
        const std::size_t n = job_size_;
        lock.unlock();
        work(n);
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

void Foresight::work(std::size_t n)
{
    const QImage& source = outcomes_[0]->picture.image();
    for (std::size_t i = 1; i < n; ++i)
        outcomes_[i]->picture.copy_from(outcomes_[0]->picture);
    if (all_shown_) {
        if (shown_image_.size() != source.size() || shown_image_.format() != source.format())
            shown_image_ = QImage(source.size(), source.format());
        std::memcpy(shown_image_.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
    }
    for (std::size_t i = 0; i < n; ++i) {
        Outcome& o = *outcomes_[i];
        o.sim.take_state(*before_);
        o.sim.speed_coef = o.coefficient;
        o.sim.run_simulation();
        o.changed.reset();
        // The squares say where a run drew; the pixels, where it made a
        // difference: most of a front that moves a little stays put.
        if (all_shown_)
            o.changed = o.picture.raster().differing_from(shown_image_);
    }
}

void Foresight::drop()
{
    wait();
    planned_ = 0;
    source_ = nullptr;
    for (auto& o : outcomes_)
        o.reset();
    shown_image_ = QImage();
}

void Foresight::plan(const seism1::Simulation& sim, const surface::Picture& picture, int scale,
                     const std::vector<float>& coefficients)
{
    const std::size_t wanted = std::min(coefficients.size(), outcomes_.size());
    // Asked again with nothing changed (the overlay turned on, say): what is
    // worked out still holds.
    if (source_ == &picture && picture.changes() == source_changes_ && scale == scale_ && wanted == planned_ &&
        std::equal(coefficients.begin(), coefficients.begin() + static_cast<std::ptrdiff_t>(wanted),
                   outcomes_.begin(), [](float c, const auto& o) { return c == o->coefficient; }) &&
        sim.same_state(*before_))
        return;
    wait();
    source_ = nullptr;
    planned_ = wanted;
    if (planned_ == 0)
        return;
    before_->take_state(sim);
    scale_ = scale;
    for (std::size_t i = 0; i < planned_; ++i) {
        if (!outcomes_[i])
            outcomes_[i] = std::make_unique<Outcome>();
        outcomes_[i]->coefficient = coefficients[i];
        outcomes_[i]->host.scale = scale;
    }
    // Copied here, where nothing can draw on the window's picture meanwhile;
    // the worker only ever touches what is ours.
    outcomes_[0]->picture.copy_from(picture);
    source_ = &picture;
    source_changes_ = picture.changes();
    all_shown_ = picture.raster().all_told();
    if (!worker_.joinable())
        worker_ = std::thread([this] { serve(); });
    {
        const std::lock_guard lock(mutex_);
        job_size_ = planned_;
        job_ = busy_ = true;
    }
    wake_.notify_all();
}

bool Foresight::take(seism1::Simulation& sim, surface::Picture& picture, int scale)
{
    if (planned_ == 0 || source_ != &picture)
        return false;
    // Whatever happens now, what was worked out serves at most once.
    source_ = nullptr;
    Outcome* found = nullptr;
    for (std::size_t i = 0; i < planned_; ++i)
        if (std::bit_cast<std::uint32_t>(outcomes_[i]->coefficient) == std::bit_cast<std::uint32_t>(sim.speed_coef))
            found = outcomes_[i].get();
    if (!found || picture.changes() != source_changes_ || scale != scale_)
        return false;
    wait();
    // The run starts from the whole state, not only the coefficient: a ray
    // drawn since, or another language for the angle label, and the picture
    // worked out is not the one this run would draw.
    const float coefficient = before_->speed_coef;
    before_->speed_coef = sim.speed_coef;
    const bool same = sim.same_state(*before_);
    before_->speed_coef = coefficient;
    if (!same)
        return false;
    picture.swap(found->picture);
    if (found->changed)
        picture.raster().set_changed(*found->changed);
    sim.take_state(found->sim);
    ++taken_;
    return true;
}

} // namespace screens
