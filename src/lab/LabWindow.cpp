#include "lab/LabWindow.h"
#include "lab/RecordPanel.h"

#include "help/Help.h"
#include "i18n/Language.h"
#include "readers/AngleText.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QUndoCommand>
#include <algorithm>
#include <utility>
#include <charconv>
#include <cmath>
#include <limits>

namespace lab {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kZoomStep = 1.25;

QString decimal(double v, int decimals)
{
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0; // no "-0.00"
    return i18n::decimal(v, decimals);
}

// Tidy numbers for what the mouse and the keys make: a hundredth of a unit.
double tidy(double v) { return std::round(v * 100) / 100; }

// What was found from the picks, told apart from the true ground's lines.
constexpr surface::Colour kPick = surface::RGB(170, 0, 150);
constexpr surface::Colour kFound = surface::RGB(170, 0, 150);
constexpr surface::Colour kAxis = surface::RGB(0, 0, 0);


// A line through points given in pixels, the parts outside the frame left
// out: the found curves may run past the true ground's axes.
void polyline(surface::Surface& s, const std::vector<std::pair<double, double>>& points, double l, double t, double r,
              double b, surface::Colour c)
{
    const auto inside = [&](const std::pair<double, double>& p) {
        return std::isfinite(p.first) && std::isfinite(p.second) && p.first >= l - 0.5 && p.first <= r + 0.5 &&
               p.second >= t - 0.5 && p.second <= b + 0.5;
    };
    constexpr int kPieces = 24;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const auto [x0, y0] = points[k - 1];
        const auto [x1, y1] = points[k];
        for (int i = 0; i < kPieces; ++i) {
            const double fa = static_cast<double>(i) / kPieces, fb = static_cast<double>(i + 1) / kPieces;
            const std::pair<double, double> a{x0 + fa * (x1 - x0), y0 + fa * (y1 - y0)};
            const std::pair<double, double> b_{x0 + fb * (x1 - x0), y0 + fb * (y1 - y0)};
            if (inside(a) && inside(b_))
                s.Line(static_cast<float>(a.first), static_cast<float>(a.second), static_cast<float>(b_.first),
                       static_cast<float>(b_.second), c);
        }
    }
}

// Axes with ticks and numbers and nothing else, for the graphs drawn while
// the ground is hidden. y grows up the frame when up, else down it.
void bare_axes(surface::Surface& s, double l, double r, double t, double b, double x_lo, double x_hi, double y_lo,
               double y_hi, bool up, const Words& w, const std::string& x_label, const std::string& y_label)
{
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    const auto px = [&](double x) { return l + (x - x_lo) / (x_hi - x_lo) * (r - l); };
    const auto py = [&](double y) {
        const double f = (y - y_lo) / (y_hi - y_lo);
        return up ? b - f * (b - t) : t + f * (b - t);
    };
    const double x_step = nice_step(x_hi - x_lo, std::max(2, static_cast<int>((r - l) / 70)));
    for (double x = std::ceil(x_lo / x_step - 1e-9) * x_step; x <= x_hi + 1e-9 * x_step; x += x_step) {
        s.Line(static_cast<float>(px(x)), static_cast<float>(b), static_cast<float>(px(x)), static_cast<float>(b + 4),
               kAxis);
        const std::string label = w.number(x, decimals_for(x_step));
        print_at(s, px(x) - text_width(label) / 2, b + 5, label);
    }
    const double y_step = nice_step(y_hi - y_lo, std::max(2, static_cast<int>((b - t) / 40)));
    for (double y = std::ceil(y_lo / y_step - 1e-9) * y_step; y <= y_hi + 1e-9 * y_step; y += y_step) {
        s.Line(static_cast<float>(l - 4), static_cast<float>(py(y)), static_cast<float>(l), static_cast<float>(py(y)),
               kAxis);
        const std::string label = w.number(y, decimals_for(y_step));
        print_at(s, l - 7 - text_width(label), py(y) - 7, label);
    }
    s.Line(static_cast<float>(l), static_cast<float>(b), static_cast<float>(r), static_cast<float>(b), kAxis);
    s.Line(static_cast<float>(l), static_cast<float>(t), static_cast<float>(l), static_cast<float>(b), kAxis);
    print_at(s, (l + r) / 2 - text_width(x_label) / 2, b + 20, x_label);
    if (!y_label.empty())
        print_at(s, l, 3, y_label);
}

// A small legend with its top corner at (side, top), the left one when
// from_left, else the right one: a marker or a sample of the line, and its
// words.
struct Key {
    std::string label;
    bool marker;
    surface::LineStyle style = surface::kDashed;
};
void keys(surface::Surface& s, const std::vector<Key>& entries, double side, double top, bool from_left)
{
    if (entries.empty())
        return;
    double widest = 0;
    for (const Key& k : entries)
        widest = std::max(widest, text_width(k.label));
    const double row = 16, sample = 30;
    const double w = sample + 14 + widest;
    const double l = from_left ? side + 4 : side - w, right = l + w;
    const double b = top + row * static_cast<double>(entries.size()) + 8;
    const auto line = [&](double x1, double y1, double x2, double y2, surface::Colour c) {
        s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), c);
    };
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    s.LineFilledBox(static_cast<float>(l - 4), static_cast<float>(top), static_cast<float>(right),
                    static_cast<float>(b), surface::kBackground);
    const surface::Colour grey = surface::RGB(110, 110, 110);
    line(l - 4, top, right, top, grey);
    line(right, top, right, b, grey);
    line(right, b, l - 4, b, grey);
    line(l - 4, b, l - 4, top, grey);
    double y = top + 4;
    for (const Key& k : entries) {
        const double mid = y + row / 2;
        if (k.marker) {
            s.LineFilledBox(static_cast<float>(l + sample / 2 - 3), static_cast<float>(mid - 3),
                            static_cast<float>(l + sample / 2 + 3), static_cast<float>(mid + 3), kPick);
        } else {
            s.DrawWidth(2);
            s.DrawStyle(k.style);
            line(l, mid, l + sample, mid, kFound);
            s.DrawWidth(1);
            s.DrawStyle(surface::kSolid);
        }
        print_at(s, l + sample + 8, y + 1, k.label);
        y += row;
    }
}

// What a refused text shows of itself: trimmed, at most 40 characters.
QString typed_for_message(const QString& typed)
{
    QString shown = typed.trimmed();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("\u2026");
    return shown;
}
} // namespace

// ------------------------------------------------------------- parts ----

void SceneArea::keyPressEvent(QKeyEvent* event)
{
    if (on_key && on_key(event))
        return;
    views::SceneView::keyPressEvent(event);
}

void ProfileArea::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && on_press)
        on_press(event->position());
}

void ProfileArea::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && on_move)
        on_move(event->position());
}

void ProfileArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && on_release)
        on_release();
}

// One change of the ground, undone by putting the state before it back. A
// drag, or a run of key presses on one handle, is one change.
class GroundChange : public QUndoCommand {
public:
    GroundChange(LabWindow* window, LabWindow::State before, LabWindow::State after, const QString& text, int merge)
        : window_(window), before_(std::move(before)), after_(std::move(after)), merge_(merge)
    {
        setText(text);
    }
    void redo() override { window_->apply(after_); }
    void undo() override { window_->apply(before_); }
    int id() const override { return merge_ >= 0 ? 26 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const GroundChange*>(other);
        if (next->merge_ != merge_)
            return false;
        after_ = next->after_;
        return true;
    }

private:
    LabWindow* window_;
    LabWindow::State before_, after_;
    int merge_;
};

// ------------------------------------------------------------ window ----

LabWindow::LabWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("lab"));
    undo_stack = new QUndoStack(this);
    make_widgets();
    lay_out();

    const ground::Preset* lesson = ground::find_preset("lesson");
    state_.layers = lesson->ground.layers();
    state_.source = lesson->source;
    apply(state_);
    receiver_ = state_.source.x + 40;
    retranslate();
    record_panel = attach_record_panel(*this);
    add_lessons();

    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        resize(std::min(1500, avail.width() * 9 / 10), std::min(950, avail.height() * 9 / 10));
        // On a short screen (an old projector) the record under the scene
        // would leave the scene a strip: it waits in the Record menu.
        if (avail.height() < 900 && record_dock_)
            record_dock_->hide();
    }
    scene->setFocus(Qt::OtherFocusReason);
}

LabWindow::~LabWindow()
{
    // The commands call back into the window: gone before it.
    undo_stack->clear();
}

void LabWindow::make_widgets()
{
    scene = new SceneArea(this);
    scene->set_draw([this](surface::Surface& s, int w, int h) {
        if (!fitted_) {
            // The lesson's stretch whole; a wider one by its middle half,
            // where the layers still show.
            const double quarter = state_.x_hi - state_.x_lo <= 200 ? 0 : (state_.x_hi - state_.x_lo) / 4;
            view_ = fit_view(state_.x_lo + quarter, state_.x_hi - quarter, depth_to_show(ground_, state_.source), w, h);
            fitted_ = true;
        }
        Scene sc;
        sc.waves = waves_.get();
        sc.fronts = &fronts_now();
        sc.t = time();
        sc.view = view_;
        sc.receivers = receivers();
        sc.chosen = receiver_;
        sc.rays = show_rays->isChecked();
        sc.times = &times_;
        sc.colour_by_time = colour_by_time->isChecked();
        sc.legend = w >= 520;
        sc.caption = time_bar->time_label->text().toStdString();
        sc.ground_hidden = ground_hidden_;
        sc.draft = dragging();
        draw_scene(s, sc, w, h, words());
    });
    scene->on_zoom = [this](QPointF, double factor) { zoom(factor); };
    // A click that a lesson's question asked for gives its answer; any other
    // press pans.
    scene->on_grab = [this](QPointF at) {
        if (!pending_click_)
            return false;
        const std::function<void(double)> done = std::exchange(pending_click_, nullptr);
        scene->unsetCursor();
        done(view_.centre_x + (at.x() - scene->width() / 2.0) / view_.pixels_per_unit);
        return true;
    };
    scene->on_pan = [this](QPointF by) { pan(by.x(), by.y()); };
    scene->on_key = [this](QKeyEvent* key) { return scene_key(key); };

    time_bar = new views::TimeBar(kEnd, this);
    time_bar->set_caption([this](double t) {
        const QString unit = state_.units == ground::Units::Kilometres ? QStringLiteral(" s") : QString();
        //: The time beside the lab's time slider; %1 is the time, %2 its unit (" s" or nothing).
        return tr("t = %1%2").arg(decimal(t, 2), unit);
    });

    show_rays = new QCheckBox(this);
    receiver_label_ = new QLabel(this);
    receiver_box = new QDoubleSpinBox(this);
    receiver_box->setDecimals(2);
    receiver_box->setKeyboardTracking(false);
    receiver_label_->setBuddy(receiver_box);
    reduced = new QCheckBox(this);
    reduce_speed = new QDoubleSpinBox(this);
    reduce_speed->setRange(0.1, 1000);
    reduce_speed->setDecimals(2);
    reduce_speed->setSingleStep(0.1);
    reduce_speed->setValue(8);
    reduce_speed->setKeyboardTracking(false);
    graph = new views::PanelView(this, QStringLiteral("lab-travel-times"));
    graph->setMinimumHeight(120);
    graph_readout = new QLabel(this);
    graph_readout->setTextFormat(Qt::PlainText);
    graph_readout->setWordWrap(true);
    graph_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_label_ = new QLabel(this);
    table = new QTableWidget(0, 3, this);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every heading whole, in any language; the last column takes the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setMinimumHeight(120);
    table_label_->setBuddy(table);
    add_button = new QPushButton(this);
    remove_button = new QPushButton(this);
    source_x_label_ = new QLabel(this);
    source_x_edit = new QLineEdit(this);
    source_x_label_->setBuddy(source_x_edit);
    source_depth_label_ = new QLabel(this);
    source_depth_edit = new QLineEdit(this);
    source_depth_label_->setBuddy(source_depth_edit);
    profile_label_ = new QLabel(this);
    profile = new ProfileArea(this, QStringLiteral("lab-speed-depth"));
    profile->setMinimumHeight(170);
    profile_label_->setBuddy(profile);
    colour_by_time = new QCheckBox(this);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message->setPalette(red);
    message->hide();
    for (QPushButton* b : {add_button, remove_button})
        b->setAutoDefault(false);

    graph->set_draw([this](surface::Surface& s, int w, int h) {
        const Words words_now = words();
        const std::optional<double> v =
            reduced->isChecked() ? std::optional<double>(reduce_speed->value()) : std::nullopt;
        const bool legend = w >= 700;
        if (!ground_hidden_) {
            Graph g;
            g.waves = waves_.get();
            g.curves = &curves_;
            g.x_lo = state_.x_lo;
            g.x_hi = state_.x_hi;
            g.reduce_speed = v;
            g.cursor = receiver_;
            g.legend = legend;
            g.draft = dragging();
            graph_frame_ = draw_graph(s, g, w, h, words_now);
            draw_picks_and_fit(s, graph_frame_, legend ? graph_frame_.top + 4 : -1);
            draw_sketch(s, graph_frame_);
            return;
        }
        // Hidden: the picks on bare axes, scaled to them, no true curve.
        s.Scale(0, 0, static_cast<float>(w), static_cast<float>(h));
        s.Cls();
        GraphFrame f;
        f.left = 58;
        f.right = std::max(f.left + 10, w - 14.0);
        f.top = 22;
        f.bottom = std::max(f.top + 10, h - 38.0);
        f.x_lo = state_.x_lo;
        f.x_hi = state_.x_hi;
        double t_lo = 0, t_hi = 0;
        // As long as the record, so that a curve can be drawn before any
        // pick; with reduced time the picks alone tell the range.
        if (record_panel && !v && record_panel->record().samples > 1)
            t_hi = record_panel->record().time(record_panel->record().samples - 1);
        if (record_panel)
            for (const record::Pick& p : record_panel->picks()) {
                const double t = lab::reduced(p.t, p.x, record_panel->record().source_x, v);
                t_lo = std::min(t_lo, t);
                t_hi = std::max(t_hi, t);
            }
        const lab::TimeAxis axis = lab::time_axis(t_lo, t_hi);
        f.t_lo = axis.lo;
        f.t_hi = axis.hi;
        const std::string t_label =
            v ? words_now.with_unit(words_now.reduced_time + words_now.number(*v, 2), words_now.time_unit)
              : words_now.with_unit(words_now.time, words_now.time_unit);
        bare_axes(s, f.left, f.right, f.top, f.bottom, f.x_lo, f.x_hi, f.t_lo, f.t_hi, true, words_now,
                  words_now.with_unit(words_now.distance, words_now.length_unit), t_label);
        graph_frame_ = f;
        draw_picks_and_fit(s, f, legend ? f.top + 4 : -1);
        draw_sketch(s, f);
    });
    graph->on_point = [this](QPointF at) {
        if (!pending_sketch_) {
            set_receiver(graph_frame_.data_x(at.x()));
            return;
        }
        // A curve question's answer, drawn point by point as the mouse goes.
        const GraphFrame& f = graph_frame_;
        const double x = f.data_x(at.x());
        const double shown = f.t_lo + (f.bottom - at.y()) / (f.bottom - f.top) * (f.t_hi - f.t_lo);
        const double t = reduced->isChecked() ? shown + std::abs(x - state_.source.x) / reduce_speed->value() : shown;
        sketch_.push_back({x, t});
        graph->refresh();
    };
    graph->on_release = [this] {
        if (!pending_sketch_ || sketch_.size() < 2)
            return;
        const auto done = std::exchange(pending_sketch_, nullptr);
        graph->unsetCursor();
        done(sketch_);
    };
    graph->on_key = [this](QKeyEvent* key) {
        const double step = (state_.x_hi - state_.x_lo) / (kReceivers - 1);
        const double by = key->modifiers() & Qt::ShiftModifier ? step : step / 10;
        if (key->key() == Qt::Key_Left)
            set_receiver(receiver_ - by);
        else if (key->key() == Qt::Key_Right)
            set_receiver(receiver_ + by);
        else
            return false;
        return true;
    };
    profile->set_draw([this](surface::Surface& s, int w, int h) {
        const Words words_now = words();
        if (!ground_hidden_) {
            draw_profile(s, profile_state(), w, h, words_now);
            draw_found_ground(s, profile_frame(profile_state(), w, h));
            return;
        }
        s.Scale(0, 0, static_cast<float>(w), static_cast<float>(h));
        s.Cls();
        const ProfileFrame f = found_frame(w, h);
        bare_axes(s, f.left, f.right, f.top, f.bottom, f.v_lo, f.v_hi, f.d_lo, f.d_hi, false, words_now,
                  words_now.with_unit(words_now.speed, words_now.speed_unit) + "   " +
                      words_now.with_unit(words_now.depth, words_now.length_unit) + " \xe2\x86\x93",
                  std::string());
        draw_found_ground(s, f);
    });
    profile->on_press = [this](QPointF at) { profile_press(at); };
    profile->on_move = [this](QPointF at) {
        if (!dragging_)
            return;
        const ProfileFrame f = profile_frame(profile_state(), profile->width(), profile->height());
        drag_to(*dragging_, f.speed_at(at.x()), f.depth_at(at.y()));
    };
    profile->on_release = [this] {
        const bool dragged = dragging_.has_value();
        dragging_.reset();
        end_drag();
        if (dragged) {
            // The drafts of the drag drawn whole.
            scene->refresh();
            graph->refresh();
            fill_table();
            describe();
            emit drag_ended();
        }
    };
    profile->on_key = [this](QKeyEvent* key) { return profile_key(key); };

    connect(time_bar, &views::TimeBar::time_changed, this, [this] { scene->refresh(); });
    connect(time_bar, &views::TimeBar::paused, this, [this] { describe(); });
    connect(show_rays, &QCheckBox::toggled, this, [this] {
        scene->refresh();
        describe();
    });
    connect(colour_by_time, &QCheckBox::toggled, this, [this] { scene->refresh(); });
    connect(receiver_box, &QDoubleSpinBox::valueChanged, this, [this](double x) {
        if (x != receiver_)
            set_receiver(x);
    });
    connect(reduced, &QCheckBox::toggled, this, [this] {
        graph->refresh();
        update_readout();
    });
    connect(reduce_speed, &QDoubleSpinBox::valueChanged, this, [this] {
        graph->refresh();
        update_readout();
    });
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_)
            edit_cell(item->row(), item->column(), item->text());
    });
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (filling_ || row < 0)
            return;
        select(Handle{column == 0 ? Handle::Boundary : Handle::Speed, row});
    });
    connect(add_button, &QPushButton::clicked, this, &LabWindow::add_layer);
    connect(remove_button, &QPushButton::clicked, this, &LabWindow::remove_layer);
    auto source_edited = [this] {
        const auto x = read_number(source_x_edit->text());
        const auto d = read_number(source_depth_edit->text());
        if (!x) {
            refuse_text(0, QString(), source_x_edit->text());
            source_x_edit->setText(number(state_.source.x));
            return;
        }
        if (!d) {
            refuse_text(0, QString(), source_depth_edit->text());
            source_depth_edit->setText(number(state_.source.depth));
            return;
        }
        if (*x != state_.source.x || *d != state_.source.depth)
            edit_source(*x, *d);
    };
    connect(source_x_edit, &QLineEdit::editingFinished, this, source_edited);
    connect(source_depth_edit, &QLineEdit::editingFinished, this, source_edited);

    // Menus: the presets, undo and redo, the keys.
    presets_menu = menuBar()->addMenu(QString());
    for (const ground::Preset& p : ground::presets()) {
        QAction* a = presets_menu->addAction(QString());
        const std::string id = p.id;
        connect(a, &QAction::triggered, this, [this, id] { load_preset(id); });
        preset_actions_.push_back(a);
    }
    edit_menu_ = menuBar()->addMenu(QString());
    undo_action_ = undo_stack->createUndoAction(this);
    redo_action_ = undo_stack->createRedoAction(this);
    undo_action_->setShortcut(QKeySequence::Undo);
    redo_action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit_menu_->addAction(undo_action_);
    edit_menu_->addAction(redo_action_);
    record_menu = menuBar()->addMenu(QString());
    open_segy_action = record_menu->addAction(QString());
    // Ctrl+O opens a lesson, as in every window.
    open_segy_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(open_segy_action, &QAction::triggered, this, [this] {
        if (record_panel)
            record_panel->choose_segy();
    });
    help_menu_ = menuBar()->addMenu(QString());
    keys_action_ = help_menu_->addAction(QString());
    const auto rows = [] {
        return QList<help::KeyRow>{
            //: Keys of the ground lab, as listed in its help.
            {tr("Space"), tr("Play or pause")},
            {tr("\u2192 / \u2190"), tr("One time unit forward / back (scene or time slider)")},
            {tr("Home / End"), tr("To the start / to the end")},
            {tr("+ / \u2212, 0"), tr("Zoom in / out, fit the view (scene)")},
            {tr("\u2191 / \u2193, Shift+\u2190 / \u2192"), tr("Move the view (scene)")},
            {tr("[ / ]"), tr("The previous / next receiver (scene)")},
            {tr("R"), tr("Show or hide the rays of the chosen receiver (scene)")},
            {tr("\u2190 / \u2192"), tr("Move the receiver, Shift for whole receivers (travel-time graph)")},
            {tr("Page Up / Page Down"), tr("Select the previous / next boundary or speed (speed-depth graph)")},
            {tr("\u2191 / \u2193, \u2190 / \u2192"),
             tr("Move the selected boundary up / down, or its speed slower / faster; Shift for larger steps "
                "(speed-depth graph)")},
            {help::key_name(QKeySequence::Undo), tr("Undo a change of the ground")},
            {help::key_name(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)), tr("Redo it")},
            {help::key_name(QKeySequence::Save), tr("Save the graph that has the focus as PNG or SVG")},
            {help::key_name(QKeySequence::Open), tr("Open a lesson")},
            {help::key_name(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), tr("Save the lesson")},
            {help::key_name(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
             tr("Open a SEG-Y record in the record section")},
            {tr("Alt + underlined letter"), tr("Go to that control or menu")},
            {help::key_name(QKeySequence::Close), tr("Close this window")},
        };
    };
    connect(keys_action_, &QAction::triggered, this,
            [this, rows] { help::show_help(this, help::Topic::GroundLab, rows); });
    help::add_help_key(this, help::Topic::GroundLab, rows);
    auto* close_key = new QShortcut(QKeySequence::Close, this);
    connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

void LabWindow::lay_out()
{
    auto* top = new QWidget(this);
    auto* top_layout = new QVBoxLayout(top);
    top_layout->setContentsMargins(0, 0, 0, 0);
    top_layout->addWidget(scene, 1);
    top_layout->addWidget(time_bar);
    auto* rays_row = new QHBoxLayout;
    rays_row->addWidget(show_rays);
    rays_row->addWidget(receiver_label_);
    rays_row->addWidget(receiver_box);
    rays_row->addSpacing(12);
    rays_row->addWidget(reduced);
    rays_row->addWidget(reduce_speed);
    rays_row->addStretch(1);
    top_layout->addLayout(rays_row);

    auto* bottom = new QWidget(this);
    auto* bottom_layout = new QVBoxLayout(bottom);
    bottom_layout->setContentsMargins(0, 0, 0, 0);
    bottom_layout->addWidget(graph, 1);
    bottom_layout->addWidget(graph_readout);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->addWidget(table_label_);
    column->addWidget(table, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_button);
    buttons->addWidget(remove_button);
    column->addLayout(buttons);
    auto* source = new QGridLayout;
    source->addWidget(source_x_label_, 0, 0);
    source->addWidget(source_x_edit, 0, 1);
    source->addWidget(source_depth_label_, 1, 0);
    source->addWidget(source_depth_edit, 1, 1);
    column->addLayout(source);
    column->addWidget(message);
    column->addWidget(profile_label_);
    column->addWidget(profile, 3);
    column->addWidget(colour_by_time);
    for (QLabel* l : {table_label_, profile_label_, graph_readout})
        l->setWordWrap(true);
    panel->setMinimumWidth(290);

    auto* area = new QScrollArea(this);
    area->setWidget(panel);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ground_dock = new QDockWidget(this);
    ground_dock->setObjectName(QStringLiteral("ground_dock"));
    ground_dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    ground_dock->setWidget(area);
    addDockWidget(Qt::RightDockWidgetArea, ground_dock);

    QList<QWidget*> order{scene};
    order += time_bar->tab_order();
    order += QList<QWidget*>{show_rays,  receiver_box,  reduced,       reduce_speed,      graph,   table,
                             add_button, remove_button, source_x_edit, source_depth_edit, profile, colour_by_time};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QDockWidget* LabWindow::add_record_panel(QWidget* panel, const QString& title)
{
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(QStringLiteral("record_dock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(panel);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    record_dock_ = dock;
    if (record_menu)
        record_menu->addAction(dock->toggleViewAction());
    return dock;
}

// ------------------------------------------------------------- texts ----

Words LabWindow::words() const
{
    Words w;
    //: Axis of the lab's graphs: distance along the surface.
    w.distance = tr("Distance x").toStdString();
    //: Axis of the speed-depth graph.
    w.depth = tr("Depth").toStdString();
    //: Axis of the travel-time graph.
    w.time = tr("Arrival time T").toStdString();
    //: Axis of the travel-time graph with reduced time; the number v follows.
    w.reduced_time = tr("Reduced time T \u2212 |x \u2212 xs| / v, v = ").toStdString();
    //: Axis of the speed-depth graph.
    w.speed = tr("Speed").toStdString();
    if (state_.units == ground::Units::Kilometres) {
        //: Unit of length of the Earth's grounds.
        w.length_unit = tr("km").toStdString();
        //: Unit of time of the Earth's grounds.
        w.time_unit = tr("s").toStdString();
        //: Unit of speed of the Earth's grounds.
        w.speed_unit = tr("km/s").toStdString();
    }
    //: Legend of the lab's pictures: the thick line is the first arrival.
    w.first_arrivals = tr("First arrivals (thick)").toStdString();
    //: Short mark of a critical distance on the travel-time graph; the interface's number follows.
    w.critical = tr("xc").toStdString();
    //: Short mark of a crossover distance on the travel-time graph; the interface's number follows.
    w.crossover = tr("xx").toStdString();
    //: Short mark of an intercept time on the travel-time graph; the interface's number follows.
    w.intercept = tr("ti").toStdString();
    w.branch = [](const ground::Branch& b) {
        switch (b.kind) {
        case ground::BranchKind::Direct:
            //: A wave of the ground lab: straight (or turning) from the source.
            return tr("Direct wave").toStdString();
        case ground::BranchKind::Reflected:
            //: A wave of the ground lab; %1 is the interface's number, 1 the shallowest.
            return tr("Reflected from interface %1").arg(b.interface).toStdString();
        case ground::BranchKind::Head:
            //: A wave of the ground lab; %1 is the interface's number, 1 the shallowest.
            return tr("Head wave along interface %1").arg(b.interface).toStdString();
        }
        return std::string();
    };
    w.number = [](double v, int decimals) { return decimal(v, decimals).toStdString(); };
    return w;
}

QString LabWindow::len(double v, int decimals) const
{
    const QString n = decimals < 0 ? number(v) : decimal(v, decimals);
    //: A length with its unit in the ground lab's readouts.
    return state_.units == ground::Units::Kilometres ? tr("%1 km").arg(n) : n;
}
QString LabWindow::tim(double v, int decimals) const
{
    const QString n = decimals < 0 ? number(v) : decimal(v, decimals);
    //: A time with its unit in the ground lab's readouts.
    return state_.units == ground::Units::Kilometres ? tr("%1 s").arg(n) : n;
}
QString LabWindow::spd(double v, int decimals) const
{
    const QString n = decimals < 0 ? number(v) : decimal(v, decimals);
    //: A speed with its unit in the ground lab's readouts.
    return state_.units == ground::Units::Kilometres ? tr("%1 km/s").arg(n) : n;
}

QString LabWindow::number(double v) const
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return i18n::localized(std::string(buffer, end));
}

std::optional<double> LabWindow::read_number(const QString& text) const
{
    // A decimal point or, as Greek writes it, a comma.
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    plain.replace(QChar(0x2212), QLatin1Char('-'));
    return readers::read_decimal(plain);
}

void LabWindow::retranslate()
{
    //: Title of the window where a ground of layers is built and its waves watched.
    setWindowTitle(tr("Ground lab"));
    //: Menu of the ready-made grounds.
    presets_menu->setTitle(tr("&Presets"));
    const std::vector<ground::Preset>& all = ground::presets();
    for (std::size_t i = 0; i < all.size() && i < preset_actions_.size(); ++i) {
        const std::string& id = all[i].id;
        QString name;
        if (id == "lesson")
            //: A preset ground: the lesson's medium and source.
            name = tr("The lesson's gradient");
        else if (id == "layer")
            //: A preset ground: one layer of speed 5 over a half-space of speed 8.
            name = tr("A layer over a half-space");
        else if (id == "crust")
            //: A preset ground: the Earth's crust over the mantle, a shot at the surface.
            name = tr("Crust and mantle");
        else if (id == "earthquake")
            //: A preset ground: the same, the source an earthquake 10 km deep.
            name = tr("Crust and mantle: an earthquake at 10 km");
        else if (id == "three")
            //: A preset ground.
            name = tr("Three layers");
        else if (id == "hidden")
            //: A preset ground: the hidden-layer problem.
            name = tr("A slow layer hidden under a fast one");
        else if (id == "gradient")
            //: A preset ground.
            name = tr("A speed that grows with depth under a layer");
        else
            name = QString::fromStdString(all[i].name);
        preset_actions_[i]->setText(name);
    }
    //: Menu with undo and redo.
    edit_menu_->setTitle(tr("&Edit"));
    //: Menu of the record section.
    record_menu->setTitle(tr("Rec&ord"));
    //: Opens a SEG-Y file in the record section.
    open_segy_action->setText(tr("&Open SEG-Y\u2026"));
    //: Undo a change of the ground.
    undo_action_->setText(tr("&Undo"));
    //: Redo a change of the ground.
    redo_action_->setText(tr("&Redo"));
    //: Menu of help.
    help_menu_->setTitle(tr("&Help"));
    //: Opens the help on the keys of the lab.
    keys_action_->setText(tr("&Keys and help"));
    keys_action_->setShortcut(QKeySequence::HelpContents);
    keys_action_->setShortcutContext(Qt::WidgetShortcut);

    //: Check box: draw the rays from the source to the chosen receiver.
    show_rays->setText(tr("Ra&ys to the receiver at"));
    show_rays->setAccessibleName(tr("Show the rays to the chosen receiver"));
    receiver_label_->setText(QString());
    receiver_label_->hide();
    //: Spoken name of the number box of the chosen receiver's place.
    receiver_box->setAccessibleName(tr("Place of the chosen receiver along the surface"));
    receiver_box->setToolTip(tr("The receiver whose rays are drawn and whose times are read; also the graph's cursor"));
    reduced->setText(tr("Re&duced time, v ="));
    reduced->setAccessibleName(tr("Show the reduced time T minus distance over v"));
    reduced->setToolTip(tr("Plots T \u2212 |x \u2212 xs| / v instead of T: a wave of apparent speed v becomes level"));
    reduce_speed->setAccessibleName(tr("Speed v of the reduced time"));
    //: Spoken name of the lab's scene.
    scene->setAccessibleName(tr("Scene of the layers and the wave fronts"));
    scene->setToolTip(tr("Wheel or + and \u2212 zoom, dragging moves the view; [ and ] choose a receiver"));
    //: Name of the lab's travel-time graph.
    graph->setAccessibleName(tr("Travel-time graph of every wave"));
    graph->setToolTip(tr("Click or use \u2190 \u2192 to choose a receiver; Ctrl+S saves the graph"));
    graph_readout->setAccessibleName(tr("Travel-time readout"));
    //: Label above the table of layers.
    table_label_->setText(tr("&Layers from the surface down"));
    table->setAccessibleName(tr("Table of layers"));
    table->setHorizontalHeaderLabels({//: Column of the table of layers.
                                      tr("Thickness"),
                                      //: Column of the table of layers.
                                      tr("Speed at top"),
                                      //: Column of the table of layers: change of speed per unit of depth.
                                      tr("Gradient")});
    //: Button that adds a layer.
    add_button->setText(tr("&Add layer"));
    add_button->setToolTip(tr("Splits the selected layer in two; the half-space gives a new layer above it"));
    //: Button that removes a layer.
    remove_button->setText(tr("Re&move layer"));
    remove_button->setToolTip(tr("Removes the selected layer; the one below takes its place"));
    source_x_label_->setText(tr("Source &x"));
    source_x_edit->setAccessibleName(tr("Source's place along the surface"));
    source_depth_label_->setText(tr("Source dep&th"));
    source_depth_edit->setAccessibleName(tr("Source's depth; 0 is a shot at the surface"));
    //: Label above the speed-depth graph while the ground is hidden.
    const QString found = tr("Speed against depth: the ground found from the picks");
    //: Label above the speed-depth graph that edits the ground.
    const QString editable = tr("Speed against depth (drag a boundary or a speed)");
    profile_label_->setText(ground_hidden_ ? found : editable);
    profile->setAccessibleName(tr("Speed-depth graph, editable"));
    profile->setToolTip(tr("Drag a boundary up or down or a speed sideways; Page Up and Page Down select one, the "
                           "arrows move it"));
    colour_by_time->setText(tr("&Colour the ground by first-arrival time"));
    colour_by_time->setToolTip(tr("Where the first wave has been by now, from a grid solution that knows nothing of "
                                  "rays"));
    //: Title of the dock with the table of layers and the speed-depth graph.
    ground_dock->setWindowTitle(tr("The ground"));
    message->setAccessibleName(tr("Message"));
    for (QWidget* w : std::initializer_list<QWidget*>{receiver_box, reduced, scene, graph, add_button, remove_button,
                                                      profile, colour_by_time})
        w->setAccessibleDescription(w->toolTip());
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{receiver_box, reduce_speed})
        box->setLocale(i18n::number_locale());
    fill_table();
    update_readout();
    scene->refresh();
    graph->refresh();
    profile->refresh();
}

void LabWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

QString LabWindow::ground_summary() const
{
    QStringList parts;
    const int n = ground_.layer_count();
    for (int i = 0; i < n; ++i) {
        const ground::Layer& l = ground_.layer(i);
        QString speed = spd(l.speed, -1);
        const bool km = state_.units == ground::Units::Kilometres;
        if (l.gradient > 0)
            speed = km ? //: Part of the ground's spoken summary: %1 a speed, %2 how much it grows per km of depth.
                        tr("%1 growing by %2 km/s per km").arg(speed, number(l.gradient))
                       : //: Part of the ground's spoken summary: %1 a speed, %2 how much it grows per unit of depth.
                        tr("%1 growing by %2 per unit of depth").arg(speed, number(l.gradient));
        else if (l.gradient < 0)
            speed = km ? //: Part of the ground's spoken summary: %1 a speed, %2 how much it falls per km of depth.
                        tr("%1 falling by %2 km/s per km").arg(speed, number(-l.gradient))
                       : //: Part of the ground's spoken summary: %1 a speed, %2 how much it falls per unit of depth.
                        tr("%1 falling by %2 per unit of depth").arg(speed, number(-l.gradient));
        if (i + 1 < n)
            //: Part of the ground's spoken summary: %1 a speed, %2 a thickness.
            parts << tr("%1 for %2").arg(speed, len(l.thickness, -1));
        else if (n > 1)
            //: The last part of the ground's spoken summary: %1 the half-space's speed.
            parts << tr("then %1 below").arg(speed);
        else
            //: The ground's spoken summary when it is one half-space: %1 its speed.
            parts << tr("%1 everywhere").arg(speed);
    }
    if (n == 1)
        //: The ground's spoken summary when it has one layer: %1 says what it is.
        return tr("One layer: %1").arg(parts.join(QStringLiteral(", ")));
    //: The ground's spoken summary: %1 the count of layers (2 or more), %2 the layers one by one.
    return tr("%1 layers: %2").arg(n).arg(parts.join(QStringLiteral(", ")));
}

// -------------------------------------------------------------- state ----

std::vector<double> LabWindow::receivers() const
{
    std::vector<double> xs;
    for (int i = 0; i < kReceivers; ++i)
        xs.push_back(state_.x_lo + (state_.x_hi - state_.x_lo) * i / (kReceivers - 1));
    return xs;
}

Profile LabWindow::profile_state() const
{
    Profile p;
    p.ground = &ground_;
    p.source_depth = state_.source.depth;
    p.depth = depth_to_show(ground_, state_.source);
    p.selected = selected_;
    return p;
}

void LabWindow::apply(const State& state)
{
    const bool new_range = state.x_lo != state_.x_lo || state.x_hi != state_.x_hi || !waves_;
    state_ = state;
    ground_.set(state_.layers);
    waves_ = std::make_unique<ground::Waves>(ground_, state_.source);
    // The grid of first-arrival times over the receivers' stretch.
    const double width = state_.x_hi - state_.x_lo;
    const double step = width / 100;
    times_ = ground::first_arrival_times(ground_, state_.source, state_.x_lo, state_.x_hi,
                                         std::max(depth_to_show(ground_, state_.source), width / 2), step);
    curves_ = work_out_curves(*waves_, state_.x_lo, state_.x_hi);
    fronts_at_.reset();
    if (selected_ && selected_->layer >= ground_.layer_count() - (selected_->kind == Handle::Boundary ? 1 : 0))
        selected_.reset();
    if (new_range) {
        fitted_ = false;
        receiver_ = std::clamp(receiver_, state_.x_lo, state_.x_hi);
    }
    {
        const QSignalBlocker block(receiver_box);
        receiver_box->setRange(state_.x_lo, state_.x_hi);
        receiver_box->setSingleStep(width / (kReceivers - 1));
        receiver_box->setValue(receiver_);
    }
    source_x_edit->setText(number(state_.source.x));
    source_depth_edit->setText(number(state_.source.depth));
    time_bar->set_time(time()); // the caption's unit may have changed
    fill_table();
    update_readout();
    describe();
    scene->refresh();
    graph->refresh();
    profile->refresh();
    emit waves_changed();
}

bool LabWindow::change(const State& next, const QString& text, int merge)
{
    if (const ground::Refusal r = ground::Ground::check(next.layers)) {
        refuse(r);
        return false;
    }
    ground::Ground g;
    g.set(next.layers);
    if (const ground::Refusal r = g.check(next.source)) {
        refuse(r);
        return false;
    }
    message->hide();
    if (next == state_)
        return true;
    undo_stack->push(new GroundChange(this, state_, next, text, merge));
    return true;
}

void LabWindow::show_message(const QString& text)
{
    message->setText(text);
    message->setAccessibleDescription(text);
    message->show();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(message, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void LabWindow::refuse(const ground::Refusal& r)
{
    QString text;
    switch (r.problem) {
    case ground::Problem::None:
        return;
    case ground::Problem::NoLayers:
        //: Refusal of a change of the ground.
        text = tr("The ground needs at least one layer.");
        break;
    case ground::Problem::TooManyLayers:
        //: Refusal of a change of the ground; %1 is the largest count of layers.
        text = tr("A ground has at most %1 layers.").arg(ground::kMaxLayers);
        break;
    case ground::Problem::NotFinite:
        //: Refusal of a change of the ground; %1 is the layer's number.
        text = tr("Layer %1: every number must be finite.").arg(r.layer);
        break;
    case ground::Problem::Thickness:
        //: Refusal of a change of the ground; %1 is the layer's number.
        text = tr("Layer %1: a thickness must be above 0.").arg(r.layer);
        break;
    case ground::Problem::SpeedAtTop:
        //: Refusal of a change of the ground; %1 is the layer's number.
        text = tr("Layer %1: the speed at its top must be above 0.").arg(r.layer);
        break;
    case ground::Problem::SpeedAtBase:
        //: Refusal of a change of the ground; %1 is the layer's number.
        text = tr("Layer %1: its speed would fall to 0 or below before its base.").arg(r.layer);
        break;
    case ground::Problem::SourceDepth:
        //: Refusal of a change of the source.
        text = tr("The source must be at the surface or below it.");
        break;
    case ground::Problem::SpeedAtSource:
        //: Refusal of a change of the ground or the source.
        text = tr("The speed where the source is must be above 0.");
        break;
    case ground::Problem::Syntax:
        text = tr("The ground cannot be read.");
        break;
    }
    //: Added to every refusal of a change of the ground.
    show_message(text + QLatin1Char(' ') + tr("Nothing was changed."));
}

void LabWindow::refuse_text(int, const QString&, const QString& typed)
{
    const QString shown = typed_for_message(typed);
    if (shown.isEmpty())
        //: Refusal of an empty cell or box of the ground lab.
        show_message(tr("The box is empty. Type a number, such as 5 or %1. Nothing was changed.").arg(decimal(2.5, 1)));
    else
        //: Refusal of a cell or box of the ground lab; %1 is what was typed.
        show_message(tr("\u201C%1\u201D is not a number. Type a number, such as 5 or %2. Nothing was changed.")
                         .arg(shown, decimal(2.5, 1)));
}

// ------------------------------------------------------------ editing ----

bool LabWindow::load_preset(const std::string& id)
{
    const ground::Preset* p = ground::find_preset(id);
    if (!p)
        return false;
    State next;
    next.layers = p->ground.layers();
    next.source = p->source;
    next.units = p->units;
    if (id == "lesson") {
        next.x_lo = -100;
        next.x_hi = 100;
    } else {
        // As far as the first arrivals get in the time shown, both ways.
        const ground::Waves w(p->ground, p->source);
        double reach = 50;
        for (double half = 50; half <= 2000; half += 50) {
            const auto a = w.first_arrival(p->source.x - half), b = w.first_arrival(p->source.x + half);
            if (!a || !b || a->t > kEnd * 0.95 || b->t > kEnd * 0.95)
                break;
            reach = half;
        }
        next.x_lo = p->source.x - reach;
        next.x_hi = p->source.x + reach;
    }
    const int index = static_cast<int>(p - ground::presets().data());
    //: Undo text of loading a preset; %1 is its name.
    return change(next,
                  tr("Load %1").arg(preset_actions_[static_cast<std::size_t>(index)]->text().remove(QLatin1Char('&'))));
}

bool LabWindow::start_with(const ground::Ground& g, const ground::Source& source, ground::Units units)
{
    if (g.check(source))
        return false;
    State next = state_;
    next.layers = g.layers();
    next.source = source;
    next.units = units;
    apply(next);
    undo_stack->clear();
    return true;
}

bool LabWindow::edit_cell(int row, int column, const QString& text)
{
    if (row < 0 || row >= ground_.layer_count() || column < 0 || column > 2)
        return false;
    const std::optional<double> v = read_number(text);
    if (!v) {
        refuse_text(row, QString(), text);
        fill_table();
        return false;
    }
    State next = state_;
    ground::Layer& l = next.layers[static_cast<std::size_t>(row)];
    if (column == 0) {
        if (row + 1 == ground_.layer_count()) {
            fill_table();
            return false;
        }
        l.thickness = *v;
    } else if (column == 1) {
        l.speed = *v;
    } else {
        l.gradient = *v;
    }
    //: Undo text of typing a number into the table of layers; %1 is the layer's number.
    const bool done = change(next, tr("Edit layer %1").arg(row + 1));
    if (!done)
        fill_table();
    return done;
}

bool LabWindow::edit_source(double x, double depth)
{
    State next = state_;
    next.source = {x, depth};
    //: Undo text of moving the source.
    const bool done = change(next, tr("Move the source"));
    if (!done) {
        source_x_edit->setText(number(state_.source.x));
        source_depth_edit->setText(number(state_.source.depth));
    }
    return done;
}

void LabWindow::add_layer()
{
    const int row = std::clamp(table->currentRow(), 0, ground_.layer_count() - 1);
    State next = state_;
    auto& layers = next.layers;
    ground::Layer upper = layers[static_cast<std::size_t>(row)];
    if (row + 1 == ground_.layer_count()) {
        upper.thickness = tidy(std::max(1.0, depth_to_show(ground_, state_.source) / 4));
    } else {
        upper.thickness = layers[static_cast<std::size_t>(row)].thickness / 2;
        layers[static_cast<std::size_t>(row)].thickness -= upper.thickness;
        // The lower half starts where the upper one ends.
        layers[static_cast<std::size_t>(row)].speed = upper.speed + upper.gradient * upper.thickness;
    }
    layers.insert(layers.begin() + row, upper);
    //: Undo text of adding a layer.
    change(next, tr("Add a layer"));
}

void LabWindow::remove_layer()
{
    const int row = std::clamp(table->currentRow(), 0, ground_.layer_count() - 1);
    if (ground_.layer_count() <= 1) {
        refuse(ground::Refusal{ground::Problem::NoLayers, 0, {}});
        return;
    }
    State next = state_;
    auto& layers = next.layers;
    if (row + 1 == ground_.layer_count()) {
        layers.pop_back();
        layers.back().thickness = kInf;
    } else {
        layers.erase(layers.begin() + row);
    }
    //: Undo text of removing a layer.
    change(next, tr("Remove a layer"));
}

void LabWindow::select(std::optional<Handle> handle)
{
    if (handle && handle->kind == Handle::Boundary && handle->layer >= ground_.interface_count())
        handle.reset();
    if (handle == selected_)
        return;
    selected_ = handle;
    ++merge_group_;
    profile->refresh();
    describe();
}

void LabWindow::drag_to(const Handle& handle, double speed, double depth)
{
    State next = state_;
    auto& layers = next.layers;
    const std::size_t i = static_cast<std::size_t>(handle.layer);
    if (i >= layers.size())
        return;
    if (handle.kind == Handle::Boundary) {
        if (handle.layer + 1 >= ground_.layer_count())
            return;
        const double top = ground_.top(handle.layer);
        const double below = ground_.base(handle.layer + 1);
        const double least = std::max(0.01, 0.002 * depth_to_show(ground_, state_.source));
        const double d = std::clamp(tidy(depth), top + least, std::isfinite(below) ? below - least : kInf);
        layers[i].thickness = d - top;
        if (std::isfinite(below))
            layers[i + 1].thickness = below - d;
        //: Undo text of moving a boundary; %1 is the interface's number.
        change(next, tr("Move boundary %1").arg(handle.layer + 1), merge_group_);
    } else {
        layers[i].speed = std::max(0.01, tidy(speed));
        //: Undo text of changing a layer's speed; %1 is the layer's number.
        change(next, tr("Change the speed of layer %1").arg(handle.layer + 1), merge_group_);
    }
}

void LabWindow::move_selected(double by)
{
    if (!selected_)
        return;
    const Handle h = *selected_;
    if (h.kind == Handle::Boundary)
        drag_to(h, 0, ground_.base(h.layer) + by);
    else
        drag_to(h, ground_.speed_top(h.layer) + by, 0);
}

void LabWindow::profile_press(QPointF at)
{
    if (ground_hidden_)
        return;
    const Profile p = profile_state();
    const ProfileFrame f = profile_frame(p, profile->width(), profile->height());
    const std::optional<Handle> h = pick(p, f, at.x(), at.y());
    end_drag();
    select(h);
    dragging_ = h;
}

bool LabWindow::profile_key(QKeyEvent* key)
{
    if (ground_hidden_)
        return false;
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    // Handles in the order they stand: the speed of layer 1, its base, the
    // speed of layer 2, ...
    std::vector<Handle> all;
    for (int i = 0; i < ground_.layer_count(); ++i) {
        all.push_back({Handle::Speed, i});
        if (i + 1 < ground_.layer_count())
            all.push_back({Handle::Boundary, i});
    }
    auto at = [&]() -> int {
        for (std::size_t k = 0; k < all.size(); ++k)
            if (selected_ && all[k] == *selected_)
                return static_cast<int>(k);
        return -1;
    };
    switch (key->key()) {
    case Qt::Key_PageDown:
        select(all[static_cast<std::size_t>(std::min(at() + 1, static_cast<int>(all.size()) - 1))]);
        return true;
    case Qt::Key_PageUp:
        select(all[static_cast<std::size_t>(std::max(at() - 1, 0))]);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (selected_ && selected_->kind == Handle::Boundary) {
            const double step = shift ? 10 : 1;
            move_selected(key->key() == Qt::Key_Up ? -step : step);
            return true;
        }
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (selected_ && selected_->kind == Handle::Speed) {
            const double step = shift ? 1 : 0.1;
            move_selected(key->key() == Qt::Key_Left ? -step : step);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void LabWindow::fill_table()
{
    // Beside the graph being dragged, the table would lay its rows out at
    // every step for numbers no one reads then: it catches up on release.
    if (dragging_)
        return;
    filling_ = true;
    const int n = ground_.layer_count();
    table->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const ground::Layer& l = ground_.layer(i);
        const QString cells[3] = {i + 1 < n ? number(l.thickness) :
                                            //: The last layer's thickness in the table: it goes on for ever.
                                      tr("half-space"),
                                  number(l.speed), number(l.gradient)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = table->item(i, c);
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(i, c, item);
            }
            if (item->text() != cells[c])
                item->setText(cells[c]);
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (c != 0 || i + 1 < n)
                flags |= Qt::ItemIsEditable;
            // Every change of an item or a header lays the whole table out
            // again (its rows fit their contents): only what changed is set.
            if (item->flags() != flags)
                item->setFlags(flags);
        }
        //: Row header of the table of layers; %1 is the layer's number.
        const QString header = tr("Layer %1").arg(i + 1);
        if (QTableWidgetItem* h = table->verticalHeaderItem(i)) {
            if (h->text() != header)
                h->setText(header);
        }
        else
            table->setVerticalHeaderItem(i, new QTableWidgetItem(header));
    }
    table->setAccessibleDescription(ground_summary());
    remove_button->setEnabled(n > 1);
    add_button->setEnabled(n < ground::kMaxLayers);
    filling_ = false;
}

void LabWindow::set_receiver(double x)
{
    if (!std::isfinite(x))
        return;
    receiver_ = std::clamp(x, state_.x_lo, state_.x_hi);
    {
        const QSignalBlocker block(receiver_box);
        receiver_box->setValue(receiver_);
    }
    update_readout();
    scene->refresh();
    graph->refresh();
}

// ------------------------------------------------------------ readout ----

void LabWindow::update_readout()
{
    if (!waves_)
        return;
    const Words w = words();
    QStringList lines;
    const std::optional<double> v = reduced->isChecked() ? std::optional<double>(reduce_speed->value()) : std::nullopt;
    QStringList arrivals;
    for (const ground::Arrival& a : waves_->arrivals(receiver_))
        //: One wave's arrival in the readout: %1 the wave, %2 its time.
        arrivals << tr("%1 at %2")
                        .arg(QString::fromStdString(w.branch(a.branch)),
                             tim(lab::reduced(a.t, receiver_, state_.source.x, v), 3));
    if (arrivals.isEmpty())
        //: Readout of a receiver that no wave reaches; %1 is its place.
        lines << tr("Receiver at x = %1: no wave arrives.").arg(len(receiver_));
    else
        //: Readout of the chosen receiver: %1 its place, %2 the waves in order of arrival.
        lines << tr("Receiver at x = %1, first to last: %2.").arg(len(receiver_), arrivals.join(QStringLiteral("; ")));
    for (const ground::InterfaceSummary& s : curves_.marks) {
        if (s.head)
            //: Readout of one interface: %1 its number, %2 its depth, %3 the critical distance, %4 the crossover
            //: distance, %5 the intercept time.
            lines << tr("Interface %1 at depth %2: critical distance %3, crossover distance %4, intercept time %5.")
                         .arg(QString::number(s.interface), len(s.depth),
                              std::isfinite(s.critical_distance) ? len(s.critical_distance) : tr("none"),
                              std::isfinite(s.crossover_distance) ? len(s.crossover_distance)
                                                                  //: No crossover: the head wave never arrives first.
                                                                  : tr("none (never first)"),
                              std::isfinite(s.intercept_time) ? tim(s.intercept_time) : tr("none"));
        else
            //: Readout of an interface without a head wave; %1 its number, %2 its depth.
            lines << tr("Interface %1 at depth %2: no head wave, the speed below is not faster than every speed "
                        "above; the travel times do not show this layer.")
                         .arg(QString::number(s.interface), len(s.depth));
    }
    graph_readout->setText(lines.join(QLatin1Char('\n')));
    views::set_description(graph_readout, lines.join(QLatin1Char(' ')));
    //: Spoken summary of the travel-time graph; %1 and %2 are the ends of the receivers' stretch.
    if (ground_hidden_)
        //: Spoken summary of the travel-time graph while the ground is hidden.
        views::set_description(graph, tr("Travel-time graph of the picks; the ground is hidden."));
    else
        views::set_description(graph, tr("Arrival times of every wave from x = %1 to %2, first arrivals thick. ")
                                              .arg(len(state_.x_lo), len(state_.x_hi)) +
                                          lines.join(QLatin1Char(' ')));
}

void LabWindow::describe()
{
    // Said once the handle is let go, not at every step of a drag.
    if (!waves_ || time_bar->playing() || dragging_)
        return;
    QStringList parts;
    //: Spoken description of the lab's scene: %1 the source's place, %2 its depth, %3 the time.
    const QString source =
        tr("Source at x = %1, depth %2; time %3.").arg(len(state_.source.x), len(state_.source.depth), tim(time()));
    if (ground_hidden_) {
        //: Spoken description of the lab's scene and speed-depth graph while the ground is hidden.
        const QString hidden = tr("The ground is hidden until it is revealed.");
        views::set_description(scene, hidden + QLatin1Char(' ') + source);
        views::set_description(profile, hidden);
        return;
    }
    parts << ground_summary() + QLatin1Char('.');
    parts << source;
    const Words w = words();
    QStringList fronts;
    for (const ground::Front& f : fronts_now())
        if (!f.pieces.empty())
            fronts << QString::fromStdString(w.branch(f.branch));
    if (fronts.isEmpty())
        //: Spoken description of the lab's scene when no front is under the ground.
        parts << tr("No front is under the ground now.");
    else
        //: Spoken description of the lab's scene: %1 lists the waves.
        parts << tr("Fronts under the ground: %1.").arg(fronts.join(QStringLiteral(", ")));
    if (show_rays->isChecked())
        //: Spoken description of the lab's scene: %1 is the receiver's place.
        parts << tr("The rays to the receiver at x = %1 are drawn.").arg(len(receiver_));
    views::set_description(scene, parts.join(QLatin1Char(' ')));
    QString selected;
    if (selected_ && selected_->kind == Handle::Boundary)
        //: Spoken description of the speed-depth graph: %1 the boundary's number, %2 its depth.
        selected =
            tr("Selected: boundary %1 at depth %2.").arg(selected_->layer + 1).arg(len(ground_.base(selected_->layer)));
    else if (selected_)
        //: Spoken description of the speed-depth graph: %1 the layer's number, %2 its speed.
        selected = tr("Selected: the speed of layer %1, %2.")
                       .arg(selected_->layer + 1)
                       .arg(spd(ground_.speed_top(selected_->layer)));
    views::set_description(profile, ground_summary() + QLatin1Char('.') +
                                        (selected.isEmpty() ? QString() : QLatin1Char(' ') + selected));
}

const std::vector<ground::Front>& LabWindow::fronts_now()
{
    if (fronts_at_ != time()) {
        fronts_ = waves_->fronts(time());
        fronts_at_ = time();
    }
    return fronts_;
}

// ---------------------------------------------------------------- view ----

void LabWindow::zoom(double factor)
{
    view_.pixels_per_unit = std::clamp(view_.pixels_per_unit * factor, 1e-3, 1e4);
    scene->refresh();
}

void LabWindow::pan(double dx, double dy)
{
    view_.centre_x -= dx / view_.pixels_per_unit;
    view_.centre_depth -= dy / view_.pixels_per_unit;
    scene->refresh();
}

void LabWindow::fit()
{
    fitted_ = false;
    scene->refresh();
}

// ------------------------------------------------- picks and fits ----

void LabWindow::draw_picks_and_fit(surface::Surface& s, const GraphFrame& f, double legend_top)
{
    if (!record_panel)
        return;
    const std::vector<record::Pick> picks = record_panel->picks();
    const double xs = record_panel->record().source_x;
    const std::optional<double> v = reduced->isChecked() ? std::optional<double>(reduce_speed->value()) : std::nullopt;
    const auto px = [&](double x) { return f.left + (x - f.x_lo) / (f.x_hi - f.x_lo) * (f.right - f.left); };
    const auto py = [&](double x, double t) {
        return f.bottom - (lab::reduced(t, x, xs, v) - f.t_lo) / (f.t_hi - f.t_lo) * (f.bottom - f.top);
    };
    std::vector<Key> entries;
    s.DrawWidth(2);
    s.DrawStyle(surface::kDashed);
    if (const record::LinesFit* lines = record_panel->fitted_lines()) {
        double far = 0;
        bool left = false, right = false;
        for (const record::Pick& p : picks) {
            far = std::max(far, std::abs(p.x - xs));
            left = left || p.x < xs;
            right = right || p.x > xs;
        }
        for (std::size_t i = 0; i < lines->speeds.size() && i < lines->intercepts.size(); ++i) {
            // Each line over its own stretch of distances, on the sides picked.
            const double d0 = i == 0 ? 0 : lines->breakpoints[i - 1];
            const double d1 = i < lines->breakpoints.size() ? lines->breakpoints[i] : far;
            for (const double side : {-1.0, 1.0}) {
                if ((side < 0 && !left) || (side > 0 && !right))
                    continue;
                std::vector<std::pair<double, double>> points;
                for (const double d : {d0, d1}) {
                    const double x = xs + side * d;
                    points.emplace_back(px(x), py(x, lines->intercepts[i].value + d / lines->speeds[i].value));
                }
                polyline(s, points, f.left, f.top, f.right, f.bottom, kFound);
            }
        }
        //: Legend of the travel-time graph: the straight lines fitted to the picks.
        entries.push_back({tr("Fitted lines").toStdString(), false});
    }
    // Dotted, so that it is told from the lines when both were fitted.
    s.DrawStyle(surface::kDotted);
    if (const record::GradientFit* g = record_panel->fitted_gradient(); g && !picks.empty()) {
        constexpr int kSteps = 128;
        const double a = picks.front().x, b = picks.back().x; // picks come sorted by x
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k <= kSteps; ++k) {
            const double x = a + (b - a) * k / kSteps;
            points.emplace_back(px(x), py(x, record::gradient_time(g->speed.value, g->gradient.value, x, xs,
                                                                   record_panel->record().source_depth)));
        }
        polyline(s, points, f.left, f.top, f.right, f.bottom, kFound);
        //: Legend of the travel-time graph: the times of the gradient fitted to the picks.
        entries.push_back({tr("Fitted gradient").toStdString(), false, surface::kDotted});
    }
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    for (const record::Pick& p : picks) {
        const double x = px(p.x), y = py(p.x, p.t);
        if (x >= f.left && x <= f.right && y >= f.top && y <= f.bottom)
            s.LineFilledBox(static_cast<float>(x - 3), static_cast<float>(y - 3), static_cast<float>(x + 3),
                            static_cast<float>(y + 3), kPick);
    }
    if (!picks.empty())
        //: Legend of the travel-time graph: the first arrivals picked on the record.
        entries.insert(entries.begin(), {tr("Picks").toStdString(), true});
    if (legend_top >= 0)
        keys(s, entries, f.left + 6, legend_top, true); // where early times leave room
}

ProfileFrame LabWindow::found_frame(int width, int height) const
{
    ProfileFrame f;
    f.left = 46;
    f.right = std::max(f.left + 10, width - 10.0);
    f.top = 8;
    f.bottom = std::max(f.top + 10, height - 36.0);
    double d_hi = 0, v_hi = 0;
    if (record_panel) {
        // Room for every result at once.
        if (const record::LinesFit* lines = record_panel->fitted_lines()) {
            double sum = 0;
            for (const record::Estimate& h : lines->thicknesses)
                sum += h.value;
            d_hi = 1.5 * sum;
            for (const record::Estimate& e : lines->speeds)
                v_hi = std::max(v_hi, e.value);
        }
        if (const record::GradientFit* g = record_panel->fitted_gradient()) {
            // Down to where the ray to the farthest pick turns.
            double far = 0;
            for (const record::Pick& p : record_panel->picks())
                far = std::max(far, std::abs(p.x - record_panel->record().source_x));
            const double v0 = g->speed.value, k = g->gradient.value;
            const double turning = k > 0 ? std::hypot(v0 / k, far / 2) - v0 / k : far / 4;
            d_hi = std::max(d_hi, turning);
            v_hi = std::max(v_hi, v0 + std::max(0.0, k) * turning);
        }
        if (const record::Inversion* inv = record_panel->inverted()) {
            for (const record::SpeedAtDepth& p : inv->points) {
                d_hi = std::max(d_hi, p.depth);
                v_hi = std::max(v_hi, p.speed);
            }
        }
    }
    if (!(d_hi > 0) || !std::isfinite(d_hi))
        d_hi = 1;
    if (!(v_hi > 0) || !std::isfinite(v_hi))
        v_hi = 1;
    const double d_step = nice_step(d_hi * 1.15, 5), v_step = nice_step(v_hi * 1.2, 5);
    f.d_lo = 0;
    f.d_hi = std::ceil(d_hi * 1.15 / d_step) * d_step;
    f.v_lo = 0;
    f.v_hi = std::ceil(v_hi * 1.2 / v_step) * v_step;
    return f;
}

void LabWindow::draw_found_ground(surface::Surface& s, const ProfileFrame& f)
{
    if (!record_panel || record_panel->fit_hidden())
        return;
    std::vector<Key> entries;
    const auto draw = [&](const std::vector<std::pair<double, double>>& points, surface::LineStyle style,
                          std::string label) {
        if (points.empty())
            return;
        s.DrawWidth(2);
        s.DrawStyle(style);
        polyline(s, points, f.left, f.top, f.right, f.bottom, kFound);
        entries.push_back({std::move(label), false, style});
    };
    if (const record::LinesFit* lines = record_panel->fitted_lines()) {
        std::vector<std::pair<double, double>> points;
        double z = 0;
        for (std::size_t i = 0; i < lines->speeds.size(); ++i) {
            const double base = i < lines->thicknesses.size() ? z + lines->thicknesses[i].value : f.d_hi;
            points.emplace_back(f.px(lines->speeds[i].value), f.py(z));
            points.emplace_back(f.px(lines->speeds[i].value), f.py(base));
            z = base;
        }
        //: Legend of the speed-depth graph: the layers found from the fitted lines.
        draw(points, surface::kDashed, tr("Fitted layers").toStdString());
    }
    if (const record::GradientFit* g = record_panel->fitted_gradient()) {
        std::vector<std::pair<double, double>> points;
        for (const double z : {f.d_lo, f.d_hi})
            points.emplace_back(f.px(g->speed.value + g->gradient.value * z), f.py(z));
        //: Legend of the speed-depth graph: the speed growing with depth fitted to the picks.
        draw(points, surface::kDotted, tr("Fitted gradient").toStdString());
    }
    if (const record::Inversion* inv = record_panel->inverted()) {
        std::vector<std::pair<double, double>> points;
        for (const record::SpeedAtDepth& p : inv->points)
            points.emplace_back(f.px(p.speed), f.py(p.depth));
        //: Legend of the speed-depth graph: the speeds found by the Herglotz-Wiechert inversion.
        draw(points, surface::kSolid, tr("Herglotz\u2013Wiechert").toStdString());
    }
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    keys(s, entries, f.right - 4, f.top + 4, false); // the speeds grow to the right, downwards
}

void LabWindow::set_ground_hidden(bool hidden)
{
    if (hidden == ground_hidden_)
        return;
    ground_hidden_ = hidden;
    if (hidden) {
        select(std::nullopt);
        colour_by_time->setChecked(false);
        message->hide();
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{table_label_, table, add_button, remove_button, source_x_label_, source_x_edit,
                                         source_depth_label_, source_depth_edit, colour_by_time, graph_readout})
        w->setVisible(!hidden);
    retranslate();
    describe();
    scene->refresh();
}

bool LabWindow::scene_key(QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier);
    const bool shift = mods & Qt::ShiftModifier;
    const double px = 0.1 * scene->width(), py = 0.1 * scene->height();
    if (shift && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        pan(key->key() == Qt::Key_Left ? px : -px, 0);
        return true;
    }
    if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    if (time_bar->handle_key(key))
        return true;
    const std::vector<double> xs = receivers();
    switch (key->key()) {
    case Qt::Key_Up:
        pan(0, py);
        return true;
    case Qt::Key_Down:
        pan(0, -py);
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
    case Qt::Key_BracketLeft: {
        double x = xs.front();
        for (double r : xs)
            if (r < receiver_ - 1e-9)
                x = r;
        set_receiver(x);
        return true;
    }
    case Qt::Key_BracketRight: {
        double x = xs.back();
        for (auto it = xs.rbegin(); it != xs.rend(); ++it)
            if (*it > receiver_ + 1e-9)
                x = *it;
        set_receiver(x);
        return true;
    }
    case Qt::Key_R:
        show_rays->toggle();
        return true;
    default:
        return false;
    }
}

// ------------------------------------------------------------ lessons ----

lessons::LabState LabWindow::lesson_state() const
{
    lessons::LabState l;
    l.ground = QString::fromStdString(ground::format_ground(ground_));
    l.source_x = state_.source.x;
    l.source_depth = state_.source.depth;
    l.first = state_.x_lo;
    l.last = state_.x_hi;
    l.step = (state_.x_hi - state_.x_lo) / (kReceivers - 1);
    if (record_panel) {
        l.noise = record_panel->noise_box->value();
        l.seed = record_panel->seed_box->value();
        for (const record::Pick& p : record_panel->picks())
            l.picks.push_back({p.x, p.t});
        // The grounds the fits found, written as the command line writes a ground.
        const auto kept = [&](std::vector<ground::Layer> layers, double rms) {
            ground::Ground found;
            if (!found.set(layers))
                l.fits.push_back({QString::fromStdString(ground::format_ground(found)), rms});
        };
        if (const record::LinesFit* lines = record_panel->fitted_lines()) {
            std::vector<ground::Layer> layers;
            for (std::size_t i = 0; i < lines->speeds.size(); ++i)
                layers.push_back({i < lines->thicknesses.size() ? lines->thicknesses[i].value : 0,
                                  lines->speeds[i].value, 0});
            kept(layers, lines->rms);
        }
        if (const record::GradientFit* g = record_panel->fitted_gradient())
            kept({{0, g->speed.value, g->gradient.value}}, g->rms);
    }
    return l;
}

// A student's copy holds the waves each receiver records, not the ground:
// the seismograms are made from them as from the ground's own.
record::Record LabWindow::student_record(const lessons::Recorded& given, const lessons::LabState& l)
{
    record::Record r;
    r.source_x = l.source_x;
    r.source_depth = l.source_depth;
    r.interval = given.interval;
    r.samples = static_cast<int>(std::min<double>(record::kMaxSamples, std::floor(given.duration / given.interval + 1e-9) + 1));
    std::vector<std::vector<record::Wave>> waves;
    for (const std::vector<double>& trace : given.traces) {
        r.receivers.push_back(trace.front());
        std::vector<record::Wave> at;
        for (std::size_t k = 1; k + 1 < trace.size(); k += 2)
            at.push_back({trace[k], trace[k + 1]});
        waves.push_back(std::move(at));
    }
    record::synthesize(r, waves, given.frequency);
    record::add_noise(r, l.noise, static_cast<std::uint64_t>(l.seed));
    return r;
}

void LabWindow::apply_lesson_state(const lessons::LabState& l)
{
    State next = state_;
    if (const ground::Parsed parsed = ground::parse_ground(l.ground.toStdString()); parsed.ground)
        next.layers = parsed.ground->layers();
    next.source.x = l.source_x;
    next.source.depth = l.source_depth;
    if (l.first < l.last) {
        next.x_lo = l.first;
        next.x_hi = l.last;
    }
    ground::Ground checked;
    if (checked.set(next.layers) || checked.check(next.source))
        next = state_; // a source the ground cannot take: the lab stays as it was
    apply(next);
    undo_stack->clear();
    if (record_panel) {
        record_panel->noise_box->setValue(l.noise);
        record_panel->seed_box->setValue(int(std::min<std::int64_t>(l.seed, record_panel->seed_box->maximum())));
        std::vector<record::Pick> picks;
        for (const lessons::Point& p : l.picks)
            picks.push_back({p[0], p[1]});
        if (l.ground.isEmpty() && l.record)
            record_panel->set_record(student_record(*l.record, l));
        record_panel->set_picks(picks);
    }
}

void LabWindow::add_lessons()
{
    lessons = new views::LessonMenu(
        this, help_menu_,
        [this](lessons::Lesson& lesson) {
            lessons::LabState now = lesson_state();
            if (lesson.lab) {
                // What this window cannot change is kept as the lesson has it.
                now.step = lesson.lab->step;
                if (now.fits.empty())
                    now.fits = lesson.lab->fits;
                // A student's copy does not hold the ground: nor does what
                // it saves, which keeps its record instead.
                if (lesson.lab->ground.isEmpty()) {
                    now.ground.clear();
                    now.record = lesson.lab->record;
                }
            }
            lesson.lab = now;
        },
        [this](const lessons::Lesson& lesson) {
            if (lesson.lab)
                apply_lesson_state(*lesson.lab);
        },
        [this](const QStringList& hidden) {
            const bool hide = hidden.contains(QStringLiteral("ground")) || hidden.contains(QStringLiteral("traveltimes"));
            if (record_panel) {
                record_panel->set_ground_hidden(hide);
                record_panel->set_fit_hidden(hidden.contains(QStringLiteral("fit")));
            } else {
                set_ground_hidden(hide);
            }
        });
    lessons->take_click = [this](std::function<void(double)> done) {
        pending_click_ = std::move(done);
        scene->setCursor(Qt::CrossCursor);
    };
    // Beside the ground's column when the screen has room for both and the
    // scene, else a tab of that column; never wider than the screen.
    lessons->panel_shown = [this](views::LessonPanel* panel) {
        const QScreen* screen_now = screen();
        const int room = screen_now ? screen_now->availableGeometry().width() : 1920;
        if (!tabifiedDockWidgets(ground_dock).contains(panel) &&
            ground_dock->sizeHint().width() + panel->minimumSizeHint().width() + 480 > room) {
            tabifyDockWidget(ground_dock, panel);
            panel->raise();
        }
        views::keep_within(this, room);
    };
    lessons->take_sketch = [this](std::function<void(const std::vector<lessons::Point>&)> done) {
        pending_sketch_ = std::move(done);
        sketch_.clear();
        graph->setCursor(Qt::CrossCursor);
        graph->refresh();
    };
}

void LabWindow::draw_sketch(surface::Surface& s, const GraphFrame& f) const
{
    if (sketch_.size() < 2)
        return;
    const std::optional<double> v = reduced->isChecked() ? std::optional<double>(reduce_speed->value()) : std::nullopt;
    const auto px = [&](double x) { return f.left + (x - f.x_lo) / (f.x_hi - f.x_lo) * (f.right - f.left); };
    const auto py = [&](double x, double t) {
        return f.bottom - (lab::reduced(t, x, state_.source.x, v) - f.t_lo) / (f.t_hi - f.t_lo) * (f.bottom - f.top);
    };
    s.DrawWidth(3);
    s.DrawStyle(surface::kSolid);
    for (std::size_t i = 1; i < sketch_.size(); ++i) {
        const lessons::Point& a = sketch_[i - 1];
        const lessons::Point& b = sketch_[i];
        s.Line(static_cast<float>(px(a[0])), static_cast<float>(py(a[0], a[1])), static_cast<float>(px(b[0])),
               static_cast<float>(py(b[0], b[1])), kSketch);
    }
    s.DrawWidth(1);
}

} // namespace lab
