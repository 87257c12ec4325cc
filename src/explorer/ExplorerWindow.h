// "Explore in time": the wave fronts grow, the ray rides them, and the student
// drives time with play, pause, steps and a slider, all from the keyboard.
// The window has its own simulation and never touches another window's.
#pragma once

#include "i18n/Language.h"
#include "painting/RasterSurface.h"
#include "simulation/explore_scene.h"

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
#include <QWidget>
#include <functional>
#include <optional>

namespace explorer {

class ModelsColumn;

// The drawing area: keeps an image of its own size times the screen's pixel
// ratio and paints the scene on it only when something changed.
class SceneView : public QWidget {
    Q_OBJECT
public:
    using Draw = std::function<void(surface::Surface&, int width, int height)>;
    explicit SceneView(QWidget* parent);

    void set_draw(Draw draw) { draw_ = std::move(draw); }
    // Marks the picture out of date and asks for one repaint.
    void refresh();
    // Brings the picture up to date now, as the next paint would.
    void render_now();
    const QImage& image() const { return raster_.image(); }
    surface::RasterSurface& raster() { return raster_; }
    // How often the scene has been drawn, for checking that nothing runs
    // while paused.
    int draws() const { return draws_; }

    std::function<void(QPointF at, double factor)> on_zoom;
    std::function<void(QPointF by)> on_pan;
    // A press that something in the scene takes (true) is followed by
    // on_drag instead of panning.
    std::function<bool(QPointF at)> on_grab;
    std::function<void(QPointF at)> on_drag;

    QSize sizeHint() const override { return {640, 480}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    Draw draw_;
    surface::RasterSurface raster_{1, 1};
    bool dirty_ = true;
    int draws_ = 0;
    std::optional<QPointF> drag_from_;
    bool grabbed_ = false;
};

// An angle in degrees: any decimal number typed, in the user's way of writing
// it or with a point; anything else is refused with a message.
class AngleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit AngleSpinBox(QWidget* parent);
    std::function<void(const QString& typed)> on_refused;
    // The number the text stands for, when it is one in range.
    std::optional<double> read(const QString& text) const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void check_typed();
};

class ExplorerWindow : public QWidget {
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
    void set_warn(Warn warn) { warn_ = std::move(warn); }
    // Makes the whole program speak a language, every open window at once;
    // the language choice calls it. Without one, only the windows' texts
    // follow (i18n::set_language).
    using ChooseLanguage = std::function<void(i18n::Language)>;
    void set_choose_language(ChooseLanguage choose) { choose_language_ = std::move(choose); }

    static constexpr double kEnd = seism1::ExploreModel::kEnd;
    static constexpr int kTimeTicks = 100; // slider positions per time unit

    // --- state ---------------------------------------------------------------
    double time() const { return t_; }
    bool playing() const { return timer_.isActive(); }
    double speed() const { return speed_; }
    const seism1::ExploreModel& model() const { return model_; }
    seism1::ExploreShown shown() const;
    const seism1::ExploreView& view() const { return view_; }
    // The ray tip as drawn at the current time.
    seism1::RayTip tip() const { return model_.ray().at(t_); }
    // The text of the corner caption at time t.
    QString caption(double t) const;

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
    void save_frames();
    void show_help();

    // --- controls, in Tab order ---------------------------------------------
    SceneView* scene;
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
    QDoubleSpinBox* frame_step;
    QPushButton* save_frames_button;
    QComboBox* language_box;
    QPushButton* help_button;
    QLabel* readout;
    QLabel* message;
    // The refracted layers, the probe and the graphs.
    ModelsColumn* models_column;
    QDialog* help_dialog() const { return help_; }

    static const double kSpeeds[5];

protected:
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void retranslate();
    void tick();
    // Stops playback without describing the scene, for a command that
    // moves the time at once and describes it there.
    void halt();
    void time_changed();
    void recompute();
    void coefficient_from_slider(int value);
    void coefficient_from_spin(double value);
    void angle_changed(double degrees);
    void refuse_angle(const QString& typed);
    void show_message(const QString& text, bool error);
    void update_readout();
    // What a screen reader is told the scene and the readout show: written
    // when the time stands still, never at every frame of playback.
    void describe();
    void update_play_button();
    bool handle_time_key(QKeyEvent* key, bool in_scene);
    bool handle_probe_key(QKeyEvent* key);
    QPointF scene_point(QPointF pixel) const;

    seism1::ExploreModel model_;
    seism1::ExploreView view_;
    double t_ = 0;
    double speed_ = 1;
    QTimer timer_;
    QElapsedTimer clock_;
    AskFolder ask_folder_;
    Warn warn_;
    ChooseLanguage choose_language_;
    QPointer<QDialog> help_;
    QLabel* help_text_ = nullptr;
    QGroupBox* medium_box_;
    QGroupBox* shown_box_;
    QGroupBox* frames_box_;
    QLabel* coefficient_label_;
    QLabel* angle_label_;
    QLabel* speed_label_;
    QLabel* time_label_;
    QLabel* step_label_;
    QLabel* language_label_;
    bool fitted_once_ = false;
};

} // namespace explorer
