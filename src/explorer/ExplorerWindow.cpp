#include "explorer/ExplorerWindow.h"
#include "explorer/Refusal.h"

#include "explorer/Angles.h"
#include "explorer/ModelsColumn.h"
#include "frames/Frames.h"
#include "help/Help.h"
#include "lab/LabWindow.h"
#include "readers/AngleText.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

namespace explorer {

namespace {
// Numbers as the chosen language writes them (a point in English, a comma
// in Greek), whatever the system's locale.
QString num(double v, int decimals) { return shown_number(v, decimals); }

constexpr double kMinZoom = 0.005, kMaxZoom = 400;
constexpr double kZoomStep = 1.25;
constexpr double kPanFraction = 0.1;
} // namespace

// ------------------------------------------------------- ExplorerWindow ----

ExplorerWindow::ExplorerWindow(int coefficient_scroll, double degrees, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("explorer"));
    coefficient_scroll = std::clamp(coefficient_scroll, -10, 30);
    if (!std::isfinite(degrees))
        degrees = 0;
    degrees = std::remainder(degrees, 360.0); // -180 to 180
    model_.set(coefficient_scroll, degrees);

    ask_folder_ = [this](QWidget* parent) -> std::optional<QString> {
        //: Title of the dialog that chooses where the frames go.
        QFileDialog dialog(parent, ExplorerWindow::tr("Choose a new or empty folder for the frames"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        QCheckBox* caption_box = views::add_caption_box(dialog, frames_caption_on_);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        frames_caption_on_ = caption_box->isChecked();
        return dialog.selectedFiles().first();
    };
    // Folder names are shown as plain text, never as markup.
    warn_ = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };

    make_widgets(coefficient_scroll, degrees);
    lay_out();
    connect_widgets();
    add_view_menu();
    add_lessons();
    retranslate();
    time_changed();

    // Most of the screen, never more.
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        resize(std::min(1600, avail.width() * 9 / 10), std::min(1000, avail.height() * 9 / 10));
    }
    arrange_docks();
    scene->setFocus(Qt::OtherFocusReason);
}

void ExplorerWindow::make_widgets(int coefficient_scroll, double degrees)
{
    scene = new SceneView(this);
    scene->set_draw([this](surface::Surface& s, int w, int h) {
        // The view follows the wave as its fronts grow, until the student
        // zooms or pans; 0 (fit) makes it follow again.
        if (following_)
            view_ = model_.fit(time(), shown(), w, h);
        draw_scene(s, w, h);
    });
    scene->on_zoom = [this](QPointF at, double factor) { zoom(factor, at); };
    scene->on_pan = [this](QPointF by) { pan(by); };
    // The probe is taken where it is drawn, within a few pixels.
    // A click a lesson's question asked for gives its answer first.
    scene->on_grab = [this](QPointF at) {
        probe_grabbed_ = false;
        if (pending_click_) {
            const std::function<void(double)> done = std::exchange(pending_click_, nullptr);
            scene->unsetCursor();
            done(scene_point(at).x());
            return true;
        }
        if (!models_column->probe_on() || !show_ray->isChecked())
            return false;
        const seism1::RayTip q = model_.ray().at(models_column->probe_time());
        const QPointF p = scene_point(at);
        probe_grabbed_ = std::hypot(q.x - p.x(), q.y - p.y()) * view_.pixels_per_unit <= 10;
        return probe_grabbed_;
    };
    scene->on_drag = [this](QPointF at) {
        if (!probe_grabbed_)
            return;
        const QPointF p = scene_point(at);
        models_column->set_probe_time(models_column->nearest_on_ray(p.x(), p.y()).first);
    };
    scene->installEventFilter(this);

    time_bar = new views::TimeBar(kEnd, this);
    time_bar->set_caption([this](double t) { return caption(t); });
    time_slider = time_bar->slider;
    start_button = time_bar->start_button;
    back_button = time_bar->back_button;
    play_button = time_bar->play_button;
    forward_button = time_bar->forward_button;
    end_button = time_bar->end_button;
    speed_box = time_bar->speed_box;
    time_label_ = time_bar->time_label;
    // The probe's keys work on the time slider too.
    time_slider->installEventFilter(this);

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
    // Enough decimals for any angle a student types, shown as typed.
    angle_spin->setDecimals(12);
    angle_spin->setValue(degrees);
    angle_spin->on_refused = [this](const QString& typed) { refuse_angle(typed); };
    angle_label_->setBuddy(angle_spin);

    shown_box_ = new QGroupBox(this);
    show_layered = new QCheckBox(shown_box_);
    show_exact = new QCheckBox(shown_box_);
    show_fan = new QCheckBox(shown_box_);
    show_ray = new QCheckBox(shown_box_);
    show_legend = new QCheckBox(shown_box_);
    show_legend->setChecked(true);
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
    for (QPushButton* b : {save_frames_button, help_button}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
    }
}

namespace {
// A dock's contents scroll rather than being cut when the screen is short.
QScrollArea* scrolling(QWidget* contents, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidget(contents);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the controls inside, never to the area itself.
    area->setFocusPolicy(Qt::NoFocus);
    // As wide as the contents must be, with room for a vertical scroll bar.
    const int least = std::max(contents->minimumWidth(), contents->minimumSizeHint().width());
    area->setMinimumWidth(least + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    return area;
}
} // namespace

void ExplorerWindow::lay_out()
{
    // The scene with the time bar and the travel-time graph under it in the
    // middle; the two columns beside it are docks. Tab follows the same order.
    auto* centre = new QWidget(this);
    auto* left = new QVBoxLayout(centre);
    left->addWidget(scene, 3);
    left->addWidget(time_bar);
    left->addWidget(models_column->travel_times, 2);
    setCentralWidget(centre);

    auto* medium = new QGridLayout(medium_box_);
    medium->addWidget(coefficient_label_, 0, 0, 1, 2);
    medium->addWidget(coefficient_slider, 1, 0);
    medium->addWidget(coefficient_spin, 1, 1);
    medium->addWidget(angle_label_, 2, 0, 1, 2);
    medium->addWidget(angle_spin, 3, 0, 1, 2);
    auto* shown_layout = new QVBoxLayout(shown_box_);
    for (QCheckBox* c : {show_layered, show_exact, show_fan, show_ray, show_legend})
        shown_layout->addWidget(c);
    auto* frames = new QGridLayout(frames_box_);
    frames->addWidget(step_label_, 0, 0);
    frames->addWidget(frame_step, 0, 1);
    frames->addWidget(save_frames_button, 1, 0, 1, 2);
    auto* panel = new QWidget;
    auto* right = new QVBoxLayout(panel);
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
    // The ground lab: one per explorer, brought forward when already open.
    auto* lab_button = new QPushButton(this);
    lab_button->setObjectName(QStringLiteral("lab_button"));
    lab_button->setAutoDefault(false);
    // Reached from the keyboard by its Alt key, outside the Tab walk.
    lab_button->setFocusPolicy(Qt::ClickFocus);
    connect(lab_button, &QPushButton::clicked, this, [this] {
        lab::LabWindow* lab_window = open_lab_window();
        lab_window->show();
        lab_window->raise();
        lab_window->activateWindow();
    });
    help_row->addWidget(help_button);
    // On a row of its own: beside the language list it would squeeze the
    // list on a small screen.
    right->addWidget(lab_button);
    right->addLayout(help_row);
    for (QLabel* l : {coefficient_label_, angle_label_})
        l->setWordWrap(true);
    panel->setMinimumWidth(280);

    controls_dock = new QDockWidget(this);
    controls_dock->setObjectName(QStringLiteral("controls_dock"));
    controls_dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    controls_dock->setWidget(scrolling(panel, controls_dock));
    models_dock = new QDockWidget(this);
    models_dock->setObjectName(QStringLiteral("models_dock"));
    models_dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    models_column->setMinimumWidth(320);
    models_dock->setWidget(scrolling(models_column, models_dock));
    addDockWidget(Qt::RightDockWidgetArea, models_dock);
    addDockWidget(Qt::RightDockWidgetArea, controls_dock);
    splitDockWidget(models_dock, controls_dock, Qt::Horizontal);

    const QList<QWidget*> order{scene,          time_slider,        start_button, back_button,        play_button,
                                forward_button, end_button,         speed_box,    coefficient_slider, coefficient_spin,
                                angle_spin,     show_layered,       show_exact,   show_fan,           show_ray,
                                show_legend,    frame_step,         save_frames_button, language_box, help_button};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The graphs and the layers' controls come after the time bar, in the
    // order they stand: under the scene, then the column beside it.
    QList<QWidget*> models_order = models_column->tab_order();
    models_order.prepend(speed_box);
    models_order.append(coefficient_slider);
    for (int i = 1; i < models_order.size(); ++i)
        setTabOrder(models_order[i - 1], models_order[i]);
}

void ExplorerWindow::arrange_docks(QDockWidget* lesson_panel)
{
    // Both columns beside the scene need room, and a lesson's panel once it
    // shows; short of it the two columns become tabs, then the panel joins
    // them. Whichever a control is in comes forward when it takes the focus.
    // The scene keeps at least 560 pixels, enough to read its fronts.
    const QScreen* s = screen();
    const int room = s ? s->availableGeometry().width() : 1920;
    const int panel = lesson_panel ? lesson_panel->minimumSizeHint().width() : 0;
    const int models = models_dock->minimumSizeHint().width(), controls = controls_dock->minimumSizeHint().width();
    const bool tabbed = tabifiedDockWidgets(controls_dock).contains(models_dock);
    if (!tabbed && models + controls + panel + 560 > room) {
        tabifyDockWidget(models_dock, controls_dock);
        controls_dock->raise();
    }
    if (lesson_panel && !tabifiedDockWidgets(controls_dock).contains(lesson_panel) &&
        std::max(models, controls) + panel + 560 > room) {
        tabifyDockWidget(controls_dock, lesson_panel);
        lesson_panel->raise();
    }
    // A panel that came later may have widened the window past the screen.
    if (lesson_panel) {
        views::keep_within(this, room);
    }
    // Tab goes from control to control; a control's dock comes forward when
    // it takes the focus, so the tabs need not take it themselves.
    for (QTabBar* tabs : findChildren<QTabBar*>()) {
        tabs->setFocusPolicy(Qt::NoFocus);
        // Nor do its scroll arrows, which only the mouse needs.
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>())
            arrow->setFocusPolicy(Qt::NoFocus);
    }
}

void ExplorerWindow::connect_widgets()
{
    connect(time_bar, &views::TimeBar::time_changed, this, [this] { time_changed(); });
    connect(time_bar, &views::TimeBar::paused, this, [this] { describe(); });
    connect(coefficient_slider, &QSlider::valueChanged, this, &ExplorerWindow::coefficient_from_slider);
    connect(coefficient_spin, &QDoubleSpinBox::valueChanged, this, &ExplorerWindow::coefficient_from_spin);
    connect(angle_spin, &QDoubleSpinBox::valueChanged, this, &ExplorerWindow::angle_changed);
    for (QCheckBox* c : {show_layered, show_exact, show_fan, show_ray, show_legend})
        connect(c, &QCheckBox::toggled, this, [this] {
            scene->refresh();
            update_readout();
        });
    connect(models_column, &ModelsColumn::scene_changed, this, [this] {
        scene->refresh();
        update_readout();
    });
    connect(save_frames_button, &QPushButton::clicked, this, &ExplorerWindow::save_frames);
    for (views::PanelView* graph : {models_column->travel_times->graph, models_column->speed_depth->graph})
        graph->set_caption([this] { return saved_caption(time()); });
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
    // A control that takes the focus inside a tabbed dock brings its dock
    // forward, so that the keyboard never works on something hidden.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QDockWidget* dock : {controls_dock, models_dock})
            if (now && dock->isAncestorOf(now) && dock->visibleRegion().isEmpty())
                dock->raise();
    });
    auto* help_key = new QShortcut(QKeySequence::HelpContents, this);
    connect(help_key, &QShortcut::activated, this, &ExplorerWindow::show_help);
    // Closing from the keyboard, where no window manager offers a key for it.
    auto* close_key = new QShortcut(QKeySequence::Close, this);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

ExplorerWindow::~ExplorerWindow()
{
    // The widgets below give up the focus while they are destroyed, after
    // this window has stopped being one: the application must not call back.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

seism1::ExploreShown ExplorerWindow::shown() const
{
    return {show_layered->isChecked(), show_exact->isChecked(), show_fan->isChecked(), show_ray->isChecked(),
            models_column->refracted_shown()};
}

std::optional<seism1::SceneExtras::LegendNames> ExplorerWindow::legend_names() const
{
    if (!show_legend->isChecked())
        return std::nullopt;
    // The names the saved frames carry too.
    seism1::SceneExtras::LegendNames n = frames::scene_legend_names();
    // As the scene's surface prints it: DejaVu Sans at the legend's size,
    // measured for the sizes the window draws at playback's pace.
    auto metrics = [](int pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, pixels));
        return QFontMetricsF(font);
    };
    const int pixels = seism1::DrawSizes::text_pixels(sizes().font(seism1::kLegendFontPoints));
    n.width_of = [metrics, pixels, at = metrics(pixels)](const std::string& text, int asked) {
        const QString shown = QString::fromStdString(text);
        return asked == pixels ? at.horizontalAdvance(shown) : metrics(asked).horizontalAdvance(shown);
    };
    return n;
}

void ExplorerWindow::draw_scene(surface::Surface& s, int width, int height) const
{
    seism1::SceneExtras extras = models_column->extras(time(), shown());
    extras.legend = legend_names();
    model_.draw(s, time(), shown(), view_, width, height, caption(time()).toStdString(), &extras, sizes());
}

QString ExplorerWindow::caption(double t) const { return frames::time_caption(t); }

QString ExplorerWindow::saved_caption(double t) const
{
    return frames::scene_caption(coefficient_slider->value(), angle_spin->value(), t, shown());
}

void ExplorerWindow::retranslate()
{
    //: Title of the window where the fronts grow in time.
    setWindowTitle(tr("Explore in time"));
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
    show_layered->setAccessibleDescription(tr("The fronts the run computes layer by layer: faint at every whole "
                                              "time step up to now, strong at the time shown"));
    show_exact->setText(tr("E&xact front"));
    show_exact->setAccessibleName(tr("Show the exact front"));
    //: Screen reader description of the check box for the exact front.
    show_exact->setAccessibleDescription(tr("The front of the closed-form solution at the time shown, dashed"));
    show_fan->setText(tr("&Fan of 73 rays"));
    show_fan->setAccessibleName(tr("Show the fan of 73 rays"));
    //: Screen reader description of the check box for the fan of rays.
    show_fan->setAccessibleDescription(tr("The run's 73 straight rays to the latest whole step, and the exact "
                                          "curved rays, dashed, to the time shown"));
    show_legend->setText(tr("Lege&nd"));
    show_legend->setAccessibleName(tr("Show the legend"));
    //: Screen reader description of the check box for the scene's legend.
    show_legend->setAccessibleDescription(tr("A sample of each line and mark in the scene beside its name, in the "
                                             "scene's bottom-right corner"));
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
    save_frames_button->setToolTip(tr("Writes frame-0000.png and on, for t = 0 to 50, into a new or empty folder"));
    //: Button that lists the keyboard shortcuts.
    help_button->setText(tr("?"));
    help_button->setAccessibleName(tr("Keyboard shortcuts"));
    help_button->setToolTip(tr("Keyboard shortcuts (F1)"));
    if (auto* lab_button = findChild<QPushButton*>(QStringLiteral("lab_button"))) {
        //: Button that opens the ground lab, the window where a ground of layers is built.
        lab_button->setText(tr("Gro&und lab\u2026"));
        lab_button->setToolTip(tr("Build a ground of layers and watch its direct, reflected and head waves"));
        lab_button->setAccessibleDescription(lab_button->toolTip());
    }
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

    //: The explorer's View menu. Its Alt letter must differ from the window's others (V is Save frames).
    view_menu_->setTitle(tr("V&iew"));
    //: View menu: thicker lines and larger text in the scene and the graphs, for a projector. After the tab come
    //: the keys that turn it on and off.
    larger_action->setText(tr("&Larger lines and text") + QLatin1Char('\t') +
                           help::key_name(QKeySequence(Qt::CTRL | Qt::Key_Plus)) + QStringLiteral(" / ") +
                           help::key_name(QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    //: Tooltip and status text of the View menu's larger lines and text.
    larger_action->setStatusTip(tr("Lines at least 2 pixels wide and text at least 14 pixels high in the scene and "
                                   "both graphs, to be read from the back of a classroom"));
    larger_action->setToolTip(larger_action->statusTip());
    //: Title of the dock with the medium, the launch angle, what is shown and the readout.
    controls_dock->setWindowTitle(tr("Medium and ray"));
    //: Title of the dock with the refracted layers, the probe and the speed-depth graph.
    models_dock->setWindowTitle(tr("Layers and probe"));
    //: Screen reader name of the drawing of the fronts and the ray.
    scene->setAccessibleName(tr("Scene of the wave fronts and the ray"));
    readout->setAccessibleName(tr("Readout"));
    readout->setToolTip(Angles::time_formula());
    message->setAccessibleName(tr("Message"));
    update_readout();
    scene->refresh();
}

void ExplorerWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (frames_news_ && !message->isHidden()) {
            const std::function<QString()> news = frames_news_;
            show_message(news(), false);
            frames_news_ = news;
        }
    }
    QWidget::changeEvent(event);
}

// ------------------------------------------------------------------ time ----

void ExplorerWindow::set_time(double t) { time_bar->set_time(t); }
void ExplorerWindow::play() { time_bar->play(); }
void ExplorerWindow::pause() { time_bar->pause(); }
void ExplorerWindow::toggle_play() { time_bar->toggle_play(); }
void ExplorerWindow::step(int direction) { time_bar->step(direction); }
void ExplorerWindow::to_start() { time_bar->to_start(); }
void ExplorerWindow::to_end() { time_bar->to_end(); }
void ExplorerWindow::set_speed(double factor) { time_bar->set_speed(factor); }

void ExplorerWindow::time_changed()
{
    models_column->set_time(time(), !playing());
    update_readout();
    scene->refresh();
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
    following_ = false;
    view_.pixels_per_unit = next;
    view_.centre_x = wx - (p.x() - scene->width() / 2.0) / next;
    view_.centre_y = wy + (p.y() - scene->height() / 2.0) / next;
    scene->refresh();
}

void ExplorerWindow::pan(QPointF pixels)
{
    following_ = false;
    view_.centre_x -= pixels.x() / view_.pixels_per_unit;
    view_.centre_y += pixels.y() / view_.pixels_per_unit;
    scene->refresh();
}

void ExplorerWindow::fit()
{
    view_ = model_.fit(time(), shown(), scene->width(), scene->height());
    following_ = true;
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
    frames_news_ = nullptr;
    message->setText(text);
    message->setAccessibleDescription(text);
    message->show();
}

// --------------------------------------------------------------- readout ----

void ExplorerWindow::ray_lines(QStringList& lines, const seism1::TimedRay& ray, const seism1::RayTip& tip) const
{
    //: Readout: where the tip of the launched ray is.
    lines << tr("Ray tip at x = %1, y = %2").arg(num(tip.x, 2), num(tip.y, 2));
    //: Readout: how deep under the ground the tip is.
    lines << tr("Depth %1").arg(num(-tip.y, 2));
    //: Readout: the wave speed at the tip.
    lines << tr("Speed there %1").arg(num(tip.speed, 2));
    //: Readout: the ray's direction; %1 is such as "27.5° from the vertical, going up".
    lines << tr("Direction %1").arg(Angles::to_vertical(tip.theta, 1));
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
}

void ExplorerWindow::update_readout()
{
    const seism1::TimedRay& ray = model_.ray();
    const seism1::RayTip tip = ray.at(time());
    QStringList lines;
    //: Readout: the current time.
    lines << tr("Time t = %1").arg(num(time(), 2));
    if (ray_hidden_)
        //: Readout, in place of the launched ray's numbers while a lesson hides the ray.
        lines << tr("The launched ray is hidden until the answers are revealed");
    else
        ray_lines(lines, ray, tip);
    const seism1::ExploreShown s = shown();
    if ((s.layered || s.fan) && time() > 0) {
        // The strong front is drawn at t, not at the last whole step: the gap
        // left to the exact front is the run's error alone.
        const int step = static_cast<int>(std::floor(time()));
        if (time() == step)
            //: Readout: the run's strong front is drawn at the time shown, as the exact front is; %1 is the whole
            //: step. Keep it short: the readout is narrow.
            lines << tr("Layered front at t: the run's step %1").arg(step);
        else
            //: Readout: the run's strong front is drawn at the time shown, as the exact front is, each point moved
            //: along its ray from the last whole step; %1 is that step. Keep it short: the readout is narrow.
            lines << tr("Layered front at t, moved on from step %1").arg(step);
    }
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
    const seism1::RayTip tip = ray.at(time());
    const int step = std::clamp(static_cast<int>(std::floor(time())), 0, 50);
    const seism1::ExploreShown s = shown();
    QStringList parts;
    //: Spoken description of the scene, its first sentence. %1 is the time, %2 the speed coefficient, %3 the
    //: launch angle in degrees.
    parts << tr("Wave fronts from a source under the ground at t = %1 of 50, speed coefficient %2, ray launched "
                "at %3\u00B0.")
                 .arg(num(time(), 2), num(model_.coefficient_scroll() / 100.0, 2), num(model_.degrees(), 1));
    if (s.layered && time() == 0)
        //: Spoken description of the scene before the fronts leave the source.
        parts << tr("No layered front yet.");
    else if (s.layered && step == 0)
        //: Spoken description of the scene before the first whole time step. %1 is the time.
        parts << tr("The layered front of the run, strong, moved along its rays to t = %1.").arg(num(time(), 2));
    else if (s.layered && time() != step)
        //: Spoken description of the scene between two whole time steps. %1 is a whole step, %2 the time.
        parts << tr("The layered fronts of the run at the whole steps up to %1, faint, and the strong one moved along "
                    "its rays to t = %2.")
                     .arg(step)
                     .arg(num(time(), 2));
    else if (s.layered)
        //: Spoken description of the scene. %1 is a whole time step.
        parts << tr("The layered fronts of the run up to step %1, the latest one strong.").arg(step);
    if (s.exact && time() > 0)
        //: Spoken description of the scene. %1 is the time.
        parts << tr("The exact front at t = %1, dashed.").arg(num(time(), 2));
    if (s.fan)
        //: Spoken description of the scene. %1 is a whole time step, %2 the time.
        parts << tr("The fan of 73 rays: the run's straight rays to step %1 and the exact rays, dashed, to t = %2.")
                     .arg(step)
                     .arg(num(time(), 2));
    if (s.ray) {
        if (tip.emerged)
            //: Spoken description of the scene. %1 is where the ray met the ground, %2 when.
            parts << tr("The launched ray reached the ground at x = %1 at t = %2.")
                         .arg(num(ray.emergence_point().x, 2), num(ray.emergence_time(), 3));
        else
            //: Spoken description of the scene. %1 and %2 say where the tip of the ray is.
            parts << tr("The launched ray's tip is at x = %1, depth %2.").arg(num(tip.x, 2), num(-tip.y, 2));
    }
    if (!s.layered && !(s.exact && time() > 0) && !s.fan && !s.ray)
        //: Spoken description of the scene when every check box is off.
        parts << tr("Only the ground, the sky and the source are shown.");
    set(scene, parts.join(QLatin1Char(' ')));
}

// ------------------------------------------------------------------ keys ----

bool ExplorerWindow::handle_time_key(QKeyEvent* key, bool in_scene)
{
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const double pan_x = kPanFraction * scene->width(), pan_y = kPanFraction * scene->height();
    const bool sideways = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    if (in_scene && shift && sideways) {
        pan(QPointF(key->key() == Qt::Key_Left ? pan_x : -pan_x, 0));
        return true;
    }
    if (time_bar->handle_key(key))
        return true;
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

QList<std::pair<QString, QString>> ExplorerWindow::key_rows()
{
    const QList<std::pair<QString, QString>> rows{
        {help::key_name(Qt::Key_Space), tr("Play or pause (on a button or check box, Space presses it)")},
        {tr("\u2192 / \u2190"), tr("One time unit forward / back, landing on a whole unit (time slider or scene)")},
        {help::key_name(Qt::Key_Home) + QStringLiteral(" / ") + help::key_name(Qt::Key_End),
         tr("To t = 0 / to t = 50")},
        {tr("+ / \u2212"), tr("Zoom in / out (scene); the mouse wheel zooms where it points")},
        {tr("\u2191 / \u2193, Shift+\u2190 / \u2192"), tr("Move the view (scene); dragging with the mouse does too")},
        {tr("0"), tr("Fit the view to everything drawn and follow the wave again (scene)")},
        {help::key_name(QKeySequence(Qt::CTRL | Qt::Key_Plus)) + QStringLiteral(" / ") +
             help::key_name(QKeySequence(Qt::CTRL | Qt::Key_Minus)),
         //: What Ctrl++ and Ctrl+- do in the explorer.
         tr("Larger lines and text in the scene and the graphs, for a projector: on / off")},
        {help::key_name(Qt::Key_Tab) + QStringLiteral(" / ") + help::key_name(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
         tr("Next / previous control")},
        {tr("Alt + underlined letter"), tr("Go to that control")},
        {help::key_name(QKeySequence::Open), tr("Open a lesson")},
        {help::key_name(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), tr("Save the lesson")},
        {help::key_name(QKeySequence::HelpContents), tr("This help")},
        {help::key_name(QKeySequence(Qt::CTRL | Qt::Key_W)), tr("Close this window")},
    };
    return rows + ModelsColumn::shortcuts();
}

void ExplorerWindow::show_help()
{
    help_ = help::show_help(this, help::Topic::Explorer, [] {
        QList<help::KeyRow> rows;
        for (const auto& [keys, what] : key_rows())
            rows.append({keys, what});
        return rows;
    });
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
    // A frame says what made it unless the dialog's tick box was cleared;
    // the time stays in its corner either way. It follows the wave as the
    // window does, unless the student has zoomed or panned.
    if (frames_caption_on_)
        job.caption = [this](double t) { return saved_caption(t).toStdString(); };
    else
        job.caption = [this](double t) { return caption(t).toStdString(); };
    job.follow = following_;
    job.legend = legend_names();
    const int count = frames::frame_count(job.step);
    //: Progress of writing the frames.
    QProgressDialog progress(tr("Writing %n frame(s)\u2026", nullptr, count), tr("Cancel"), 0, count, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progress_delay_ms_);
    progress.setAccessibleName(tr("Writing frames"));
    const frames::FramesOutcome outcome = frames::write_frames(job, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    std::function<QString()> news;
    switch (outcome.status) {
    case frames::FramesOutcome::Written:
        news = [written = outcome.written, folder = *folder] {
            //: %1 is the folder.
            return tr("%n frame(s) written to %1.", nullptr, written).arg(QDir::toNativeSeparators(folder));
        };
        show_message(news(), false);
        frames_news_ = news;
        break;
    case frames::FramesOutcome::Cancelled:
        news = [] { return tr("Saving the frames was cancelled; none was kept."); };
        show_message(news(), false);
        frames_news_ = news;
        break;
    case frames::FramesOutcome::Failed:
        warn_(this, tr("The frames were not saved. %1").arg(outcome.message));
        break;
    }
}

// ------------------------------------------------------------ lessons ----

lab::LabWindow* ExplorerWindow::lab() const { return findChild<lab::LabWindow*>(); }

lab::LabWindow* ExplorerWindow::open_lab_window()
{
    lab::LabWindow* lab_window = lab();
    return lab_window ? lab_window : new lab::LabWindow(this);
}

lessons::ExplorerState ExplorerWindow::lesson_state() const
{
    lessons::ExplorerState e;
    e.coefficient = coefficient_slider->value();
    e.angle = angle_spin->value();
    e.t = time();
    e.speed = speed();
    e.centre_x = view().centre_x;
    e.centre_y = view().centre_y;
    e.pixels_per_unit = view().pixels_per_unit;
    e.layered = show_layered->isChecked();
    e.exact = show_exact->isChecked();
    e.fan = show_fan->isChecked();
    e.ray = show_ray->isChecked();
    e.refracted = models_column->refracted_shown();
    e.thickness = models_column->thickness();
    e.probe = models_column->probe_on();
    e.probe_t = models_column->probe_time();
    return e;
}

void ExplorerWindow::apply_lesson_state(const lessons::ExplorerState& state)
{
    coefficient_slider->setValue(state.coefficient);
    angle_spin->setValue(state.angle);
    show_layered->setChecked(state.layered);
    show_exact->setChecked(state.exact);
    show_fan->setChecked(state.fan);
    show_ray->setChecked(state.ray);
    models_column->show_refracted->setChecked(state.refracted);
    models_column->thickness_spin->setValue(state.thickness);
    models_column->show_probe->setChecked(state.probe);
    if (state.probe)
        models_column->set_probe_time(state.probe_t);
    set_speed(state.speed);
    set_time(state.t);
    // The view: the zoom about the middle, then the middle moved.
    zoom(state.pixels_per_unit / view_.pixels_per_unit);
    pan(QPointF((view_.centre_x - state.centre_x) * view_.pixels_per_unit,
                (state.centre_y - view_.centre_y) * view_.pixels_per_unit));
}

void ExplorerWindow::add_view_menu()
{
    view_menu_ = menuBar()->addMenu(QString());
    larger_action = view_menu_->addAction(QString());
    larger_action->setCheckable(true);
    connect(larger_action, &QAction::toggled, this, [this](bool on) {
        models_column->set_large(on);
        scene->refresh();
    });
    // Ctrl++ always turns it on and Ctrl+- off, whatever it was: a teacher in
    // front of a class need not remember which it is. Ctrl+= is the same key
    // without Shift.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { set_large(true); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this), &QShortcut::activated, this,
            [this] { set_large(false); });
}

void ExplorerWindow::set_large(bool on) { larger_action->setChecked(on); }

void ExplorerWindow::add_lessons()
{
    auto* help = new views::LanguageMenu(this);
    help_menu = help;
    menuBar()->addMenu(help_menu);
    // F1 stays the window's own key; the menu only names it.
    QAction* keys = help_menu->addAction(QString(), this, &ExplorerWindow::show_help);
    lessons = new views::LessonMenu(
        this, help_menu,
        [this](lessons::Lesson& lesson) {
            lesson.explorer = lesson_state();
            // The lab beside, while it is open, is part of the set-up.
            if (const lab::LabWindow* lab_window = lab(); lab_window && lab_window->isVisible())
                lesson.lab = lab_window->lessons->current().lab;
        },
        [this](const lessons::Lesson& lesson) {
            if (lesson.explorer)
                apply_lesson_state(*lesson.explorer);
            // A lesson of both windows: the lab opens beside with its part,
            // the questions stay in this window's panel.
            if (lesson.explorer && lesson.lab) {
                lab::LabWindow* lab_window = open_lab_window();
                lab_window->apply_lesson_state(*lesson.lab);
                lab_window->show();
            }
        },
        [this](const QStringList& hidden) {
            // A switch hidden by the lesson is off and cannot be turned on;
            // revealed, it shows what the lesson shows.
            const std::optional<lessons::ExplorerState> shown = lessons->panel->lesson().explorer;
            const lessons::ExplorerState s = shown.value_or(lessons::ExplorerState{});
            const struct {
                QCheckBox* box;
                const char* what;
                bool on;
            } switches[] = {
                {show_ray, "ray", s.ray}, {show_layered, "fronts", s.layered}, {show_exact, "fronts", s.exact}};
            for (const auto& sw : switches) {
                const bool hide = hidden.contains(QLatin1String(sw.what));
                if (hide)
                    sw.box->setChecked(false);
                else if (!sw.box->isEnabled())
                    sw.box->setChecked(sw.on);
                sw.box->setEnabled(!hide);
            }
            models_column->travel_times->setVisible(!hidden.contains(QStringLiteral("traveltimes")));
            ray_hidden_ = hidden.contains(QStringLiteral("ray"));
            models_column->set_ray_hidden(ray_hidden_);
            update_readout();
            if (lab::LabWindow* lab_window = lab(); lab_window && lessons->panel && lessons->panel->lesson().lab)
                lab_window->lessons->set_hidden(hidden);
        });
    lessons->take_click = [this](std::function<void(double)> done) {
        pending_click_ = std::move(done);
        scene->setCursor(Qt::CrossCursor);
    };
    lessons->panel_shown = [this](views::LessonPanel* panel) { arrange_docks(panel); };
    // A lesson of the ground lab alone goes to this window's lab.
    lessons->hand_over = [this](const lessons::Lesson& lesson) {
        if (!lesson.lab || lesson.explorer)
            return false;
        lab::LabWindow* lab_window = open_lab_window();
        lab_window->lessons->show_lesson(lesson);
        lab_window->show();
        lab_window->raise();
        lab_window->activateWindow();
        return true;
    };
    const auto texts = [this, keys] {
        //: The Help menu of the explorer. No Alt letter: the window's Help button has it.
        help_menu->setTitle(tr("Help"));
        //: Opens the help window on this window's keys (F1).
        keys->setText(tr("&Keys and help"));
    };
    help->on_language = texts;
    texts();
}

} // namespace explorer
