// "Ground lab": the student builds a ground of layers and watches the direct,
// reflected and head waves leave the source, with the travel-time graph they
// make. The ground is edited in a table of exact numbers or by dragging on the
// speed-depth graph, every change undoable.
#pragma once

#include "ground/Eikonal.h"
#include "ground/Presets.h"
#include "ground/Waves.h"
#include "labdrawing/Drawing.h"
#include "lessons/Lesson.h"
#include "record/Record.h"
#include "views/LessonPanel.h"
#include "views/PanelView.h"
#include "views/SceneView.h"
#include "views/TimeBar.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

namespace lab {

class RecordPanel;

// The scene, taking the keys of the window's time and view.
class SceneArea : public views::SceneView {
    Q_OBJECT
public:
    using views::SceneView::SceneView;
    std::function<bool(QKeyEvent*)> on_key;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The speed-depth graph as an editor: a press takes the boundary or speed
// under it, a drag moves it, the release ends that one change.
class ProfileArea : public views::PanelView {
    Q_OBJECT
public:
    using views::PanelView::PanelView;
    std::function<void(QPointF)> on_press, on_move;
    std::function<void()> on_release;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};

class LabWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LabWindow(QWidget* parent = nullptr);
    ~LabWindow() override;

    // Everything an undo step puts back.
    struct State {
        std::vector<ground::Layer> layers;
        ground::Source source;
        ground::Units units = ground::Units::Lesson;
        double x_lo = -100, x_hi = 100; // the receivers' stretch of surface
        bool operator==(const State& o) const
        {
            return layers == o.layers && source.x == o.source.x && source.depth == o.source.depth && units == o.units &&
                   x_lo == o.x_lo && x_hi == o.x_hi;
        }
    };

    static constexpr double kEnd = 50;
    static constexpr int kReceivers = 21;

    // --- state ---------------------------------------------------------------
    const ground::Ground& ground() const { return ground_; }
    const ground::Source& source() const { return state_.source; }
    const State& state() const { return state_; }
    const ground::Waves& waves() const { return *waves_; }
    double time() const { return time_bar->time(); }
    std::optional<Handle> selected() const { return selected_; }
    double receiver() const { return receiver_; }
    std::vector<double> receivers() const;
    // The ground in words, for a screen reader: "3 layers: 4 km/s for 20 km, ...".
    QString ground_summary() const;
    // The words on the pictures in the current language and units.
    Words words() const;

    // --- commands ------------------------------------------------------------
    // A preset by its id, as an undoable change; false for an unknown id.
    bool load_preset(const std::string& id);
    // The ground to start with, not undoable (the command line's).
    bool start_with(const ground::Ground& ground, const ground::Source& source,
                    ground::Units units = ground::Units::Lesson);
    // A cell of the table as typed; refused with a message, nothing changed.
    bool edit_cell(int row, int column, const QString& text);
    bool edit_source(double x, double depth);
    void add_layer();
    void remove_layer();
    void select(std::optional<Handle> handle);
    // Moves the selected boundary (depth) or speed by `by`; one undo step
    // for a run of moves of the same handle.
    void move_selected(double by);
    // Drags a handle to a speed or depth; one undo step per drag.
    void drag_to(const Handle& handle, double speed, double depth);
    void end_drag() { ++merge_group_; }
    // While a handle is held down with the mouse: what is slow to follow
    // (the record) waits for drag_ended().
    bool dragging() const { return dragging_.has_value(); }
    void set_receiver(double x);
    void set_time(double t) { time_bar->set_time(t); }
    // What part of the ground the scene shows.
    const View& view() const { return view_; }
    void fit();
    // A panel that shows records of this ground's waves, docked under the
    // graph; it follows waves_changed() and time_bar's time_changed().
    QDockWidget* add_record_panel(QWidget* panel, const QString& title);
    // While students pick and fit: the table, the source, the travel-time
    // curves and the true speed-depth line are hidden; the speed-depth graph
    // shows only what was found from the picks.
    void set_ground_hidden(bool hidden);
    bool ground_hidden() const { return ground_hidden_; }
    // This window's part of a lesson: the ground as typed, the source, the
    // receivers' stretch, the record's noise and the picks.
    lessons::LabState lesson_state() const;
    // Where the travel-time graph put its data when last drawn.
    const GraphFrame& graph_frame() const { return graph_frame_; }
    // Puts the lab in a lesson's state, not undoable; a ground the lab
    // cannot take (or none, in a student's copy) leaves the ground as it is.
    void apply_lesson_state(const lessons::LabState& state);
    static record::Record student_record(const lessons::Recorded& given, const lessons::LabState& state);

    // --- parts, in Tab order -----------------------------------------------
    SceneArea* scene;
    views::TimeBar* time_bar;
    QCheckBox* show_rays;
    QDoubleSpinBox* receiver_box;
    QCheckBox* reduced;
    QDoubleSpinBox* reduce_speed;
    views::PanelView* graph;
    QLabel* graph_readout;
    QTableWidget* table;
    QPushButton* add_button;
    QPushButton* remove_button;
    QLineEdit* source_x_edit;
    QLineEdit* source_depth_edit;
    ProfileArea* profile;
    QCheckBox* colour_by_time;
    QLabel* message;
    QUndoStack* undo_stack;
    QMenu* presets_menu;
    QMenu* record_menu;
    QAction* open_segy_action;
    QDockWidget* ground_dock;
    // The record section in its dock, beside the scene.
    RecordPanel* record_panel = nullptr;
    // The Lesson menu, its side panel and the lessons in the Help menu.
    views::LessonMenu* lessons = nullptr;

signals:
    // A new ground, source or stretch of receivers.
    void waves_changed();
    // The mouse let go of a dragged handle.
    void drag_ended();

protected:
    void changeEvent(QEvent*) override;

private:
    friend class GroundChange;
    void make_widgets();
    void lay_out();
    void add_lessons();
    void retranslate();
    // Takes a state already checked; keeps the time.
    void apply(const State& state);
    // Checks and pushes one undoable change; false (and a message) when refused.
    bool change(const State& next, const QString& text, int merge = -1);
    void refuse(const ground::Refusal& refusal);
    void refuse_text(int row, const QString& what, const QString& typed);
    void show_message(const QString& text);
    void fill_table();
    void update_readout();
    void describe();
    bool scene_key(QKeyEvent* key);
    bool profile_key(QKeyEvent* key);
    void profile_press(QPointF at);
    void zoom(double factor);
    void pan(double dx_pixels, double dy_pixels);
    // With the unit in force; decimals < 0: the shortest form.
    QString len(double v, int decimals = 2) const;
    QString tim(double v, int decimals = 2) const;
    QString spd(double v, int decimals = 2) const;
    QString number(double v) const; // shortest round trip, as the language writes it
    std::optional<double> read_number(const QString& text) const;
    Profile profile_state() const;

    State state_;
    ground::Ground ground_;
    std::unique_ptr<ground::Waves> waves_;
    QDockWidget* record_dock_ = nullptr;
    ground::TimeGrid times_;
    // Worked out once per ground for the graph and the readouts, and the
    // fronts once per time shown.
    Curves curves_;
    std::vector<ground::Front> fronts_;
    std::optional<double> fronts_at_;
    const std::vector<ground::Front>& fronts_now();
    View view_;
    GraphFrame graph_frame_;
    bool fitted_ = false;
    bool ground_hidden_ = false;
    // Where the next click on the scene goes, when a question asked for it.
    std::function<void(double x)> pending_click_;
    // A curve question's answer while it is drawn on the travel-time graph.
    std::function<void(const std::vector<lessons::Point>&)> pending_sketch_;
    std::vector<lessons::Point> sketch_;
    // Orange, apart from every branch's colour and the picks.
    static constexpr surface::Colour kSketch = surface::RGB(230, 110, 0);
    void draw_sketch(surface::Surface& s, const GraphFrame& f) const;
    // The record panel's picks and latest result over the graphs.
    // legend_top < 0: no legend.
    void draw_picks_and_fit(surface::Surface& s, const GraphFrame& f, double legend_top);
    void draw_found_ground(surface::Surface& s, const ProfileFrame& f);
    // The frame of the speed-depth graph drawn from the found ground alone.
    ProfileFrame found_frame(int width, int height) const;
    std::optional<Handle> selected_;
    std::optional<Handle> dragging_;
    int merge_group_ = 0;
    double receiver_ = 0;
    bool filling_ = false;
    QLabel* source_x_label_;
    QLabel* source_depth_label_;
    QLabel* receiver_label_;
    QLabel* table_label_;
    QLabel* profile_label_;
    QMenu* edit_menu_;
    QMenu* help_menu_;
    QAction* undo_action_;
    QAction* redo_action_;
    QAction* keys_action_;
    std::vector<QAction*> preset_actions_;
};

} // namespace lab
