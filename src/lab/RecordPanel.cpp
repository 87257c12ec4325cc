#include "lab/RecordPanel.h"

#include "i18n/Language.h"
#include "lab/LabWindow.h"
#include "painting/Files.h"
#include "record/Segy.h"
#include "record/Seismograms.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace lab {

namespace {

constexpr surface::Colour kCursor = surface::RGB(0, 140, 60);
constexpr surface::Colour kNow = surface::RGB(200, 40, 40); // as the section draws it
// A picks file larger than this is not a picks file.
constexpr qint64 kMaxPicksBytes = 16 * 1024 * 1024;
// The largest SEG-Y file read whole into memory: a shot gather of a field
// course is a few megabytes.
constexpr qint64 kMaxSegyBytes = 512LL * 1024 * 1024;
// At least this many samples in a period of a chosen wavelet.
constexpr double kSamplesPerPeriod = 10;

} // namespace


RecordPanel::RecordPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("record_panel"));
    section = new views::PanelView(this, QStringLiteral("record"));
    section->setObjectName(QStringLiteral("record_section"));
    section->setFocusPolicy(Qt::StrongFocus);
    gain_label_ = new QLabel(this);
    gain_box = new QComboBox(this);
    gain_box->addItems({QString(), QString(), QString()});
    time_up = new QCheckBox(this);
    reduce = new QCheckBox(this);
    reduce_speed = new QDoubleSpinBox(this);
    reduce_speed->setRange(0.01, 1000);
    reduce_speed->setDecimals(2);
    reduce_speed->setValue(8);
    frequency_label_ = new QLabel(this);
    frequency_box = new QDoubleSpinBox(this);
    frequency_box->setRange(0, 100);
    frequency_box->setDecimals(2);
    frequency_box->setSingleStep(0.5);
    frequency_box->setKeyboardTracking(false);
    noise_label_ = new QLabel(this);
    noise_box = new QDoubleSpinBox(this);
    noise_box->setRange(0, 1);
    noise_box->setDecimals(3);
    noise_box->setSingleStep(0.01);
    noise_box->setKeyboardTracking(false);
    seed_label_ = new QLabel(this);
    seed_box = new QSpinBox(this);
    seed_box->setRange(1, 999999);
    seed_box->setKeyboardTracking(false);
    frequency_label_->setBuddy(frequency_box);
    noise_label_->setBuddy(noise_box);
    seed_label_->setBuddy(seed_box);
    picker_label_ = new QLabel(this);
    picker_box = new QComboBox(this);
    picker_box->addItems({QString(), QString()});
    picker_setting = new QDoubleSpinBox(this);
    picker_setting->setDecimals(3);
    picker_setting->setRange(0.001, 100);
    picker_setting->setSingleStep(0.5);
    picker_setting->setValue(4);
    auto_button = new QPushButton(this);
    save_button = new QPushButton(this);
    open_button = new QPushButton(this);
    segments_label_ = new QLabel(this);
    segments_box = new QSpinBox(this);
    segments_box->setRange(2, 3);
    lines_button = new QPushButton(this);
    gradient_button = new QPushButton(this);
    smooth_label_ = new QLabel(this);
    smooth_box = new QDoubleSpinBox(this);
    smooth_box->setRange(0, 1e6);
    smooth_box->setDecimals(2);
    invert_button = new QPushButton(this);
    hide_button = new QPushButton(this);
    hide_button->setCheckable(true);
    readout = new QPlainTextEdit(this);
    readout->setObjectName(QStringLiteral("record_readout"));
    readout->setReadOnly(true);
    readout->setMinimumHeight(40);
    gain_label_->setBuddy(gain_box);
    picker_label_->setBuddy(picker_box);
    segments_label_->setBuddy(segments_box);
    smooth_label_->setBuddy(smooth_box);

    auto* view_row = new QHBoxLayout;
    view_row->addWidget(gain_label_);
    view_row->addWidget(gain_box);
    view_row->addWidget(time_up);
    view_row->addWidget(reduce);
    view_row->addWidget(reduce_speed);
    view_row->addStretch();
    auto* make_row = new QHBoxLayout;
    make_row->addWidget(frequency_label_);
    make_row->addWidget(frequency_box);
    make_row->addWidget(noise_label_);
    make_row->addWidget(noise_box);
    make_row->addWidget(seed_label_);
    make_row->addWidget(seed_box);
    make_row->addStretch();
    auto* pick_row = new QHBoxLayout;
    pick_row->addWidget(picker_label_);
    pick_row->addWidget(picker_box);
    pick_row->addWidget(picker_setting);
    pick_row->addWidget(auto_button);
    pick_row->addWidget(save_button);
    pick_row->addWidget(open_button);
    pick_row->addStretch();
    auto* fit_row = new QHBoxLayout;
    fit_row->addWidget(segments_label_);
    fit_row->addWidget(segments_box);
    fit_row->addWidget(lines_button);
    fit_row->addWidget(gradient_button);
    fit_row->addWidget(smooth_label_);
    fit_row->addWidget(smooth_box);
    fit_row->addWidget(invert_button);
    fit_row->addWidget(hide_button);
    fit_row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(section, 3);
    column->addLayout(view_row);
    column->addLayout(make_row);
    column->addLayout(pick_row);
    column->addLayout(fit_row);
    column->addWidget(readout, 1);

    section->set_draw([this](surface::Surface& s, int w, int h) {
        const record::SectionView v = section_view(w, h);
        record::draw_section(s, shown_, v);
        const SectionFrame f = section_frame(shown_, v);
        if (v.reduction_speed > 0 && shown_.traces() > 0) {
            // The scene's time reduced like the traces: a V about the source.
            constexpr int kSteps = 64;
            for (int i = 0; i < kSteps; ++i) {
                const double xa = f.x_lo + (f.x_hi - f.x_lo) * i / kSteps;
                const double xb = f.x_lo + (f.x_hi - f.x_lo) * (i + 1) / kSteps;
                const double ya = f.py(t_ - shift(xa)), yb = f.py(t_ - shift(xb));
                if (std::min(ya, yb) >= f.top && std::max(ya, yb) <= f.bottom)
                    s.Line(static_cast<float>(f.px(xa)), static_cast<float>(ya), static_cast<float>(f.px(xb)),
                           static_cast<float>(yb), kNow);
            }
        }
        if (trace_ < 0 || trace_ >= shown_.traces())
            return;
        // The keyboard's place: a short bold mark across the chosen trace.
        const double x = shown_.receivers[static_cast<std::size_t>(trace_)];
        const double y = f.py(cursor_ - shift(x));
        if (y < f.top || y > f.bottom)
            return;
        const double half = std::max(4.0, 0.4 * (f.px(x) - f.px(x - (f.x_hi - f.x_lo) / (shown_.traces() + 1))));
        s.DrawWidth(2);
        s.Line(static_cast<float>(f.px(x) - half), static_cast<float>(y), static_cast<float>(f.px(x) + half),
               static_cast<float>(y), kCursor);
        s.DrawWidth(1);
    });
    section->on_point = [this](QPointF at) { press(at); };
    section->on_key = [this](QKeyEvent* k) { return key(k); };

    connect(gain_box, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    connect(time_up, &QCheckBox::toggled, this, [this] { section->refresh(); });
    connect(reduce, &QCheckBox::toggled, this, [this] { section->refresh(); });
    connect(reduce_speed, &QDoubleSpinBox::valueChanged, this, [this] { section->refresh(); });
    connect(frequency_box, &QDoubleSpinBox::valueChanged, this, &RecordPanel::recompute);
    connect(noise_box, &QDoubleSpinBox::valueChanged, this, &RecordPanel::recompute);
    connect(seed_box, &QSpinBox::valueChanged, this, &RecordPanel::recompute);
    connect(picker_box, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Each method's usual trigger: a ratio of 4, or 5 % of the largest energy.
        picker_setting->setValue(i == 0 ? 4 : 0.05);
        picker_setting->setSingleStep(i == 0 ? 0.5 : 0.01);
    });
    connect(auto_button, &QPushButton::clicked, this, &RecordPanel::auto_pick);
    connect(lines_button, &QPushButton::clicked, this, &RecordPanel::fit_lines);
    connect(gradient_button, &QPushButton::clicked, this, &RecordPanel::fit_gradient);
    connect(invert_button, &QPushButton::clicked, this, &RecordPanel::invert);
    connect(hide_button, &QPushButton::toggled, this, [this](bool on) { set_ground_hidden(on); });
    connect(save_button, &QPushButton::clicked, this, [this] {
        if (const auto path = ask_path(this, true))
            save_picks(*path);
    });
    connect(open_button, &QPushButton::clicked, this, [this] {
        if (const auto path = ask_path(this, false))
            open_picks(*path);
    });
    ask_path = [](QWidget* parent, bool save) -> std::optional<QString> {
        //: File dialog filter for first-arrival picks.
        const QString filter = RecordPanel::tr("Picks (*.csv)");
        const QString path =
            //: Title of the file dialog that saves the picks.
            save ? QFileDialog::getSaveFileName(parent, RecordPanel::tr("Save picks"), QStringLiteral("picks.csv"),
                                                filter)
                 //: Title of the file dialog that opens picks.
                 : QFileDialog::getOpenFileName(parent, RecordPanel::tr("Open picks"), QString(), filter);
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };
    ask_spacing = [](QWidget* parent) -> std::optional<std::pair<double, double>> {
        bool ok = false;
        //: Title of the questions asked when a SEG-Y file does not give the receivers' places.
        const QString title = RecordPanel::tr("Receivers' places");
        const double first = QInputDialog::getDouble(
            //: Asked when a SEG-Y file does not give the receivers' places.
            parent, title, RecordPanel::tr("The file does not give the receivers' places. Place of the first one:"), 0,
            -1e9, 1e9, 3, &ok);
        if (!ok)
            return std::nullopt;
        const double step = QInputDialog::getDouble(
            //: Asked when a SEG-Y file does not give the receivers' places.
            parent, title, RecordPanel::tr("Distance from one receiver to the next:"), 1, -1e9, 1e9, 3, &ok);
        if (!ok || step == 0)
            return std::nullopt;
        return std::pair{first, step};
    };
    ask_segy_path = [](QWidget* parent) -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(
            //: Title of the file dialog that opens a SEG-Y record.
            parent, RecordPanel::tr("Open a SEG-Y record"), QString(),
            //: File dialog filter for SEG-Y records.
            RecordPanel::tr("SEG-Y records (*.sgy *.segy *.SGY *.SEGY);;All files (*)"));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };

    QWidget::setTabOrder(section, gain_box);
    retranslate();
}

// --------------------------------------------------------------- data ----

void RecordPanel::set_waves(const ground::Waves& waves, const std::vector<double>& receivers)
{
    const bool same = ground_ && *ground_ == waves.ground() && source_.x == waves.source().x &&
                      source_.depth == waves.source().depth;
    if (!same && (lines_ || gradient_ || inverted_)) {
        lines_.reset();
        gradient_.reset();
        inverted_ = false;
        //: Readout when the ground or the source changed after a fit.
        note_ = tr("The ground changed, so the record did: the fits were cleared. Pick again and fit again.");
        show_result();
        emit inversion_changed();
        emit result_changed();
    }
    ground_ = waves.ground();
    source_ = waves.source();
    waves_.emplace(waves);
    receivers_ = receivers;
    recompute();
}

void RecordPanel::recompute()
{
    for (QWidget* w : std::initializer_list<QWidget*>{frequency_box, noise_box, seed_box})
        w->setEnabled(ground_.has_value());
    if (!ground_ || !waves_)
        return;
    const ground::Waves& waves = *waves_;
    record::SeismogramSettings s;
    s = record::completed(s, waves, receivers_);
    if (const double f = frequency_box->value(); f > 0) {
        // A sharper wavelet than the samples can show is sampled finer.
        const double finer = std::ceil(kSamplesPerPeriod * f * s.interval);
        if (finer > 1)
            s.interval /= finer;
        s.frequency = f;
    }
    s.noise = noise_box->value();
    s.seed = static_cast<std::uint64_t>(seed_box->value());
    record::Record r;
    if (!receivers_.empty())
        r = record::seismograms(waves, receivers_, s);
    r.source_x = source_.x;
    r.source_depth = source_.depth;
    const std::vector<record::Pick> kept = picks();
    raw_ = std::move(r);
    frequency_ = s.frequency;
    picked_.assign(static_cast<std::size_t>(raw_.traces()), std::nullopt);
    extra_.clear();
    set_picks(kept);
}

void RecordPanel::set_record(record::Record r)
{
    const std::vector<record::Pick> kept = picks();
    raw_ = std::move(r);
    // Unknown: a wavelet of one period every 50 samples is a fair guess.
    frequency_ = raw_.interval > 0 ? 1 / (50 * raw_.interval) : 0;
    ground_.reset();
    waves_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{frequency_box, noise_box, seed_box})
        w->setEnabled(false);
    picked_.assign(static_cast<std::size_t>(raw_.traces()), std::nullopt);
    extra_.clear();
    set_picks(kept);
}

bool RecordPanel::open_segy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 a file, %2 the system's reason.
        say(tr("The record could not be opened from %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() > kMaxSegyBytes) {
        //: %1 a file.
        say(tr("%1 is too large to open as a record.").arg(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    record::SegyRead read = record::read_segy(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!read.error.empty()) {
        //: %1 a file, %2 what is wrong with it (English).
        say(tr("%1 was not read as SEG-Y: %2").arg(path, QString::fromStdString(read.error)));
        return false;
    }
    const int traces = read.record.traces(), samples = read.record.samples;
    std::optional<std::pair<double, double>> placed;
    if (!read.positions_known && (placed = ask_spacing(this)))
        for (int i = 0; i < traces; ++i)
            read.record.receivers[static_cast<std::size_t>(i)] = placed->first + i * placed->second;
    set_record(std::move(read.record));
    choose_trace(0);
    if (placed)
        //: %1 how many traces, %2 samples per trace, %3 the file, %4 the first receiver's place, %5 the spacing.
        say(tr("%1 traces of %2 samples opened from %3, the receivers placed from x = %4 every %5.")
                .arg(traces)
                .arg(samples)
                .arg(path, num(placed->first, 3), num(placed->second, 3)));
    else if (read.positions_known)
        //: %1 how many traces, %2 samples per trace, %3 the file.
        say(tr("%1 traces of %2 samples opened from %3.").arg(traces).arg(samples).arg(path));
    else
        //: %1 how many traces, %2 samples per trace, %3 the file.
        say(tr("%1 traces of %2 samples opened from %3. The file does not give the receivers' places: the "
               "traces are numbered 1, 2, 3, \u2026 along the surface.")
                .arg(traces)
                .arg(samples)
                .arg(path));
    return true;
}

void RecordPanel::choose_segy()
{
    if (const auto path = ask_segy_path(this))
        open_segy(*path);
}

void RecordPanel::set_time(double t)
{
    if (t == t_)
        return;
    t_ = t;
    section->refresh();
}

void RecordPanel::set_time_unit(const QString& unit)
{
    time_unit_ = unit;
    describe();
}

std::vector<record::Pick> RecordPanel::picks() const
{
    std::vector<record::Pick> out = extra_;
    for (int i = 0; i < raw_.traces() && i < static_cast<int>(picked_.size()); ++i)
        if (picked_[static_cast<std::size_t>(i)])
            out.push_back({raw_.receivers[static_cast<std::size_t>(i)], *picked_[static_cast<std::size_t>(i)]});
    std::sort(out.begin(), out.end(), [](const record::Pick& a, const record::Pick& b) { return a.x < b.x; });
    return out;
}

void RecordPanel::set_picks(const std::vector<record::Pick>& picks)
{
    picked_.assign(static_cast<std::size_t>(raw_.traces()), std::nullopt);
    extra_.clear();
    std::map<double, int> at;
    for (int i = 0; i < raw_.traces(); ++i)
        at.emplace(raw_.receivers[static_cast<std::size_t>(i)], i);
    for (const record::Pick& p : picks) {
        const auto it = at.find(p.x);
        if (it != at.end())
            picked_[static_cast<std::size_t>(it->second)] = p.t;
        else
            extra_.push_back(p); // kept: a pick is never lost because the record changed
    }
    if (raw_.traces() > 0)
        trace_ = std::clamp(trace_, 0, raw_.traces() - 1);
    redraw();
    emit picks_changed();
}

void RecordPanel::choose_trace(int trace)
{
    if (raw_.traces() == 0)
        return;
    trace = std::clamp(trace, 0, raw_.traces() - 1);
    trace_ = trace;
    if (const auto& p = picked_[static_cast<std::size_t>(trace)])
        cursor_ = *p;
    section->refresh();
    describe();
    emit receiver_chosen(raw_.receivers[static_cast<std::size_t>(trace)]);
}

void RecordPanel::pick(int trace, double t)
{
    if (trace < 0 || trace >= raw_.traces() || raw_.samples < 1 || !std::isfinite(t))
        return;
    const int sample = std::clamp(static_cast<int>(std::lround((t - raw_.start) / raw_.interval)), 0, raw_.samples - 1);
    picked_[static_cast<std::size_t>(trace)] = raw_.time(sample);
    cursor_ = raw_.time(sample);
    section->refresh();
    describe();
    emit picks_changed();
}

void RecordPanel::unpick(int trace)
{
    if (trace < 0 || trace >= raw_.traces() || !picked_[static_cast<std::size_t>(trace)])
        return;
    picked_[static_cast<std::size_t>(trace)].reset();
    section->refresh();
    describe();
    emit picks_changed();
}

double RecordPanel::shift(double x) const
{
    return reduce->isChecked() && reduce_speed->value() > 0 ? std::abs(x - raw_.source_x) / reduce_speed->value() : 0.0;
}

record::SectionView RecordPanel::section_view(int width, int height) const
{
    record::SectionView v;
    v.width = width;
    v.height = height;
    v.time_down = !time_up->isChecked();
    v.reduction_speed = reduce->isChecked() ? reduce_speed->value() : 0;
    // Reduced, the scene's time is no longer level: drawn here instead.
    v.current_time = reduce->isChecked() ? std::numeric_limits<double>::quiet_NaN() : t_;
    v.highlighted = trace_;
    v.picks = picks();
    //: Axis of the record section: distance along the surface.
    v.distance_label = tr("Distance x").toStdString();
    v.decimal_point = i18n::number_locale().decimalPoint().toStdString();
    //: Axis of the record section: time, or reduced time.
    v.time_label = (reduce->isChecked() ? tr("T \u2212 |x|/v") : tr("Time T")).toStdString();
    return v;
}

void RecordPanel::redraw()
{
    shown_ = raw_;
    if (shown_.traces() > 0 && shown_.samples > 1) {
        const auto gain = static_cast<record::Gain>(std::clamp(gain_box->currentIndex(), 0, 2));
        // The AGC window: three periods of the wavelet.
        const double window = frequency_ > 0 ? 3 / frequency_ : 50 * shown_.interval;
        record::apply_gain(shown_, gain, window);
    }
    section->refresh();
    describe();
}

// ------------------------------------------------------------- input ----

bool RecordPanel::key(QKeyEvent* k)
{
    if (raw_.traces() == 0)
        return false;
    const double step = raw_.interval * (k->modifiers() & Qt::ShiftModifier ? 10 : 1);
    // Up moves the mark up the screen: earlier when time runs down.
    const double up = time_up->isChecked() ? step : -step;
    switch (k->key()) {
    case Qt::Key_Left:
        choose_trace(trace_ - 1);
        return true;
    case Qt::Key_Right:
        choose_trace(trace_ + 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        cursor_ = std::clamp(cursor_ + (k->key() == Qt::Key_Up ? up : -up), raw_.start, raw_.time(raw_.samples - 1));
        section->refresh();
        describe();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(trace_, cursor_);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        unpick(trace_);
        return true;
    default:
        return false;
    }
}

void RecordPanel::press(QPointF at)
{
    if (raw_.traces() == 0)
        return;
    const SectionFrame f = section_frame(raw_, section_view(section->width(), section->height()));
    int nearest = 0;
    for (int i = 1; i < raw_.traces(); ++i)
        if (std::abs(f.px(raw_.receivers[static_cast<std::size_t>(i)]) - at.x()) <
            std::abs(f.px(raw_.receivers[static_cast<std::size_t>(nearest)]) - at.x()))
            nearest = i;
    const double x = raw_.receivers[static_cast<std::size_t>(nearest)];
    if (nearest != trace_)
        choose_trace(nearest);
    pick(nearest, f.time_at(at.y()) + shift(x));
}

// ---------------------------------------------------------- commands ----

void RecordPanel::auto_pick()
{
    if (raw_.traces() == 0 || raw_.interval <= 0)
        return;
    const auto method = picker_box->currentIndex() == 0 ? record::PickMethod::StaLta : record::PickMethod::Energy;
    record::PickerSettings s = record::picker_for(frequency_, raw_.interval, method);
    s.threshold = picker_setting->value();
    std::vector<record::Pick> found = record::pick_record(raw_, s);
    //: Readout after the automatic picker ran.
    note_ = tr("The automatic picker picked %1 of %2 traces.").arg(found.size()).arg(raw_.traces());
    found.insert(found.end(), extra_.begin(), extra_.end());
    set_picks(found);
    show_result();
}

void RecordPanel::fit_lines()
{
    lines_ = record::fit_lines(picks(), segments_box->value(), raw_.source_x);
    note_.clear();
    show_result();
    emit result_changed();
}

void RecordPanel::fit_gradient()
{
    gradient_ = record::fit_gradient(picks(), raw_.source_x, raw_.source_depth);
    note_.clear();
    show_result();
    emit result_changed();
}

void RecordPanel::invert()
{
    inversion_ = record::invert_herglotz_wiechert(picks(), smooth_box->value(), raw_.source_x);
    inverted_ = true;
    note_.clear();
    show_result();
    emit inversion_changed();
    emit result_changed();
}

const record::LinesFit* RecordPanel::fitted_lines() const
{
    return lines_ && lines_->error.empty() ? &*lines_ : nullptr;
}

const record::GradientFit* RecordPanel::fitted_gradient() const
{
    return gradient_ && gradient_->error.empty() ? &*gradient_ : nullptr;
}

const record::Inversion* RecordPanel::inverted() const
{
    return inverted_ && inversion_.error.empty() ? &inversion_ : nullptr;
}

void RecordPanel::set_fit_hidden(bool hidden)
{
    if (hidden == fit_hidden_)
        return;
    fit_hidden_ = hidden;
    show_result();
    emit result_changed();
}

void RecordPanel::set_ground_hidden(bool hidden)
{
    if (hide_button->isChecked() != hidden) {
        hide_button->setChecked(hidden); // comes back here through toggled
        return;
    }
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    retranslate();
    emit ground_hidden_changed(hidden_);
}

bool RecordPanel::save_picks(const QString& path)
{
    const std::string csv = record::picks_csv(picks());
    QString why;
    if (!surface::write_file_atomically(path, QByteArray::fromStdString(csv), &why)) {
        //: %1 a file, %2 why it could not be written.
        say(tr("The picks could not be saved to %1: %2").arg(path, why));
        return false;
    }
    //: %1 how many picks, %2 the file.
    say(tr("%1 picks saved to %2.").arg(picks().size()).arg(path));
    return true;
}

bool RecordPanel::open_picks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 a file, %2 the system's reason.
        say(tr("The picks could not be opened from %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() > kMaxPicksBytes) {
        //: %1 a file.
        say(tr("%1 is too large to be a file of picks.").arg(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const record::PicksRead read = record::read_picks(std::string_view(bytes.constData(), bytes.size()));
    if (!read.error.empty()) {
        //: %1 a file, %2 the line that was wrong and why (English).
        say(tr("The picks in %1 were not read: %2").arg(path, QString::fromStdString(read.error)));
        return false;
    }
    set_picks(read.picks);
    //: %1 how many picks, %2 the file.
    say(tr("%1 picks opened from %2.").arg(read.picks.size()).arg(path));
    return true;
}

// ------------------------------------------------------------- texts ----

QString RecordPanel::num(double v, int decimals) const
{
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;
    return i18n::decimal(v, decimals);
}

QString RecordPanel::with_error(const record::Estimate& e) const
{
    // Two significant digits of the error, and the value to the same place.
    int decimals = 3;
    if (e.error > 0 && std::isfinite(e.error))
        decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(e.error))), 0, 6);
    return QStringLiteral("%1 \u00b1 %2").arg(num(e.value, decimals), num(e.error, decimals));
}

QString RecordPanel::true_ground() const
{
    if (!ground_)
        return {};
    const ground::Ground& g = *ground_;
    QStringList layers;
    for (int i = 0; i < g.layer_count(); ++i) {
        const ground::Layer& l = g.layer(i);
        QString text = l.gradient != 0
                           //: One layer of the true ground: %1 speed at its top, %2 its gradient.
                           ? tr("speed %1 growing by %2 per unit of depth").arg(num(l.speed, 3), num(l.gradient, 4))
                           //: One layer of the true ground: %1 its speed.
                           : tr("speed %1").arg(num(l.speed, 3));
        if (i + 1 < g.layer_count())
            //: %1 a layer as above, %2 its thickness.
            text = tr("%1 for %2").arg(text, num(g.base(i) - g.top(i), 3));
        layers << text;
    }
    //: The true ground, shown on Reveal; %1 its layers from the top.
    return tr("True ground: %1.").arg(layers.join(QStringLiteral("; ")));
}

void RecordPanel::say(const QString& text)
{
    note_ = text;
    show_result();
}

void RecordPanel::show_result()
{
    QStringList out;
    if (!note_.isEmpty())
        out << note_;
    const bool truth = !hidden_ && ground_.has_value();
    const auto compare = [&](QString line, double fitted, double truth_value) {
        if (truth && std::isfinite(truth_value))
            //: After a fitted value on Reveal: %1 the true value, %2 the difference in percent.
            line += QStringLiteral("   ") +
                    tr("(true %1, off by %2 %)")
                        .arg(num(truth_value, 3),
                             num(truth_value != 0 ? 100 * (fitted - truth_value) / truth_value : 0, 1));
        return line;
    };
    const ground::Ground* g = ground_ ? &*ground_ : nullptr;
    // Every result made so far, each with its own heading, so that a second
    // fit never hides the first.
    if (fit_hidden_ && (lines_ || gradient_ || inverted_)) {
        //: Readout of the record section when a lesson hides what the fits found.
        out << tr("Fitted. What the fit found stays hidden until the teacher reveals it: work out the speeds "
                  "and depths from your lines.");
    } else if (lines_) {
        const record::LinesFit& lines = *lines_;
        if (!lines.error.empty()) {
            //: %1 why the fit could not be made (English).
            out << tr("No lines fitted: %1").arg(QString::fromStdString(lines.error));
        } else {
            //: %1 how many straight lines, %2 the root mean square misfit.
            out << tr("Straight lines (%1), rms misfit %2:").arg(lines.speeds.size()).arg(num(lines.rms, 4));
            for (std::size_t i = 0; i < lines.speeds.size(); ++i) {
                const double v = g && static_cast<int>(i) < g->layer_count() ? g->speed_top(static_cast<int>(i)) : NAN;
                out << compare(QStringLiteral("v%1 = %2").arg(i + 1).arg(with_error(lines.speeds[i])),
                               lines.speeds[i].value, v);
            }
            for (std::size_t i = 0; i < lines.thicknesses.size(); ++i) {
                const double h = g && static_cast<int>(i) + 1 < g->layer_count()
                                     ? g->base(static_cast<int>(i)) - g->top(static_cast<int>(i))
                                     : NAN;
                out << compare(QStringLiteral("h%1 = %2").arg(i + 1).arg(with_error(lines.thicknesses[i])),
                               lines.thicknesses[i].value, h);
            }
            for (std::size_t i = 0; i < lines.breakpoints.size(); ++i)
                //: %1 the number of a bend in the fitted lines, %2 its distance.
                out << tr("Bend %1 at x = %2").arg(i + 1).arg(num(lines.breakpoints[i], 2));
        }
    }
    if (gradient_ && !fit_hidden_) {
        const record::GradientFit& gradient = *gradient_;
        if (!gradient.error.empty()) {
            //: %1 why the fit could not be made (English).
            out << tr("No gradient fitted: %1").arg(QString::fromStdString(gradient.error));
        } else {
            //: %1 the root mean square misfit.
            out << tr("Speed growing with depth, rms misfit %1:").arg(num(gradient.rms, 4));
            //: The fitted speed at the surface.
            out << compare(tr("v0 = %1").arg(with_error(gradient.speed)), gradient.speed.value,
                           g ? g->speed_top(0) : NAN);
            //: The fitted gradient of the speed.
            out << compare(tr("k = %1").arg(with_error(gradient.gradient)), gradient.gradient.value,
                           g ? g->layer(0).gradient : NAN);
        }
    }
    if (inverted_ && !fit_hidden_) {
        if (!inversion_.error.empty()) {
            //: %1 why the inversion could not be made (English).
            out << tr("No inversion: %1").arg(QString::fromStdString(inversion_.error));
        } else {
            //: %1 the smoothing used.
            out << tr("Herglotz\u2013Wiechert, smoothing %1 (depth: speed):").arg(num(smooth_box->value(), 2));
            for (const record::SpeedAtDepth& p : inversion_.points)
                out << compare(QStringLiteral("%1: %2").arg(num(p.depth, 2), num(p.speed, 3)), p.speed,
                               g ? g->speed_at(p.depth) : NAN);
        }
    }
    if (truth)
        out << true_ground();
    readout->setPlainText(out.join(QLatin1Char('\n')));
    readout->setAccessibleDescription(out.join(QLatin1Char(' ')));
}

QString RecordPanel::summary() const
{
    const std::vector<record::Pick> p = picks();
    const QString unit = time_unit_.isEmpty() ? QString() : QStringLiteral(" ") + time_unit_;
    if (p.empty())
        //: Spoken summary of the record: %1 how many traces.
        return tr("%1 traces, no first arrivals picked yet").arg(raw_.traces());
    const auto [lo, hi] =
        std::minmax_element(p.begin(), p.end(), [](const record::Pick& a, const record::Pick& b) { return a.t < b.t; });
    //: Spoken summary of the record: %1 how many traces, %2 and %3 the earliest and latest pick.
    return tr("%1 traces, first arrivals from %2 to %3")
        .arg(raw_.traces())
        .arg(num(lo->t, 2) + unit, num(hi->t, 2) + unit);
}

void RecordPanel::describe()
{
    QString text = summary();
    if (trace_ >= 0 && trace_ < raw_.traces()) {
        const auto& p = picked_[static_cast<std::size_t>(trace_)];
        //: Where the keyboard is on the record: %1 the trace's number, %2 its receiver, %3 the mark's time.
        text +=
            QStringLiteral(". ") + tr("Trace %1 at x = %2, mark at %3")
                                       .arg(trace_ + 1)
                                       .arg(num(raw_.receivers[static_cast<std::size_t>(trace_)], 2), num(cursor_, 3));
        if (p)
            //: The current trace's pick: %1 its time.
            text += QStringLiteral(", ") + tr("picked at %1").arg(num(*p, 3));
    }
    views::set_description(section, text);
}

void RecordPanel::retranslate()
{
    //: Screen-reader name of the record section.
    section->setAccessibleName(tr("Record section"));
    //: Label of the gain choice of the record section.
    gain_label_->setText(tr("&Gain:"));
    //: Gain: the amplitudes as computed.
    gain_box->setItemText(0, tr("True amplitude"));
    //: Gain: each trace scaled to its own largest swing.
    gain_box->setItemText(1, tr("Each trace to its maximum"));
    //: Gain: automatic gain control.
    gain_box->setItemText(2, tr("Automatic gain control"));
    //: Draw time running up the record instead of down.
    time_up->setText(tr("Time &up"));
    //: Reduce the record's time by a speed.
    reduce->setText(tr("Reduced, &speed"));
    //: Screen-reader name of the speed that reduces the record's time.
    reduce_speed->setAccessibleName(tr("Reduction speed"));
    //: Label of the wavelet's peak frequency of the synthetic record.
    frequency_label_->setText(tr("Pea&k frequency:"));
    //: Shown in the peak frequency box at 0: one period every 20 samples.
    frequency_box->setSpecialValueText(tr("Automatic"));
    //: Screen-reader name of the wavelet's peak frequency box.
    frequency_box->setAccessibleName(tr("Peak frequency of the source's wavelet; 0 chooses one"));
    //: Label of the noise added to the synthetic record.
    noise_label_->setText(tr("Noise le&vel:"));
    //: Screen-reader name of the noise box.
    noise_box->setAccessibleName(tr("Noise level: its standard deviation over the record's largest amplitude"));
    //: Label of the seed of the record's noise.
    seed_label_->setText(tr("Seed:"));
    //: Screen-reader name of the noise's seed.
    seed_box->setAccessibleName(tr("Seed of the noise: the same seed gives the same noise"));
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{frequency_box, noise_box, seed_box})
        box->setLocale(i18n::number_locale());
    //: Label of the automatic picker's method.
    picker_label_->setText(tr("&Picker:"));
    //: Picker method: short-term over long-term average.
    picker_box->setItemText(0, tr("STA/LTA ratio"));
    //: Picker method: a threshold of the trace's energy.
    picker_box->setItemText(1, tr("Energy threshold"));
    //: Screen-reader name of the picker's setting.
    picker_setting->setAccessibleName(tr("Picker setting: the ratio, or the fraction of the largest energy"));
    //: Button: pick every trace automatically.
    auto_button->setText(tr("&Auto pick"));
    //: Button: save the picks as CSV.
    save_button->setText(tr("Save picks\u2026"));
    //: Button: open picks from CSV.
    open_button->setText(tr("Open picks\u2026"));
    //: Label of the number of straight lines to fit.
    segments_label_->setText(tr("Li&nes:"));
    //: Button: fit straight lines to the picks.
    lines_button->setText(tr("&Fit lines"));
    //: Button: fit a ground whose speed grows with depth.
    gradient_button->setText(tr("Fit a gra&dient"));
    //: Label of the inversion's smoothing.
    smooth_label_->setText(tr("S&moothing:"));
    //: Button: Herglotz-Wiechert inversion of the picks.
    invert_button->setText(tr("&Invert"));
    //: Button that hides the layers (unchecked) or shows them again (checked).
    hide_button->setText(hidden_ ? tr("&Reveal") : tr("&Hide the ground"));
    //: Screen-reader name of the fits' readout.
    readout->setAccessibleName(tr("Results of the fits"));
    show_result();
    describe();
    section->refresh();
}

void RecordPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit language_changed();
    }
    QWidget::changeEvent(event);
}

RecordPanel* attach_record_panel(LabWindow& window)
{
    auto* panel = new RecordPanel(&window);
    //: Title of the lab's dock that holds the record section.
    QDockWidget* dock = window.add_record_panel(panel, RecordPanel::tr("Record section"));
    // A drag with the mouse changes the ground at every step: the record,
    // most of a step's work, follows once, when the handle is let go.
    auto behind = std::make_shared<bool>(false);
    const auto follow = [&window, panel, behind] {
        *behind = window.dragging();
        if (*behind)
            return;
        panel->set_time_unit(window.state().units == ground::Units::Kilometres ? QStringLiteral("s") : QString());
        panel->set_waves(window.waves(), window.receivers());
    };
    follow();
    panel->set_time(window.time());
    QObject::connect(&window, &LabWindow::waves_changed, panel, follow);
    QObject::connect(&window, &LabWindow::drag_ended, panel, [follow, behind] {
        if (*behind)
            follow();
    });
    QObject::connect(window.time_bar, &views::TimeBar::time_changed, panel, &RecordPanel::set_time);
    // A trace chosen shows the rays that reach its receiver.
    QObject::connect(panel, &RecordPanel::receiver_chosen, &window, [&window](double x) {
        window.set_receiver(x);
        window.show_rays->setChecked(true);
    });
    QObject::connect(panel, &RecordPanel::ground_hidden_changed, &window, &LabWindow::set_ground_hidden);
    QObject::connect(panel, &RecordPanel::picks_changed, window.graph, &views::PanelView::refresh);
    QObject::connect(panel, &RecordPanel::result_changed, &window, [&window] {
        window.graph->refresh();
        window.profile->refresh();
    });
    QObject::connect(panel, &RecordPanel::language_changed, dock, [dock] {
        //: Title of the lab's dock that holds the record section.
        dock->setWindowTitle(RecordPanel::tr("Record section"));
    });
    return panel;
}

} // namespace lab
