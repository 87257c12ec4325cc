#include "explorer/ModelsColumn.h"
#include "explorer/Angles.h"
#include "explorer/Refusal.h"

#include "explorer/ExplorerWindow.h"
#include "i18n/Language.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <algorithm>
#include <numbers>
#include <cmath>

namespace explorer {

namespace {
QString dec(double v, int decimals) { return shown_number(v, decimals); }
} // namespace

double ModelsColumn::thickness_at(int position)
{
    const double raw = models::kMinThickness * std::pow(10.0, position / 100.0);
    // Two significant digits: 0.01, 0.012, ..., 0.2, ..., 10.
    const double scale = std::pow(10.0, std::floor(std::log10(raw)) - 1);
    return std::clamp(std::round(raw / scale) * scale, models::kMinThickness, models::kMaxThickness);
}

int ModelsColumn::slider_position(double thickness)
{
    return std::clamp(static_cast<int>(std::lround(100 * std::log10(thickness / models::kMinThickness))), 0,
                      kSliderSteps);
}

ModelsColumn::ModelsColumn(const seism1::ExploreModel& run, QWidget* parent) : QWidget(parent), run_(run), models_(run)
{
    travel_times = new TravelTimePanel(models_, this);
    speed_depth = new SpeedDepthPanel(models_, this);

    layers_box_ = new QGroupBox(this);
    thickness_label_ = new QLabel(layers_box_);
    thickness_label_->setObjectName(QStringLiteral("thickness_label"));
    thickness_label_->setWordWrap(true);
    thickness_slider = new QSlider(Qt::Horizontal, layers_box_);
    thickness_slider->setRange(0, kSliderSteps);
    thickness_slider->setSingleStep(5);
    thickness_slider->setPageStep(30);
    thickness_slider->setFocusPolicy(Qt::StrongFocus);
    thickness_slider->setValue(slider_position(models_.thickness()));
    thickness_spin = new AngleSpinBox(layers_box_);
    thickness_spin->setRange(models::kMinThickness, models::kMaxThickness);
    thickness_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    thickness_spin->setSingleStep(0.01);
    thickness_spin->setValue(models_.thickness());
    thickness_spin->on_refused = [this](const QString& typed) { refuse_thickness(typed); };
    thickness_label_->setBuddy(thickness_spin);
    show_refracted = new QCheckBox(layers_box_);
    errors = new QLabel(layers_box_);
    errors->setTextFormat(Qt::PlainText);
    errors->setWordWrap(true);
    errors->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message->setPalette(red);
    message->hide();

    probe_box_ = new QGroupBox(this);
    show_probe = new QCheckBox(probe_box_);
    probe_readout = new QLabel(probe_box_);
    probe_readout->setTextFormat(Qt::PlainText);
    probe_readout->setWordWrap(true);
    probe_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layers = new QGridLayout(layers_box_);
    layers->addWidget(thickness_label_, 0, 0, 1, 2);
    layers->addWidget(thickness_slider, 1, 0);
    layers->addWidget(thickness_spin, 1, 1);
    layers->addWidget(show_refracted, 2, 0, 1, 2);
    layers->addWidget(errors, 3, 0, 1, 2);
    layers->addWidget(message, 4, 0, 1, 2);
    auto* probe = new QVBoxLayout(probe_box_);
    probe->addWidget(show_probe);
    probe->addWidget(probe_readout);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(speed_depth, 1);
    column->addWidget(layers_box_);
    column->addWidget(probe_box_);

    connect(thickness_slider, &QSlider::valueChanged, this, &ModelsColumn::thickness_from_slider);
    connect(thickness_spin, &QDoubleSpinBox::valueChanged, this, &ModelsColumn::thickness_from_spin);
    connect(show_refracted, &QCheckBox::toggled, this, [this] {
        update_errors();
        emit scene_changed();
    });
    connect(show_probe, &QCheckBox::toggled, this, [this] {
        update_probe();
        emit scene_changed();
    });
    probe_time_ = std::min(probe_time_, probe_end());
    retranslate();
}

QList<QWidget*> ModelsColumn::tab_order() const
{
    return {travel_times->show_exact,
            travel_times->show_refracted,
            travel_times->show_straight,
            travel_times->reduced,
            travel_times->reduce_speed_box,
            travel_times->snap_button,
            travel_times->graph,
            speed_depth->graph,
            thickness_slider,
            thickness_spin,
            show_refracted,
            show_probe};
}

void ModelsColumn::run_changed()
{
    models_.set_run(run_);
    probe_time_ = std::clamp(probe_time_, 0.0, probe_end());
    travel_times->models_changed();
    speed_depth->models_changed();
    update_errors();
    update_probe();
}

void ModelsColumn::set_ray_hidden(bool hidden)
{
    if (hidden)
        show_probe->setChecked(false);
    show_probe->setEnabled(!hidden);
    travel_times->set_ray_hidden(hidden);
    speed_depth->set_ray_hidden(hidden);
}

void ModelsColumn::set_large(bool on)
{
    travel_times->set_sizes({on});
    speed_depth->set_sizes({on});
}

void ModelsColumn::set_time(double t, bool described)
{
    t_ = t;
    described_ = described;
    update_errors();
}

seism1::SceneExtras ModelsColumn::extras(double t, const seism1::ExploreShown& shown) const
{
    //: Printed in the scene over the stretch of ground that no ray reaches.
    return models_.extras(t, shown, probe_on() ? std::optional<double>(probe_time_) : std::nullopt,
                          tr("Shadow zone: no ray reaches the ground here").toStdString());
}

// ---------------------------------------------------------------- layers ----

void ModelsColumn::thickness_from_slider(int position)
{
    const double d = thickness_at(position);
    {
        const QSignalBlocker block(thickness_spin);
        thickness_spin->setValue(d);
    }
    set_thickness(d);
}

void ModelsColumn::thickness_from_spin(double thickness)
{
    {
        const QSignalBlocker block(thickness_slider);
        thickness_slider->setValue(slider_position(thickness));
    }
    set_thickness(thickness);
}

void ModelsColumn::set_thickness(double thickness)
{
    if (!models::thickness_allowed(thickness))
        return;
    message->hide();
    models_.set_thickness(thickness);
    travel_times->models_changed();
    speed_depth->models_changed();
    update_errors();
    emit scene_changed();
}

void ModelsColumn::refuse_thickness(const QString& typed)
{
    const QString shown = typed_for_message(typed);
    //: Refusal of a bad layer thickness; %1 is what was typed, %2 and %3 the smallest and largest thickness.
    show_refusal(message, tr("\u201C%1\u201D is not a thickness from %2 to %3. Type a number such as %4. Nothing was "
                             "changed.")
                              .arg(shown, dec(models::kMinThickness, 2), dec(models::kMaxThickness, 0), dec(0.5, 1)));
}

void ModelsColumn::update_errors()
{
    const models::FrontError refracted = models_.refracted_error(t_);
    const models::FrontError straight = models_.straight_error(t_);
    auto value = [](const models::FrontError& e) {
        //: No front point is underground and on its way, so there is no distance to give.
        return e.counted > 0 ? dec(e.largest, e.largest < 1 ? 4 : 2) : tr("none (no front underground)");
    };
    QStringList lines;
    //: Heading of the error readout; %1 is the time.
    lines << tr("Largest distance from the exact front at t = %1:").arg(dec(t_, 2));
    //: %1 is a distance.
    lines << tr("refracted layers %1").arg(value(refracted));
    //: %1 is a distance: straight rays through layers of the same thickness.
    lines << tr("straight rays, same layers %1").arg(value(straight));
    errors->setText(lines.join(QLatin1Char('\n')));
    if (described_)
        describe();
}

void ModelsColumn::describe()
{
    described_ = true;
    set_description(errors, errors->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')));
}

// ----------------------------------------------------------------- probe ----

double ModelsColumn::probe_end() const
{
    const seism1::TimedRay& ray = run_.ray();
    return ray.reaches_ground() ? ray.emergence_time() : seism1::ExploreModel::kEnd;
}

void ModelsColumn::set_probe_time(double time)
{
    if (!std::isfinite(time))
        return;
    probe_time_ = std::clamp(time, 0.0, probe_end());
    update_probe();
    if (probe_on())
        emit scene_changed();
}

void ModelsColumn::move_probe(double by)
{
    if (!probe_on())
        show_probe->setChecked(true);
    set_probe_time(probe_time_ + by);
}

models::ProbeReading ModelsColumn::probe_reading() const
{
    return models::probe(models_.medium(), models_.degrees(), probe_time_);
}

std::pair<double, double> ModelsColumn::nearest_on_ray(double x, double y) const
{
    const seism1::TimedRay& ray = run_.ray();
    const double end = probe_end();
    constexpr int kSamples = 400;
    auto distance = [&](double tau) {
        const seism1::RayTip q = ray.at(tau);
        return std::hypot(q.x - x, q.y - y);
    };
    double best = 0, best_d = distance(0);
    for (int i = 1; i <= kSamples; ++i) {
        const double tau = end * i / kSamples;
        const double d = distance(tau);
        if (d < best_d) {
            best_d = d;
            best = tau;
        }
    }
    // Narrowed down between the neighbouring samples.
    double lo = std::max(0.0, best - end / kSamples), hi = std::min(end, best + end / kSamples);
    for (int i = 0; i < 40; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (distance(a) < distance(b))
            hi = b;
        else
            lo = a;
    }
    const double tau = (lo + hi) / 2;
    const double d = distance(tau);
    return d < best_d ? std::pair{tau, d} : std::pair{best, best_d};
}

void ModelsColumn::update_probe()
{
    QStringList lines;
    if (!probe_on()) {
        //: Shown in place of the probe's readings while it is off.
        lines << tr("Turn the probe on, or press [ or ], to read the ray at a point.");
    } else {
        const models::ProbeReading r = probe_reading();
        //: Probe readout: the time along the launched ray.
        lines << tr("Probe at time %1 along the ray").arg(dec(r.time, 2));
        //: %1 depth, %2 wave speed.
        lines << tr("Depth %1, speed v = %2").arg(dec(r.depth, 2), dec(r.speed, 3));
        //: The ray's direction at the probe; %1 is such as "27.48° from the vertical, going up".
        lines << tr("Direction \u03B8 = %1")
                     .arg(Angles::to_vertical(r.angle_to_vertical, run_.ray().at(r.time).theta > std::numbers::pi / 2,
                                              2));
        //: sin θ / v stays equal to the ray parameter p along the ray.
        lines << tr("sin \u03B8 / v = %1 (p = %2)").arg(dec(r.sin_over_speed, 6), dec(models_.profile().ray.p, 6));
        if (r.has_front)
            //: The angle between the ray and the exact wave front through the probe's point.
            lines << tr("Angle between the ray and the exact front: %1\u00B0").arg(dec(r.front_angle, 2));
        else
            //: Probe readout at time 0, where no front has left the source.
            lines << tr("At the source: no front yet");
    }
    probe_readout->setText(lines.join(QLatin1Char('\n')));
    set_description(probe_readout, lines.join(QStringLiteral("; ")));
}

QList<std::pair<QString, QString>> ModelsColumn::shortcuts()
{
    return {
        {//: Keys that move the probe along the launched ray.
         tr("[ / ]"),
         //: What the keys [ and ] do.
         tr("Move the probe back / forward along the ray by 0.1 time unit (turns it on)")},
        {//: Keys that move the probe by a whole time unit.
         tr("{ / }"),
         //: What the keys { and } do.
         tr("The same by one time unit")},
        {//: In the list of shortcuts: what the mouse does in the scene.
         tr("Mouse"),
         //: What dragging in the scene does.
         tr("Drag the probe along the ray in the scene")},
        {//: Keys of the travel-time graph's cursor.
         tr("\u2190 / \u2192 (travel-time graph)"),
         //: What the arrow keys do in the travel-time graph.
         tr("Move the cursor; Shift for larger steps; clicking moves it too")},
        {//: The key that saves a graph while it has the focus; keep Ctrl+S as it is.
         tr("Ctrl+S (on a graph)"),
         //: What Ctrl+S does on a graph.
         tr("Save that graph as PNG or SVG")},
    };
}

void ModelsColumn::retranslate()
{
    //: Group of the controls of the model whose rays refract at every layer.
    layers_box_->setTitle(tr("Refracted layers"));
    //: Label of the layer thickness controls; keep the & before the same letter as in the word it marks.
    thickness_label_->setText(tr("Layer t&hickness (0.01 to 10)"));
    //: Spoken name of the layer thickness slider.
    thickness_slider->setAccessibleName(tr("Layer thickness"));
    //: Tooltip and spoken description of the layer thickness slider.
    thickness_slider->setToolTip(tr("From 0.01 to 10, over powers of ten"));
    //: Spoken name of the layer thickness number box.
    thickness_spin->setAccessibleName(tr("Layer thickness, as a number"));
    //: Tooltip and spoken description of the layer thickness number box.
    thickness_spin->setToolTip(tr("From 0.01 to 10; type any decimal number"));
    for (QWidget* w : std::initializer_list<QWidget*>{thickness_slider, thickness_spin})
        w->setAccessibleDescription(w->toolTip());
    //: Check box: draw the refracted layers' front in the scene.
    show_refracted->setText(tr("Show their fr&ont (blue, dotted)"));
    //: Spoken name of the check box of the refracted layers' front.
    show_refracted->setAccessibleName(tr("Show the refracted layers' front in the scene"));
    //: Spoken description of the check box of the refracted layers' front.
    show_refracted->setAccessibleDescription(tr("Blue dotted line with a dot on each of the 73 rays"));
    //: Spoken name of the readout of how far each layered model's front is from the exact one.
    errors->setAccessibleName(tr("Distances from the exact front"));
    //: Group of the probe on the launched ray.
    probe_box_->setTitle(tr("Probe on the ray"));
    //: Check box of the probe; [ and ] are keys, keep them.
    show_probe->setText(tr("Show the &probe ([ ] move it)"));
    //: Spoken name of the probe's check box.
    show_probe->setAccessibleName(tr("Show the probe on the launched ray"));
    //: Spoken description of the probe's check box; [ and ] are keys, keep them.
    show_probe->setAccessibleDescription(tr("Drag it in the scene, or press [ and ] to move it along the ray"));
    //: Spoken name of the probe's readings.
    probe_readout->setAccessibleName(tr("Probe readout"));
    probe_readout->setToolTip(Angles::time_formula());
    //: Spoken name of the line that says why a typed thickness was refused.
    message->setAccessibleName(tr("Message"));
    update_errors();
    update_probe();
}

void ModelsColumn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace explorer
