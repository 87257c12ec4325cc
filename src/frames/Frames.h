// The scene of the time explorer, or another scene that grows in time such
// as the ground lab's, written as numbered PNG frames, one for each time from
// 0 to 50 at a chosen step, ready to be joined into a video; and the caption
// line that says what made a saved picture. Needs fonts but no display.
#pragma once

#include "simulation/explore_scene.h"
#include "surface/Surface.h"

#include <QSize>
#include <QString>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frames {

// Frames go only into a new or empty folder, so that none overwrites a file
// and a set never mixes with another. Empty when the folder can be used;
// otherwise a sentence that says why not.
QString folder_refusal(const QString& folder);

// Frame n shows the time n * step; the last one is at 50 or just before.
int frame_count(double step);
double frame_time(int n, double step);
// frame-0000.png, frame-0001.png, ...: four digits for every run, enough for
// the most frames a run writes, so that one pattern reads every set.
inline constexpr int kFrameDigits = 4;
QString frame_name(int n);

// The time as written in the corner of the scene and of every frame, its
// number as the current language writes it.
QString time_caption(double t);

// The caption line a saved picture carries, so that it says what made it:
// the time, the coefficient, the launch angle, the run's layer thickness and
// the models on show, in the current language.
QString scene_caption(int coefficient, double degrees, double t, const seism1::ExploreShown& shown);
// The same for a whole run's picture, which shows every time at once: each
// launched ray's angle, the drawing scale, and whether the exact fronts are over it.
QString run_caption(int coefficient, const std::vector<double>& angles, int scale, bool exact);
// The same for the ground lab's scene: the ground as the command line writes
// it and where its source is.
QString ground_caption(const QString& ground, double source_x, double source_depth, double t);

// A caption line along the bottom edge of a picture of that size, on a box
// of the background's colour so that it reads over any line; its text
// smaller on a picture too narrow for it.
void print_caption(surface::Surface& s, QSize size, const std::string& caption);
// The band under a graph that its caption line takes when saved.
inline constexpr int kCaptionBand = 30;
// Draws a picture of width x height into the top of a surface kCaptionBand
// pixels taller, and the caption in the band under it: a saved graph keeps
// all of itself, its axis titles included, and says what made it.
void draw_with_caption(surface::Surface& s, int width, int height, const std::string& caption,
                       const std::function<void(surface::Surface&, int width, int height)>& draw);

// The explorer scene's legend names in the current language, measured as the
// scene's surface prints them.
seism1::SceneExtras::LegendNames scene_legend_names();

// The smallest and largest step between frames.
inline constexpr double kMinFrameStep = 0.01;
inline constexpr double kMaxFrameStep = 50;

struct FramesJob {
    QString folder;
    const seism1::ExploreModel* model = nullptr;
    seism1::ExploreShown shown;
    seism1::ExploreView view;
    QSize size{1280, 720};
    double step = 1;
    // The text printed in a frame's corner for its time.
    std::function<std::string(double t)> caption;
    // The scene's legend, when the frames carry one.
    std::optional<seism1::SceneExtras::LegendNames> legend;
    // Each frame's view fitted to what is drawn at its time, so that the
    // frames show the wave all the way; otherwise `view` throughout.
    bool follow = false;
    // Another scene than the explorer's (model unset): draws the whole frame
    // at time t, caption and legend included.
    std::function<void(surface::Surface& picture, double t, int width, int height)> draw;
};

struct FramesOutcome {
    enum Status { Written, Cancelled, Failed } status = Written;
    int written = 0;
    QString message; // why it failed
};

// Writes every frame, each PNG whole or not at all. The folder is claimed
// first, so that a second job into the same folder is refused while this one
// runs. progress(done, total) is called before each frame and after the
// last; returning false cancels. A cancelled or failed job removes the frames
// it wrote, and the folder when it made it, so that nothing half done is left.
FramesOutcome write_frames(const FramesJob& job, const std::function<bool(int done, int total)>& progress = {});

// While it lives, an interrupt, a termination or a hang-up (SIGINT, SIGTERM,
// SIGHUP) only notes that it came, so that a run can cancel as if asked to:
// remove what it wrote, then end as the signal would have ended it.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    // The signal that came, or 0.
    int caught() const;
    // Ends the process by the signal that came, with its default action;
    // returns only if none came.
    void end_as_signalled() const;

private:
    struct sigaction saved_[3];
};

} // namespace frames
