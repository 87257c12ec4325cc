// The closed forms of the exact overlay against a ray integrated in small
// steps through the same linear medium.
#include "surface/RecordingSurface.h"
#include "simulation/direction.h"
#include "simulation/exact.h"
#include "simulation/ray_time.h"
#include "simulation/seism1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using seism1::exact_front;
using seism1::exact_ray;

namespace {

// The source point handed to every closed form and used as the integrated ray's start. The ground
// is the line y = 0, so the source sits 50.1 below it, and a ray counts as arrived once its y
// reaches 0.
constexpr double kX0 = -50, kY0 = -50.1;

// A ray in c(y) = 14.5 - k*y followed with Hamilton's equations, slowness
// (px, py) and time as the parameter, fourth-order Runge-Kutta.
struct Ray {
    // Position (x, y), slowness (px, py) whose length is 1/c at the ray's depth, and the time
    // integrated so far, starting at 0.
    double x, y, px, py, t = 0;
};

// Starts a ray at the source with slowness of length 1/c0 along the launch direction, with degrees
// measured from the +x axis and positive upward. With k = 0.25, c0 = 14.5 + 0.25 * 50.1 = 27.025,
// so a level launch gets px = 1/27.025 ≈ 0.037 and py = 0.
Ray launch(double degrees, double k)
{
    const double a = degrees * std::numbers::pi / 180;
    const double c0 = 14.5 - k * kY0;
    return {kX0, kY0, std::cos(a) / c0, std::sin(a) / c0};
}

// Advances the ray by dt with one classical fourth-order Runge-Kutta step on (x, y, px, py); the
// time field only counts the steps taken.
void step(Ray& r, double k, double dt)
{
    // Right-hand side of Hamilton's equations for H = c(y) |p|: the velocity c^2 p has length c
    // because |p| = 1/c.
    auto f = [k](const double s[4], double d[4]) {
        const double c = 14.5 - k * s[1];
        d[0] = c * c * s[2];
        d[1] = c * c * s[3];
        // The medium varies with y alone, so the horizontal slowness is conserved; that constant
        // px is Snell's law along the ray.
        d[2] = 0;
        // dpy/dt = -c'(y) |p| = k * (1/c), since c' = -k. For k > 0 the speed grows with depth, py
        // grows, and rays turn upward.
        d[3] = k / c;
    };
    // s is the start state, tmp holds each trial state built from the previous stage's slope, and
    // k1 to k4 hold the four slopes.
    double s[4] = {r.x, r.y, r.px, r.py}, k1[4], k2[4], k3[4], k4[4], tmp[4];
    f(s, k1);
    // First trial point: half a step along the slope at the start.
    for (int i = 0; i < 4; ++i)
        tmp[i] = s[i] + dt / 2 * k1[i];
    f(tmp, k2);
    // Second trial point: half a step along the midpoint slope k2.
    for (int i = 0; i < 4; ++i)
        tmp[i] = s[i] + dt / 2 * k2[i];
    f(tmp, k3);
    // Last trial point: a full step along k3.
    for (int i = 0; i < 4; ++i)
        tmp[i] = s[i] + dt * k3[i];
    f(tmp, k4);
    // Weighted mean of the four slopes, 1:2:2:1 over 6, per component. Every slope is taken from s
    // or tmp, so the update reads only the old state.
    r.x += dt / 6 * (k1[0] + 2 * k2[0] + 2 * k3[0] + k4[0]);
    r.y += dt / 6 * (k1[1] + 2 * k2[1] + 2 * k3[1] + k4[1]);
    r.px += dt / 6 * (k1[2] + 2 * k2[2] + 2 * k3[2] + k4[2]);
    r.py += dt / 6 * (k1[3] + 2 * k2[3] + 2 * k3[3] + k4[3]);
    r.t += dt;
}

} // namespace

TEST(Exact, QuotedFrontCircles)
{
    const auto one = exact_front(1, 0.25, kX0, kY0);
    EXPECT_NEAR(one.cy, -53.496, 1e-3);
    EXPECT_NEAR(one.radius, 27.307, 1e-3);
    const auto nine = exact_front(9, 0.25, kX0, kY0);
    EXPECT_NEAR(nine.cy, -460.509, 1e-3);
    EXPECT_NEAR(nine.radius, 507.115, 1e-3);
    EXPECT_EQ(nine.cx, kX0);
    const auto uniform = exact_front(3, 0, kX0, kY0);
    EXPECT_EQ(uniform.radius, 43.5);
    EXPECT_EQ(uniform.cy, kY0);
}

// Four coefficients of both signs and six launches including a backward one. Each integrated point
// must stay within a millionth of a radius of the ray's closed-form circle, and where the ray is
// still in the medium after the run, its end point must lie on the closed-form front for the time
// reached.
TEST(Exact, IntegratedRaysStayOnTheirCircleAndReachTheFront)
{
    for (double k : {0.25, 0.1, -0.1, 0.3}) {
        for (double degrees : {-75.0, -30.0, 0.0, 20.0, 60.0, 135.0}) {
            const auto ray = exact_ray(degrees, k, kX0, kY0);
            Ray r = launch(degrees, k);
            const double dt = 1e-4;
            for (int n = 0; n < 20000; ++n) { // two units of time
                step(r, k, dt);
                if (14.5 - k * r.y < 1) // near the zero-speed line the steps lose accuracy
                    break;
                // ASSERT ends the test at the first point off the circle, so a bad ray reports
                // once, with its k, angle and time.
                ASSERT_NEAR(std::hypot(r.x - ray.circle.cx, r.y - ray.circle.cy), ray.circle.radius,
                            1e-6 * ray.circle.radius)
                    << "k " << k << " angle " << degrees << " t " << r.t;
            }
            // After a break the speed is below 1 and the check is skipped; otherwise r.t is 20000
            // * dt up to rounding, and the front for that time is checked.
            if (14.5 - k * r.y >= 1) {
                const auto front = exact_front(r.t, k, kX0, kY0);
                EXPECT_NEAR(std::hypot(r.x - front.cx, r.y - front.cy), front.radius, 1e-6 * front.radius)
                    << "k " << k << " angle " << degrees;
            }
        }
    }
}

// Steps each ray until it crosses y = 0, interpolates the crossing linearly between the last two
// states, and compares position, time and arriving angle with exact_ray. The t < 100 cap ends the
// loop for a ray that never arrives.
TEST(Exact, GroundArrivalMatchesTheIntegratedRay)
{
    struct Case {
        double k, degrees;
    };
    for (const Case c :
         {Case{0.25, 0}, Case{0.25, 30}, Case{0.25, -30}, Case{0.1, 80}, Case{-0.1, 60}, Case{0.3, 150}}) {
        const auto ray = exact_ray(c.degrees, c.k, kX0, kY0);
        ASSERT_TRUE(ray.reaches_ground) << c.k << " " << c.degrees;
        Ray r = launch(c.degrees, c.k);
        // Ray has no default values for its position and slowness, so before starts as a copy of
        // the launch state.
        Ray before = r;
        while (r.y < 0 && r.t < 100) {
            before = r;
            step(r, c.k, 1e-4);
        }
        // Fraction of the last step at which y reaches 0: with before.y = -0.002 and r.y = 0.001,
        // f = 0.002 / 0.003 = 2/3, and the same f is applied to x and to the step's time 1e-4.
        const double f = -before.y / (r.y - before.y);
        EXPECT_NEAR(before.x + f * (r.x - before.x), ray.ground_x, 1e-6) << c.k << " " << c.degrees;
        EXPECT_NEAR(before.t + f * 1e-4, ray.travel_time, 1e-6) << c.k << " " << c.degrees;
        // Angle of the last step's chord above the horizontal. fabs folds backward and forward
        // rays into 0 to 90 degrees, so the 150-degree launch is compared as an acute angle.
        const double slope = std::atan2(std::fabs(r.y - before.y), std::fabs(r.x - before.x)) * 180 / std::numbers::pi;
        EXPECT_NEAR(slope, ray.ground_degrees, 1e-3) << c.k << " " << c.degrees;
    }
}

// Emergence points for k = 0.25 as the tracer shows them: the level ray within 0.01, and the
// ±30-degree rays inside bands 0.2 wide whose lower ends are open.
TEST(Exact, WhereTheTracerSeesTheGround)
{
    EXPECT_NEAR(exact_ray(0, 0.25, kX0, kY0).ground_x, 41.22, 1e-2);
    const double up = exact_ray(30, 0.25, kX0, kY0).ground_x;
    EXPECT_GT(up, -2.0);
    EXPECT_LE(up, -1.8);
    const double down = exact_ray(-30, 0.25, kX0, kY0).ground_x;
    EXPECT_GT(down, 122.8);
    EXPECT_LE(down, 123.0);
}

// Rays with no path to y = 0. For k < 0 the speed falls with depth, so rays bend down. A vertical
// downward ray has no horizontal slowness to turn it. In a uniform medium a downward ray goes
// straight. At k = -0.1, a 5-degree launch bends back down before reaching the ground.
TEST(Exact, RaysThatNeverReachTheGround)
{
    EXPECT_FALSE(exact_ray(0, -0.1, kX0, kY0).reaches_ground); // bends down
    EXPECT_FALSE(exact_ray(-45, -0.1, kX0, kY0).reaches_ground);
    EXPECT_FALSE(exact_ray(-90, 0.25, kX0, kY0).reaches_ground); // straight down
    EXPECT_FALSE(exact_ray(-10, 0, kX0, kY0).reaches_ground);
    EXPECT_FALSE(exact_ray(5, -0.1, kX0, kY0).reaches_ground); // too shallow to climb out
}

// For k = 0 the ray is a line. From 50.1 below the ground at 30 degrees, it runs 50.1 / sin 30° =
// 100.2 at speed 14.5 and lands 50.1 / tan 30° ≈ 86.8 right of x0 at the launch angle. A launch
// straight up with k = 0.25 lands directly above the source at 90 degrees.
TEST(Exact, UniformMediumIsStraight)
{
    const auto ray = exact_ray(30, 0, kX0, kY0);
    EXPECT_TRUE(ray.straight);
    ASSERT_TRUE(ray.reaches_ground);
    EXPECT_NEAR(ray.ground_x, kX0 + 50.1 / std::tan(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(ray.travel_time, 100.2 / 14.5, 1e-9);
    EXPECT_NEAR(ray.ground_degrees, 30, 1e-9);
    const auto up = exact_ray(90, 0.25, kX0, kY0);
    ASSERT_TRUE(up.reaches_ground);
    EXPECT_NEAR(up.ground_x, kX0, 1e-9);
    EXPECT_NEAR(up.ground_degrees, 90, 1e-6);
}

// Runs the main simulation at k = 0.25, launches at 30 degrees and redraws, which leaves the
// surface in dashed style; mark splits off the overlay's calls drawn afterwards. Each coloured
// line of the overlay must be solid, width 1, in the overlay colour and with both ends at y <= 0.
// The surface's style must still be dashed afterwards, so the overlay must not leave its own style
// behind.
TEST(Exact, OverlayIsDrawnBelowTheGroundAndLeavesTheStyle)
{
    surface::RecordingSurface pictura;
    seism1::WindowlessHost host;
    seism1::Simulation sim(pictura, host);
    sim.speed_coef = 0.25f;
    sim.run_simulation();
    sim.launch_at_angle(30);
    sim.redraw_scaled(); // leaves the dashed style after the tangent
    ASSERT_EQ(pictura.draw_style(), surface::kDashed);
    const std::size_t mark = pictura.calls().size();
    seism1::draw_exact_fronts(sim, pictura);
    int lines = 0;
    for (std::size_t i = mark; i < pictura.calls().size(); ++i) {
        const auto& c = pictura.calls()[i];
        if (c.op != surface::Op::LineColour)
            continue;
        ++lines;
        EXPECT_EQ(c.colour, seism1::kExactColour);
        EXPECT_EQ(c.draw_style, surface::kSolid);
        EXPECT_EQ(c.draw_width, 1);
        EXPECT_LE(c.y1, 0);
        EXPECT_LE(c.y2, 0);
    }
    // More than 1000 segments, so the checks above cannot pass on an empty overlay.
    EXPECT_GT(lines, 1000);
    EXPECT_EQ(pictura.draw_style(), surface::kDashed);
}

// Launches ever closer to straight up or down: the readouts run smoothly into
// those of the vertical ray, x0 for the point of emergence and
// ln(c0 / 14.5) / k for the time to the ground.
struct NearVertical {
    // Coefficient of the medium c(y) = 14.5 - k y, as in the tests above.
    double k;
    double from_vertical; // degrees short of 90
};

class ExactNearVertical : public ::testing::TestWithParam<NearVertical> {};

// For launches e degrees either side of straight up, each ray must reach the ground, land within a
// slope bound of x0 on the side it leaned to, and match the vertical ray's time and 90-degree
// arrival within tolerances that shrink with e. At k = 0.25, c0 = 27.025 and the vertical time is
// ln(27.025 / 14.5) / 0.25 ≈ 2.490; for k = 0 it is 50.1 / 14.5.
TEST_P(ExactNearVertical, UpwardRayEmergesBesideTheSource)
{
    const double k = GetParam().k, e = GetParam().from_vertical;
    const double c0 = 14.5 - k * kY0;
    const double vertical_time = k == 0 ? -kY0 / 14.5 : std::log(c0 / 14.5) / k;
    const double off = e * std::numbers::pi / 180; // the launch's tilt from the vertical, in radians
    for (const double degrees : {90 - e, 90 + e}) {
        const auto ray = exact_ray(degrees, k, kX0, kY0);
        ASSERT_TRUE(ray.reaches_ground) << "k " << k << " angle " << degrees;
        // The horizontal distance is at most the straight line's at the steepest slope met.
        const double bound = 2 * -kY0 * std::tan(off) * std::max(1.0, c0 / 14.5) * std::max(1.0, 14.5 / c0);
        EXPECT_LE(std::fabs(ray.ground_x - kX0), bound + 1e-12) << "k " << k << " angle " << degrees;
        // A launch below 90 degrees leans right and must land right of x0, and one above 90
        // degrees must land left, down to e = 1e-13.
        EXPECT_EQ(ray.ground_x > kX0, degrees < 90) << "k " << k << " angle " << degrees;
        // The time may differ from the vertical one by at most vertical_time times the tilt in
        // radians, plus 1e-9 of slack.
        EXPECT_NEAR(ray.travel_time, vertical_time, 1e-9 + vertical_time * off) << "k " << k << " angle " << degrees;
        EXPECT_NEAR(ray.ground_degrees, 90, 2 * e) << "k " << k << " angle " << degrees;
    }
}

// Starting e degrees short of straight down, a ray returns to the ground only when k > 0, where
// speed grows with depth. Its horizontal slowness is cos(-90 + e) / c0 = sin(e) / c0, so it turns
// level where c = c0 / sin(e). That depth, (c - 14.5) / k below the ground, is a floor for how far
// it lands from x0. At k = 0.25 and e = 1, the speed 1548.5 is met about 6136 deep.
TEST_P(ExactNearVertical, DownwardRayTurnsBackOnlyWhenTheSpeedGrowsWithDepth)
{
    const double k = GetParam().k, e = GetParam().from_vertical;
    const auto ray = exact_ray(-90 + e, k, kX0, kY0);
    EXPECT_EQ(ray.reaches_ground, k > 0) << "k " << k << " angle " << -90 + e;
    if (k > 0) {
        // It turns where the speed reaches c0 / cos(tilt), deeper the steeper it starts, and comes back as far
        // again beyond: at least the depth of that turning point away from the source.
        const double c0 = 14.5 - k * kY0;
        const double turn_depth = (c0 / std::sin(e * std::numbers::pi / 180) - 14.5) / k;
        EXPECT_GE(ray.ground_x - kX0, turn_depth) << "k " << k << " angle " << -90 + e;
        // Even at e = 1e-13, where the turning point lies enormously deep, the time must stay
        // finite.
        EXPECT_TRUE(std::isfinite(ray.travel_time));
    }
}

// The tilts run from 1 degree down to 1e-13 for k = 0.25 and down to 1e-12 for -0.1. Each other k,
// including 0, is checked at 1e-11; k = 0 takes the uniform branch.
INSTANTIATE_TEST_SUITE_P(Table, ExactNearVertical,
                         ::testing::ValuesIn(std::vector<NearVertical>{{0.25, 1},
                                                                       {0.25, 1e-3},
                                                                       {0.25, 1e-6},
                                                                       {0.25, 1e-9},
                                                                       {0.25, 1e-10},
                                                                       {0.25, 1e-11},
                                                                       {0.25, 1e-12},
                                                                       {0.25, 1e-13},
                                                                       {-0.1, 1},
                                                                       {-0.1, 1e-6},
                                                                       {-0.1, 1e-10},
                                                                       {-0.1, 1e-11},
                                                                       {-0.1, 1e-12},
                                                                       {0.3, 1e-11},
                                                                       {0.1, 1e-11},
                                                                       {0, 1e-11}}),
                         [](const ::testing::TestParamInfo<NearVertical>& info) {
                             // Test names allow only letters, digits and underscores. k = -0.1
                             // with e = 1e-6 becomes "k-10_1e-6DegreesFromVertical", and the loop
                             // below turns it into "km10_1em6DegreesFromVertical". Each row's
                             // rounded pair is distinct, as the names must be.
                             std::string name =
                                 "k" + std::to_string(static_cast<int>(std::lround(info.param.k * 100))) + "_1e" +
                                 std::to_string(static_cast<int>(std::lround(std::log10(info.param.from_vertical)))) +
                                 "DegreesFromVertical";
                             for (char& c : name)
                                 if (c == '-')
                                     c = 'm';
                             return name;
                         });

// Exact vertical launches for both signs of k. Up lands exactly at x0 in ln(c0 / 14.5) / k, and
// down never lands. 450 degrees, a whole turn past 90, also lands exactly at x0.
TEST(Exact, StraightUpAndDownAreTheVerticalClosedForm)
{
    for (double k : {0.25, -0.1}) {
        const double c0 = 14.5 - k * kY0;
        const auto up = exact_ray(90, k, kX0, kY0);
        ASSERT_TRUE(up.reaches_ground);
        EXPECT_EQ(up.ground_x, kX0);
        EXPECT_NEAR(up.travel_time, std::log(c0 / 14.5) / k, 1e-12);
        EXPECT_FALSE(exact_ray(-90, k, kX0, kY0).reaches_ground);
        EXPECT_EQ(exact_ray(450, k, kX0, kY0).ground_x, kX0); // whole turns change nothing
    }
}

// ---- Whole quarter turns are exact -------------------------------------------

struct QuarterCase {
    double degrees, cos, sin;
};

class QuarterTurn : public ::testing::TestWithParam<QuarterCase> {};

// direction_of must give exactly ±1 and 0 at each whole quarter turn, however many turns the angle
// holds: 9e15 is 2.5e13 turns and must give (1, 0). EXPECT_EQ treats -0 and +0 as equal, so the
// signbit check separately forbids a negative-zero cosine.
TEST_P(QuarterTurn, HasAnExactCosineAndSine)
{
    const seism1::Direction d = seism1::direction_of(GetParam().degrees);
    EXPECT_EQ(d.cos, GetParam().cos) << GetParam().degrees;
    EXPECT_EQ(d.sin, GetParam().sin) << GetParam().degrees;
    EXPECT_FALSE(std::signbit(d.cos) && d.cos == 0) << "-0 as a cosine at " << GetParam().degrees;
}

INSTANTIATE_TEST_SUITE_P(Table, QuarterTurn,
                         ::testing::Values(QuarterCase{0, 1, 0}, QuarterCase{90, 0, 1}, QuarterCase{180, -1, 0},
                                           QuarterCase{-180, -1, 0}, QuarterCase{-90, 0, -1}, QuarterCase{270, 0, -1},
                                           QuarterCase{-270, 0, 1}, QuarterCase{360, 1, 0}, QuarterCase{540, -1, 0},
                                           QuarterCase{-720, 1, 0}, QuarterCase{9e15, 1, 0}));

// Adding 90 degrees must rotate (cos, sin) to (-sin, cos), and subtracting 180 must negate both,
// for angles off the quarter turns, 44.75 among them. Exact equality means the shifted angle must
// give the very values of the base angle rotated, not merely close ones.
TEST(Direction, TheRestIsTurnedByWholeQuarters)
{
    for (const double a : {1.0, 30.0, 44.75, -30.0, -44.75}) {
        const seism1::Direction d = seism1::direction_of(a);
        const seism1::Direction up = seism1::direction_of(a + 90), back = seism1::direction_of(a - 180);
        EXPECT_EQ(up.cos, -d.sin) << a;
        EXPECT_EQ(up.sin, d.cos) << a;
        EXPECT_EQ(back.cos, -d.cos) << a;
        EXPECT_EQ(back.sin, -d.sin) << a;
    }
}

// A level ray in a uniform medium never meets the ground, whichever way it
// goes and however its angle is written; the explorer's ray agrees.
TEST(ExactRay, ALevelRayInAUniformMediumStaysBelowTheGround)
{
    // Level angles written in several turns, forward and backward. With k = 0, both the closed
    // form and TimedRay must report no arrival.
    for (const double a : {0.0, 180.0, -180.0, 360.0, 540.0, -900.0}) {
        EXPECT_FALSE(exact_ray(a, 0, kX0, kY0).reaches_ground) << a;
        EXPECT_FALSE(seism1::TimedRay(a, 0, kX0, kY0).reaches_ground()) << a;
    }
}
