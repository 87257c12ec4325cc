// The program as a teacher uses it: the intro window, the simulation window
// that a run loads on first use, and the simulation state that outlives it.
#pragma once

#include "explorer/ExplorerWindow.h"
#include "i18n/Language.h"
#include "lab/LabWindow.h"
#include "lessons/Lesson.h"
#include "screens/Eisagogi.h"
#include "surface/RecordingSurface.h"
#include "screens/Seismoi.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace screens {

class Program : public seism1::Host {
    Q_DECLARE_TR_FUNCTIONS(screens::Program)
public:
    // Asks for an angle: the typed text, or nothing when the user cancelled.
    using Prompt = std::function<std::optional<QString>(QWidget* parent)>;
    // Tells the user something went wrong.
    using Warn = std::function<void(QWidget* parent, const QString& message)>;
    // Asks where to save a picture: a path, or nothing when cancelled.
    using AskPath = std::function<std::optional<QString>(QWidget* parent)>;

    Program();
    ~Program() override;

    static const QString kTitle;

    Eisagogi* eisagogi() const { return eisagogi_.get(); }
    // The simulation window, or null while it is not loaded.
    Seismoi* seismoi() const { return seismoi_; }
    seism1::Simulation& simulation() { return sim_; }

    void set_prompt(Prompt prompt) { prompt_ = std::move(prompt); }
    void set_warn(Warn warn) { warn_ = std::move(warn); }
    void set_ask_path(AskPath ask) { ask_path_ = std::move(ask); }
    // Whether Ctrl+S writes a caption line on the picture; the Save dialog's
    // tick box, off at first.
    void set_caption_on_save(bool on) { caption_on_save_ = on; }
    void set_end_program(std::function<void()> end) { end_program_ = std::move(end); }

    void run_simulation();
    void save_picture();
    // Opens the time explorer, or raises it when it is open, starting from a
    // coefficient scroll value and a launch angle in degrees. It keeps its
    // own simulation.
    void open_explorer(int coefficient_scroll, double degrees);
    explorer::ExplorerWindow* explorer() const { return explorer_; }
    // Opens the ground lab, or raises it when it is open.
    void open_lab();
    lab::LabWindow* lab() const { return lab_; }

    // Every open window, and every window opened later, speaks the language
    // from now on; numbers follow it. No restart, nothing else changes.
    void set_language(i18n::Language language);

    // seism1::Host
    void lay_out_window() override;
    int scale_value() override;
    std::optional<double> ask_angle() override;

    static QString not_a_number_message(const QString& text);

    // --- lessons -------------------------------------------------------------
    // Opens a lesson file and replays it (apply_lesson). A file that cannot
    // be read changes nothing: the one-line problem is returned, empty when
    // the lesson opened.
    QString open_lesson(const QString& path);
    // Replays a lesson: the simulation window through its scroll bars and
    // the typed-angle path, the explorer anew with its state, the language.
    void apply_lesson(const lessons::Lesson& lesson);
    // The open windows' state as a lesson, with the teacher's part of the
    // lesson last opened (and the lab's state, which this program keeps as
    // it was opened).
    lessons::Lesson current_lesson() const;
    // Asks for a lesson file to open (save false) or to save to; nothing
    // when cancelled.
    using AskLessonPath = std::function<std::optional<QString>(QWidget* parent, bool save)>;
    void set_ask_lesson_path(AskLessonPath ask) { ask_lesson_path_ = std::move(ask); }
    // Tells the user, in plain text, why a lesson was not opened or saved.
    void set_lesson_warn(Warn warn) { lesson_warn_ = std::move(warn); }
    // Ctrl+O and Ctrl+Shift+S in the simulation window.
    void open_lesson_dialog();
    void save_lesson_dialog();
    // The angles typed since the last run, in order.
    const std::vector<double>& typed_angles() const { return typed_angles_; }

private:
    surface::RecordingSurface nowhere_{false};
    seism1::Simulation sim_{nowhere_, *this};
    std::unique_ptr<Eisagogi> eisagogi_;
    QPointer<Seismoi> seismoi_;
    QPointer<explorer::ExplorerWindow> explorer_;
    QPointer<lab::LabWindow> lab_;
    Prompt prompt_;
    Warn warn_;
    AskPath ask_path_;
    bool caption_on_save_ = false;
    std::function<void()> end_program_;
    // Lessons: the keys of the simulation window, the angles its picture
    // holds, and the lesson last opened.
    void add_lesson_keys(Seismoi* window);
    void replay_simulation(const lessons::SimulationState& state);
    void replay_explorer(const lessons::ExplorerState& state);
    std::vector<double> typed_angles_;
    // The lesson's rays while it hides them; launched when revealed.
    std::vector<double> held_angles_;
    void release_held_angles();
    void launch_as_typed(const std::vector<double>& angles);
    lessons::Lesson lesson_;
    AskLessonPath ask_lesson_path_;
    Warn lesson_warn_;
};

} // namespace screens
