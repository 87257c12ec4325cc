#include "explorer/ExplorerWindow.h"
#include "explorer/Refusal.h"

#include "explorer/ModelsColumn.h"
#include "frames/Frames.h"
#include "readers/AngleText.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace explorer {

namespace {
// Numbers as the chosen language writes them (a point in English, a comma
// in Greek), whatever the system's locale.
QString num(double v, int decimals)
{
    if (v == 0 || std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0; // no "-0.00"
    return i18n::decimal(v, decimals);
}

constexpr double kMinZoom = 0.005, kMaxZoom = 400;
constexpr double kZoomStep = 1.25;
constexpr double kPanFraction = 0.1;
} // namespace

// ------------------------------------------------------------ SceneView ----

SceneView::SceneView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SceneView::refresh()
{
    dirty_ = true;
    update();
}

void SceneView::render_now()
{
    const qreal ratio = devicePixelRatioF();
    if (raster_.width() != width() || raster_.height() != height() || raster_.image().devicePixelRatio() != ratio) {
        raster_.resize(width(), height(), ratio);
        dirty_ = true;
    }
    if (dirty_ && draw_) {
        draw_(raster_, width(), height());
        ++draws_;
    }
    dirty_ = false;
}

void SceneView::paintEvent(QPaintEvent*)
{
    render_now();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), raster_.image());
    if (hasFocus()) {
        // A focus ring the keyboard user can see against sky and ground alike.
        QPen pen(palette().color(QPalette::Highlight), 3);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void SceneView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0 && on_zoom)
        on_zoom(event->position(), std::pow(1.15, notches));
    event->accept();
}

void SceneView::mousePressEvent(QMouseEvent* event)
{
    grabbed_ = event->button() == Qt::LeftButton && on_grab && on_grab(event->position());
    if (grabbed_) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_from_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    setFocus(Qt::MouseFocusReason);
}

void SceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbed_) {
        if (on_drag)
            on_drag(event->position());
        return;
    }
    if (!drag_from_)
        return;
    const QPointF by = event->position() - *drag_from_;
    drag_from_ = event->position();
    if (on_pan)
        on_pan(by);
}

void SceneView::mouseReleaseEvent(QMouseEvent*)
{
    grabbed_ = false;
    drag_from_.reset();
    unsetCursor();
}

void SceneView::focusInEvent(QFocusEvent*) { update(); }
void SceneView::focusOutEvent(QFocusEvent*) { update(); }

// --------------------------------------------------------- AngleSpinBox ----

AngleSpinBox::AngleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
    setRange(-180, 180);
    setDecimals(6);
    setSingleStep(0.5);
    // The angle changes when the typing is done, not at every key.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

std::optional<double> AngleSpinBox::read(const QString& text) const
{
    const std::optional<double> v = readers::read_angle(text, locale());
    if (!v || *v < minimum() || *v > maximum())
        return std::nullopt;
    return v;
}

QValidator::State AngleSpinBox::validate(QString& text, int&) const
{
    // Anything may be typed; only a number in range is taken.
    return read(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

double AngleSpinBox::valueFromText(const QString& text) const { return read(text).value_or(value()); }

QString AngleSpinBox::textFromValue(double value) const
{
    if (value == 0)
        value = 0;
    return locale().toString(value, 'g', 10);
}

void AngleSpinBox::fixup(QString&) const {}

void AngleSpinBox::check_typed()
{
    const QString typed = lineEdit()->text();
    if (!read(typed) && on_refused)
        on_refused(typed);
}

void AngleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        check_typed();
    QDoubleSpinBox::keyPressEvent(event);
}

void AngleSpinBox::focusOutEvent(QFocusEvent* event)
{
    check_typed();
    QDoubleSpinBox::focusOutEvent(event);
}

// ------------------------------------------------------- ExplorerWindow ----

const double ExplorerWindow::kSpeeds[5] = {0.25, 0.5, 1, 2, 4};

ExplorerWindow::ExplorerWindow(int coefficient_scroll, double degrees, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("explorer"));
    coefficient_scroll = std::clamp(coefficient_scroll, -10, 30);
    if (!std::isfinite(degrees))
        degrees = 0;
    degrees = std::remainder(degrees, 360.0); // -180 to 180
    model_.set(coefficient_scroll, degrees);

    ask_folder_ = [](QWidget* parent) -> std::optional<QString> {
        //: Title of the dialog that chooses where the frames go.
        const QString dir = QFileDialog::getExistingDirectory(parent, ExplorerWindow::tr("Choose a new or empty folder "
                                                                                        "for the frames"));
        if (dir.isEmpty())
            return std::nullopt;
        return dir;
    };
    warn_ = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
    };

    scene = new SceneView(this);
    scene->set_draw([this](surface::Surface& s, int w, int h) {
        if (!fitted_once_) {
            view_ = model_.fit(t_, shown(), w, h);
            fitted_once_ = true;
        }
        const seism1::SceneExtras extras = models_column->extras(t_, shown());
        model_.draw(s, t_, shown(), view_, w, h, caption(t_).toStdString(), &extras);
    });
    scene->on_zoom = [this](QPointF at, double factor) { zoom(factor, at); };
    scene->on_pan = [this](QPointF by) { pan(by); };
    // The probe is taken where it is drawn, within a few pixels.
    scene->on_grab = [this](QPointF at) {
        if (!models_column->probe_on() || !show_ray->isChecked())
            return false;
        const seism1::RayTip q = model_.ray().at(models_column->probe_time());
        const QPointF p = scene_point(at);
        return std::hypot(q.x - p.x(), q.y - p.y()) * view_.pixels_per_unit <= 10;
    };
    scene->on_drag = [this](QPointF at) {
        const QPointF p = scene_point(at);
        models_column->set_probe_time(models_column->nearest_on_ray(p.x(), p.y()).first);
    };
    scene->installEventFilter(this);

    start_button = new QToolButton(this);
    back_button = new QToolButton(this);
    play_button = new QToolButton(this);
    forward_button = new QToolButton(this);
    end_button = new QToolButton(this);
    for (QToolButton* b : {start_button, back_button, play_button, forward_button, end_button}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(28);
    }
    play_button->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("\u2016 Pause")) + 24);
    time_slider = new QSlider(Qt::Horizontal, this);
    time_slider->setRange(0, static_cast<int>(kEnd) * kTimeTicks);
    time_slider->setSingleStep(kTimeTicks);
    time_slider->setPageStep(5 * kTimeTicks);
    time_slider->setFocusPolicy(Qt::StrongFocus);
    time_slider->installEventFilter(this);
    time_label_ = new QLabel(this);
    time_label_->setObjectName(QStringLiteral("time_label"));
    time_label_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("t = 50.00")) + 8);
    speed_label_ = new QLabel(this);
    speed_box = new QComboBox(this);
    for (double s : kSpeeds)
        speed_box->addItem(QString(), s);
    speed_box->setCurrentIndex(2);
    speed_label_->setBuddy(speed_box);

    medium_box_ = new QGroupBox(this);
    coefficient_label_ = new QLabel(medium_box_);
    coefficient_slider = new QSlider(Qt::Horizontal, medium_box_);
    coefficient_slider->setRange(-10, 30);
    coefficient_slider->setSingleStep(1);
    coefficient_slider->setPageStep(10);
    coefficient_slider->setValue(coefficient_scroll);
    coefficient_slider->setFocusPolicy(Qt::StrongFocus);
    coefficient_spin = new QDoubleSpinBox(medium_box_);
    coefficient_spin->setLocale(QLocale::c());
    coefficient_spin->setRange(-0.10, 0.30);
    coefficient_spin->setSingleStep(0.01);
    coefficient_spin->setDecimals(2);
    coefficient_spin->setValue(coefficient_scroll / 100.0);
    coefficient_spin->setKeyboardTracking(false);
    coefficient_label_->setBuddy(coefficient_slider);
    angle_label_ = new QLabel(medium_box_);
    angle_spin = new AngleSpinBox(medium_box_);
    angle_spin->setValue(degrees);
    angle_spin->on_refused = [this](const QString& typed) { refuse_angle(typed); };
    angle_label_->setBuddy(angle_spin);

    shown_box_ = new QGroupBox(this);
    show_layered = new QCheckBox(shown_box_);
    show_exact = new QCheckBox(shown_box_);
    show_fan = new QCheckBox(shown_box_);
    show_ray = new QCheckBox(shown_box_);
    show_layered->setChecked(true);
    show_exact->setChecked(true);
    show_fan->setChecked(false);
    show_ray->setChecked(true);

    readout = new QLabel(this);
    readout->setTextFormat(Qt::PlainText);
    readout->setWordWrap(true);
    readout->setFrameShape(QFrame::StyledPanel);
    readout->setMargin(6);
    readout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->hide();
    models_column = new ModelsColumn(model_, this);
    models_column->setFixedWidth(340);

    frames_box_ = new QGroupBox(this);
    step_label_ = new QLabel(frames_box_);
    frame_step = new QDoubleSpinBox(frames_box_);
    frame_step->setLocale(QLocale::c());
    frame_step->setRange(0.1, 10);
    frame_step->setSingleStep(0.1);
    frame_step->setDecimals(2);
    frame_step->setValue(1);
    step_label_->setBuddy(frame_step);
    save_frames_button = new QPushButton(frames_box_);
    language_label_ = new QLabel(this);
    language_box = new QComboBox(this);
    for (i18n::Language language : i18n::languages())
        language_box->addItem(i18n::native_name(language), i18n::code(language));
    language_label_->setBuddy(language_box);
    help_button = new QPushButton(this);

    // Layout: the scene with the time bar under it on the left, the rest in
    // a column on the right; Tab follows the same order.
    auto* transport = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{start_button, back_button, play_button, forward_button, end_button})
        transport->addWidget(w);
    transport->addStretch(1);
    transport->addWidget(speed_label_);
    transport->addWidget(speed_box);
    auto* timeline = new QHBoxLayout;
    timeline->addWidget(time_slider, 1);
    timeline->addWidget(time_label_);
    auto* left = new QVBoxLayout;
    left->addWidget(scene, 3);
    left->addLayout(timeline);
    left->addLayout(transport);
    left->addWidget(models_column->travel_times, 2);

    auto* medium = new QGridLayout(medium_box_);
    medium->addWidget(coefficient_label_, 0, 0, 1, 2);
    medium->addWidget(coefficient_slider, 1, 0);
    medium->addWidget(coefficient_spin, 1, 1);
    medium->addWidget(angle_label_, 2, 0, 1, 2);
    medium->addWidget(angle_spin, 3, 0, 1, 2);
    auto* shown_layout = new QVBoxLayout(shown_box_);
    for (QCheckBox* c : {show_layered, show_exact, show_fan, show_ray})
        shown_layout->addWidget(c);
    auto* frames = new QGridLayout(frames_box_);
    frames->addWidget(step_label_, 0, 0);
    frames->addWidget(frame_step, 0, 1);
    frames->addWidget(save_frames_button, 1, 0, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(medium_box_);
    right->addWidget(shown_box_);
    right->addWidget(readout);
    right->addWidget(message);
    right->addStretch(1);
    right->addWidget(frames_box_);
    auto* help_row = new QHBoxLayout;
    help_row->addWidget(language_label_);
    help_row->addWidget(language_box);
    help_row->addStretch(1);
    help_row->addWidget(help_button);
    right->addLayout(help_row);
    auto* panel = new QWidget(this);
    panel->setLayout(right);
    panel->setFixedWidth(280);
    for (QLabel* l : {coefficient_label_, angle_label_})
        l->setWordWrap(true);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(models_column);
    main->addWidget(panel);

    const QList<QWidget*> order{scene,          time_slider,       start_button,     back_button,     play_button,
                                forward_button, end_button,        speed_box,        coefficient_slider,
                                coefficient_spin, angle_spin,      show_layered,     show_exact,      show_fan,
                                show_ray,       frame_step,        save_frames_button, language_box,
                                help_button};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The graphs and the layers' controls come after the time bar, in the
    // order they stand: under the scene, then the column beside it.
    QList<QWidget*> models_order = models_column->tab_order();
    models_order.prepend(speed_box);
    models_order.append(coefficient_slider);
    for (int i = 1; i < models_order.size(); ++i)
        setTabOrder(models_order[i - 1], models_order[i]);
    for (QPushButton* b : {save_frames_button, help_button}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
    }

    timer_.setInterval(15);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ExplorerWindow::tick);
    connect(start_button, &QPushButton::clicked, this, &ExplorerWindow::to_start);
    connect(back_button, &QPushButton::clicked, this, [this] { step(-1); });
    connect(play_button, &QPushButton::clicked, this, &ExplorerWindow::toggle_play);
    connect(forward_button, &QPushButton::clicked, this, [this] { step(+1); });
    connect(end_button, &QPushButton::clicked, this, &ExplorerWindow::to_end);
    connect(time_slider, &QSlider::valueChanged, this, [this](int v) {
        // The student took over the time: playback stops there.
        halt();
        set_time(static_cast<double>(v) / kTimeTicks);
    });
    connect(speed_box, &QComboBox::currentIndexChanged, this,
            [this](int i) { set_speed(speed_box->itemData(i).toDouble()); });
    connect(coefficient_slider, &QSlider::valueChanged, this, &ExplorerWindow::coefficient_from_slider);
    connect(coefficient_spin, &QDoubleSpinBox::valueChanged, this, &ExplorerWindow::coefficient_from_spin);
    connect(angle_spin, &QDoubleSpinBox::valueChanged, this, &ExplorerWindow::angle_changed);
    for (QCheckBox* c : {show_layered, show_exact, show_fan, show_ray})
        connect(c, &QCheckBox::toggled, this, [this] {
            scene->refresh();
            update_readout();
        });
    connect(models_column, &ModelsColumn::scene_changed, this, [this] {
        scene->refresh();
        update_readout();
    });
    connect(save_frames_button, &QPushButton::clicked, this, &ExplorerWindow::save_frames);
    connect(help_button, &QPushButton::clicked, this, &ExplorerWindow::show_help);
    connect(language_box, &QComboBox::activated, this, [this](int i) {
        const std::optional<i18n::Language> language = i18n::from_code(language_box->itemData(i).toString());
        if (!language || *language == i18n::current())
            return;
        if (choose_language_)
            choose_language_(*language);
        else
            i18n::set_language(*language);
    });
    auto* help_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help_key, &QShortcut::activated, this, &ExplorerWindow::show_help);
    // Closing from the keyboard, where no window manager offers a key for it.
    auto* close_key = new QShortcut(QKeySequence::Close, this);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);

    retranslate();
    time_changed();

    // Most of the screen, never more.
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        resize(std::min(1600, avail.width() * 9 / 10), std::min(1000, avail.height() * 9 / 10));
    }
    scene->setFocus(Qt::OtherFocusReason);
}

ExplorerWindow::~ExplorerWindow() { timer_.stop(); }

seism1::ExploreShown ExplorerWindow::shown() const
{
    return {show_layered->isChecked(), show_exact->isChecked(), show_fan->isChecked(), show_ray->isChecked(),
            models_column->refracted_shown()};
}

QString ExplorerWindow::caption(double t) const { return frames::time_caption(t); }

void ExplorerWindow::retranslate()
{
    //: Title of the window where the fronts grow in time.
    setWindowTitle(tr("Explore in time"));
    //: Button: go to time 0.
    start_button->setText(tr("|\u25C0"));
    start_button->setToolTip(tr("To the start, t = 0 (Home)"));
    start_button->setAccessibleName(tr("To the start"));
    //: Button: one time unit back.
    back_button->setText(tr("\u25C0 1"));
    back_button->setToolTip(tr("One time unit back (\u2190)"));
    back_button->setAccessibleName(tr("One time unit back"));
    //: Button: one time unit forward.
    forward_button->setText(tr("1 \u25B6"));
    forward_button->setToolTip(tr("One time unit forward (\u2192)"));
    forward_button->setAccessibleName(tr("One time unit forward"));
    //: Button: go to time 50.
    end_button->setText(tr("\u25B6|"));
    end_button->setToolTip(tr("To the end, t = 50 (End)"));
    end_button->setAccessibleName(tr("To the end"));
    update_play_button();
    time_slider->setAccessibleName(tr("Time"));
    time_slider->setToolTip(tr("Time from 0 to 50; \u2190 and \u2192 step one unit"));
    //: Screen reader name of the time written beside the time slider.
    time_label_->setAccessibleName(tr("Time shown"));
    //: Label of the playback speed list.
    speed_label_->setText(tr("&Speed"));
    speed_box->setAccessibleName(tr("Playback speed"));
    speed_box->setToolTip(tr("Time units per second"));
    for (int i = 0; i < speed_box->count(); ++i)
        //: A playback speed such as 0.25× or 2×; %1 is the factor.
        speed_box->setItemText(i, tr("%1\u00D7").arg(i18n::localized(QLocale::c().toString(kSpeeds[i], 'g', 3).toStdString())));

    //: Group of the controls for the medium and the launched ray.
    medium_box_->setTitle(tr("Medium and ray"));
    coefficient_label_->setText(tr("&Coefficient for change of speed"));
    coefficient_slider->setAccessibleName(tr("Coefficient for change of speed"));
    coefficient_spin->setAccessibleName(tr("Coefficient for change of speed, as a number"));
    //: Screen reader description of the coefficient's number box. Keep the numbers.
    coefficient_spin->setAccessibleDescription(tr("From -0.10 to 0.30 in steps of 0.01; a change computes the run "
                                                  "anew and keeps the time"));
    coefficient_slider->setToolTip(tr("From -0.10 to 0.30: the speed is 14.5 minus this times the height"));
    angle_label_->setText(tr("Launch &angle in degrees"));
    angle_spin->setAccessibleName(tr("Launch angle in degrees"));
    angle_spin->setToolTip(tr("From -180 to 180, up is positive; type any decimal number"));
    angle_spin->setAccessibleDescription(tr("From -180 to 180 degrees from the horizontal, up is positive"));

    //: Group of the check boxes that choose what the scene shows.
    shown_box_->setTitle(tr("Show"));
    show_layered->setText(tr("&Layered fronts of the run"));
    show_layered->setAccessibleName(tr("Show the layered fronts of the run"));
    //: Screen reader description of the check box for the layered fronts.
    show_layered->setAccessibleDescription(tr("The fronts the run computes layer by layer, for every whole time "
                                              "step up to now: the latest strong, the older faint"));
    show_exact->setText(tr("E&xact front"));
    show_exact->setAccessibleName(tr("Show the exact front"));
    //: Screen reader description of the check box for the exact front.
    show_exact->setAccessibleDescription(tr("The front of the closed-form solution at the time shown, dashed"));
    show_fan->setText(tr("&Fan of 73 rays"));
    show_fan->setAccessibleName(tr("Show the fan of 73 rays"));
    //: Screen reader description of the check box for the fan of rays.
    show_fan->setAccessibleDescription(tr("The run's 73 straight rays to the latest whole step, and the exact "
                                          "curved rays, dashed, to the time shown"));
    show_ray->setText(tr("Launched &ray"));
    show_ray->setAccessibleName(tr("Show the launched ray"));
    //: Screen reader description of the check box for the launched ray.
    show_ray->setAccessibleDescription(tr("The ray launched at the chosen angle, drawn up to the point it has "
                                          "reached, with a marked tip"));

    frames_box_->setTitle(tr("Frames"));
    step_label_->setText(tr("S&tep between frames"));
    frame_step->setAccessibleName(tr("Time step between frames"));
    //: Screen reader description of the box for the step between frames. Keep the numbers.
    frame_step->setAccessibleDescription(tr("From 0.1 to 10 time units; one frame is written for every step "
                                            "from t = 0 to 50"));
    //: Button that writes the scene as numbered pictures.
    save_frames_button->setText(tr("Sa&ve frames\u2026"));
    save_frames_button->setAccessibleName(tr("Save frames"));
    save_frames_button->setToolTip(tr("Writes frame-000.png and on, for t = 0 to 50, into a new or empty folder"));
    //: Button that lists the keyboard shortcuts.
    help_button->setText(tr("?"));
    help_button->setAccessibleName(tr("Keyboard shortcuts"));
    help_button->setToolTip(tr("Keyboard shortcuts (F1)"));
    //: Label of the choice of the language of every window.
    language_label_->setText(tr("Lan&guage"));
    //: Screen reader name of the choice of language.
    language_box->setAccessibleName(tr("Language"));
    //: Tooltip and screen reader description of the choice of language.
    language_box->setToolTip(tr("The language of every window of the program, changed at once"));
    language_box->setAccessibleDescription(language_box->toolTip());
    {
        const QSignalBlocker block(language_box);
        language_box->setCurrentIndex(language_box->findData(i18n::code(i18n::current())));
    }
    // The number boxes write and read numbers as the language does (the
    // angle box takes a point as well).
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{coefficient_spin, angle_spin, frame_step})
        box->setLocale(i18n::number_locale());

    //: Screen reader name of the drawing of the fronts and the ray.
    scene->setAccessibleName(tr("Scene of the wave fronts and the ray"));
    readout->setAccessibleName(tr("Readout"));
    message->setAccessibleName(tr("Message"));
    if (help_text_)
        show_help();
    time_label_->setText(caption(t_));
    update_readout();
    scene->refresh();
}

void ExplorerWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ExplorerWindow::update_play_button()
{
    if (playing()) {
        //: Button while playing: stops time.
        play_button->setText(tr("\u2016 Pause"));
        play_button->setAccessibleName(tr("Pause"));
    } else {
        //: Button while paused: lets time run.
        play_button->setText(tr("\u25B6 Play"));
        play_button->setAccessibleName(tr("Play"));
    }
    play_button->setToolTip(tr("Play or pause (Space)"));
}

// ------------------------------------------------------------------ time ----

void ExplorerWindow::set_time(double t)
{
    if (!std::isfinite(t))
        return;
    t_ = std::clamp(t, 0.0, kEnd);
    time_changed();
}

void ExplorerWindow::time_changed()
{
    {
        const QSignalBlocker block(time_slider);
        time_slider->setValue(static_cast<int>(std::lround(t_ * kTimeTicks)));
    }
    time_label_->setText(caption(t_));
    models_column->set_time(t_, !playing());
    update_readout();
    scene->refresh();
}

void ExplorerWindow::play()
{
    if (playing())
        return;
    if (t_ >= kEnd)
        set_time(0);
    clock_.start();
    timer_.start();
    update_play_button();
}

void ExplorerWindow::pause()
{
    if (!playing())
        return;
    halt();
    describe();
}

void ExplorerWindow::halt()
{
    // Nothing keeps running while paused: no timer, no repaint.
    timer_.stop();
    update_play_button();
}

void ExplorerWindow::toggle_play()
{
    if (playing())
        pause();
    else
        play();
}

void ExplorerWindow::tick()
{
    const double seconds = clock_.restart() / 1000.0;
    const double t = t_ + seconds * speed_;
    if (t >= kEnd) {
        halt();
        set_time(kEnd);
        return;
    }
    set_time(t);
}

void ExplorerWindow::step(int direction)
{
    halt();
    // Steps land on whole units: from 3.4 forward to 4, back to 3.
    const double t = direction > 0 ? std::floor(t_ + 1e-9) + 1 : std::ceil(t_ - 1e-9) - 1;
    set_time(t);
}

void ExplorerWindow::to_start()
{
    set_time(0);
    if (playing())
        clock_.restart();
}

void ExplorerWindow::to_end()
{
    halt();
    set_time(kEnd);
}

void ExplorerWindow::set_speed(double factor)
{
    if (!(factor > 0))
        return;
    speed_ = factor;
    for (int i = 0; i < speed_box->count(); ++i)
        if (speed_box->itemData(i).toDouble() == factor && speed_box->currentIndex() != i) {
            const QSignalBlocker block(speed_box);
            speed_box->setCurrentIndex(i);
        }
}

// ------------------------------------------------------------------ view ----

void ExplorerWindow::zoom(double factor, std::optional<QPointF> at)
{
    const QPointF p = at.value_or(QPointF(scene->width() / 2.0, scene->height() / 2.0));
    const double ppu = view_.pixels_per_unit;
    const double next = std::clamp(ppu * factor, kMinZoom, kMaxZoom);
    // The point under the cursor stays where it is.
    const double wx = view_.centre_x + (p.x() - scene->width() / 2.0) / ppu;
    const double wy = view_.centre_y - (p.y() - scene->height() / 2.0) / ppu;
    view_.pixels_per_unit = next;
    view_.centre_x = wx - (p.x() - scene->width() / 2.0) / next;
    view_.centre_y = wy + (p.y() - scene->height() / 2.0) / next;
    scene->refresh();
}

void ExplorerWindow::pan(QPointF pixels)
{
    view_.centre_x -= pixels.x() / view_.pixels_per_unit;
    view_.centre_y += pixels.y() / view_.pixels_per_unit;
    scene->refresh();
}

void ExplorerWindow::fit()
{
    view_ = model_.fit(t_, shown(), scene->width(), scene->height());
    fitted_once_ = true;
    scene->refresh();
}

// ---------------------------------------------------------------- medium ----

void ExplorerWindow::coefficient_from_slider(int value)
{
    {
        const QSignalBlocker block(coefficient_spin);
        coefficient_spin->setValue(value / 100.0);
    }
    recompute();
}

void ExplorerWindow::coefficient_from_spin(double value)
{
    const int scroll = static_cast<int>(std::lround(value * 100));
    {
        const QSignalBlocker block(coefficient_slider);
        coefficient_slider->setValue(scroll);
    }
    recompute();
}

void ExplorerWindow::angle_changed(double) { recompute(); }

void ExplorerWindow::recompute()
{
    // The same single-precision coefficient as the scroll bar gives; the
    // time stays where it is.
    const int scroll = coefficient_slider->value();
    const double degrees = angle_spin->value();
    if (scroll != model_.coefficient_scroll())
        model_.set(scroll, degrees);
    else
        model_.set_angle(degrees);
    models_column->run_changed();
    message->clear();
    message->hide();
    update_readout();
    scene->refresh();
}

void ExplorerWindow::refuse_angle(const QString& typed)
{
    const QString shown_text = typed_for_message(typed);
    QString text;
    if (shown_text.isEmpty())
        //: The launch angle box was left empty.
        text = tr("The angle is empty. Type an angle in degrees, such as -30 or 12.5.");
    else if (readers::read_angle(typed, angle_spin->locale()))
        //: %1 is the number typed.
        text = tr("\u201C%1\u201D is outside -180 to 180. Type an angle in degrees from -180 to 180. Nothing was "
                  "changed.")
                   .arg(shown_text);
    else
        //: %1 is what was typed instead of a number.
        text = tr("\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. "
                  "Nothing was changed.")
                   .arg(shown_text);
    show_message(text, true);
    show_refusal(message, text);
}

void ExplorerWindow::show_message(const QString& text, bool error)
{
    // Refusals in dark red, news in the normal text colour.
    QPalette p = palette();
    if (error)
        p.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message->setPalette(p);
    message->setText(text);
    message->setAccessibleDescription(text);
    message->show();
}

// --------------------------------------------------------------- readout ----

void ExplorerWindow::update_readout()
{
    const seism1::TimedRay& ray = model_.ray();
    const seism1::RayTip tip = ray.at(t_);
    QStringList lines;
    //: Readout: the current time.
    lines << tr("Time t = %1").arg(num(t_, 2));
    //: Readout: where the tip of the launched ray is.
    lines << tr("Ray tip at x = %1, y = %2").arg(num(tip.x, 2), num(tip.y, 2));
    //: Readout: how deep under the ground the tip is.
    lines << tr("Depth %1").arg(num(-tip.y, 2));
    //: Readout: the wave speed at the tip.
    lines << tr("Speed there %1").arg(num(tip.speed, 2));
    //: Readout: angle of travel measured from straight down; 90° is level.
    lines << tr("Angle to the vertical %1\u00B0 (from straight down)")
                 .arg(num(tip.theta * 180 / std::numbers::pi, 1));
    //: Readout: the ray parameter, the same all along the ray.
    lines << tr("p = sin(angle) / speed = %1").arg(num(ray.p(), 5));
    if (tip.emerged)
        //: Readout once the ray has reached the ground.
        lines << tr("Reached the ground at x = %1 at t = %2")
                     .arg(num(ray.emergence_point().x, 2), num(ray.emergence_time(), 3));
    else if (ray.reaches_ground())
        lines << tr("Not at the ground yet");
    else
        lines << tr("Never reaches the ground");
    readout->setText(lines.join(QLatin1Char('\n')));
    if (!playing())
        describe();
}

void ExplorerWindow::describe()
{
    // Each description is told to a screen reader when it changes, so it is
    // set only when it really does.
    auto set = [](QWidget* w, const QString& text) {
        if (w->accessibleDescription() != text)
            w->setAccessibleDescription(text);
    };
    set(readout, readout->text().split(QLatin1Char('\n')).join(QStringLiteral("; ")));
    models_column->describe();
    set(time_label_, time_label_->text());

    const seism1::TimedRay& ray = model_.ray();
    const seism1::RayTip tip = ray.at(t_);
    const int step = std::clamp(static_cast<int>(std::floor(t_)), 0, 50);
    const seism1::ExploreShown s = shown();
    QStringList parts;
    //: Spoken description of the scene, its first sentence. %1 is the time, %2 the speed coefficient, %3 the
    //: launch angle in degrees.
    parts << tr("Wave fronts from a source under the ground at t = %1 of 50, speed coefficient %2, ray launched "
                "at %3\u00B0.")
                 .arg(num(t_, 2), num(model_.coefficient_scroll() / 100.0, 2), num(model_.degrees(), 1));
    if (s.layered && step == 0)
        //: Spoken description of the scene before the first whole time step.
        parts << tr("No layered front yet.");
    else if (s.layered)
        //: Spoken description of the scene. %1 is a whole time step.
        parts << tr("The layered fronts of the run up to step %1, the latest one strong.").arg(step);
    if (s.exact && t_ > 0)
        //: Spoken description of the scene. %1 is the time.
        parts << tr("The exact front at t = %1, dashed.").arg(num(t_, 2));
    if (s.fan)
        //: Spoken description of the scene. %1 is a whole time step, %2 the time.
        parts << tr("The fan of 73 rays: the run's straight rays to step %1 and the exact rays, dashed, to t = %2.")
                     .arg(step)
                     .arg(num(t_, 2));
    if (s.ray) {
        if (tip.emerged)
            //: Spoken description of the scene. %1 is where the ray met the ground, %2 when.
            parts << tr("The launched ray reached the ground at x = %1 at t = %2.")
                         .arg(num(ray.emergence_point().x, 2), num(ray.emergence_time(), 3));
        else
            //: Spoken description of the scene. %1 and %2 say where the tip of the ray is.
            parts << tr("The launched ray's tip is at x = %1, depth %2.").arg(num(tip.x, 2), num(-tip.y, 2));
    }
    if (!s.layered && !(s.exact && t_ > 0) && !s.fan && !s.ray)
        //: Spoken description of the scene when every check box is off.
        parts << tr("Only the ground, the sky and the source are shown.");
    set(scene, parts.join(QLatin1Char(' ')));
}

// ------------------------------------------------------------------ keys ----

bool ExplorerWindow::handle_time_key(QKeyEvent* key, bool in_scene)
{
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const double pan_x = kPanFraction * scene->width(), pan_y = kPanFraction * scene->height();
    switch (key->key()) {
    case Qt::Key_Space:
        toggle_play();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (in_scene && shift) {
            pan(QPointF(key->key() == Qt::Key_Left ? pan_x : -pan_x, 0));
            return true;
        }
        step(key->key() == Qt::Key_Right ? +1 : -1);
        return true;
    case Qt::Key_Home:
        to_start();
        return true;
    case Qt::Key_End:
        to_end();
        return true;
    default:
        break;
    }
    if (!in_scene)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        pan(QPointF(0, pan_y));
        return true;
    case Qt::Key_Down:
        pan(QPointF(0, -pan_y));
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(kZoomStep);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        zoom(1 / kZoomStep);
        return true;
    case Qt::Key_0:
        fit();
        return true;
    default:
        return false;
    }
}

bool ExplorerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == scene || watched == time_slider) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods == Qt::NoModifier && handle_time_key(key, watched == scene))
            return true;
        if (handle_probe_key(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ExplorerWindow::handle_probe_key(QKeyEvent* key)
{
    // [ and ] on any layout that has them; { and } are the same keys with Shift.
    switch (key->key()) {
    case Qt::Key_BracketLeft:
        models_column->move_probe(-ModelsColumn::kProbeStep);
        return true;
    case Qt::Key_BracketRight:
        models_column->move_probe(ModelsColumn::kProbeStep);
        return true;
    case Qt::Key_BraceLeft:
        models_column->move_probe(-ModelsColumn::kProbeLongStep);
        return true;
    case Qt::Key_BraceRight:
        models_column->move_probe(ModelsColumn::kProbeLongStep);
        return true;
    default:
        return false;
    }
}

QPointF ExplorerWindow::scene_point(QPointF pixel) const
{
    return {view_.centre_x + (pixel.x() - scene->width() / 2.0) / view_.pixels_per_unit,
            view_.centre_y - (pixel.y() - scene->height() / 2.0) / view_.pixels_per_unit};
}

void ExplorerWindow::keyPressEvent(QKeyEvent* event)
{
    if (handle_probe_key(event))
        return;
    // Keys that the control with the focus did not use.
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
            toggle_play();
            return;
        case Qt::Key_Home:
            to_start();
            return;
        case Qt::Key_End:
            to_end();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

// ------------------------------------------------------------------ help ----

void ExplorerWindow::show_help()
{
    if (!help_) {
        help_ = new QDialog(this);
        help_->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(help_);
        help_text_ = new QLabel(help_);
        help_text_->setTextFormat(Qt::RichText);
        help_text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        layout->addWidget(help_text_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help_);
        connect(buttons, &QDialogButtonBox::rejected, help_, &QDialog::close);
        layout->addWidget(buttons);
    }
    //: Title of the list of keyboard shortcuts.
    help_->setWindowTitle(tr("Keyboard shortcuts"));
    help_->setAccessibleName(tr("Keyboard shortcuts"));
    const QList<std::pair<QString, QString>> rows{
        {tr("Space"), tr("Play or pause (on a button or check box, Space presses it)")},
        {tr("\u2192 / \u2190"), tr("One time unit forward / back, landing on a whole unit (time slider or scene)")},
        {tr("Home / End"), tr("To t = 0 / to t = 50")},
        {tr("+ / \u2212"), tr("Zoom in / out (scene); the mouse wheel zooms where it points")},
        {tr("\u2191 / \u2193, Shift+\u2190 / \u2192"), tr("Move the view (scene); dragging with the mouse does too")},
        {tr("0"), tr("Fit the view to everything drawn (scene)")},
        {tr("Tab / Shift+Tab"), tr("Next / previous control")},
        {tr("Alt + underlined letter"), tr("Go to that control")},
        {tr("F1"), tr("This list")},
        //: The key that closes the window; keep the key's name as on the keyboard.
        {tr("Ctrl+W"), tr("Close this window")},
        {tr("Esc"), tr("Close this list")},
    };
    QString html = QStringLiteral("<table cellspacing=\"6\">");
    for (const auto& [keys, what] : rows + ModelsColumn::shortcuts())
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
    html += QStringLiteral("</table>");
    help_text_->setText(html);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

// ---------------------------------------------------------------- frames ----

void ExplorerWindow::save_frames()
{
    pause();
    const std::optional<QString> folder = ask_folder_ ? ask_folder_(this) : std::nullopt;
    if (!folder)
        return;
    const QString refusal = frames::folder_refusal(*folder);
    if (!refusal.isEmpty()) {
        warn_(this, refusal);
        return;
    }
    frames::FramesJob job;
    job.folder = *folder;
    job.model = &model_;
    job.shown = shown();
    job.view = view_;
    job.size = scene->size();
    job.step = frame_step->value();
    job.caption = [this](double t) { return caption(t).toStdString(); };
    const int count = frames::frame_count(job.step);
    //: Progress of writing the frames.
    QProgressDialog progress(tr("Writing %n frame(s)\u2026", nullptr, count), tr("Cancel"), 0, count, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setAccessibleName(tr("Writing frames"));
    const frames::FramesOutcome outcome = frames::write_frames(job, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    QString text;
    switch (outcome.status) {
    case frames::FramesOutcome::Written:
        //: %1 is the folder.
        text = tr("%n frame(s) written to %1.", nullptr, outcome.written).arg(QDir::toNativeSeparators(*folder));
        show_message(text, false);
        break;
    case frames::FramesOutcome::Cancelled:
        text = tr("Saving the frames was cancelled; none was kept.");
        show_message(text, false);
        break;
    case frames::FramesOutcome::Failed:
        warn_(this, tr("The frames were not saved. %1").arg(outcome.message));
        break;
    }
}

} // namespace explorer
