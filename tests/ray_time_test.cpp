// Time along the exact rays, without a display: where a ray is at time t,
// when and where it reaches the ground, and the scene's circle clipping.
#include "simulation/explore_scene.h"
#include "simulation/exact.h"
#include "simulation/ray_time.h"
#include "surface/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

using seism1::Circle;
using seism1::TimedRay;

namespace {

// Every launch in this file starts from this source point.
constexpr double kX0 = -50, kY0 = -50.1;

// The tests below show what k means: speed is 14.5 - k*y, so k is how speed changes with y.
// Degrees is the launch angle. Name labels each parameterised test.
struct Launch {
    const char* name;
    double k;
    double degrees;
};

std::ostream& operator<<(std::ostream& os, const Launch& l) { return os << l.name; }

// The launches cover positive, negative and zero k, angles past 90 and at ±90, and rays that may
// never reach the ground.
const Launch kLaunches[] = {
    {"level_k25", 0.25, 0},           {"up30_k25", 0.25, 30},
    {"down30_k25", 0.25, -30},        {"down75_k30", 0.30, -75},
    {"up60_k10", 0.10, 60},           {"back135_k25", 0.25, 135},
    {"left180_k25", 0.25, 180},       {"down_neg_k10", -0.10, -20},
    {"up_neg_k10", -0.10, 50},        {"level_neg_k05", -0.05, 0},
    {"near_up89_k25", 0.25, 89},      {"straight_up20_k0", 0.0, 20},
    {"straight_down_k0", 0.0, -40},   {"vertical_up_k25", 0.25, 90},
    {"vertical_down_k25", 0.25, -90}, {"vertical_up_neg_k10", -0.10, 90},
};

class TimedRayTest : public ::testing::TestWithParam<Launch> {};

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

} // namespace

// At the source, speed is 14.5 + 0.25*50.1 = 27.025; at the ground (y = 0) it is 14.5. A level
// launch has theta0 = pi/2, so Snell gives sin(theta_e) = 14.5/27.025 there. The solution above 90
// degrees is taken.
TEST(TimedRay, QuotedLevelRayAtQuarterCoefficient)
{
    const TimedRay r(0, 0.25, kX0, kY0);
    ASSERT_TRUE(r.reaches_ground());
    EXPECT_NEAR(r.emergence_point().x, 41.22, 0.005);
    EXPECT_NEAR(r.emergence_time(), 4.938, 0.001);
    // The closed form with the angle to the vertical at the ground.
    const double theta0 = std::numbers::pi / 2;
    const double theta_e = std::numbers::pi - std::asin(14.5 / 27.025);
    EXPECT_NEAR(r.emergence_time(), std::fabs(std::log(std::tan(theta_e / 2) / std::tan(theta0 / 2))) / 0.25, 1e-12);
}

TEST_P(TimedRayTest, TipLiesOnTheFrontOfItsTimeAndOnItsCircle)
{
    const Launch l = GetParam();
    const TimedRay r(l.degrees, l.k, kX0, kY0);
    // A ray that never reaches the ground is sampled up to t = 50 instead.
    const double end = r.reaches_ground() ? r.emergence_time() : 50.0;
    // Every fraction stays below 1, so no sample should find the tip emerged.
    for (double frac : {0.0, 0.013, 0.25, 0.5, 0.77, 0.999}) {
        const double t = end * frac;
        const seism1::RayTip tip = r.at(t);
        ASSERT_FALSE(tip.emerged) << t;
        EXPECT_DOUBLE_EQ(tip.t, t);
        const Circle front = seism1::exact_front(t, l.k, kX0, kY0);
        // The tolerance grows with the radius, so that large circles are not held to an absolute
        // 1e-6.
        EXPECT_NEAR(distance(tip.x, tip.y, front.cx, front.cy), front.radius, 1e-6 * std::max(1.0, front.radius))
            << "t = " << t;
        const seism1::ExactRay& ray = r.exact();
        // A curved ray must lie on its own circle. Straight rays and zero-radius circles have no
        // circle to check against.
        if (!ray.straight && ray.circle.radius > 0) {
            EXPECT_NEAR(distance(tip.x, tip.y, ray.circle.cx, ray.circle.cy), ray.circle.radius,
                        1e-9 * ray.circle.radius);
        }
        // Snell: sin(theta) / speed stays p along the ray.
        EXPECT_NEAR(std::sin(tip.theta) / tip.speed, r.p(), 1e-12);
        // At the source of up30_k25, this gives 14.5 - 0.25*(-50.1) = 27.025.
        EXPECT_NEAR(tip.speed, 14.5 - l.k * tip.y, 1e-9);
    }
}

TEST_P(TimedRayTest, EmergenceMatchesTheExactReadout)
{
    const Launch l = GetParam();
    const TimedRay r(l.degrees, l.k, kX0, kY0);
    const seism1::ExactRay ray = seism1::exact_ray(l.degrees, l.k, kX0, kY0);
    ASSERT_EQ(r.reaches_ground(), ray.reaches_ground);
    if (!ray.reaches_ground) {
        EXPECT_FALSE(r.at(50).emerged);
        return;
    }
    EXPECT_NEAR(r.emergence_time(), ray.travel_time, 1e-9);
    EXPECT_NEAR(r.emergence_point().x, ray.ground_x, 1e-9 * std::max(1.0, std::fabs(ray.ground_x)));
    // From then on it stays there.
    for (double t : {r.emergence_time(), r.emergence_time() + 0.5, 50.0}) {
        const seism1::RayTip tip = r.at(t);
        EXPECT_TRUE(tip.emerged);
        EXPECT_EQ(tip.x, r.emergence_point().x);
        EXPECT_EQ(tip.y, 0.0);
        EXPECT_EQ(tip.t, r.emergence_time());
    }
    // Just before, it is still under the ground.
    const seism1::RayTip before = r.at(r.emergence_time() * (1 - 1e-9));
    EXPECT_FALSE(before.emerged);
    EXPECT_LT(before.y, 1e-6);
}

TEST_P(TimedRayTest, PathRunsFromTheSourceToTheTip)
{
    const Launch l = GetParam();
    const TimedRay r(l.degrees, l.k, kX0, kY0);
    const double t = 2.5;
    // The second argument bounds the length of each segment. The check below allows a path of only
    // two points to have one segment of any length.
    const auto path = r.path(t, 0.5);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front().x, kX0);
    EXPECT_EQ(path.front().y, kY0);
    const seism1::RayTip tip = r.at(t);
    EXPECT_EQ(path.back().x, tip.x);
    EXPECT_EQ(path.back().y, tip.y);
    for (std::size_t j = 1; j < path.size(); ++j)
        EXPECT_LE(distance(path[j - 1].x, path[j - 1].y, path[j].x, path[j].y), path.size() == 2 ? 1e9 : 0.5 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Launches, TimedRayTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimedRay, ClosedFormTimeGivesBackTheTime)
{
    // t = (1/|k|) |ln(tan(theta/2) / tan(theta0/2))| read back from the tip.
    for (double k : {0.25, 0.1, -0.1}) {
        const TimedRay r(-20, k, kX0, kY0);
        // Theta at the source is theta0; tan is then taken of half of each angle.
        const double theta0 = r.at(0).theta;
        for (double t : {0.5, 1.0, 3.0}) {
            const seism1::RayTip tip = r.at(t);
            EXPECT_NEAR(std::fabs(std::log(std::tan(tip.theta / 2) / std::tan(theta0 / 2))) / std::fabs(k), t, 1e-9);
        }
    }
}

struct ArcCase {
    const char* name;
    Circle circle;
    seism1::Box box;
    double inside_length; // total angle inside, radians
};

class ArcsInside : public ::testing::TestWithParam<ArcCase> {};

// Each arc must be non-empty, and points at 1%, 50% and 99% along it must lie in the box. The arc
// angles must add up to the expected total.
TEST_P(ArcsInside, CoverExactlyThePartInTheBox)
{
    const ArcCase c = GetParam();
    double total = 0;
    for (const auto& [from, to] : seism1::arcs_inside(c.circle, c.box)) {
        ASSERT_LT(from, to);
        total += to - from;
        for (double u : {0.01, 0.5, 0.99}) {
            const double phi = from + (to - from) * u;
            const double x = c.circle.cx + c.circle.radius * std::cos(phi);
            const double y = c.circle.cy + c.circle.radius * std::sin(phi);
            EXPECT_TRUE(x >= c.box.left - 1e-9 && x <= c.box.right + 1e-9 && y >= c.box.bottom - 1e-9 &&
                        y <= c.box.top + 1e-9);
        }
    }
    EXPECT_NEAR(total, c.inside_length, 1e-9);
}

// For huge_top, x = r cos(phi) stays within ±100 only while phi is within asin(100/r) of pi/2.
// Those points lie near y = 1, inside the box, so the total angle is 2*asin(100/(1e7+1)).
// right_half_through_zero spans angle 0, and its arcs must still total pi.
INSTANTIATE_TEST_SUITE_P(
    Circles, ArcsInside,
    ::testing::Values(ArcCase{"whole", {0, 0, 1}, {-2, -2, 2, 2}, 2 * std::numbers::pi},
                      ArcCase{"lower_half", {0, 0, 1}, {-2, -2, 2, 0}, std::numbers::pi},
                      ArcCase{"right_half_through_zero", {0, 0, 1}, {0, -2, 2, 2}, std::numbers::pi},
                      ArcCase{"outside", {10, 10, 1}, {-2, -2, 2, 2}, 0},
                      ArcCase{"box_inside_circle", {0, 0, 10}, {-2, -2, 2, 2}, 0},
                      ArcCase{"huge_top", {0, -1e7, 1e7 + 1}, {-100, -1, 100, 2}, 2 * std::asin(100 / (1e7 + 1))}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the scene's legend --------------------------------------------------------

// Every kind of line and dot the scene draws, told apart by colour and width,
// has a sample in the legend drawn the same way; the legend stays inside the
// picture; and a picture asked for without a legend is drawn without one.
TEST(SceneLegend, HasASampleOfEveryLineAndDotDrawn)
{
    using surface::Op;
    seism1::ExploreModel model;
    model.set(25, -30);
    const int width = 1024, height = 600;
    // The legend must stay complete with fan both off and on.
    for (const bool fan : {false, true}) {
        const seism1::ExploreShown shown{true, true, fan, true, true};
        seism1::SceneExtras extras;
        // 73 points spaced 0.087 radians apart go almost once around a radius-40 circle (72*0.087
        // = 6.264), giving the refracted front something to draw.
        for (int i = 0; i < 73; ++i)
            extras.refracted.push_back({-50 + 40 * std::cos(i * 0.087), -50 + 40 * std::sin(i * 0.087), true});
        extras.turning = seism1::RayPoint{0, -80};
        extras.probe_time = 3;
        const double t = 6.5;
        const seism1::ExploreView view = model.fit(t, shown, width, height);

        // The scene is drawn twice, first without legend names and then with them. The drawing
        // with names must add calls.
        surface::RecordingSurface without(true);
        model.draw(without, t, shown, view, width, height, {}, &extras);
        extras.legend = seism1::SceneExtras::LegendNames{"source", "older fronts", "latest front",
                                                         "exact front",  "refracted front", "run rays",
                                                         "exact rays",  "ray", "whole path", "level depth", "probe"};
        surface::RecordingSurface with(true);
        model.draw(with, t, shown, view, width, height, {}, &extras);
        const auto& calls = with.calls();
        ASSERT_GT(calls.size(), without.calls().size());

        // The legend begins with its white box, after everything else.
        const auto box = std::find_if(calls.begin(), calls.end(), [](const surface::Call& c) {
            return c.op == Op::FilledBox && c.colour == surface::RGB(255, 255, 255);
        });
        ASSERT_NE(box, calls.end());
        // A style is whether it is a dot or a line, its RGB and its width. Each style the scene
        // draws must appear again in the legend.
        auto styles = [](auto from, auto to) {
            std::set<std::tuple<bool, int, int, int, int>> out;
            for (auto c = from; c != to; ++c)
                if (c->op == Op::LineColour || c->op == Op::PSet)
                    out.insert({c->op == Op::PSet, c->colour.r, c->colour.g, c->colour.b, c->draw_width});
            return out;
        };
        auto drawn = styles(calls.begin(), box);
        const auto legend = styles(box, calls.end());
        // The ground's line and the shadow's edge are the picture's frame, not lines to name.
        for (const surface::Colour c : {seism1::kExploreGroundLine, seism1::kExploreShadowEdge})
            drawn.erase({false, c.r, c.g, c.b, 1});
        for (const auto& d : drawn)
            EXPECT_TRUE(legend.count(d)) << (std::get<0>(d) ? "dot " : "line ") << std::get<1>(d) << ','
                                         << std::get<2>(d) << ',' << std::get<3>(d) << " width " << std::get<4>(d)
                                         << (fan ? " (fan)" : "");

        // Besides the drawn legend, the computed legend box must sit strictly inside the picture
        // on all four sides.
        const seism1::PixelBox b = seism1::scene_legend_box(width, height, 9, 200);
        EXPECT_GT(b.left, 0);
        EXPECT_GT(b.top, 0);
        EXPECT_LT(b.right, width);
        EXPECT_LT(b.bottom, height);
    }
}
