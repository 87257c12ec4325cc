// The ground lab's pictures, drawn through the toolkit-free surface so that
// they can be shown, saved and checked from a recording alike: the scene of
// the layers with the fronts of every branch, the travel-time graph, and the
// speed-depth graph that is also the ground's editor.
#pragma once

#include "ground/Eikonal.h"
#include "ground/Waves.h"
#include "surface/Surface.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lab {

// How a branch is drawn. Each kind has its own line style and each
// interface its own colour, so that a branch is told apart without colour
// too.
struct Style {
    surface::Colour colour;
    surface::LineStyle line = surface::kSolid;
    bool operator==(const Style&) const = default;
};
Style branch_style(const ground::Branch& branch);
// The same colour washed out, for the fronts and curves that arrive later.
surface::Colour faint(surface::Colour c);
// Pen widths of the first arrivals and of the later ones.
inline constexpr int kStrongWidth = 3;
inline constexpr int kFaintWidth = 1;
// How far apart, in pixels, a draft's points at least are: a wide pen
// stroked through points closer than its width costs as much per point and
// shows nothing more.
inline constexpr double kDraftPixels = 2;

// The words on the pictures, English by default; the window passes
// translated ones. Unit names are empty in the lesson's own units.
struct Words {
    std::string distance = "Distance x";
    std::string depth = "Depth";
    std::string time = "Arrival time T";
    std::string reduced_time = "Reduced time T \xe2\x88\x92 |x \xe2\x88\x92 xs| / v, v = ";
    std::string speed = "Speed";
    std::string length_unit, time_unit, speed_unit;
    std::string first_arrivals = "First arrivals (thick)";
    std::string critical = "xc";  // + interface number
    std::string crossover = "xx"; // + interface number
    std::string intercept = "ti"; // + interface number
    std::string half_space = "half-space";
    std::function<std::string(const ground::Branch&)> branch = [](const ground::Branch& b) {
        return ground::branch_name(b);
    };
    // A number with a fixed count of decimals, as the language writes it.
    std::function<std::string(double, int)> number = plain_number;
    static std::string plain_number(double v, int decimals);
    // "Depth" with its unit: "Depth (km)".
    std::string with_unit(const std::string& what, const std::string& unit) const
    {
        return unit.empty() ? what : what + " (" + unit + ")";
    }
};

// A legend line: the sample is drawn in exactly this style.
struct LegendEntry {
    std::string label;
    Style style;
};
// Axis steps of 1, 2 or 5 times a power of ten, about span / count apart,
// and the decimals their labels need.
double nice_step(double span, int count);
int decimals_for(double step);
// The time axis for times from t_lo to t_hi: whole steps, with a fifth to
// spare above the latest.
struct TimeAxis {
    double lo, hi, step;
};
TimeAxis time_axis(double t_lo, double t_hi);
// Text with its top-left corner at (x, y), and about how wide it prints at
// the default size, in pixels.
void print_at(surface::Surface& s, double x, double y, const std::string& text);
double text_width(const std::string& text);

std::vector<LegendEntry> legend(const ground::Waves& waves, const Words& words);

// ---- the scene ------------------------------------------------------------

// What part of the ground the scene shows: its centre and zoom, one unit of
// length as many pixels across as down.
struct View {
    double centre_x = 0, centre_depth = 0, pixels_per_unit = 1;
};
// Shows x_lo to x_hi, and the ground down to `depth`, as large as fits.
View fit_view(double x_lo, double x_hi, double depth, int width, int height);

struct Scene {
    const ground::Waves* waves = nullptr;
    // The fronts at t, when already worked out.
    const std::vector<ground::Front>* fronts = nullptr;
    double t = 0;
    View view;
    std::vector<double> receivers;
    std::optional<double> chosen; // the receiver whose rays are drawn
    bool rays = false;
    // First-arrival times on a grid: tells the first-arrival front from the
    // later ones, and colours the ground by time when asked.
    const ground::TimeGrid* times = nullptr;
    bool colour_by_time = false;
    bool legend = true;
    std::string caption;
    // While students work the ground out from the record, the scene gives
    // nothing of it away: no layers, fronts, rays or legend of branches.
    bool ground_hidden = false;
    // While a handle is dragged: the fronts through points about
    // kDraftPixels apart, all else as always. Drawn whole once it is let go.
    bool draft = false;
};
void draw_scene(surface::Surface& s, const Scene& scene, int width, int height, const Words& words = {});

// Whether a point of a front at time t is where the first wave is at that
// time: no other wave got there earlier. Without a grid only the direct wave
// counts as first.
bool first_at(const ground::TimeGrid* times, const ground::Branch& branch, ground::Point p, double t);

// ---- the travel-time graph ----------------------------------------------

struct FirstPoint {
    double x, t;
    ground::Branch branch;
};

// What the travel-time graph and its readout need from the waves, worked out
// once per ground: every branch's curve, the first arrivals and each
// interface's marks.
struct Curves {
    std::vector<ground::BranchCurve> curves;
    std::vector<std::vector<FirstPoint>> first;
    std::vector<ground::InterfaceSummary> marks;
};
Curves work_out_curves(const ground::Waves& waves, double x_lo, double x_hi, int samples = 1200);

struct Graph {
    const ground::Waves* waves = nullptr;
    const Curves* curves = nullptr; // worked out here when not given
    double x_lo = -100, x_hi = 100;
    std::optional<double> reduce_speed;
    std::optional<double> cursor;
    bool legend = true;
    // As Scene::draft, for the first arrivals.
    bool draft = false;
};
// Where the graph put its data, to read a click back.
struct GraphFrame {
    double x_lo = 0, x_hi = 1, t_lo = 0, t_hi = 1;
    double left = 0, right = 1, top = 0, bottom = 1; // pixels
    double data_x(double pixel_x) const { return x_lo + (pixel_x - left) / (right - left) * (x_hi - x_lo); }
};
GraphFrame draw_graph(surface::Surface& s, const Graph& graph, int width, int height, const Words& words = {});

// The first arrivals on n + 1 receivers evenly from x_lo to x_hi, as
// (x, t, branch) pieces: where nothing arrives a piece ends.
std::vector<std::vector<FirstPoint>> first_arrivals(const ground::Waves& waves, double x_lo, double x_hi, int n);
std::vector<std::vector<FirstPoint>> first_arrivals(const std::vector<ground::BranchCurve>& curves, double x_lo,
                                                    double x_hi, int n);

// What each interface shows on the travel-time graph between x_lo and x_hi,
// on the side of the source where the graph reaches farther: the critical
// distance and intercept time read off the head wave's line, and the
// crossover distance where the head wave first comes first (NaN where it
// never does on the graph).
std::vector<ground::InterfaceSummary> interface_marks(const ground::Waves& waves, double x_lo, double x_hi);
std::vector<ground::InterfaceSummary> interface_marks(const ground::Waves& waves, double x_lo, double x_hi,
                                                      const std::vector<ground::BranchCurve>& curves,
                                                      const std::vector<std::vector<FirstPoint>>& first);

// T − |x − xs| / v, the time a wave of apparent speed v would keep level.
double reduced(double t, double x, double source_x, std::optional<double> v);

// ---- the speed-depth graph ------------------------------------------------

// What can be taken and moved: the boundary under layer `layer` (0-based),
// or the speed at the top of layer `layer`.
struct Handle {
    enum Kind { Boundary, Speed } kind = Speed;
    int layer = 0;
    bool operator==(const Handle&) const = default;
};
struct Profile {
    const ground::Ground* ground = nullptr;
    double source_depth = 0;
    double depth = 100; // shown down to here
    std::optional<Handle> selected;
};
struct ProfileFrame {
    double v_lo = 0, v_hi = 1, d_lo = 0, d_hi = 1;
    double left = 0, right = 1, top = 0, bottom = 1;
    double speed_at(double px) const { return v_lo + (px - left) / (right - left) * (v_hi - v_lo); }
    double depth_at(double py) const { return d_lo + (py - top) / (bottom - top) * (d_hi - d_lo); }
    double px(double v) const { return left + (v - v_lo) / (v_hi - v_lo) * (right - left); }
    double py(double d) const { return top + (d - d_lo) / (d_hi - d_lo) * (bottom - top); }
};
ProfileFrame profile_frame(const Profile& profile, int width, int height);
void draw_profile(surface::Surface& s, const Profile& profile, int width, int height, const Words& words = {});
// The handle within a few pixels of a press, boundaries first.
std::optional<Handle> pick(const Profile& profile, const ProfileFrame& frame, double px, double py);

// The deepest thing worth showing: the deepest interface or the source,
// with room below it.
double depth_to_show(const ground::Ground& ground, const ground::Source& source);

} // namespace lab
