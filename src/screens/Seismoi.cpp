#include "screens/Seismoi.h"

#include "frames/Frames.h"
#include "help/Help.h"
#include "i18n/Language.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

namespace screens {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(1, 1, 1.0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    show_as_graphic(this);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another density: follow it, keeping the picture.
    if (surface_.raster().requested_ratio() != devicePixelRatioF())
        sync_size();
    QPainter painter(this);
    // Only what is asked for: after a run, the squares whose pixels changed.
    // Each square is clipped on its own, since Qt copies an image straight
    // only within a rectangular clip.
    const qreal ratio = surface_.image().devicePixelRatio();
    for (const QRect& r : event->region()) {
        painter.setClipRect(r);
        painter.drawImage(r, surface_.image(), QRectF(r.topLeft() * ratio, r.size() * ratio));
    }
    painter.setClipping(false);
    surface_.paint_overlay(painter);
}

void PictureBox::resizeEvent(QResizeEvent*) { sync_size(); }

void PictureBox::describe(const QString& description) { announce_description(this, description); }

void PictureBox::sync_size()
{
    // Follow the screen's pixel density so that the picture stays sharp.
    const qreal ratio = devicePixelRatioF();
    // An enormous window gets fewer device pixels per logical pixel: the
    // picture's image is capped at 8192 device pixels per side.
    if (surface_.raster().width() != width() || surface_.raster().height() != height() ||
        surface_.raster().requested_ratio() != ratio)
        surface_.resize(width(), height(), ratio);
}

namespace {
//: Prefix of the scale label when the simulation window opens, followed by the scale as a whole number. It is
//: the word Scale and the Greek capital letter chi, with no space between them, then a space. After the first
//: change of scale the label takes the other prefix, "κλίμακα Χ ", until the window is opened anew: keep the
//: two different.
const char* const kScaleLoadSource = QT_TRANSLATE_NOOP("screens::Seismoi", "ScaleΧ ");
//: Prefix of the scale label after the first change of scale, followed by the scale as a whole number: the
//: Greek word for scale, a space, the Greek capital letter chi and a space. It differs from the prefix the
//: window opens with, "ScaleΧ ".
const char* const kScaleChangeSource = QT_TRANSLATE_NOOP("screens::Seismoi", "κλίμακα Χ ");
} // namespace

const QString Seismoi::kScalePrefixLoad = QString::fromUtf8(kScaleLoadSource);
const QString Seismoi::kScalePrefixChange = QString::fromUtf8(kScaleChangeSource);

QString Seismoi::coefficient_text(float speed_coef)
{
    //: The label that shows the speed coefficient, followed at once by the number with two decimals, such as
    //: 0.25. It sits in a narrow box beside the picture.
    return tr("coefficient for change of speed=") + i18n::localized(seism1::format_two_decimals(speed_coef));
}

QString Seismoi::scale_text(const QString& prefix, int s)
{
    QString words = prefix;
    if (prefix == kScalePrefixLoad)
        words = tr(kScaleLoadSource);
    else if (prefix == kScalePrefixChange)
        words = tr(kScaleChangeSource);
    return words + i18n::localized(seism1::format_whole(static_cast<float>(s) / 20.0f));
}

Seismoi::Seismoi(seism1::Simulation& simulation, SeismoiActions actions)
    : Form(nullptr), sim_(simulation), actions_(std::move(actions))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips_to_pixels(8055), twips_to_pixels(5115));

    kymatosyn = new QScrollBar(Qt::Vertical, this);
    kymatosyn->setRange(-10, 30);
    kymatosyn->setPageStep(10);
    kymatosyn->setSingleStep(1);
    kymatosyn->setValue(25);
    place_twips(kymatosyn, 6720, 2040, 375, 1815);

    Command1 = new WrapButton(QString(), this);
    Command1->setFont(design_font());
    place_twips(Command1, 4920, 480, 1455, 855);

    apomakrinsi = new HorizontalScrollBar(this);
    apomakrinsi->setRange(1, 100);
    apomakrinsi->setPageStep(10);
    apomakrinsi->setSingleStep(1);
    apomakrinsi->setValue(20);
    place_twips(apomakrinsi, 6360, 240, 1935, 255);

    xana = new WrapButton(QString(), this);
    xana->setFont(design_font());
    place_twips(xana, 6360, 480, 2175, 1215);

    pictura = new PictureBox(this);
    place_twips(pictura, 120, 120, 6135, 5535);

    Label2 = make_label(this, QStringLiteral("Label2"), palette().color(QPalette::Button));
    place_twips(Label2, 6600, 4080, 975, 735);
    Label1 = make_label(this, QStringLiteral("Label1"), QColor(Qt::white));
    place_twips(Label1, 8280, 120, 1575, 495);

    exact_fronts = new QCheckBox(this);
    exact_fronts->setFont(default_label_font());
    exact_fronts->setChecked(false);
    exact_readout = make_label(this, QString());
    exact_readout->setVisible(false);
    exact_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exact_fronts->adjustSize();
    explore_button = new WrapButton(QString(), this);
    explore_button->setFont(design_font());

    stack_front_to_back({kymatosyn, Command1, apomakrinsi, xana, pictura, Label2, Label1});
    for (QScrollBar* bar : {kymatosyn, apomakrinsi}) {
        // A dragged thumb changes nothing until it is released.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    Label1->setFocusPolicy(Qt::NoFocus);
    Label2->setFocusPolicy(Qt::NoFocus);
    setTabOrder(pictura, xana);
    setTabOrder(xana, apomakrinsi);
    setTabOrder(apomakrinsi, Command1);
    setTabOrder(Command1, kymatosyn);
    setTabOrder(kymatosyn, exact_fronts);
    setTabOrder(exact_fronts, explore_button);
    // The scroll bars and the picture show no focus of their own, the
    // buttons a faint one.
    focus_ring_ = new FocusRing(this);
    for (QWidget* control :
         {static_cast<QWidget*>(pictura), static_cast<QWidget*>(xana), static_cast<QWidget*>(apomakrinsi),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(kymatosyn), static_cast<QWidget*>(exact_fronts),
          static_cast<QWidget*>(explore_button)})
        focus_ring_->watch(control);

    connect(kymatosyn, &QScrollBar::valueChanged, this, &Seismoi::kymatosyn_Change);
    connect(apomakrinsi, &QScrollBar::valueChanged, this, &Seismoi::apomakrinsi_Change);
    connect(xana, &QPushButton::clicked, this, &Seismoi::xana_Click);
    connect(Command1, &QPushButton::clicked, this, &Seismoi::Command1_Click);
    connect(exact_fronts, &QCheckBox::toggled, this, &Seismoi::exact_fronts_Toggled);
    if (actions_.explore) {
        connect(explore_button, &QPushButton::clicked, this, [this] { actions_.explore(); });
        auto* explore = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
        connect(explore, &QShortcut::activated, this, [this] { actions_.explore(); });
    } else {
        explore_button->hide();
    }
    if (actions_.save_picture) {
        auto* save = new QShortcut(QKeySequence::Save, this);
        connect(save, &QShortcut::activated, this, [this] { actions_.save_picture(); });
    }
    help::add_help_key(this, help::Topic::Simulation);

    retranslate();
    Form_Load();
}

void Seismoi::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    Form::changeEvent(event);
}

void Seismoi::retranslate()
{
    // Room the button's frame takes around its caption.
    constexpr int kButtonMargin = 6;
    //: Title of the simulation window.
    setWindowTitle(tr("refraction in a gradually changing index of refraction"));
    //: The button that ends the program at once. Capitals, as on the other button.
    Command1->setText(tr("END"));
    //: The button that asks for a new launch angle of the ray and draws it. Capitals, as on the END button.
    xana->setText(tr("GIVE A NEW VALUE FOR ANGLE"));
    //: A tick box under the coefficient scroll bar: draws the exact (closed-form) wave fronts over the picture.
    exact_fronts->setText(tr("exact wave fronts"));
    exact_fronts->adjustSize();
    //: The button that opens the window where the fronts grow in time. Capitals, as on the other buttons.
    explore_button->setText(tr("EXPLORE IN TIME"));
    //: Screen reader name of the explore button.
    explore_button->setAccessibleName(tr("Explore in time"));
    //: Tooltip and screen reader description of the explore button.
    explore_button->setToolTip(tr("Opens a window where the fronts grow in time (Ctrl+E)"));
    explore_button->setAccessibleDescription(explore_button->toolTip());
    Label2->setText(coefficient_text(sim_.speed_coef));
    Label1->setText(scale_text(scale_changed_ ? kScalePrefixChange : kScalePrefixLoad, apomakrinsi->value()));
    // The widest coefficient the label ever shows must fit its box whole.
    Label2->setFont(default_label_font());
    fit_font_to_box(Label2, {coefficient_text(-0.10f), coefficient_text(0.25f)});
    for (QPushButton* button : {Command1, xana, static_cast<QPushButton*>(explore_button)}) {
        button->setFont(design_font());
        if (i18n::current() != i18n::Language::English)
            fit_font_to_box(button, {button->text()}, kButtonMargin);
    }

    //: Screen reader description of the END button.
    Command1->setAccessibleDescription(tr("Ends the program at once."));
    //: Screen reader description of the angle button.
    xana->setAccessibleDescription(tr("Asks for an angle in degrees and draws a ray from the source at that "
                                      "angle over the picture."));
    //: Screen reader name of the vertical scroll bar that sets the speed coefficient.
    set_accessible(kymatosyn, tr("Coefficient for change of speed"),
                   //: Screen reader description of the coefficient scroll bar. Keep the numbers.
                   tr("From -0.10 at the top to 0.30 at the bottom, in steps of 0.01. Every change computes the "
                      "wave fronts anew."));
    //: Screen reader name of the horizontal scroll bar that sets the scale of the picture.
    set_accessible(apomakrinsi, tr("Scale"),
                   //: Screen reader description of the scale scroll bar. Keep the numbers.
                   tr("From 1 at the left to 100 at the right, 20 at the start: the picture spans ten times "
                      "that many units across. Every change redraws the picture."));
    //: Screen reader description of the coefficient label.
    Label2->setAccessibleDescription(tr("The coefficient by which the speed of the waves changes with depth."));
    //: Screen reader description of the scale label.
    Label1->setAccessibleDescription(tr("The scale of the picture."));
    //: Screen reader description of the exact fronts tick box.
    exact_fronts->setAccessibleDescription(tr("Draws the exact wave fronts of the smooth speed law over the "
                                              "picture in magenta and shows the exact ray below."));
    //: Screen reader name of the text under the tick box that gives the exact ray's numbers.
    exact_readout->setAccessibleName(tr("Exact ray"));
    //: Screen reader name of the drawing area.
    pictura->setAccessibleName(tr("Picture of the wave fronts and the ray"));
    // The numbers and descriptions that follow the picture, anew.
    finish_drawing();
}

QString Seismoi::picture_description() const
{
    const int s = apomakrinsi->value();
    //: What a screen reader says the picture shows, first sentence. %1 is the speed coefficient with two
    //: decimals, %2 the scale (the scroll bar's position divided by 20) with two decimals.
    QString text = tr("Wave fronts from a source under the ground, speed coefficient %1, scale %2.")
                       .arg(i18n::localized(seism1::format_two_decimals(sim_.speed_coef)), i18n::decimal(s / 20.0, 2));
    const double degrees = sim_.pi != 0 ? sim_.launch_angle[0] * 180 / sim_.pi : 0.0;
    const seism1::ExactRay r = seism1::exact_ray(degrees, sim_.speed_coef, sim_.x0, sim_.y0);
    text += QLatin1Char(' ');
    if (r.reaches_ground)
        //: What a screen reader says about the last ray. %1 is its launch angle in degrees, %2 where it meets
        //: the ground (x), %3 when (the travel time) and %4 the angle it makes with the ground there.
        text += tr("The last ray leaves the source at %1° and meets the ground at x = %2 after a time of %3, at "
                   "%4° to the ground.")
                    .arg(i18n::decimal(degrees, 2), i18n::decimal(r.ground_x, 2), i18n::decimal(r.travel_time, 3),
                         i18n::decimal(r.ground_degrees, 1));
    else
        //: What a screen reader says about the last ray when it never reaches the ground. %1 is its launch angle
        //: in degrees.
        text +=
            tr("The last ray leaves the source at %1° and does not reach the ground.").arg(i18n::decimal(degrees, 2));
    return text;
}

void Seismoi::Form_Load()
{
    sim_.speed_coef = seism1::Simulation::coefficient_from_scroll(kymatosyn->value());
    Label2->setText(coefficient_text(sim_.speed_coef));
    Label1->setText(scale_text(kScalePrefixLoad, apomakrinsi->value()));
}

void Seismoi::kymatosyn_Change()
{
    // Nothing is ever drawn on the window's own surface, so clearing it shows nothing.
    sim_.speed_coef = seism1::Simulation::coefficient_from_scroll(kymatosyn->value());
    Label2->setText(coefficient_text(sim_.speed_coef));
    if (actions_.run_simulation)
        actions_.run_simulation();
}

void Seismoi::apomakrinsi_Change()
{
    scale_changed_ = true;
    Label1->setText(scale_text(kScalePrefixChange, apomakrinsi->value()));
    sim_.redraw_scaled();
    finish_drawing();
}

void Seismoi::xana_Click()
{
    sim_.ask_new_angle();
    finish_drawing();
}

void Seismoi::Command1_Click()
{
    if (actions_.end_program)
        actions_.end_program();
}

void Seismoi::lay_out_window()
{
    const QSizeF screen = screen_twips();
    set_outer_size_twips(screen.width(), screen.height());
    set_outer_place_twips(0, 0);
    show();
    raise();
    // Asking again for the keys the window already has costs a round trip
    // to the display server at every click.
    if (!isActiveWindow())
        activateWindow();
    // Once shown the frame may be known: the outer size is the screen's.
    set_outer_size_twips(screen.width(), screen.height());
    Scale(0, 100, 100, 0);
    set_top(pictura, 100);
    set_height(pictura, 100);
    set_width(pictura, 70);
    pictura->sync_size();
    set_left(kymatosyn, 70.9f);
    set_top(kymatosyn, 62);
    set_left(Label2, 70.9f);
    set_top(Label2, 73);
    set_top(Label1, 99);
    set_left(Label1, 70.9f);
    // The free part of the column, below the coefficient scroll bar.
    const int gap = twips_to_pixels(120);
    exact_fronts->move(kymatosyn->x(), kymatosyn->y() + kymatosyn->height() + gap);
    // The explore button sits at the foot of the column, in window units
    // from 70.9 across to the right edge; the readout takes what is between.
    set_left(explore_button, 70.9f);
    // On a wide screen it stays the size of the intro window's button. Sized
    // in one step: a button resized twice repaints itself and what it
    // uncovers at every run.
    explore_button->resize(std::clamp(width_in_pixels(100 - 70.9f) - gap, 40, twips_to_pixels(3495)),
                           twips_to_pixels(600));
    // Its size is known only now: a longer caption than the design's is
    // fitted to it here, not when the texts were written.
    explore_button->setFont(design_font());
    if (i18n::current() != i18n::Language::English)
        fit_font_to_box(explore_button, {explore_button->text()}, 6);
    const int readout_top = exact_fronts->y() + exact_fronts->height() + gap / 2;
    const int button_top = std::max(readout_top + gap, height() - gap - explore_button->height());
    explore_button->move(explore_button->x(), button_top);
    exact_readout->setGeometry(kymatosyn->x(), readout_top, std::max(40, width() - kymatosyn->x() - gap),
                               std::max(1, button_top - gap / 2 - readout_top));
}

void Seismoi::exact_fronts_Toggled(bool on)
{
    exact_readout->setVisible(on);
    finish_drawing();
}

void Seismoi::finish_drawing()
{
    surface::Picture& picture = pictura->surface();
    // The overlay reaches over the whole picture: with it shown now or
    // before, all of the picture is repainted.
    const bool had_overlay = picture.has_overlay();
    if (exact_fronts->isChecked()) {
        seism1::draw_exact_fronts(sim_, picture.begin_overlay());
        const double degrees = sim_.launch_angle[0] * 180 / sim_.pi;
        exact_readout->setText(exact_readout_text(seism1::exact_ray(degrees, sim_.speed_coef, sim_.x0, sim_.y0)));
        announce_description(exact_readout, exact_readout->text());
    } else {
        picture.clear_overlay();
        //: Screen reader description of the exact ray's numbers while the exact wave fronts are off.
        announce_description(exact_readout, tr("Shown when the exact wave fronts are on."));
    }
    pictura->describe(picture_description());
    const QRegion changed = picture.take_changed();
    if (had_overlay || picture.has_overlay())
        pictura->update();
    else
        pictura->update(changed);
}

bool Seismoi::save_picture(const QString& path, QString* message, const QString& caption) const
{
    const surface::Picture& picture = pictura->surface();
    if (caption.isEmpty())
        return picture.save(path, message);
    const QSize size(picture.raster().width(), picture.raster().height());
    return picture.save_with(path, message,
                             [&](surface::Surface& s) { frames::print_caption(s, size, caption.toStdString()); });
}

QString Seismoi::exact_readout_text(const seism1::ExactRay& r)
{
    auto num = [](double v, int decimals) { return i18n::decimal(v, decimals); };
    //: First line of the exact ray's numbers under the tick box: the launch angle in degrees.
    QString text = tr("Exact ray at %1°").arg(num(r.degrees, 2)) + QLatin1Char('\n');
    //: Second line: the ray parameter p with its formula; a is the launch angle, c0 the speed at the source.
    text += tr("p = cos a / c0 = %1").arg(num(r.p, 5)) + QLatin1Char('\n');
    if (r.straight)
        //: The exact ray in a uniform medium.
        text += tr("a straight line") + QLatin1Char('\n');
    else if (r.circle.radius == 0)
        //: The exact ray launched straight up or down.
        text += tr("a vertical line") + QLatin1Char('\n');
    else
        //: The circle that the exact ray follows: %1 and %2 are the x and y of its centre, %3 its radius (two
        //: lines). Where the decimal separator is a comma, keep the two coordinates clearly apart.
        text += tr("circle: centre (%1, %2)\nradius %3")
                    .arg(num(r.circle.cx, 2), num(r.circle.cy, 2), num(r.circle.radius, 2)) +
                QLatin1Char('\n');
    if (r.reaches_ground)
        //: Where the exact ray meets the ground (x), at what angle to it and after what travel time t (two lines).
        text += tr("meets the ground at x = %1\nat %2° to it, after t = %3")
                    .arg(num(r.ground_x, 2), num(r.ground_degrees, 1), num(r.travel_time, 3));
    else
        //: The exact ray never comes back up to the ground.
        text += tr("does not reach the ground");
    return text;
}

} // namespace screens
