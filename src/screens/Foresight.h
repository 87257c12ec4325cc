// Runs worked out ahead: while the window waits, the runs that the
// coefficient scroll bar's arrows ask for next are drawn on pictures of their
// own, on another thread, so that a click only has to put one in place.
#pragma once

#include "painting/Picture.h"
#include "simulation/seism1.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace screens {

class Foresight {
public:
    Foresight();
    ~Foresight();
    Foresight(const Foresight&) = delete;
    Foresight& operator=(const Foresight&) = delete;

    // Starts working out the runs at these speed coefficients (at most two,
    // the likeliest first) from the state and picture as they stand now, at
    // the given scale. Whatever was worked out before is dropped.
    void plan(const seism1::Simulation& sim, const surface::Picture& picture, int scale,
              const std::vector<float>& coefficients);

    // When the run that sim, standing as it does now, would make on picture
    // at scale was worked out, puts its picture and state in place of
    // picture's and sim's and returns true. Otherwise changes nothing and
    // returns false: the run must be made as usual.
    bool take(seism1::Simulation& sim, surface::Picture& picture, int scale);

    // Forgets what was worked out, once the worker is done, and gives its
    // memory back.
    void drop();

    // True while runs are planned (being worked out or done) from picture
    // as it stands.
    bool planned_for(const surface::Picture& picture) const
    {
        return source_ == &picture && picture.changes() == source_changes_;
    }
    // How many runs were put in place so far.
    int taken() const { return taken_; }

private:
    // Waits until the worker has nothing to do.
    void wait();
    // The worker's loop: one thread for as long as the window lives, so that
    // what it caches (fonts, memory) stays warm.
    void serve();
    void work(std::size_t n);
    struct Outcome {
        surface::Picture picture{1, 1, 1.0};
        seism1::WindowlessHost host;
        seism1::Simulation sim{picture, host};
        float coefficient = 0;
        // What the run changed, pixel by pixel, when that could be known.
        std::optional<QRegion> changed;
    };
    std::array<std::unique_ptr<Outcome>, 2> outcomes_;
    std::size_t planned_ = 0;
    // What the runs were worked out from.
    const surface::Picture* source_ = nullptr;
    std::uint64_t source_changes_ = 0;
    int scale_ = 0;
    std::unique_ptr<seism1::Simulation> before_;
    // The picture's pixels as the window showed them when the plan was made,
    // when it had shown every change: what each run changed is found from it.
    bool all_shown_ = false;
    QImage shown_image_;
    seism1::WindowlessHost before_host_;
    surface::RecordingSurface nowhere_{false};
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool job_ = false, busy_ = false, quit_ = false;
    std::size_t job_size_ = 0;
    int taken_ = 0;
};

} // namespace screens
