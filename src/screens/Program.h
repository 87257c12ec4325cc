// The program as a teacher uses it: the intro window, the simulation window
// that a run loads on first use, and the simulation state that outlives it.
#pragma once

#include "explorer/ExplorerWindow.h"
#include "i18n/Language.h"
#include "screens/Eisagogi.h"
#include "screens/Foresight.h"
#include "surface/RecordingSurface.h"
#include "screens/Seismoi.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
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
    void set_end_program(std::function<void()> end) { end_program_ = std::move(end); }

    void run_simulation();
    void save_picture();
    // Opens the time explorer, or raises it when it is open, starting from a
    // coefficient scroll value and a launch angle in degrees. It keeps its
    // own simulation.
    void open_explorer(int coefficient_scroll, double degrees);
    explorer::ExplorerWindow* explorer() const { return explorer_; }

    // Every open window, and every window opened later, speaks the language
    // from now on; numbers follow it. No restart, nothing else changes.
    void set_language(i18n::Language language);

    // seism1::Host
    void lay_out_window() override;
    int scale_value() override;
    std::optional<double> ask_angle() override;

    static QString not_a_number_message(const QString& text);

    // Works out the runs of the coefficient scroll bar's next arrow clicks
    // while the window waits. On unless the environment sets
    // TELLURA_NO_FORESIGHT, which a comparison of speeds may want.
    Foresight& foresight() { return foresight_; }
    void set_foresight(bool on);

private:
    surface::RecordingSurface nowhere_{false};
    seism1::Simulation sim_{nowhere_, *this};
    std::unique_ptr<Eisagogi> eisagogi_;
    QPointer<Seismoi> seismoi_;
    QPointer<explorer::ExplorerWindow> explorer_;
    Prompt prompt_;
    Warn warn_;
    AskPath ask_path_;
    std::function<void()> end_program_;
    // Starts working out the next runs, once the window has been still a
    // moment.
    void look_ahead();
    Foresight foresight_;
    QTimer look_ahead_timer_;
    bool foresight_on_ = true;
    // Set while a run lays out the window a second time for nothing.
    bool laid_out_ = false;
    // Where the coefficient scroll bar stood at the last run, and which way
    // it moved: the same way is the likelier next click.
    int last_coefficient_value_ = 0;
    int last_direction_ = 1;
};

} // namespace screens
