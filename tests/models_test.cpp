// The refracted layers, travel times, speed-depth profile and probe against
// the closed forms of the smooth medium, and the panels against the numbers
// they draw.
#include "models/Commands.h"
#include "models/Panels.h"
#include "models/Profile.h"
#include "models/Refracted.h"
#include "models/TravelTimes.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include "models/Staircase.h"
#include "snell_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace models;

namespace {

std::vector<FrontPoint> refracted_front(const RefractedModel& model, double t)
{
    std::vector<FrontPoint> pts;
    for (int i = 0; i < kFanRays; ++i)
        pts.push_back(model.point(i, t));
    return pts;
}

struct CsvPoint {
    double x, t;
};

std::vector<CsvPoint> parse_csv(const std::string& text)
{
    std::vector<CsvPoint> out;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "x,t");
    while (std::getline(in, line)) {
        const auto comma = line.find(',');
        out.push_back({std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))});
    }
    return out;
}

std::vector<surface::Call> lines_in(const surface::RecordingSurface& s, surface::Colour c)
{
    std::vector<surface::Call> out;
    for (const surface::Call& call : s.calls())
        if (call.op == surface::Op::LineColour && call.colour == c)
            out.push_back(call);
    return out;
}

} // namespace

// --- the refracted fronts ------------------------------------------------------

struct ErrorTable {
    int coefficient;
    std::vector<double> thicknesses;
    double bound_at_thinnest;
};

class RefractedFronts : public ::testing::TestWithParam<ErrorTable> {};

// Rays that only just enter the layer where they turn run almost level
// along it, so at a few thicknesses one ray of the fan is far off (0.05 at
// coefficient 25, for one). The tables use thicknesses at which no ray of
// the fan grazes like that; the README shows the whole picture.
TEST_P(RefractedFronts, ApproachTheExactCirclesAsTheLayersThin)
{
    const ErrorTable& table = GetParam();
    const Medium m = medium_from_scroll(table.coefficient);
    double previous = INFINITY;
    for (double d : table.thicknesses) {
        const RefractedModel model(m, d);
        const FrontError e = front_error(m, 9, refracted_front(model, 9));
        EXPECT_GT(e.counted, 15) << d;
        EXPECT_LT(e.largest, previous) << "thickness " << d;
        previous = e.largest;
    }
    EXPECT_LT(previous, table.bound_at_thinnest);
}

INSTANTIATE_TEST_SUITE_P(Tables, RefractedFronts,
                         ::testing::Values(ErrorTable{25, {1, 0.2, 0.1, 0.02, 0.01}, 0.01},
                                           ErrorTable{-10, {1, 0.2, 0.05, 0.01}, 0.01}));

TEST(RefractedFronts, StraightRaysStayBehindHoweverThinTheLayers)
{
    const Medium m = medium_from_scroll(25);
    for (double d : {1.0, 0.2, 0.05, 0.01}) {
        std::vector<FrontPoint> pts;
        for (int i = 0; i < kFanRays; ++i)
            pts.push_back(straight_ray_point(m, d, i, 9));
        EXPECT_GT(front_error(m, 9, pts).largest, 80) << d;
    }
    // The run itself: its level ray falls about 17 % short at step 9.
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    sim.speed_coef = 0.25f;
    sim.run_simulation();
    const seism1::Circle c = seism1::exact_front(9, m.k, m.x0, m.y0);
    const double exact_reach = std::sqrt(c.radius * c.radius - (m.y0 - c.cy) * (m.y0 - c.cy));
    const double shortfall = 1 - (sim.front_x[0][9] - m.x0) / exact_reach;
    EXPECT_NEAR(shortfall, 0.17, 0.01);
}

TEST(RefractedFronts, WholeStepsAgreeWithPointsAtAnyTime)
{
    for (int coefficient : {25, 0, -10}) {
        const RefractedModel model(medium_from_scroll(coefficient), 0.2);
        for (int i = 0; i < kFanRays; ++i)
            for (int t = 0; t < kWholeSteps; ++t) {
                const FrontPoint a = model.step_point(i, t), b = model.point(i, t);
                ASSERT_NEAR(a.x, b.x, 1e-9) << coefficient << " ray " << i << " step " << t;
                ASSERT_NEAR(a.y, b.y, 1e-9) << coefficient << " ray " << i << " step " << t;
            }
    }
}

// Thin layers are crossed hundreds at a time, summed in closed form: where
// a ray comes up must be where crossing them one by one brings it.
TEST(RefractedFronts, RunsOfLayersCrossedAtOnceEndWhereSingleCrossingsDo)
{
    for (const int coefficient : {25, 30, -10, 3}) {
        const Medium m = medium_from_scroll(coefficient);
        const RefractedModel model(m, 0.01);
        int compared = 0;
        for (int i = 0; i < kFanRays; ++i) {
            const Arrival& e = model.end(i);
            if (e.end != RayEnd::Ground)
                continue;
            const Arrival one_by_one = trace_to_ground(model.layers(), -5.0 * i);
            ASSERT_EQ(one_by_one.end, RayEnd::Ground) << coefficient << " ray " << i;
            EXPECT_NEAR(e.x, one_by_one.x, 1e-9 * std::max(1.0, std::fabs(e.x))) << coefficient << " ray " << i;
            EXPECT_NEAR(e.t, one_by_one.t, 1e-9) << coefficient << " ray " << i;
            ++compared;
        }
        EXPECT_GT(compared, 5) << coefficient;
    }
}

TEST(RefractedFronts, LayersHaveTheSpeedAtTheirMiddleAndTheSourceSplitsItsLayer)
{
    const Medium m = medium_from_scroll(25);
    const Layers layers(m, 0.2);
    const std::int64_t s = layers.source_boundary();
    EXPECT_DOUBLE_EQ(layers.boundary_y(s), m.y0);
    EXPECT_NEAR(layers.boundary_y(s - 1), -50.0, 1e-12);
    EXPECT_NEAR(layers.boundary_y(s + 1), -50.2, 1e-12);
    EXPECT_NEAR(layers.layer_speed(s - 1), m.speed(-50.05), 1e-12);
    EXPECT_NEAR(layers.layer_speed(s), m.speed(-50.15), 1e-12);
    EXPECT_NEAR(layers.layer_speed(0), m.speed(-0.1), 1e-12);
}

TEST(RefractedFronts, UniformGroundGivesTheStraightLineLaw)
{
    const Medium m = medium_from_scroll(0);
    const RefractedModel model(m, 0.2);
    for (int i = 0; i < kFanRays; ++i)
        for (double t : {0.5, 2.0, 3.3}) {
            const FrontPoint p = model.point(i, t);
            if (p.state == RayEnd::Travelling) {
                EXPECT_NEAR(std::hypot(p.x - m.x0, p.y - m.y0), 14.5 * t, 1e-9) << i << ' ' << t;
            }
        }
}

// --- travel times -----------------------------------------------------------------

class TravelTimes : public ::testing::TestWithParam<int> {};

TEST_P(TravelTimes, RefractedMatchTheClosedFormAlongTheGround)
{
    const Medium m = medium_from_scroll(GetParam());
    for (auto [d, tolerance] : {std::pair{0.2, 2e-3}, std::pair{0.02, 5e-4}}) {
        const TravelTimeCurve c = refracted_curve(Layers(m, d));
        ASSERT_GT(c.points.size(), 100u);
        for (const CurvePoint& p : c.points) {
            const ExactArrival a = exact_arrival(m, p.x);
            if (!a.reached)
                continue; // in the smooth law's shadow: only the layers' level rays come there
            EXPECT_NEAR(p.t, a.t, tolerance) << "thickness " << d << " x " << p.x;
        }
    }
}

TEST_P(TravelTimes, SlopeIsTheArrivingRaysParameter)
{
    const Medium m = medium_from_scroll(GetParam());
    const TravelTimeCurve refracted = refracted_curve(Layers(m, 0.2));
    for (double x : {-90.0, -60.0, -20.0, 0.0, 30.0, 45.0}) {
        const ExactArrival a = exact_arrival(m, x);
        if (!a.reached)
            continue;
        // The exact curve: the formula's slope, a difference quotient, and
        // the p of the exact ray launched towards x.
        const double h = 1e-4;
        EXPECT_NEAR(exact_slope(m, x), a.p, 1e-12) << x;
        EXPECT_NEAR((exact_arrival(m, x + h).t - exact_arrival(m, x - h).t) / (2 * h), a.p, 1e-7) << x;
        const double toward = x < m.x0 ? 180 - a.elevation : a.elevation;
        const seism1::ExactRay ray = seism1::exact_ray(toward, m.k, m.x0, m.y0);
        ASSERT_TRUE(ray.reaches_ground) << x;
        EXPECT_NEAR(ray.ground_x, x, 1e-6) << x;
        EXPECT_NEAR(std::fabs(ray.p), std::fabs(a.p), 1e-12) << x;
        // The refracted curve: slope between neighbouring points, and p of
        // the refracted rays arriving there.
        const CurveReading r = read_curve(refracted, x);
        ASSERT_TRUE(r.valid) << x;
        EXPECT_NEAR(r.slope, r.p, 1e-3) << x;
        EXPECT_NEAR(r.p, a.p, 1e-3) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Coefficients, TravelTimes, ::testing::Values(25, 10, 1, 0, -5, -10));

TEST(TravelTimes, UniformGroundGivesTheStraightLineLaw)
{
    const Medium m = medium_from_scroll(0);
    const TravelTimeCurve exact = exact_curve(m);
    ASSERT_EQ(exact.points.size(), 401u);
    for (const CurvePoint& p : exact.points)
        EXPECT_DOUBLE_EQ(p.t, std::sqrt((p.x + 50) * (p.x + 50) + 50.1 * 50.1) / 14.5) << p.x;
    const TravelTimeCurve refracted = refracted_curve(Layers(m, 0.2));
    ASSERT_EQ(refracted.points.size(), 401u);
    for (const CurvePoint& p : refracted.points)
        EXPECT_NEAR(p.t, std::sqrt((p.x + 50) * (p.x + 50) + 50.1 * 50.1) / 14.5, 5e-4) << p.x;
}

TEST(TravelTimes, StraightRayCurveIsWhereTheRunsFrontsCrossTheGround)
{
    const TravelTimeCurve c = straight_curve_of_run(25);
    ASSERT_GE(c.points.size(), 4u);
    for (const CurvePoint& p : c.points)
        EXPECT_EQ(p.t, std::round(p.t)); // one point per time step
    EXPECT_TRUE(std::is_sorted(c.points.begin(), c.points.end(),
                               [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; }));
}

// --- shadow zone ---------------------------------------------------------------

class ShadowZone : public ::testing::TestWithParam<int> {};

TEST_P(ShadowZone, EdgeIsTheFarthestEmergenceOfTheClosedForm)
{
    const Medium m = medium_from_scroll(GetParam());
    const LitGround lit = lit_ground(m);
    ASSERT_TRUE(lit.shadow);
    // Launch angles from level to straight up: the farthest emergence lies
    // next to the flattest ray that still reaches the ground, where the
    // emergence point moves fast with the angle; that ray is found by halving.
    auto reaches = [&](double deg) { return seism1::exact_ray(deg, m.k, m.x0, m.y0).reaches_ground; };
    double farthest = -INFINITY, lo = 0, hi = 90;
    for (int i = 0; i <= 9000; ++i) {
        const seism1::ExactRay r = seism1::exact_ray(i / 100.0, m.k, m.x0, m.y0);
        if (r.reaches_ground)
            farthest = std::max(farthest, r.ground_x);
        else
            lo = i / 100.0;
    }
    ASSERT_TRUE(reaches(hi) && !reaches(lo));
    for (int i = 0; i < 60; ++i)
        (reaches((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    farthest = std::max(farthest, seism1::exact_ray(hi, m.k, m.x0, m.y0).ground_x);
    EXPECT_NEAR(lit.hi, farthest, 1e-3);
    EXPECT_NEAR(lit.lo, 2 * m.x0 - farthest, 1e-3);
    // The exact curve ends there; the layers' does not: rays that only just
    // enter the top layer run along it and come up far beyond the edge.
    const GroundRange range{-500, 400, 0.5};
    const TravelTimeCurve exact = exact_curve(m, range);
    ASSERT_FALSE(exact.points.empty());
    EXPECT_DOUBLE_EQ(exact.points.front().x, lit.lo);
    EXPECT_DOUBLE_EQ(exact.points.back().x, lit.hi);
    const TravelTimeCurve layered = refracted_curve(Layers(m, 0.2), range);
    ASSERT_FALSE(layered.points.empty());
    EXPECT_DOUBLE_EQ(layered.points.front().x, -500);
    EXPECT_DOUBLE_EQ(layered.points.back().x, 400);
}

INSTANTIATE_TEST_SUITE_P(NegativeCoefficients, ShadowZone, ::testing::Values(-10, -5, -1));

TEST(ShadowZone, NoneWhenTheSpeedDoesNotFallWithDepth)
{
    for (int coefficient : {0, 1, 25, 30})
        EXPECT_FALSE(lit_ground(medium_from_scroll(coefficient)).shadow) << coefficient;
}

TEST(ShadowZone, ARayThatNeverReachesTheGroundSaysSo)
{
    const Medium m = medium_from_scroll(-10);
    EXPECT_FALSE(profile_ray(m, 20).reaches_ground);
    TravelTimePanel panel;
    panel.medium = m;
    panel.launched_degrees = 20;
    surface::RecordingSurface s;
    draw_travel_time_panel(s, panel);
    const PanelLabels labels;
    EXPECT_TRUE(std::any_of(s.calls().begin(), s.calls().end(), [&](const surface::Call& c) {
        return c.op == surface::Op::Print && c.text == labels.ray_never_arrives;
    }));
    // The shadow is shaded on the graph.
    EXPECT_TRUE(std::any_of(s.calls().begin(), s.calls().end(), [](const surface::Call& c) {
        return c.op == surface::Op::FilledBox && c.colour == kShadowShade;
    }));
}

// --- refracted first arrivals, solved ---------------------------------------------

// The model's layers as the independent reference sees them: each layer's
// boundaries and speed, down to where the speed stays above 0.
std::vector<snell::Layer> reference_layers(const Layers& layers)
{
    std::vector<snell::Layer> out;
    for (std::int64_t m = 0; m < layers.floor_boundary() && layers.layer_speed(m) > 0; ++m)
        out.push_back({-layers.boundary_y(m), -layers.boundary_y(m + 1), layers.layer_speed(m)});
    out.back().bottom = std::numeric_limits<double>::infinity();
    return out;
}

struct LayeredCase {
    int coefficient;
    double thickness;
};

class RefractedFirstArrivals : public ::testing::TestWithParam<LayeredCase> {};

TEST_P(RefractedFirstArrivals, AgreeWithSnellsLawByAnglesAndCloseOnTheExactCurve)
{
    const Medium m = medium_from_scroll(GetParam().coefficient);
    const double d = GetParam().thickness;
    const Layers layers(m, d);
    const GroundRange range{-100, 100, 5};
    const TravelTimeCurve curve = refracted_curve(layers, range);
    // Never cut at the smooth law's shadow edge: every receiver hears it.
    ASSERT_EQ(curve.points.size(), 41u);
    // Reflections are traced too where the layers are few, to show that
    // none comes first.
    const snell::FirstArrivals reference(reference_layers(layers), -layers.boundary_y(layers.source_boundary()), 150,
                                         d >= 10);
    for (const CurvePoint& pt : curve.points) {
        EXPECT_NEAR(pt.t, reference.at(std::fabs(pt.x - m.x0)), 1e-9) << pt.x;
        const ExactArrival e = exact_arrival(m, pt.x);
        if (m.k == 0) {
            EXPECT_NEAR(pt.t, e.t, 1e-9) << pt.x;
        }
        if (d == 0.01 && e.reached) {
            EXPECT_NEAR(pt.t, e.t, 1e-5) << pt.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThicknessesAndCoefficients, RefractedFirstArrivals,
                         ::testing::Values(LayeredCase{-10, 10}, LayeredCase{-10, 1}, LayeredCase{-10, 0.2},
                                           LayeredCase{-10, 0.01}, LayeredCase{0, 10}, LayeredCase{0, 1},
                                           LayeredCase{0, 0.2}, LayeredCase{0, 0.01}, LayeredCase{25, 10},
                                           LayeredCase{25, 1}, LayeredCase{25, 0.2}, LayeredCase{25, 0.01},
                                           LayeredCase{30, 10}, LayeredCase{30, 1}, LayeredCase{30, 0.2},
                                           LayeredCase{30, 0.01}));

// Thin layers are summed in closed form, run by run: the sum must be the
// layer-by-layer one, rays close to running level included, whichever end
// of the run they level out near and whichever way the speed changes.
TEST(RefractedFirstArrivals, RunsOfLayersSumAsLayerByLayer)
{
    struct Run {
        double k, d, top;
        std::int64_t count;
    };
    for (const Run r : {Run{0.25, 0.01, 0, 5010}, Run{0.25, 0.01, 50.1, 4000}, Run{0.3, 0.2, 50, 300},
                        Run{-0.1, 0.01, 0, 5010}, Run{0.0025, 0.01, 50, 500}}) {
        const double v_top = 14.5 + r.k * (r.top + 0.5 * r.d);
        const double v_bottom = 14.5 + r.k * (r.top + (static_cast<double>(r.count) - 0.5) * r.d);
        const double fastest = std::max(v_top, v_bottom);
        for (const double f : {0.0, 0.3, 0.9, 0.999, 0.999999, 1 - 1e-10}) {
            const double p = f / fastest;
            const RaySum fast = run_sum(14.5, r.k, r.d, r.top, r.count, p);
            const RaySum slow = run_sum_layer_by_layer(14.5, r.k, r.d, r.top, r.count, p);
            EXPECT_NEAR(fast.x, slow.x, 1e-12 * std::max(1.0, slow.x)) << r.k << ' ' << r.top << ' ' << f;
            EXPECT_NEAR(fast.t, slow.t, 1e-12 * std::max(1.0, slow.t)) << r.k << ' ' << r.top << ' ' << f;
        }
    }
}

// --- speed-depth profile and probe -------------------------------------------------

struct RayCase {
    int coefficient;
    double degrees;
};

class TurningDepth : public ::testing::TestWithParam<RayCase> {};

TEST_P(TurningDepth, IsWhereTheSpeedIsOneOverPAndTheRaysDeepestPoint)
{
    const Medium m = medium_from_scroll(GetParam().coefficient);
    const double degrees = GetParam().degrees;
    const ProfileRay r = profile_ray(m, degrees);
    ASSERT_TRUE(r.turns);
    EXPECT_NEAR(m.speed(-r.turning_depth), 1 / r.p, 1e-9);
    EXPECT_DOUBLE_EQ(r.deepest_depth, r.turning_depth);
    // The deepest point of the exact ray, followed in time.
    const ExactRayPath path(m, degrees);
    double lowest = m.y0;
    for (int i = 0; i <= 20000; ++i)
        lowest = std::min(lowest, path.at(path.end_time() * i / 20000).y);
    EXPECT_NEAR(-lowest, r.turning_depth, 1e-4);
    const seism1::ExactRay e = seism1::exact_ray(degrees, m.k, m.x0, m.y0);
    EXPECT_NEAR(e.circle.cy - e.circle.radius, -r.turning_depth, 1e-9);
    // The refracted ray turns within a layer of it.
    const Arrival a = trace_to_ground(Layers(m, 0.2), degrees);
    EXPECT_NEAR(-a.deepest_y, r.turning_depth, 0.2 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rays, TurningDepth,
                         ::testing::Values(RayCase{25, 0}, RayCase{25, -10}, RayCase{25, -30}, RayCase{25, -60},
                                           RayCase{10, -20}, RayCase{30, -160}));

// The deepest point over the signs of the coefficient and of the launch
// angle (positive: upwards), checked against the exact ray followed in time.
// ZeroSpeed: the ray sinks towards the depth of no speed, approached and
// never reached; Infinite: it goes down for ever.
struct DeepestCase {
    int coefficient;
    double degrees;
    enum { Source, Turning, ZeroSpeed, Infinite } expect;
};

class DeepestDepth : public ::testing::TestWithParam<DeepestCase> {};

TEST_P(DeepestDepth, FollowsTheSignsOfCoefficientAndAngle)
{
    const DeepestCase c = GetParam();
    const Medium m = medium_from_scroll(c.coefficient);
    const ProfileRay r = profile_ray(m, c.degrees);
    switch (c.expect) {
    case DeepestCase::Source:
        EXPECT_DOUBLE_EQ(r.deepest_depth, -m.y0);
        break;
    case DeepestCase::Turning:
        EXPECT_DOUBLE_EQ(r.deepest_depth, r.turning_depth);
        break;
    case DeepestCase::ZeroSpeed:
        EXPECT_DOUBLE_EQ(r.deepest_depth, kSurfaceSpeed / -m.k);
        break;
    case DeepestCase::Infinite:
        EXPECT_TRUE(std::isinf(r.deepest_depth));
        break;
    }
    // Followed in time, the exact ray never goes below the stated depth,
    // and comes within reach of it where it is the source or a turn.
    const ExactRayPath path(m, c.degrees);
    double lowest = -m.y0;
    for (int i = 0; i <= 4000; ++i)
        lowest = std::max(lowest, -path.at(path.end_time() * i / 4000).y);
    EXPECT_LE(lowest, r.deepest_depth + 1e-6);
    if (c.expect == DeepestCase::Source || c.expect == DeepestCase::Turning) {
        EXPECT_NEAR(lowest, r.deepest_depth, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signs, DeepestDepth,
    ::testing::Values(DeepestCase{25, 30, DeepestCase::Source},    // up, speed grows: the source
                      DeepestCase{25, -30, DeepestCase::Turning},  // down, speed grows: where it turns
                      DeepestCase{25, 0, DeepestCase::Turning},    // level: turns at once below
                      DeepestCase{25, -90, DeepestCase::Infinite}, // straight down for ever
                      DeepestCase{0, 30, DeepestCase::Source},     // uniform, up
                      DeepestCase{0, -30, DeepestCase::Infinite},  // uniform, down
                      DeepestCase{-10, 60, DeepestCase::Source},   // up, speed falls, reaches the ground
                      DeepestCase{-10, 90, DeepestCase::Source},
                      DeepestCase{-10, 30, DeepestCase::ZeroSpeed},  // up, turns back before the ground
                      DeepestCase{-10, 0, DeepestCase::ZeroSpeed},   // level: sinks
                      DeepestCase{-10, -30, DeepestCase::ZeroSpeed}, // down: sinks
                      DeepestCase{-5, 45, DeepestCase::Source}, DeepestCase{-1, -45, DeepestCase::ZeroSpeed}));

TEST(SpeedProfile, StaircaseAndSmoothLawDrawnWithTheRaysSpeedAndDepth)
{
    const Medium m = medium_from_scroll(25);
    const SpeedProfile p = speed_profile(m, 0.2, -30);
    ASSERT_FALSE(p.steps.empty());
    for (const Layers::Step& s : p.steps)
        EXPECT_LE(s.bottom_depth - s.top_depth, 0.2 + 1e-9);
    surface::RecordingSurface rec;
    draw_speed_depth_panel(rec, m, p);
    const auto stairs = lines_in(rec, kRefractedCurve);
    EXPECT_FALSE(stairs.empty());
    const auto ray = lines_in(rec, kLaunchedRay);
    // The 1/p line is vertical at 1/p; the turning line level at its depth.
    const bool speed_line = std::any_of(ray.begin(), ray.end(), [&](const surface::Call& c) {
        return c.x1 == c.x2 && std::fabs(c.x1 - 1 / p.ray.p) < 1e-3;
    });
    const bool depth_line = std::any_of(ray.begin(), ray.end(), [&](const surface::Call& c) {
        return c.y1 == c.y2 && std::fabs(c.y1 + p.ray.turning_depth) < 1e-3;
    });
    EXPECT_TRUE(speed_line);
    EXPECT_TRUE(depth_line);
}

class Probe : public ::testing::TestWithParam<RayCase> {};

TEST_P(Probe, KeepsPAndCrossesTheExactFrontsSquarely)
{
    const Medium m = medium_from_scroll(GetParam().coefficient);
    const double degrees = GetParam().degrees;
    const double p = make_launch(m, degrees).p;
    const ExactRayPath path(m, degrees);
    for (int i = 1; i <= 10; ++i) {
        const ProbeReading r = probe(m, degrees, path.end_time() * i / 10);
        EXPECT_NEAR(r.sin_over_speed, p, 1e-12 + 1e-9 * p) << r.time;
        EXPECT_NEAR(r.speed, m.speed(r.y), 1e-12);
        EXPECT_NEAR(r.depth, -r.y, 0);
        ASSERT_TRUE(r.has_front);
        EXPECT_NEAR(r.front_angle, 90, 1e-5) << r.time;
        EXPECT_LT(r.off_front, 1e-8) << r.time;
    }
    EXPECT_FALSE(probe(m, degrees, 0).has_front);
}

INSTANTIATE_TEST_SUITE_P(Rays, Probe,
                         ::testing::Values(RayCase{25, 0}, RayCase{25, 30}, RayCase{25, -30}, RayCase{25, 90},
                                           RayCase{25, -90}, RayCase{25, 135}, RayCase{0, -20}, RayCase{-10, 60},
                                           RayCase{-10, 10}, RayCase{10, -45}));

// --- panels --------------------------------------------------------------------------

TEST(Panels, CommandLineCsvIsWhatThePanelDraws)
{
    for (int coefficient : {25, -10}) {
        const Medium m = medium_from_scroll(coefficient);
        const TravelTimeCurve exact = travel_time_curve(coefficient, 0.2, Model::Exact);
        const TravelTimeCurve refracted = travel_time_curve(coefficient, 0.2, Model::Refracted);
        const std::vector<CsvPoint> exact_csv = parse_csv(travel_times_text(coefficient, 0.2, Model::Exact));
        const std::vector<CsvPoint> refracted_csv = parse_csv(travel_times_text(coefficient, 0.2, Model::Refracted));
        TravelTimePanel panel;
        panel.medium = m;
        panel.curves = {&exact, &refracted, nullptr};
        panel.legend = false;
        surface::RecordingSurface rec;
        draw_travel_time_panel(rec, panel);

        // The exact curve is solid: one segment between each pair of
        // neighbouring points of the text.
        const auto curve = lines_in(rec, kExactCurve);
        ASSERT_EQ(curve.size() + 1, exact_csv.size()) << coefficient;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_EQ(curve[i].x1, static_cast<float>(exact_csv[i].x));
            EXPECT_EQ(curve[i].y1, static_cast<float>(exact_csv[i].t));
            EXPECT_EQ(curve[i].x2, static_cast<float>(exact_csv[i + 1].x));
            EXPECT_EQ(curve[i].y2, static_cast<float>(exact_csv[i + 1].t));
        }
        // The refracted curve is dashed: every dash lies on the text's
        // polyline, and the dashes run from its first point to its last.
        auto on_csv = [&](double x) {
            auto it = std::lower_bound(refracted_csv.begin(), refracted_csv.end(), x,
                                       [](const CsvPoint& p, double v) { return p.x < v; });
            if (it == refracted_csv.begin())
                return it->t;
            if (it == refracted_csv.end())
                return std::prev(it)->t;
            const CsvPoint a = *std::prev(it), b = *it;
            return a.t + (x - a.x) / (b.x - a.x) * (b.t - a.t);
        };
        const auto dashes = lines_in(rec, kRefractedCurve);
        ASSERT_GT(dashes.size(), 20u);
        double lo = INFINITY, hi = -INFINITY;
        for (const surface::Call& d : dashes) {
            EXPECT_NEAR(d.y1, on_csv(d.x1), 1e-4);
            EXPECT_NEAR(d.y2, on_csv(d.x2), 1e-4);
            lo = std::min({lo, static_cast<double>(d.x1), static_cast<double>(d.x2)});
            hi = std::max({hi, static_cast<double>(d.x1), static_cast<double>(d.x2)});
        }
        EXPECT_NEAR(lo, refracted_csv.front().x, 1e-4);
        EXPECT_NEAR(hi, refracted_csv.back().x, 2.0); // the last gap may fall at the end
    }
}

TEST(Panels, LaunchedRayArrivalIsMarkedWithATangentOfSlopeP)
{
    const Medium m = medium_from_scroll(25);
    const TravelTimeCurve exact = exact_curve(m);
    TravelTimePanel panel;
    panel.medium = m;
    panel.curves = {&exact, nullptr, nullptr};
    panel.launched_degrees = -10;
    surface::RecordingSurface rec;
    draw_travel_time_panel(rec, panel);
    const seism1::ExactRay ray = seism1::exact_ray(-10, m.k, m.x0, m.y0);
    const auto marks = lines_in(rec, kLaunchedRay);
    ASSERT_EQ(marks.size(), 1u);
    const surface::Call& t = marks[0];
    EXPECT_NEAR((t.y2 - t.y1) / (t.x2 - t.x1), ray.p, 1e-5);
    EXPECT_NEAR((t.x1 + t.x2) / 2, ray.ground_x, 1e-3);
    EXPECT_NEAR((t.y1 + t.y2) / 2, ray.travel_time, 1e-4);
}

TEST(Panels, CursorReadsTimeAndSlope)
{
    const Medium m = medium_from_scroll(25);
    const TravelTimeCurve exact = exact_curve(m);
    TravelTimePanel panel;
    panel.medium = m;
    panel.curves = {&exact, nullptr, nullptr};
    const ExactArrival a = exact_arrival(m, 20);
    const std::vector<std::string> lines = cursor_readout(panel, 20);
    ASSERT_EQ(lines.size(), 1u);
    char expected[128];
    std::snprintf(expected, sizeof expected, "Exact: x = 20.00, T = %.3f, dT/dx = %.4f", a.t, a.p);
    EXPECT_EQ(lines[0], expected);
    // Reduced time subtracts the distance over the chosen speed.
    panel.reduce_speed = 25.0;
    std::snprintf(expected, sizeof expected, "Exact: x = 20.00, T \u2212 |x \u2212 x0|/v = %.3f, dT/dx = %.4f",
                  a.t - 70 / 25.0, a.p - 1 / 25.0);
    EXPECT_EQ(cursor_readout(panel, 20)[0], expected);
}

TEST(Panels, TranslatedLabelsAreUsed)
{
    const Medium m = medium_from_scroll(25);
    const TravelTimeCurve exact = exact_curve(m);
    TravelTimePanel panel;
    panel.medium = m;
    panel.curves = {&exact, nullptr, nullptr};
    PanelLabels labels;
    labels.distance = "Απόσταση x";
    labels.model_names[0] = "Ακριβής";
    surface::RecordingSurface rec;
    draw_travel_time_panel(rec, panel, labels);
    auto printed = [&](const std::string& t) {
        return std::any_of(rec.calls().begin(), rec.calls().end(),
                           [&](const surface::Call& c) { return c.op == surface::Op::Print && c.text == t; });
    };
    EXPECT_TRUE(printed("Απόσταση x"));
    EXPECT_TRUE(printed("Ακριβής"));
}

// A language that writes a decimal comma gets it in every number both graphs
// draw: the axes, the cursor, the launched ray's p, the layers' thickness.
TEST(Panels, NumbersUseTheLanguagesDecimalSeparator)
{
    const Medium m = medium_from_scroll(25);
    const TravelTimeCurve exact = exact_curve(m);
    TravelTimePanel panel;
    panel.medium = m;
    panel.curves = {&exact, nullptr, nullptr};
    panel.launched_degrees = -30;
    panel.cursor_x = 20;
    panel.reduce_speed = 14.5;
    PanelLabels labels;
    labels.decimal_point = ",";
    surface::RecordingSurface rec;
    draw_travel_time_panel(rec, panel, labels);
    draw_speed_depth_panel(rec, m, speed_profile(m, 0.2, -30), labels);
    const std::regex point("[0-9]\\.[0-9]"), comma("[0-9],[0-9]");
    int with_comma = 0;
    for (const surface::Call& c : rec.calls()) {
        if (c.op != surface::Op::Print)
            continue;
        EXPECT_FALSE(std::regex_search(c.text, point)) << c.text;
        with_comma += std::regex_search(c.text, comma);
    }
    EXPECT_GE(with_comma, 5);
}

TEST(Panels, CurvesDifferInColourAndInLineStyle)
{
    const CurveStyle a = curve_style(Model::Exact), b = curve_style(Model::Refracted), c = curve_style(Model::Straight);
    EXPECT_FALSE(a.colour == b.colour || b.colour == c.colour || a.colour == c.colour);
    EXPECT_TRUE(a.pattern != b.pattern && b.pattern != c.pattern && a.pattern != c.pattern);
}

struct ContrastCase {
    surface::Colour a, b;
    double ratio;
};

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, MatchesTheDefinition)
{
    EXPECT_NEAR(contrast_ratio(GetParam().a, GetParam().b), GetParam().ratio, 0.01);
    EXPECT_NEAR(contrast_ratio(GetParam().b, GetParam().a), GetParam().ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(KnownPairs, Contrast,
                         ::testing::Values(ContrastCase{surface::RGB(0, 0, 0), surface::RGB(255, 255, 255), 21.0},
                                           ContrastCase{surface::RGB(255, 255, 255), surface::RGB(255, 255, 255), 1.0},
                                           ContrastCase{surface::RGB(119, 119, 119), surface::RGB(255, 255, 255), 4.48},
                                           ContrastCase{surface::RGB(255, 0, 0), surface::RGB(255, 255, 255), 4.0}));

TEST(Contrast, EveryPanelColourIsReadable)
{
    for (const ColourUse& use : panel_colour_uses())
        EXPECT_GE(contrast_ratio(use.colour, use.background), use.text ? 4.5 : 3.0) << use.what;
}
