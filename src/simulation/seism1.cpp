/*
 * Draws the seismic wave picture on a Surface. run_simulation sets the view and ground, then
 * propagate advances 73 rays through the layered speed law and plots their points. It outlines the
 * fronts, which also finds the deepest front point, and traces one curved ray through the smooth
 * linear law. The trace reads deepest, dy, ground, x0, y0 and pi as a run leaves them, and
 * launch_at_angle and redraw_scaled reuse that state rather than recomputing it. Each trace
 * records what it draws in last_trace_.
 */
#include "simulation/seism1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace seism1 {

using surface::RGB;

namespace {
constexpr surface::Colour kGround = RGB(140, 195, 120);
constexpr surface::Colour kSource = RGB(255, 0, 0);
constexpr surface::Colour kFrontDot = RGB(0, 255, 0);
constexpr surface::Colour kRayDown = RGB(55, 255, 0);
constexpr surface::Colour kRayUp = RGB(0, 100, 255);
constexpr surface::Colour kStraightRay = RGB(255, 0, 0);
constexpr surface::Colour kEraser = RGB(255, 255, 255);

// The drawing area takes its coordinates in single precision.
inline float to_surface(double v) { return static_cast<float>(v); }
} // namespace

// ---------------------------------------------------------------- medium ----

double Simulation::speed_smooth(double y) const
{
    // With speed_coef 0.1 and y = -50 the speed is 14.5 + 5 = 19.5. Above the ground it is 0,
    // which trace_ray takes as the end of the ray.
    double v = 14.5 - static_cast<double>(speed_coef) * y;
    if (y > ground)
        v = 0;
    return v;
}

LayerIndex Simulation::layer_index(double y, double dy)
{
    // The index is held wide so that the law goes on at any depth instead of
    // overflowing; the clamp only keeps the conversion defined.
    const double q = y / dy;
    constexpr double kLimit = 9.0e18;
    // A NaN quotient fails this test too and comes out as the negative limit.
    if (!(q > -kLimit))
        return static_cast<LayerIndex>(-kLimit);
    if (q > kLimit)
        return static_cast<LayerIndex>(kLimit);
    // floor(q) without a library call: truncate, then step down for negative
    // fractions. Exact for every q in range.
    LayerIndex n = static_cast<LayerIndex>(q);
    // For q = -1.5 the cast gives -1, which exceeds q, so n becomes -2; for q = 1.5 it gives 1 and
    // stays.
    if (static_cast<double>(n) > q)
        --n;
    return n;
}

// The speed is constant within each layer and taken at its lower edge n*dy. With speed_coef 0.1,
// dy 0.2 and y = -0.3, n is -2 and the speed is 14.5 + 0.2*0.2 = 14.54. Unlike speed_smooth, the
// ground line itself already counts as air.
double Simulation::speed_layered(double y) const
{
    const LayerIndex n = layer_index(y, dy);
    // The coefficient times the index is a single-precision product.
    const float coef_n = static_cast<float>(static_cast<double>(speed_coef) * static_cast<double>(n));
    double v = 14.5 - static_cast<double>(coef_n) * dy;
    if (y >= ground)
        v = 0;
    return v;
}

// ------------------------------------------------------------------- run ----

Simulation::ViewEdges Simulation::view_edges()
{
    // With scale value 20 the view runs from x = -100 to 100 and from y = 50 at the top down to
    // -150; every edge grows in proportion to the scale value.
    const int s = host_->scale_value();
    return ViewEdges{static_cast<float>(s * -100) / 20.0f, static_cast<float>(s * 100) / 20.0f,
                     static_cast<float>(s * 50) / 20.0f, static_cast<float>(s * -150) / 20.0f};
}

void Simulation::run_simulation()
{
    host_->lay_out_window();
    set_view();
    // The run's own ray is launched horizontally.
    const int inclination = 0;
    const ViewEdges edges = view_edges();
    fill_ground();

    // dy, ground and pi must be set before propagate: speed_layered divides by dy and zeroes the
    // speed above ground, and the ray directions use pi.
    dy = 0.2;
    pi = 4.0 * std::atan(1.0);
    // Every front entry starts at 0, the value outline_fronts reads as not computed, so points
    // from an earlier run do not show.
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i) {
            front_y[i][t] = 0;
            front_x[i][t] = 0;
        }
    // Fronts are outlined only up to step 28, although propagate fills steps up to 50.
    front_count = 28;
    x0 = kSourceX;
    y0 = kSourceY;
    ground = 0;

    mark_source();

    // Step 0 of every ray is the source itself; propagate measures each ray's radius from it.
    for (int i = 0; i < kRays; ++i) {
        front_y[i][0] = y0;
        front_x[i][0] = x0;
    }

    // 50 sub-steps of 1/50 make about one time unit per step. The cut box is 8 times the view:
    // with scale 20, x runs from -800 to 800 and y from -1200 to 400.
    const float h = 1.0f / 50.0f;
    const double cut_top = 8.0f * edges.top;
    const double cut_bottom = 8.0f * edges.bottom;
    const double cut_right = 8.0f * edges.right;
    const double cut_left = 8.0f * edges.left;
    propagate(h, cut_top, cut_bottom, cut_right, cut_left);

    // The labelled outline also sets deepest, which trace_ray needs before it runs to bound the
    // branches it draws.
    outline_fronts(true);

    const double a = (inclination * pi) / 180.0;
    trace_ray(x0, y0, a);

    clear_angle_label();
    print_angle_label(inclination);
    draw_direction(inclination);
}

// Each step restarts every ray from its previous point's distance to the source. It then adds
// speed times h per pass, taking the layered speed at the height that radius gives along the ray's
// fixed direction. About 50 passes of 1/50 move a point by its local speed per time unit.
void Simulation::propagate(float h, double cut_top, double cut_bottom, double cut_right, double cut_left)
{
    // The sub-step accumulates in single precision: that rounding makes 51
    // passes at steps 1 to 8 and 50 from step 9 on. The count is the same for
    // every ray of a step.
    auto passes_at = [h](int t) {
        int n = 0;
        float tau = static_cast<float>(t - 1);
        while (tau <= static_cast<float>(t)) {
            tau = tau + h;
            ++n;
        }
        return n;
    };
    // Rays are independent within a step, so a few are advanced side by side
    // to keep the processor busy; they are stored, tested and plotted one by
    // one in order, exactly as if computed alone.
    constexpr int kLanes = 4;
    for (int t = 1; t < kSteps; ++t) {
        const int passes = passes_at(t);
        for (int first = 0; first < kRays; first += kLanes) {
            const int lanes = std::min(kLanes, kRays - first);
            double theta[kLanes], sin_theta[kLanes], r[kLanes], y[kLanes];
            for (int l = 0; l < kLanes; ++l) {
                // Lanes past the last ray repeat that ray so that every lane holds valid input.
                // For first = 72 only one lane is real and all four compute ray 72; the store loop
                // below keeps only the real lanes.
                const int i = first + std::min(l, lanes - 1);
                // Ray i points at -5i degrees: ray 0 along +x, ray 18 straight down, ray 36 along
                // -x, ray 54 straight up and ray 72 along +x again, so rays 0 and 72 share a
                // direction.
                theta[l] = (static_cast<double>(-i * 5) * pi) / 180.0;
                sin_theta[l] = std::sin(theta[l]);
                const double ry = front_y[i][t - 1] - y0;
                const double rx = front_x[i][t - 1] - x0;
                r[l] = std::sqrt(ry * ry + rx * rx);
                y[l] = 0;
            }
            for (int pass = 0; pass < passes; ++pass) {
                for (int l = 0; l < kLanes; ++l) {
                    y[l] = y0 + r[l] * sin_theta[l];
                    const double v = speed_layered(y[l]);
                    // p is the distance covered in one sub-step at that layer's speed.
                    const double p = v * static_cast<double>(h);
                    r[l] = r[l] + p;
                }
            }
            for (int l = 0; l < lanes; ++l) {
                const int i = first + l;
                // y belongs to the radius before the last increase, x to the one after.
                front_y[i][t] = y[l];
                front_x[i][t] = x0 + r[l] * std::cos(theta[l]);
                // Leaving the box ends the step: later rays keep their 0.
                if (front_y[i][t] > cut_top || front_y[i][t] < cut_bottom)
                    goto next_step;
                if (front_x[i][t] > cut_right || front_x[i][t] < cut_left)
                    goto next_step;
                plot_front_point(i, t);
            }
        }
    next_step:;
    }
}

// Front points are 2 pixels wide; the width goes back to 1 for whatever is drawn next.
void Simulation::plot_front_point(int i, int t)
{
    pictura_->DrawWidth(2);
    pictura_->PSet(to_surface(front_x[i][t]), to_surface(front_y[i][t]), kFrontDot);
    pictura_->DrawWidth(1);
}

// ----------------------------------------------------------------- scene ----

void Simulation::set_view()
{
    // Scale takes left, top, right and bottom, so top is the larger y and y grows upwards in the
    // picture.
    const ViewEdges e = view_edges();
    pictura_->Scale(e.left, e.top, e.right, e.bottom);
}

void Simulation::fill_ground()
{
    // The ground box reaches from y = 0 down to -150 times the scale value and 100 times the scale
    // value to each side. That is 20 times the view's extent, so it covers the view at any scale.
    const int s = host_->scale_value();
    pictura_->LineFilledBox(static_cast<float>(-100 * s), 0.0f, static_cast<float>(100 * s),
                            static_cast<float>(-150 * s), kGround);
}

void Simulation::mark_source()
{
    pictura_->DrawWidth(5);
    pictura_->PSet(to_surface(x0), to_surface(y0), kSource);
    pictura_->DrawWidth(1);
}

// Joins the points of neighbouring rays at each step from 0 to front_count into a front line. When
// labelled, it also lowers deepest to the least y among rays 0 to 71 and writes each step's number
// at ray 0's point.
void Simulation::outline_fronts(bool labelled)
{
    if (labelled)
        deepest = 0;
    const int last = front_count;
    for (int t = 0; t <= last; ++t) {
        for (int i = 0; i <= 71; ++i) {
            if (labelled && front_y[i][t] < deepest)
                deepest = front_y[i][t];
            // A segment is drawn only when all four of its end coordinates are non-zero, since 0
            // marks a point propagate did not store.
            if (front_x[i][t] != 0 && front_x[i + 1][t] != 0 && front_y[i][t] != 0 && front_y[i + 1][t] != 0)
                pictura_->Line(to_surface(front_x[i][t]), to_surface(front_y[i][t]), to_surface(front_x[i + 1][t]),
                               to_surface(front_y[i + 1][t]));
        }
        if (labelled) {
            pictura_->CurrentX(to_surface(front_x[0][t]));
            pictura_->CurrentY(to_surface(front_y[0][t]));
            pictura_->Print(" T = " + format_whole(t));
        }
    }
}

// Whites out the top-left corner, a fifth of the width and a twentieth of the height, where
// print_angle_label writes, so that a new label does not overlap the old one.
void Simulation::clear_angle_label()
{
    const float left = pictura_->ScaleLeft();
    const float top = pictura_->ScaleTop();
    const float width = pictura_->ScaleWidth();
    const float height = pictura_->ScaleHeight();
    pictura_->LineFilledBox(left, top, left + width / 5.0f, top - std::fabs(height) / 20.0f, kEraser);
}

// The label starts at the view's top-left corner in 14-point type, with the angle rounded to whole
// degrees.
void Simulation::print_angle_label(double angle)
{
    pictura_->CurrentX(pictura_->ScaleLeft());
    pictura_->CurrentY(pictura_->ScaleTop());
    pictura_->FontSize(14);
    pictura_->Print(angle_label + format_whole(angle));
}

// Draws a dotted guide 30 units long from the source in the launch direction, with 0 degrees along
// +x and positive angles upwards; the style goes back to solid afterwards.
void Simulation::draw_direction(double angle)
{
    pictura_->DrawWidth(1);
    set_draw_style(surface::kDotted);
    const double a = angle * pi / 180.0;
    pictura_->Line(to_surface(x0), to_surface(y0), to_surface(x0 + 30.0 * std::cos(a)),
                   to_surface(y0 + 30.0 * std::sin(a)));
    set_draw_style(surface::kSolid);
    pictura_->DrawWidth(1);
}

// ------------------------------------------------------------------- ray ----

double Simulation::ray_cosine(double x, double R, double k, double xs, double s)
{
    // u grows linearly with x: it starts at |cos| of the takeoff angle at xs and changes by k/R
    // per unit of x.
    return std::sqrt(1.0 - s * s) + (x - xs) * (k / R);
}

// Solves the ray's circle for y at x; the two signs give the circle's two y values there. As a
// check at x = x0, u = |cos| and w = |s|; if s > 0, then R*s = 14.5 - k*y0, so the minus sign
// gives back y0.
double Simulation::ray_y(double x, double takeoff_angle, double y_prev, double sign) const
{
    // With no gradient, or a previous point in the air, y stays where it was; y_prev has no other
    // use here.
    if (speed_coef == 0 || speed_smooth(y_prev) == 0)
        return y_prev;
    const double k = speed_coef;
    // The circle depends on the launch only; a trace asks for it thousands of
    // times, so its sine and ray constant are kept (same values, same bits).
    RayCircle& c = circle_;
    // circle_ starts with a NaN takeoff angle, which compares unequal to everything, so the first
    // call always fills it.
    if (!(c.takeoff_angle == takeoff_angle && c.k == k && c.y0 == y0)) {
        c.takeoff_angle = takeoff_angle;
        c.k = k;
        c.y0 = y0;
        c.s = std::sin(takeoff_angle);
        c.R = (14.5 - k * y0) / c.s;
    }
    const double s = c.s;
    const double R = c.R;
    const double u = ray_cosine(x, R, k, x0, s);
    double result;
    // |u| >= 1 means x lies beyond the circle's horizontal reach, and a NaN u fails the test too;
    // both give 0, as does a point above ground.
    if (!(u * u < 1.0)) {
        result = 0;
    } else {
        const double w = std::sqrt(1.0 - u * u);
        result = sign > 0 ? (14.5 + R * w) / k : (14.5 - R * w) / k;
    }
    if (result > ground)
        result = 0;
    return result;
}

double Simulation::ray_y_down(double x, double takeoff_angle, double y_prev) const
{
    return ray_y(x, takeoff_angle, y_prev, +1.0);
}

double Simulation::ray_y_up(double x, double takeoff_angle, double y_prev) const
{
    return ray_y(x, takeoff_angle, y_prev, -1.0);
}

// Extends the chord over the last four columns, 4*dy in x, back by 80 units. Its slope is
// D/(4*dy), so the drop over 80 units is 20*D/dy; with dy 0.2 and D 0.1 the line falls 10 units. A
// column that was never drawn reads 0 from the history.
void Simulation::emergence_tangent(double x, double y_e, const std::array<double, kTraceCells>& history, int i)
{
    const double D = y_e - history[i - 4];
    set_draw_style(surface::kDotted);
    const float x1 = to_surface(x), y1 = to_surface(y_e), x2 = to_surface(x - 80.0),
                y2 = to_surface(y_e - (20.0 * D) / dy);
    pictura_->Line(x1, y1, x2, y2);
    last_trace_.push_back({RayKind::Tangent, x1, y1, x2, y2});
    // Left dashed on purpose: whatever is outlined next without setting a
    // style of its own comes out dashed.
    set_draw_style(surface::kDashed);
}

// Steps x by dy from the source for up to 5001 columns, 1000 units with dy 0.2. At each column it
// draws the circle's down and up branches as short segments to the next column, until the ray
// reaches the ground, emerges or jumps.
void Simulation::trace_ray(double source_x, double source_y, double angle)
{
    last_trace_.clear();
    up_branch_y_.fill(0);
    down_branch_y_.fill(0);
    launch_angle[0] = angle;
    ray_start_x[0] = source_x;

    for (std::int16_t i = 0; i <= kLastTraceStep; ++i) {
        const double x = ray_start_x[0] + i * dy;
        const double x_next = x + dy;

        // With no gradient the ray is a row of dots with slope tan(angle): 10 degrees rises about
        // 0.035 per 0.2 step. It stops at the first dot above ground.
        if (i > 0 && speed_coef == 0) {
            const double y = source_y + (std::tan(angle) * dy) * i;
            if (y > ground)
                return;
            pictura_->DrawWidth(4);
            pictura_->PSet(to_surface(x), to_surface(y), kStraightRay);
            last_trace_.push_back({RayKind::Dot, to_surface(x), to_surface(y), to_surface(x), to_surface(y)});
            pictura_->DrawWidth(1);
            continue;
        }

        const double a = launch_angle[0];
        // The takeoff angle is measured from the vertical: 30 degrees up gives 60 degrees, and 30
        // degrees down gives -120 degrees.
        const double takeoff_angle = a > 0 ? pi / 2 - a : a - pi / 2;
        // Only exactly plus or minus pi/2 takes a vertical line, since sin(takeoff) would be 0
        // there and R divides by it.
        if (a == pi / 2) {
            pictura_->Line(to_surface(source_x), to_surface(y0), to_surface(source_x), to_surface(ground), kRayDown);
            last_trace_.push_back(
                {RayKind::Vertical, to_surface(source_x), to_surface(y0), to_surface(source_x), to_surface(ground)});
            return;
        }
        if (a == -pi / 2) {
            pictura_->Line(to_surface(source_x), to_surface(y0), to_surface(source_x), -200.0f, kRayDown);
            last_trace_.push_back(
                {RayKind::Vertical, to_surface(source_x), to_surface(y0), to_surface(source_x), -200.0f});
            return;
        }
        const double y_prev = i > 1 ? ray_path_y[i - 1] : source_y;
        const double yd = ray_y_down(x, takeoff_angle, y_prev);
        ray_path_y[i] = yd;
        // ray_y turns to 0 past the circle's reach or above the ground, and the resulting jump of
        // more than one unit ends the trace.
        if (i > 1 && std::fabs(yd - ray_path_y[i - 1]) > 1)
            return;
        pictura_->DrawWidth(1);
        if (speed_smooth(yd) == 0)
            return;
        // The down branch is drawn only underground and no deeper than the deepest front point.
        if (yd < 0 && yd >= deepest) {
            const float y2 = to_surface(ray_y_down(x_next, takeoff_angle, y_prev));
            pictura_->Line(to_surface(x), to_surface(yd), to_surface(x_next), y2, kRayDown);
            last_trace_.push_back({RayKind::Down, to_surface(x), to_surface(yd), to_surface(x_next), y2});
        }
        const double yu = ray_y_up(x, takeoff_angle, y_prev);
        // An upward launch ends with its tangent once it reaches the ground after more than 10
        // columns. A downward one must go more than 100 columns and needs a positive coefficient.
        if (i > 10 && a > 0 && yu >= 0) {
            emergence_tangent(x, yu, up_branch_y_, i);
            return;
        }
        if (i > 100 && a < 0 && yd >= 0 && speed_coef > 0) {
            emergence_tangent(x, yd, down_branch_y_, i);
            return;
        }
        // Only drawn columns record their y in the branch histories, which emergence_tangent reads
        // four columns back.
        if (yu >= deepest) {
            down_branch_y_[i] = yd;
            up_branch_y_[i] = yu;
            const float y2 = to_surface(ray_y_up(x_next, takeoff_angle, y_prev));
            pictura_->Line(to_surface(x), to_surface(yu), to_surface(x_next), y2, kRayUp);
            last_trace_.push_back({RayKind::Up, to_surface(x), to_surface(yu), to_surface(x_next), y2});
        }
    }
}

// -------------------------------------------------------------- commands ----

bool Simulation::ask_new_angle()
{
    const std::optional<double> degrees = host_->ask_angle();
    if (!degrees)
        return false;
    launch_at_angle(*degrees);
    return true;
}

void Simulation::launch_at_angle(double degrees)
{
    clear_angle_label();
    // pi is set here as well, so a launch has it even when no run has set it yet.
    pi = 4.0 * std::atan(1.0);
    const double a = (degrees * pi) / 180.0;
    // trace_ray stores the angle in launch_angle[0], which redraw_scaled reuses.
    trace_ray(x0, y0, a);
    print_angle_label(degrees);
    draw_direction(degrees);
}

// Repaints at the current scale value from stored state without recomputing the fronts. Every
// front entry is plotted and the outline is unlabelled, so deepest keeps the run's value; the last
// launch angle is traced again.
void Simulation::redraw_scaled()
{
    pictura_->Cls();
    set_view();
    fill_ground();
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i)
            plot_front_point(i, t);
    outline_fronts(false);
    trace_ray(x0, y0, launch_angle[0]);
    pictura_->DrawWidth(1);
}

// ------------------------------------------------------------ formatting ----

namespace {
// Always a decimal point, whatever locale the program runs in: the C
// library's printf would follow LC_NUMERIC.
std::string fixed(double value, int decimals)
{
    // 400 characters hold any double in fixed notation, whose longest whole part has 309 digits.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}
} // namespace

// -0.4 rounds to -0, which becomes 0 and prints as "0"; 2.5 prints as "3".
std::string format_whole(double value)
{
    double r = std::round(value); // halves away from zero
    if (r == 0)
        r = 0; // no "-0"
    return fixed(r, 0);
}

std::string format_two_decimals(double value)
{
    // 3.14159 becomes 314.159, rounds to 314 and prints as "3.14"; -0.004 rounds to -0 and prints
    // as "0.00".
    double r = std::round(value * 100.0) / 100.0;
    if (r == 0)
        r = 0;
    return fixed(r, 2);
}

} // namespace seism1
