#include "models/TravelTimes.h"

#include "models/Staircase.h"
#include "models/Numbers.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace models {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double distance_to(const Medium& m, double x) { return std::hypot(x - m.x0, m.y0); }

// The exact time from the source to a point at distance r from it on the
// ground: acosh(1 + k^2 r^2 / (2 c0 c1)) / |k| between two points of speeds
// c0 and c1 in a linear law.
double exact_time(const Medium& m, double x)
{
    const double r = distance_to(m, x);
    if (m.k == 0)
        return r / kSurfaceSpeed;
    return std::acosh(1 + m.k * m.k * r * r / (2 * m.source_speed() * kSurfaceSpeed)) / std::fabs(m.k);
}
} // namespace

LitGround lit_ground(const Medium& m)
{
    LitGround g;
    if (!(m.k < 0))
        return g;
    const double c0 = m.source_speed();
    const double half = std::sqrt(kSurfaceSpeed * kSurfaceSpeed - c0 * c0) / std::fabs(m.k);
    g.shadow = true;
    g.lo = m.x0 - half;
    g.hi = m.x0 + half;
    return g;
}

ExactArrival exact_arrival(const Medium& m, double x)
{
    ExactArrival a;
    if (!lit_ground(m).lit(x))
        return a;
    a.reached = true;
    a.t = exact_time(m, x);
    const double dx = x - m.x0;
    const double side = dx < 0 ? -1.0 : 1.0;
    if (m.k == 0) {
        const double r = distance_to(m, x);
        a.p = dx / (r * kSurfaceSpeed);
        a.elevation = std::atan2(-m.y0, std::fabs(dx)) * 180 / std::numbers::pi;
        return a;
    }
    if (dx == 0) {
        a.p = 0;
        a.elevation = 90;
        return a;
    }
    // The ray is the circle through the source and (x, 0) centred on the
    // line where the speed would be zero; p = 1 / (|k| R). Worked on the
    // right-hand side and mirrored.
    const double yc = kSurfaceSpeed / m.k;
    const double X = std::fabs(dx); // the arrival, source at 0
    const double yr = m.y0 - yc;
    const double xc = (X * X + yc * yc - yr * yr) / (2 * X);
    const double R = std::hypot(X - xc, yc);
    a.p = side / (std::fabs(m.k) * R);
    // Leaving the source on the lower half of the circle (k > 0) the ray
    // rises when the centre lies behind it; on the upper half the opposite.
    const double rise = (m.k > 0 ? (0 - xc) : (xc - 0)) / R;
    a.elevation = std::asin(std::clamp(rise, -1.0, 1.0)) * 180 / std::numbers::pi;
    return a;
}

double exact_slope(const Medium& m, double x)
{
    const double dx = x - m.x0;
    const double r = distance_to(m, x);
    if (m.k == 0)
        return dx / (r * kSurfaceSpeed);
    const double A = m.k * m.k / (2 * m.source_speed() * kSurfaceSpeed);
    const double u = 1 + A * r * r;
    return 2 * A * dx / (std::fabs(m.k) * std::sqrt((u - 1) * (u + 1)));
}

TravelTimeCurve exact_curve(const Medium& m, const GroundRange& range)
{
    TravelTimeCurve c;
    c.model = Model::Exact;
    const LitGround lit = lit_ground(m);
    auto add = [&](double x) {
        const ExactArrival a = exact_arrival(m, x);
        if (a.reached)
            c.points.push_back({x, a.t, a.p});
    };
    const auto n = static_cast<long>(std::floor((range.x_hi - range.x_lo) / range.step + 1e-9));
    if (lit.shadow && lit.lo > range.x_lo && lit.lo < range.x_hi)
        add(lit.lo); // the curve ends at the shadow's edge
    for (long i = 0; i <= n; ++i) {
        const double x = range.x_lo + static_cast<double>(i) * range.step;
        if (lit.shadow && (x <= lit.lo || x >= lit.hi))
            continue;
        add(x);
    }
    if (lit.shadow && lit.hi > range.x_lo && lit.hi < range.x_hi)
        add(lit.hi);
    return c;
}

TravelTimeCurve refracted_curve(const Layers& layers, const GroundRange& range)
{
    TravelTimeCurve c;
    c.model = Model::Refracted;
    const Medium& m = layers.medium();
    const double x0 = m.x0;
    const double reach = std::max(std::fabs(range.x_hi - x0), std::fabs(range.x_lo - x0));
    // Only the layers a first arrival within reach can have gone through:
    // down to well below where the smooth law's farthest ray turns. Where
    // the speed does not grow with depth the fastest way is always up from
    // the source, and the layers below it play no part.
    const double source_depth = -m.y0;
    double depth = source_depth + layers.thickness();
    if (m.k > 0) {
        const ExactArrival far = exact_arrival(m, x0 + reach);
        const double turning = far.p != 0 ? (1 / std::fabs(far.p) - kSurfaceSpeed) / m.k : source_depth;
        depth = std::max(depth, 1.5 * turning + 3 * layers.thickness());
    }
    const Staircase staircase(layers, depth);
    const auto n = static_cast<long>(std::floor((range.x_hi - range.x_lo) / range.step + 1e-9));
    // The whole stretch, the smooth law's shadow included: rays that only
    // just enter the top layer run along it and really come up there.
    for (long i = 0; i <= n; ++i) {
        const double x = range.x_lo + static_cast<double>(i) * range.step;
        if (const auto a = staircase.first(std::fabs(x - x0)))
            c.points.push_back({x, a->t, x < x0 ? -a->p : a->p});
    }
    return c;
}

TravelTimeCurve straight_curve(const seism1::Simulation& sim, const GroundRange& range)
{
    TravelTimeCurve c;
    c.model = Model::Straight;
    for (int t = 1; t < seism1::kSteps; ++t)
        for (int i = 0; i + 1 < seism1::kRays; ++i) {
            const double xa = sim.front_x[i][t], ya = sim.front_y[i][t];
            const double xb = sim.front_x[i + 1][t], yb = sim.front_y[i + 1][t];
            // A cell pair left at 0 was not computed.
            if ((xa == 0 && ya == 0) || (xb == 0 && yb == 0))
                continue;
            if ((ya < 0) == (yb < 0))
                continue;
            const double x = xa + (0 - ya) / (yb - ya) * (xb - xa);
            if (x >= range.x_lo && x <= range.x_hi)
                c.points.push_back({x, static_cast<double>(t), kNaN});
        }
    std::sort(c.points.begin(), c.points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return c;
}

TravelTimeCurve straight_curve_of_run(int coefficient, const GroundRange& range)
{
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
    sim.run_simulation();
    return straight_curve(sim, range);
}

CurveReading read_curve(const TravelTimeCurve& curve, double x)
{
    CurveReading r;
    const auto& pts = curve.points;
    if (pts.size() < 2 || x < pts.front().x || x > pts.back().x)
        return r;
    auto it = std::upper_bound(pts.begin(), pts.end(), x, [](double v, const CurvePoint& p) { return v < p.x; });
    std::size_t i = it == pts.end() ? pts.size() - 2 : static_cast<std::size_t>(it - pts.begin()) - 1;
    while (i > 0 && !(pts[i + 1].x > pts[i].x))
        --i;
    const CurvePoint& a = pts[i];
    const CurvePoint& b = pts[i + 1];
    if (!(b.x > a.x))
        return r;
    const double f = (x - a.x) / (b.x - a.x);
    r.valid = true;
    r.t = a.t + f * (b.t - a.t);
    r.slope = (b.t - a.t) / (b.x - a.x);
    r.p = a.p + f * (b.p - a.p);
    return r;
}

double reduced_time(const Medium& m, double x, double t, double v) { return t - std::fabs(x - m.x0) / v; }

std::string curve_csv(const TravelTimeCurve& curve)
{
    std::string out = "x,t\n";
    out.reserve(curve.points.size() * 40 + 4);
    for (const CurvePoint& p : curve.points)
        out += shortest(p.x) + ',' + shortest(p.t) + '\n';
    return out;
}

} // namespace models
