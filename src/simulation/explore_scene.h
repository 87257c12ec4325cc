// The scene of the time explorer: the layered fronts of a run growing step by
// step, the exact front at a continuous time t, and a ray riding them. Drawn
// through the drawing-surface interface only, so that the screen, the frame
// files and anything else that implements it get the same picture.
#pragma once

#include "simulation/exact.h"
#include "simulation/ray_time.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace seism1 {

// What the scene shows besides the ground, the sky and the source.
struct ExploreShown {
    bool layered = true;    // the layered fronts of the run
    bool exact = true;      // the exact front at t
    bool fan = false;       // the 73 rays of the run and their exact counterparts
    bool ray = true;        // the launched ray
    bool refracted = false; // the refracted layers' front at t, when given (SceneExtras)
    friend bool operator==(const ExploreShown&, const ExploreShown&) = default;
};

// How thick lines and how large texts are drawn. The larger sizes are for a
// projector seen from the back of a classroom: every pen at least two pixels
// wide and every text at least 14 pixels high, the bold lines still bolder
// than the faint ones, and the gaps between texts grown with them.
struct DrawSizes {
    bool large = false;
    // Texts are sized in points at 96 pixels per inch: 10.5 points is 14 pixels.
    static constexpr float kLargeLeastPoints = 10.5f;
    int pen(int pixels) const { return large ? pixels + std::max(1, pixels / 2) : pixels; }
    float font(float points) const { return large ? std::max(points * 7.0f / 6.0f, kLargeLeastPoints) : points; }
    // A length in pixels that keeps texts apart: a row, a gap, a sample of a line.
    double length(double pixels) const { return large ? pixels * 1.25 : pixels; }
    // The height in pixels of a text of so many points, as a surface prints it.
    static int text_pixels(float points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }
};

// The part of the plane on show: one unit is as long across as down.
struct ExploreView {
    double centre_x = 0, centre_y = -50;
    double pixels_per_unit = 1;
};

struct Box {
    double left, bottom, right, top;
};

// What other models add to the scene. The scene computes none of it: the
// caller passes the points, so that the run's scene needs no other model.
struct SceneExtras {
    struct FrontPoint {
        double x = 0, y = 0;
        bool travelling = true; // false once its ray has stopped: it belongs to no front
    };
    // Another model's front at t, one point per ray of the fan in the fan's
    // order; drawn when ExploreShown::refracted is on.
    std::vector<FrontPoint> refracted;
    // Stretches [from, to] of the ground that no ray from the source reaches.
    std::vector<std::pair<double, double>> shadow;
    std::string shadow_label;
    // Where the launched ray runs level and turns, marked with a line at its depth.
    std::optional<RayPoint> turning;
    // The probe: a time along the launched ray. Its point is marked with
    // the exact front through it, and the ray's whole path is drawn faintly.
    std::optional<double> probe_time;
    // The legend's names in the reader's language: for each kind of line or
    // mark on show, a sample as it is drawn beside its name. No legend
    // when absent.
    struct LegendNames {
        std::string source, old_fronts, latest_front, exact_front, refracted_front, run_rays, exact_rays, ray,
            whole_path, level_depth, probe;
        // How wide a name prints in a text so many pixels high, in pixels, as
        // the surface will print it; estimated generously when not given.
        std::function<double(const std::string&, int pixels)> width_of;
    };
    std::optional<LegendNames> legend;
};

// The legend's text size, in points.
inline constexpr float kLegendFontPoints = 9;

// The legend's box in pixels from the picture's top-left corner, for a
// legend of `rows` rows whose widest name is `widest` pixels wide: in the
// bottom-right corner, clear of the edges.
struct PixelBox {
    double left, top, right, bottom;
};
PixelBox scene_legend_box(int width, int height, int rows, double widest, const DrawSizes& sizes = {});

class ExploreModel {
public:
    static constexpr double kEnd = 50; // the last time step of a run
    static constexpr int kFanRays = kRays;

    ExploreModel();
    ExploreModel(const ExploreModel&) = delete;
    ExploreModel& operator=(const ExploreModel&) = delete;

    // The coefficient as the scroll bar's value (-10 to 30) and the launch
    // angle in degrees; recomputes the run and the rays.
    void set(int coefficient_scroll, double degrees);
    void set_angle(double degrees);
    int coefficient_scroll() const { return coefficient_scroll_; }
    float speed_coef() const { return sim_.speed_coef; }
    double degrees() const { return degrees_; }

    const Simulation& run() const { return sim_; }
    const TimedRay& ray() const { return ray_; }
    const std::vector<TimedRay>& fan() const { return fan_; }
    // Whether the run plotted ray i's point of front t (it stayed inside the
    // run's cut-off box, as did every ray before it at that step).
    bool plotted(int i, int t) const { return t >= 1 && i < plotted_[t]; }

    // The view that shows everything drawn at time t in a picture of
    // width x height pixels, never closer than the simulation window's first
    // view and never wider than the region the run computes.
    ExploreView fit(double t, const ExploreShown& shown, int width, int height) const;

    // The run's front at time t, one point for each ray the run plotted: at a
    // whole step the run's own points; between two steps each point moved
    // along its ray in proportion to time, as the run moves it within a step,
    // so that it stands at the same t as the exact front. Empty at t = 0.
    std::vector<RayPoint> layered_front(double t) const;

    // The whole scene at time t on a picture of width x height pixels.
    // caption is printed in the top-left corner when not empty.
    // extras, when given, adds what other models computed (see SceneExtras).
    void draw(surface::Surface& pictura, double t, const ExploreShown& shown, const ExploreView& view, int width,
              int height, const std::string& caption = {}, const SceneExtras* extras = nullptr,
              const DrawSizes& sizes = {}) const;

private:
    void count_plotted();

    surface::RecordingSurface nowhere_{false};
    WindowlessHost host_{20};
    Simulation sim_{nowhere_, host_};
    int coefficient_scroll_ = 25;
    double degrees_ = 0;
    TimedRay ray_;
    std::vector<TimedRay> fan_;
    std::array<int, kSteps> plotted_{};
    Box cut_{};
};

// The arcs of a circle that lie inside a box, as angle intervals
// [from, to] (radians, counter-clockwise, to > from).
std::vector<std::pair<double, double>> arcs_inside(const Circle& circle, const Box& box);

// Colours of the scene. Every line stands out at least 3:1 from the sky and
// the ground it is drawn on, text 4.5:1; the older fronts are faint by their
// thinness rather than their colour. The models differ in line style as well
// as colour: the layered run's fronts and straight rays are solid, the exact
// fronts and rays dashed.
inline constexpr surface::Colour kExploreSky = surface::RGB(226, 239, 252);
inline constexpr surface::Colour kExploreGround = surface::RGB(204, 228, 192);
inline constexpr surface::Colour kExploreGroundLine = surface::RGB(70, 110, 56);
inline constexpr surface::Colour kExploreOldFront = surface::RGB(76, 132, 64);
inline constexpr surface::Colour kExploreFront = surface::RGB(0, 110, 0);
inline constexpr surface::Colour kExploreFrontDot = surface::RGB(0, 70, 0);
inline constexpr surface::Colour kExploreRay = surface::RGB(0, 70, 200);
inline constexpr surface::Colour kExploreTip = surface::RGB(230, 60, 0);
inline constexpr surface::Colour kExploreSource = surface::RGB(200, 0, 0);
inline constexpr surface::Colour kExploreFanExact = surface::RGB(180, 70, 180);
inline constexpr surface::Colour kExploreRefracted = surface::RGB(0, 90, 200);
// The shadow band is light, so that every line crossing it keeps its
// contrast, and edged in dark grey, which sets it off from the ground.
inline constexpr surface::Colour kExploreShadow = surface::RGB(236, 236, 236);
inline constexpr surface::Colour kExploreShadowEdge = surface::RGB(80, 80, 80);
inline constexpr surface::Colour kExploreTurning = surface::RGB(180, 70, 0);
// The probe's whole path: greyer and thinner than the launched ray over it.
inline constexpr surface::Colour kExploreProbePath = surface::RGB(110, 110, 170);
inline constexpr surface::Colour kExploreProbe = surface::RGB(0, 0, 0);
// Inside the probe's black ring, which sets it off from anything around it.
inline constexpr surface::Colour kExploreProbeFill = surface::RGB(255, 220, 0);

} // namespace seism1
