// "Explore in time": the wave fronts grow, the ray rides them, and the student
// drives time with play, pause, steps and a slider, all from the keyboard.
// The window has its own simulation and never touches another window's.
#pragma once

#include "i18n/Language.h"
#include "explorer/AngleSpinBox.h"
#include "lessons/Lesson.h"
#include "views/LessonPanel.h"
#include "views/SceneView.h"
#include "views/TimeBar.h"
#include "simulation/explore_scene.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QDockWidget>
#include <QMainWindow>
#include <QWidget>
#include <functional>

namespace lab {
class LabWindow;
}
#include <optional>

namespace explorer {

class ModelsColumn;

using views::SceneView;

class ExplorerWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts from a coefficient scroll value (-10 to 30) and a launch angle
    // in degrees (brought into -180 to 180).
    explicit ExplorerWindow(int coefficient_scroll = 25, double degrees = 0, QWidget* parent = nullptr);
    ~ExplorerWindow() override;

    // Asks for the folder of the frames; nothing when cancelled.
    using AskFolder = std::function<std::optional<QString>(QWidget* parent)>;
    using Warn = std::function<void(QWidget* parent, const QString& message)>;
    void set_ask_folder(AskFolder ask) { ask_folder_ = std::move(ask); }
    // How long a save runs before its progress shows; a test needs it at once, whatever the machine's speed.
    void set_progress_delay(int ms) { progress_delay_ms_ = ms; }
    void set_warn(Warn warn) { warn_ = std::move(warn); }
    // Makes the whole program speak a language, every open window at once;
    // the language choice calls it. Without one, only the windows' texts
    // follow (i18n::set_language).
    using ChooseLanguage = std::function<void(i18n::Language)>;
    void set_choose_language(ChooseLanguage choose) { choose_language_ = std::move(choose); }

    static constexpr double kEnd = seism1::ExploreModel::kEnd;
    static constexpr int kTimeTicks = views::TimeBar::kTimeTicks;

    // --- state ---------------------------------------------------------------
    double time() const { return time_bar->time(); }
    bool playing() const { return time_bar->playing(); }
    double speed() const { return time_bar->speed(); }
    const seism1::ExploreModel& model() const { return model_; }
    seism1::ExploreShown shown() const;
    const seism1::ExploreView& view() const { return view_; }
    // The ray tip as drawn at the current time.
    seism1::RayTip tip() const { return model_.ray().at(time()); }
    // The text of the corner caption at time t.
    QString caption(double t) const;
    // The caption line a saved picture carries at time t: what made it.
    QString saved_caption(double t) const;
    // Larger lines and text in the scene and both graphs, for a projector;
    // off at first.
    bool large() const { return larger_action->isChecked(); }
    seism1::DrawSizes sizes() const { return {large()}; }
    // The scene as the window draws it, on a surface of width x height pixels.
    void draw_scene(surface::Surface& s, int width, int height) const;

    // --- commands ------------------------------------------------------------
    void set_time(double t);
    void play();
    void pause();
    void toggle_play();
    // One whole time unit forward (+1) or back (-1), landing on a whole unit.
    void step(int direction);
    void to_start();
    void to_end();
    void set_speed(double factor);
    void zoom(double factor, std::optional<QPointF> at = std::nullopt);
    void pan(QPointF pixels);
    void fit();
    void set_large(bool on);
    void save_frames();
    // The help window, on the page of this window's keys (F1, "?").
    void show_help();
    // The scene's legend in the window's language, when it is asked for.
    std::optional<seism1::SceneExtras::LegendNames> legend_names() const;
    // The keys of this window in the current language: the keys, what they do.
    static QList<std::pair<QString, QString>> key_rows();
    // This window's part of a lesson, and the window put in such a state.
    lessons::ExplorerState lesson_state() const;
    void apply_lesson_state(const lessons::ExplorerState& state);
    // This window's ground lab, while it exists; and the lab, made when
    // there is none yet.
    lab::LabWindow* lab() const;
    lab::LabWindow* open_lab_window();

    // --- controls, in Tab order ---------------------------------------------
    SceneView* scene;
    views::TimeBar* time_bar;
    // The time bar's own controls.
    QSlider* time_slider;
    QToolButton* start_button;
    QToolButton* back_button;
    QToolButton* play_button;
    QToolButton* forward_button;
    QToolButton* end_button;
    QComboBox* speed_box;
    QSlider* coefficient_slider;
    QDoubleSpinBox* coefficient_spin;
    AngleSpinBox* angle_spin;
    QCheckBox* show_layered;
    QCheckBox* show_exact;
    QCheckBox* show_fan;
    QCheckBox* show_ray;
    QCheckBox* show_legend;
    QDoubleSpinBox* frame_step;
    QPushButton* save_frames_button;
    QComboBox* language_box;
    QPushButton* help_button;
    QLabel* readout;
    QLabel* message;
    // The refracted layers, the probe and the graphs.
    ModelsColumn* models_column;
    QDialog* help_dialog() const { return help_; }
    // View > Larger lines and text; Ctrl++ turns it on, Ctrl+- off.
    QAction* larger_action = nullptr;

    // The column of the medium, the ray, what is shown and the readout, and
    // the column of the layers, the probe and the speed-depth graph: docks
    // that a teacher may also float onto a second screen. On a narrow screen
    // they share one place as tabs.
    QDockWidget* controls_dock;
    QDockWidget* models_dock;
    // The Lesson menu, its side panel and the lessons in the Help menu.
    views::LessonMenu* lessons = nullptr;
    QMenu* help_menu = nullptr;

protected:
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    // The constructor's three parts.
    void make_widgets(int coefficient_scroll, double degrees);
    void lay_out();
    void connect_widgets();
    void add_lessons();
    void add_view_menu();
    // Beside the scene, or as tabs where the screen is narrow; a lesson's
    // panel among them once it shows.
    void arrange_docks(QDockWidget* lesson_panel = nullptr);
    void retranslate();
    void time_changed();
    void recompute();
    void coefficient_from_slider(int value);
    void coefficient_from_spin(double value);
    void angle_changed(double degrees);
    void refuse_angle(const QString& typed);
    void show_message(const QString& text, bool error);
    // Writes the news of the last frames saved again in the current language.
    std::function<QString()> frames_news_;
    void update_readout();
    // What a screen reader is told the scene and the readout show: written
    // when the time stands still, never at every frame of playback.
    void describe();
    bool handle_time_key(QKeyEvent* key, bool in_scene);
    bool handle_probe_key(QKeyEvent* key);
    QPointF scene_point(QPointF pixel) const;

    seism1::ExploreModel model_;
    seism1::ExploreView view_;
    AskFolder ask_folder_;
    // Where the next click on the scene goes, when a lesson's question asked for it.
    std::function<void(double x)> pending_click_;
    bool probe_grabbed_ = false;
    int progress_delay_ms_ = 300;
    Warn warn_;
    ChooseLanguage choose_language_;
    QPointer<QDialog> help_;
    QGroupBox* medium_box_;
    QGroupBox* shown_box_;
    QGroupBox* frames_box_;
    QLabel* coefficient_label_;
    QLabel* angle_label_;
    QLabel* speed_label_;
    QLabel* time_label_;
    QLabel* step_label_;
    QLabel* language_label_;
    QMenu* view_menu_ = nullptr;
    bool following_ = true;
    // While a lesson hides the launched ray, nothing tells where it goes.
    bool ray_hidden_ = false;
    void ray_lines(QStringList& lines, const seism1::TimedRay& ray, const seism1::RayTip& tip) const;
    // Whether saved frames carry the caption line; the folder dialog's tick box.
    bool frames_caption_on_ = true;
};

} // namespace explorer
