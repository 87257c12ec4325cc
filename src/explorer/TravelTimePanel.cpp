#include "explorer/TravelTimePanel.h"
#include "explorer/Refusal.h"

#include "explorer/ExplorerWindow.h"
#include "explorer/Angles.h"
#include "i18n/Language.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace explorer {

namespace {
QString dec(double v, int decimals) { return shown_number(v, decimals); }

// A sample of a curve's line, so that each check box is also the key to its curve.
QIcon line_sample(models::Model model)
{
    const models::CurveStyle style = models::curve_style(model);
    QPixmap pixmap(32, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QPen pen(QColor(style.colour.r, style.colour.g, style.colour.b), style.width);
    pen.setCapStyle(Qt::FlatCap);
    if (style.pattern == models::Pattern::Dashed)
        pen.setDashPattern({4, 2});
    else if (style.pattern == models::Pattern::Dotted)
        pen.setDashPattern({1, 2});
    painter.setPen(pen);
    painter.drawLine(QPointF(1, 6), QPointF(31, 6));
    return QIcon(pixmap);
}
} // namespace

TravelTimePanel::TravelTimePanel(const models::TeachingModels& models, QWidget* parent)
    : QWidget(parent), models_(models)
{
    show_exact = new QCheckBox(this);
    show_refracted = new QCheckBox(this);
    show_straight = new QCheckBox(this);
    for (QCheckBox* c : {show_exact, show_refracted, show_straight})
        c->setChecked(true);
    show_exact->setIcon(line_sample(models::Model::Exact));
    show_refracted->setIcon(line_sample(models::Model::Refracted));
    show_straight->setIcon(line_sample(models::Model::Straight));
    for (QCheckBox* c : {show_exact, show_refracted, show_straight})
        c->setIconSize(QSize(32, 12));
    reduced = new QCheckBox(this);
    speed_label_ = new QLabel(this);
    reduce_speed_box = new AngleSpinBox(this);
    reduce_speed_box->setRange(0.1, 1000);
    reduce_speed_box->setSingleStep(0.5);
    reduce_speed_box->setValue(models::kSurfaceSpeed);
    reduce_speed_box->on_refused = [this](const QString& typed) { refuse_speed(typed); };
    speed_label_->setBuddy(reduce_speed_box);
    snap_button = new QPushButton(this);
    snap_button->setAutoDefault(false);
    graph = new PanelView(this, QStringLiteral("travel-times"));
    graph->setMinimumHeight(150);
    readout = new QLabel(this);
    readout->setTextFormat(Qt::PlainText);
    readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The graph prints the same readings at its cursor; this text is what a
    // screen reader speaks, in the language's own numbers.
    readout->hide();
    shadow_note = new QLabel(this);
    shadow_note->setTextFormat(Qt::PlainText);
    shadow_note->setWordWrap(true);
    shadow_note->hide();
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message->setPalette(red);
    message->hide();

    // Two rows, so that the window still fits a narrow screen in a language
    // with long names.
    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{show_exact, show_refracted, show_straight})
        row->addWidget(w);
    row->addStretch(1);
    auto* reduced_row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{reduced, speed_label_, reduce_speed_box, snap_button})
        reduced_row->addWidget(w);
    reduced_row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addLayout(reduced_row);
    layout->addWidget(graph, 1);
    layout->addWidget(shadow_note);
    layout->addWidget(readout);
    layout->addWidget(message);
    setTabOrder(show_exact, show_refracted);
    setTabOrder(show_refracted, show_straight);
    setTabOrder(show_straight, reduced);
    setTabOrder(reduced, reduce_speed_box);
    setTabOrder(reduce_speed_box, snap_button);
    setTabOrder(snap_button, graph);

    graph->set_draw(
        [this](surface::Surface& s, int, int height) {
            models::TravelTimePanel p = panel();
            p.pixel_height = height;
            models::draw_travel_time_panel(s, p, panel_labels());
        });
    graph->on_point = [this](QPointF at) { set_cursor(graph->data_x(at.x())); };
    graph->on_key = [this](QKeyEvent* event) { return key(event); };
    for (QCheckBox* c : {show_exact, show_refracted, show_straight})
        connect(c, &QCheckBox::toggled, this, [this] { models_changed(); });
    connect(reduced, &QCheckBox::toggled, this, [this] { models_changed(); });
    connect(snap_button, &QPushButton::clicked, this, [this] { snap_to_arrival(); });
    connect(reduce_speed_box, &QDoubleSpinBox::valueChanged, this, [this] {
        message->hide();
        models_changed();
    });
    retranslate();
}

std::optional<double> TravelTimePanel::reduce_speed() const
{
    if (!reduced->isChecked())
        return std::nullopt;
    return reduce_speed_box->value();
}

models::TravelTimePanel TravelTimePanel::panel() const
{
    models::TravelTimePanel p;
    p.medium = models_.medium();
    for (int m = 0; m < models::kModels; ++m)
        p.curves[static_cast<std::size_t>(m)] = &models_.curve(static_cast<models::Model>(m));
    p.shown = {show_exact->isChecked(), show_refracted->isChecked(), show_straight->isChecked()};
    p.reduce_speed = reduce_speed();
    if (!ray_hidden_)
        p.launched_degrees = models_.degrees();
    p.cursor_x = cursor_x_;
    // A narrow graph has no room for its key beside the cursor's readings:
    // the check boxes above it show each line.
    p.legend = graph->width() >= 760;
    p.sizes = sizes_;
    return p;
}

void TravelTimePanel::set_sizes(const seism1::DrawSizes& sizes)
{
    sizes_ = sizes;
    graph->refresh();
}

TravelTimePanel::Reading TravelTimePanel::reading(models::Model model) const
{
    // The same readings as the graph prints at its cursor.
    Reading r;
    r.x = cursor_x_;
    const models::Medium& m = models_.medium();
    if (model == models::Model::Exact) {
        const models::ExactArrival a = models::exact_arrival(m, cursor_x_);
        r.valid = a.reached;
        r.t = a.t;
        r.slope = models::exact_slope(m, cursor_x_);
    } else {
        const models::CurveReading c = models::read_curve(models_.curve(model), cursor_x_);
        r.valid = c.valid;
        r.t = c.t;
        r.slope = c.slope;
    }
    if (r.valid && reduced->isChecked()) {
        const double v = reduce_speed_box->value();
        r.t = models::reduced_time(m, cursor_x_, r.t, v);
        r.slope -= (cursor_x_ < m.x0 ? -1 : 1) / v;
    }
    return r;
}

void TravelTimePanel::set_cursor(double x)
{
    if (!std::isfinite(x))
        return;
    const models::GroundRange range;
    cursor_x_ = std::clamp(x, range.x_lo, range.x_hi);
    update_readout();
    graph->refresh();
}

void TravelTimePanel::set_ray_hidden(bool hidden)
{
    ray_hidden_ = hidden;
    models_changed();
}

std::optional<double> TravelTimePanel::arrival_on_graph() const
{
    if (ray_hidden_)
        return std::nullopt;
    const seism1::ExactRay e =
        seism1::exact_ray(models_.degrees(), models_.medium().k, models_.medium().x0, models_.medium().y0);
    const models::GroundRange range;
    if (!e.reaches_ground || !(e.ground_x >= range.x_lo && e.ground_x <= range.x_hi))
        return std::nullopt;
    return e.ground_x;
}

bool TravelTimePanel::snap_to_arrival()
{
    const std::optional<double> x = arrival_on_graph();
    if (!x)
        return false;
    set_cursor(*x);
    return true;
}

bool TravelTimePanel::key(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const double step = shift ? kCursorLongStep : kCursorStep;
    switch (event->key()) {
    case Qt::Key_Left:
        set_cursor(cursor_x_ - step);
        return true;
    case Qt::Key_Right:
        set_cursor(cursor_x_ + step);
        return true;
    case Qt::Key_A:
        snap_to_arrival();
        return true;
    default:
        return false;
    }
}

void TravelTimePanel::models_changed()
{
    shadow_note->setVisible(models_.lit().shadow && show_refracted->isChecked());
    update_readout();
    graph->refresh();
}

void TravelTimePanel::update_readout()
{
    snap_button->setEnabled(arrival_on_graph().has_value());
    const std::array<QString, models::kModels> names{
        //: A curve's name in the spoken readout and summary of the travel-time graph.
        tr("Exact"),
        //: A curve's name in the spoken readout and summary of the travel-time graph.
        tr("Refracted layers"),
        //: A curve's name in the spoken readout and summary of the travel-time graph.
        tr("Straight-ray fronts")};
    QStringList lines;
    //: Travel-time cursor readout, first line; %1 is the position along the ground.
    lines << tr("Cursor at x = %1 (\u2190 \u2192 move it, Shift for larger steps)").arg(dec(cursor_x_, 2));
    for (int m = 0; m < models::kModels; ++m) {
        if (!panel().shown[static_cast<std::size_t>(m)])
            continue;
        const Reading r = reading(static_cast<models::Model>(m));
        if (r.valid && reduced->isChecked())
            //: One curve's reading at the cursor with the reduced time: %1 the curve's name, %2 the reduced time,
            //: %3 its slope.
            lines << tr("%1: T \u2212 |x \u2212 x0|/v = %2, slope %3")
                         .arg(names[static_cast<std::size_t>(m)], dec(r.t, 3), dec(r.slope, 5));
        else if (r.valid)
            //: One curve's reading at the cursor: %1 the curve's name, %2 the time, %3 the slope.
            lines << tr("%1: T = %2, dT/dx = %3").arg(names[static_cast<std::size_t>(m)], dec(r.t, 3), dec(r.slope, 5));
        else
            //: %1 is the curve's name.
            lines << tr("%1: no arrival here").arg(names[static_cast<std::size_t>(m)]);
    }
    readout->setText(lines.join(QLatin1Char('\n')));
    set_description(readout, lines.join(QStringLiteral("; ")));

    // A summary of the whole graph for those who cannot see it.
    QStringList summary;
    const models::TravelTimePanel p = panel();
    QStringList curves;
    for (int m = 0; m < models::kModels; ++m)
        if (p.shown[static_cast<std::size_t>(m)])
            curves << names[static_cast<std::size_t>(m)];
    //: In the travel-time graph's summary in place of the list of curves, when every curve is switched off.
    const QString none = tr("none");
    //: Spoken summary of the travel-time graph; %1 lists the curves shown.
    summary << tr("Arrival time against distance along the ground from x = -100 to 100; curves: %1")
                   .arg(curves.isEmpty() ? none : curves.join(QStringLiteral(", ")));
    if (p.reduce_speed) {
        if (*p.reduce_speed == models_.medium().speed(0))
            //: Part of the travel-time graph's summary; %1 is the speed v of the reduced time, the speed at the ground.
            summary << tr("reduced time T \u2212 |x \u2212 x0|/v with v = %1, the speed at the ground, and x0 the "
                          "source's x")
                           .arg(dec(*p.reduce_speed, 2));
        else
            //: Part of the travel-time graph's summary; %1 is the speed v of the reduced time, typed by the user.
            summary << tr("reduced time T \u2212 |x \u2212 x0|/v with v = %1, the speed chosen, and x0 the source's x")
                           .arg(dec(*p.reduce_speed, 2));
    }
    const models::LitGround lit = models_.lit();
    if (lit.shadow)
        //: %1 and %2 are the ends of the stretch of ground that rays reach.
        summary << tr("shadow zone outside x = %1 to %2").arg(dec(lit.lo, 2), dec(lit.hi, 2));
    const seism1::ExactRay e =
        seism1::exact_ray(models_.degrees(), models_.medium().k, models_.medium().x0, models_.medium().y0);
    if (ray_hidden_) {
        // Nothing of where it arrives while a lesson hides it.
    } else if (e.reaches_ground) {
        //: %1 position, %2 time, %3 the ray parameter (the tangent's slope).
        summary << tr("launched ray arrives at x = %1 at T = %2, tangent slope p = %3")
                       .arg(dec(e.ground_x, 2), dec(e.travel_time, 3),
                            dec(models::exact_arrival(models_.medium(), e.ground_x).p, 5));
    } else {
        //: Part of the travel-time graph's summary, in place of the launched ray's arrival.
        summary << tr("the launched ray never reaches the ground");
    }
    summary << lines.mid(1);
    set_description(graph, summary.join(QStringLiteral("; ")));
}

void TravelTimePanel::refuse_speed(const QString& typed)
{
    const QString shown = typed_for_message(typed);
    //: Refusal of a bad speed for the reduced time; %1 is what was typed, %2 and %3 the smallest and largest speed.
    show_refusal(message, tr("\u201C%1\u201D is not a speed from %2 to %3. The reduced time needs a speed above 0. "
                             "Nothing was changed.")
                              .arg(shown, dec(0.1, 1), dec(1000, 0)));
}

void TravelTimePanel::retranslate()
{
    //: Under the travel-time graph when the speed falls with depth: the refracted layers' curve goes on where the smooth law has a shadow zone.
    shadow_note->setText(tr("In the shadow zone the refracted layers still deliver: rays that only just enter the "
                            "top layer run along it and come up there."));
    //: Check box: draw the exact travel-time curve (solid magenta).
    show_exact->setText(tr("Exact"));
    //: Spoken name of the check box of the exact travel-time curve.
    show_exact->setAccessibleName(tr("Show the exact travel-time curve"));
    //: Tooltip and spoken description of the check box of the exact curve.
    show_exact->setToolTip(tr("Closed form; solid magenta line"));
    //: Check box: draw the travel-time curve of the refracted layers (dashed blue).
    show_refracted->setText(tr("Refracted layers"));
    //: Spoken name of the check box of the refracted layers' travel-time curve.
    show_refracted->setAccessibleName(tr("Show the travel-time curve of the refracted layers"));
    //: Tooltip and spoken description of the check box of the refracted layers' curve.
    show_refracted->setToolTip(tr("First arrivals through layers that refract; dashed blue line"));
    //: Check box: draw where the run's straight-ray fronts cross the ground (dotted green).
    show_straight->setText(tr("Straight-ray fronts"));
    //: Spoken name of the check box of the straight-ray fronts' travel-time curve.
    show_straight->setAccessibleName(tr("Show the travel-time curve of the run's straight-ray fronts"));
    //: Tooltip and spoken description of the check box of the straight-ray fronts' curve.
    show_straight->setToolTip(tr("Where the run's fronts cross the ground at whole time steps; dotted green line. "
                                 "Its slopes reach 1 to 3 time units per unit of distance, far steeper than any "
                                 "real arrival's (at most 1/14.5): the run's straight rays are wrong, and that is "
                                 "the lesson."));
    //: Check box: plot T - |x - x0| / v instead of T.
    reduced->setText(tr("Reduced time"));
    //: Spoken name of the reduced-time check box.
    reduced->setAccessibleName(tr("Show the reduced time T minus distance over v"));
    //: Tooltip and spoken description of the reduced-time check box; x0 is the source's position along the ground.
    reduced->setToolTip(tr("Plots T − |x − x0| / v instead of T, with v the speed in the box beside (at first 14.5, "
                           "the speed at the ground) and x0 the source's x: a curve of apparent speed v becomes "
                           "level"));
    //: Label of the speed used for the reduced time.
    speed_label_->setText(tr("v ="));
    //: Spoken name of the number box of the reduced time's speed.
    reduce_speed_box->setAccessibleName(tr("Speed v of the reduced time"));
    //: Tooltip and spoken description of the number box of the reduced time's speed.
    reduce_speed_box->setToolTip(tr("From 0.1 to 1000; a curve of that apparent speed becomes level"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{show_exact, show_refracted, show_straight, reduced, reduce_speed_box})
        w->setAccessibleDescription(w->toolTip());
    //: Name of the travel-time graph.
    graph->setAccessibleName(tr("Travel-time graph"));
    //: Tooltip of the travel-time graph.
    graph->setToolTip(tr("Click or use ← → to move the cursor, A to put it on the launched ray's arrival; Ctrl+S "
                         "saves the graph"));
    //: Button beside the reduced time: puts the travel-time cursor on the launched ray's arrival (key A on the graph).
    snap_button->setText(tr("Cursor to the ray's arrival"));
    //: Tooltip of the button that puts the cursor on the launched ray's arrival.
    snap_button->setToolTip(tr("Puts the cursor where the launched ray reaches the ground, to read its time and the "
                               "tangent's slope p (A on the graph)"));
    snap_button->setAccessibleName(snap_button->text());
    snap_button->setAccessibleDescription(snap_button->toolTip());
    //: Spoken name of the travel-time graph's readings at its cursor.
    readout->setAccessibleName(tr("Travel-time cursor readout"));
    //: Spoken name of the line under the travel-time graph that says why a typed speed was refused.
    message->setAccessibleName(tr("Message"));
    update_readout();
    graph->refresh();
}

void TravelTimePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace explorer
