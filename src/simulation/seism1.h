// The wave simulation: a source under layered ground, the fronts it sends out
// along 73 straight rays, and one ray bent by the smooth speed gradient.
//
// Precision matters here: the picture a class sees is the one these exact
// roundings give. `speed_coef`, the view edges and the fronts' time sub-step
// are single precision, the rest double, and every expression is evaluated in
// the order written.
#pragma once

#include "surface/Surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace seism1 {

inline constexpr int kRays = 73;  // rays 0 to 72
inline constexpr int kSteps = 51; // time steps 0 to 50
inline constexpr int kTraceCells = 5501;
inline constexpr int kLastTraceStep = 5000;
// Where every run puts the wave source: 250.5 layers of 0.2 below the ground.
inline constexpr double kSourceX = -50;
inline constexpr double kSourceY = -250.5 / 5;

// What the simulation needs from the window that shows it.
class Host {
public:
    virtual ~Host() = default;
    // Full-screen layout of the simulation window at the start of every run.
    virtual void lay_out_window() = 0;
    // The position of the scale scroll bar, 1 to 100.
    virtual int scale_value() = 0;
    // Asks for a launch angle in degrees; nothing when the user gave none.
    virtual std::optional<double> ask_angle() { return std::nullopt; }
};

// A host with no window: a fixed scale value and nothing to lay out. For the
// command line, pictures and measurements.
class WindowlessHost : public Host {
public:
    explicit WindowlessHost(int scale_value = 20) : scale(scale_value) {}
    void lay_out_window() override {}
    int scale_value() override { return scale; }
    int scale;
};

// One element of the last ray drawn, for inspection and the command line.
enum class RayKind { Down, Up, Dot, Vertical, Tangent };
struct RayElement {
    RayKind kind;
    float x1, y1, x2, y2;
};

// The layer index of the layered speed law: wide enough for any depth the
// fronts reach.
using LayerIndex = std::int64_t;

class Simulation {
public:
    Simulation(surface::Surface& pictura, Host& host) : pictura_(&pictura), host_(&host) {}

    // The drawing area of a window that was loaded anew; the state stays.
    void attach(surface::Surface& pictura) { pictura_ = &pictura; }

    // --- state ---------------------------------------------------------------
    int ground = 0;
    double x0 = 0;
    double y0 = 0;
    std::array<double, kTraceCells> ray_start_x{};
    std::array<double, kTraceCells> ray_path_y{};
    std::array<double, kTraceCells> launch_angle{};
    float speed_coef = 0;
    double dy = 0;
    double deepest = 0;
    double pi = 0;
    // front_x[i][t]: x of the point ray i reached at time step t; 0 when not computed.
    std::array<std::array<double, kSteps>, kRays> front_y{};
    std::array<std::array<double, kSteps>, kRays> front_x{};
    int front_count = 0;
    // The words before the angle in the picture, in the language the
    // windows speak.
    std::string angle_label = "Angle= ";

    // The coefficient scroll bar's position, -10 to 30, as the speed coefficient.
    static float coefficient_from_scroll(int value) { return static_cast<float>(value) / 100.0f; }

    // --- medium --------------------------------------------------------------
    double speed_smooth(double y) const;
    double speed_layered(double y) const;
    static LayerIndex layer_index(double y, double dy);

    // --- run -----------------------------------------------------------------
    void run_simulation();
    void plot_front_point(int i, int t);

    // --- scene ---------------------------------------------------------------
    void set_view();
    void fill_ground();
    void mark_source();
    void outline_fronts(bool labelled);
    void clear_angle_label();
    void print_angle_label(double angle);
    void draw_direction(double angle);

    // --- ray -----------------------------------------------------------------
    static double ray_cosine(double x, double R, double k, double xs, double s);
    double ray_y_down(double x, double takeoff_angle, double y_prev) const;
    double ray_y_up(double x, double takeoff_angle, double y_prev) const;
    void trace_ray(double source_x, double source_y, double angle);
    // What the last trace drew, in drawing order.
    const std::vector<RayElement>& last_trace() const { return last_trace_; }

    // --- commands ------------------------------------------------------------
    // Asks the host for an angle; does nothing when it gives none. True when
    // a ray was drawn.
    bool ask_new_angle();
    // The new-angle command once the answer is a number of degrees.
    void launch_at_angle(double degrees);
    void redraw_scaled();

private:
    struct ViewEdges {
        float left, right, top, bottom;
    };
    ViewEdges view_edges();
    void propagate(float h, double cut_top, double cut_bottom, double cut_right, double cut_left);
    double ray_y(double x, double takeoff_angle, double y_prev, double sign) const;
    void emergence_tangent(double x, double y_e, const std::array<double, kTraceCells>& history, int i);

    struct RayCircle {
        double takeoff_angle = std::numeric_limits<double>::quiet_NaN();
        double k = 0, y0 = 0, s = 0, R = 0;
    };
    mutable RayCircle circle_;

    void set_draw_style(surface::LineStyle style) { pictura_->DrawStyle(style); }

    surface::Surface* pictura_;
    Host* host_;
    std::vector<RayElement> last_trace_;
    std::array<double, kTraceCells> up_branch_y_{};
    std::array<double, kTraceCells> down_branch_y_{};
};

// Number patterns of the labels: "0" a whole number, "0.00" two decimals.
std::string format_whole(double value);
std::string format_two_decimals(double value);

} // namespace seism1
