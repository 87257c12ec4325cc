#include "screens/Seismoi.h"

#include "screens/Controls.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

namespace screens {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(1, 1, 1.0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another density: follow it, keeping the picture.
    if (surface_.image().devicePixelRatio() != devicePixelRatioF())
        sync_size();
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_.image(),
                      QRectF(event->rect().topLeft() * surface_.image().devicePixelRatio(),
                             event->rect().size() * surface_.image().devicePixelRatio()));
    surface_.paint_overlay(painter);
}

void PictureBox::resizeEvent(QResizeEvent*) { sync_size(); }

void PictureBox::sync_size()
{
    // Follow the screen's pixel density so that the picture stays sharp.
    const qreal ratio = devicePixelRatioF();
    if (surface_.raster().width() != width() || surface_.raster().height() != height() ||
        surface_.image().devicePixelRatio() != ratio)
        surface_.resize(width(), height(), ratio);
}

const QString Seismoi::kScalePrefixLoad = QStringLiteral("Scale\u03A7 ");
const QString Seismoi::kScalePrefixChange = QStringLiteral("\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 ");

QString Seismoi::coefficient_text(float speed_coef)
{
    return QStringLiteral("coefficient for change of speed=") +
           QString::fromStdString(seism1::format_two_decimals(speed_coef));
}

QString Seismoi::scale_text(const QString& prefix, int s)
{
    return prefix + QString::fromStdString(seism1::format_whole(static_cast<float>(s) / 20.0f));
}

Seismoi::Seismoi(seism1::Simulation& simulation, SeismoiActions actions)
    : Form(nullptr), sim_(simulation), actions_(std::move(actions))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("refraction in a gradually changing index of refraction"));
    resize(twips_to_pixels(8055), twips_to_pixels(5115));

    kymatosyn = new QScrollBar(Qt::Vertical, this);
    kymatosyn->setRange(-10, 30);
    kymatosyn->setPageStep(10);
    kymatosyn->setSingleStep(1);
    kymatosyn->setValue(25);
    place_twips(kymatosyn, 6720, 2040, 375, 1815);

    Command1 = new WrapButton(QStringLiteral("END"), this);
    Command1->setFont(design_font());
    place_twips(Command1, 4920, 480, 1455, 855);

    apomakrinsi = new QScrollBar(Qt::Horizontal, this);
    apomakrinsi->setRange(1, 100);
    apomakrinsi->setPageStep(10);
    apomakrinsi->setSingleStep(1);
    apomakrinsi->setValue(20);
    place_twips(apomakrinsi, 6360, 240, 1935, 255);

    xana = new WrapButton(QStringLiteral("GIVE A NEW VALUE FOR ANGLE"), this);
    xana->setFont(design_font());
    place_twips(xana, 6360, 480, 2175, 1215);

    pictura = new PictureBox(this);
    place_twips(pictura, 120, 120, 6135, 5535);

    Label2 = make_label(this, QStringLiteral("Label2"), palette().color(QPalette::Button));
    place_twips(Label2, 6600, 4080, 975, 735);
    // The widest coefficient the label ever shows must fit its box whole.
    fit_font_to_box(Label2, {coefficient_text(-0.10f), coefficient_text(0.25f)});
    Label1 = make_label(this, QStringLiteral("Label1"), QColor(Qt::white));
    place_twips(Label1, 8280, 120, 1575, 495);

    exact_fronts = new QCheckBox(QStringLiteral("exact wave fronts"), this);
    exact_fronts->setFont(default_label_font());
    exact_fronts->setChecked(false);
    exact_readout = make_label(this, QString());
    exact_readout->setVisible(false);
    exact_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exact_fronts->adjustSize();
    explore_button = new WrapButton(QStringLiteral("EXPLORE IN TIME"), this);
    explore_button->setFont(design_font());
    explore_button->setAccessibleName(QStringLiteral("Explore in time"));
    explore_button->setToolTip(QStringLiteral("Opens a window where the fronts grow in time (Ctrl+E)"));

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

    Form_Load();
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
    set_width(explore_button, 100 - 70.9f);
    // On a wide screen it stays the size of the intro window's button.
    explore_button->resize(std::clamp(explore_button->width() - gap, 40, twips_to_pixels(3495)), twips_to_pixels(600));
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
    if (exact_fronts->isChecked()) {
        seism1::draw_exact_fronts(sim_, picture.begin_overlay());
        const double degrees = sim_.launch_angle[0] * 180 / sim_.pi;
        exact_readout->setText(exact_readout_text(seism1::exact_ray(degrees, sim_.speed_coef, sim_.x0, sim_.y0)));
    } else {
        picture.clear_overlay();
    }
    pictura->update();
}

bool Seismoi::save_picture(const QString& path, QString* message) const
{
    return pictura->surface().save(path, message);
}

QString Seismoi::exact_readout_text(const seism1::ExactRay& r)
{
    auto num = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    QString text = QStringLiteral("Exact ray at %1\u00B0\np = cos a / c0 = %2\n").arg(num(r.degrees, 2), num(r.p, 5));
    if (r.straight)
        text += QStringLiteral("a straight line\n");
    else if (r.circle.radius == 0)
        text += QStringLiteral("a vertical line\n");
    else
        text += QStringLiteral("circle: centre (%1, %2)\nradius %3\n")
                    .arg(num(r.circle.cx, 2), num(r.circle.cy, 2), num(r.circle.radius, 2));
    if (r.reaches_ground)
        text += QStringLiteral("meets the ground at x = %1\nat %2\u00B0 to it, after t = %3")
                    .arg(num(r.ground_x, 2), num(r.ground_degrees, 1), num(r.travel_time, 3));
    else
        text += QStringLiteral("does not reach the ground");
    return text;
}

} // namespace screens
