/*
 * Tests drive a seism1::Simulation that draws onto a RecordingSurface and asks a TestHost for its
 * scale, its angle answer and its window layout. Each test builds its own simulation, runs or
 * relaunches it, then inspects the recorded draw calls, the front_x/front_y arrays, deepest and
 * the element list from last_trace. Fixture has already run once when its constructor returns, so
 * tests that look at later drawing first take a mark of calls().size() and read only past it.
 * Parameterised tables pin the speed laws, front points and ray elements to exact numbers; the
 * other tests check sweep ends, geometry helpers, draw order, the pen state left behind and the
 * text formatters.
 */
#include "surface/RecordingSurface.h"
#include "simulation/seism1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using seism1::RayKind;
using seism1::Simulation;
using surface::Op;

namespace {

// Implements each Host callback with a plain field, so a test can set the scale or the dialog
// answer before a call and read the layout count afterwards.
class TestHost : public seism1::Host {
public:
    // Tests see one call after a full run and still one after redraw_scaled, so redrawing does not
    // lay the window out again.
    void lay_out_window() override { ++layouts; }
    // Read as the scale scroll value; the Scale call's left edge is -5 times it, so 20 gives -100
    // and 50 gives -250.
    int scale_value() override { return scale; }
    // An empty optional acts as a dismissed dialog; NoAnswerDrawsNothing checks that nothing is
    // drawn and launch_angle stays as it was.
    std::optional<double> ask_angle() override { return answer; }
    int scale = 20;
    int layouts = 0;
    std::optional<double> answer;
};

// A simulation drawing to a recorder, run once at the given scroll values.
struct Fixture {
    // Both parameters are raw scroll values: coefficient goes through coefficient_from_scroll (25
    // becomes 0.25), and scale is what scale_value returns.
    explicit Fixture(int coefficient = 25, int scale = 20)
    {
        host.scale = scale;
        sim.speed_coef = Simulation::coefficient_from_scroll(coefficient);
        // Because the run happens here, every Fixture starts with complete fronts and a recorded
        // picture, and whatever a test draws comes after those calls.
        sim.run_simulation();
    }
    surface::RecordingSurface pictura;
    TestHost host;
    // Members are built in declaration order, so pictura and host exist before sim is constructed
    // with them.
    Simulation sim{pictura, host};
};

std::map<RayKind, int> count_kinds(const Simulation& sim)
{
    // std::map's operator[] starts an absent kind at zero, so tests can read counts for kinds the
    // trace never drew.
    std::map<RayKind, int> counts;
    for (const auto& e : sim.last_trace())
        ++counts[e.kind];
    return counts;
}

// The last ray computed at front t, or -1 when none was.
int last_ray_computed(const Simulation& sim, int t)
{
    // Relies on entries never written being zero: a ray counts as computed at front t when either
    // of its coordinates is nonzero.
    int last = -1;
    for (int i = 0; i < seism1::kRays; ++i)
        if (sim.front_x[i][t] != 0 || sim.front_y[i][t] != 0)
            last = i;
    return last;
}

} // namespace

// ------------------------------------------------------------- speed laws ---

struct SpeedCase {
    int coefficient;
    double y;
    // Expected results of speed_smooth and speed_layered at depth y, checked to 1e-4.
    double smooth;
    double layered;
};

// gtest uses this to name a failing parameter by coefficient and depth instead of dumping its
// bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "coefficient " << c.coefficient << " y " << c.y; }

class SpeedLaws : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedLaws, MatchTheMedium)
{
    const SpeedCase c = GetParam();
    surface::RecordingSurface pictura(false);
    TestHost host;
    Simulation sim(pictura, host);
    sim.speed_coef = Simulation::coefficient_from_scroll(c.coefficient);
    // Layer thickness: with 0.2 the layer index of y = -0.3 is floor(-1.5) = -2.
    sim.dy = 0.2;
    // The coefficient is single precision: -0.1 and 0.2 are not exact.
    EXPECT_NEAR(sim.speed_smooth(c.y), c.smooth, 1e-4) << "y=" << c.y;
    EXPECT_NEAR(sim.speed_layered(c.y), c.layered, 1e-4) << "y=" << c.y;
}

// At coefficient 0.25 the smooth law is 14.5 - 0.25·y, so y = -0.3 gives 14.575; the layered law
// uses the layer's index instead, 14.5 + 0.25·2·0.2 = 14.6. At y = 0 only the layered law is
// already zero, and at y = 0.1 both are.
INSTANTIATE_TEST_SUITE_P(Table, SpeedLaws,
                         ::testing::Values(SpeedCase{25, 0, 14.5, 0}, SpeedCase{25, 0.1, 0, 0},
                                           SpeedCase{25, -0.1, 14.525, 14.55},
                                           // -0.2 / 0.2 is exactly -1: the layer includes its lower boundary.
                                           SpeedCase{25, -0.2, 14.55, 14.55}, SpeedCase{25, -0.3, 14.575, 14.6},
                                           SpeedCase{25, -50.1, 27.025, 27.05}, SpeedCase{25, -50.2, 27.05, 27.05},
                                           SpeedCase{25, -50.0, 27.0, 27.0}, SpeedCase{25, -100, 39.5, 39.5},
                                           SpeedCase{0, -0.1, 14.5, 14.5}, SpeedCase{0, -300, 14.5, 14.5},
                                           // A falling speed is not clamped at zero.
                                           SpeedCase{-10, -145, 0, 0}, SpeedCase{-10, -150, -0.5, -0.5},
                                           // Beyond the old 16-bit layer index the law goes on.
                                           SpeedCase{20, -7000, 1414.5, 1414.5}));

TEST(SpeedLaws, LayeredProductIsSinglePrecision)
{
    surface::RecordingSurface pictura(false);
    TestHost host;
    Simulation sim(pictura, host);
    sim.dy = 0.2;
    sim.speed_coef = Simulation::coefficient_from_scroll(10); // not exact in binary
    const double y = -50.1;                                   // layer -251
    // Reproduces the single-precision product; multiplying it by 0.2 in double must then give the
    // layered speed bit for bit.
    const float product = static_cast<float>(static_cast<double>(sim.speed_coef) * -251.0);
    EXPECT_EQ(sim.speed_layered(y), 14.5 - static_cast<double>(product) * 0.2);
    // The product kept in double gives a different result, so the float rounding is what the first
    // check pins.
    EXPECT_NE(sim.speed_layered(y), 14.5 - static_cast<double>(sim.speed_coef) * -251.0 * 0.2);
}

// ------------------------------------------------------------ propagation ---

struct FrontCase {
    // ray runs from 0 to 72 and step is the front number; x and y are the expected point.
    int coefficient, scale, ray, step;
    double x, y;
};

void PrintTo(const FrontCase& c, std::ostream* os)
{
    *os << "coefficient " << c.coefficient << " scale " << c.scale << " ray " << c.ray << " step " << c.step;
}

class FrontPoints : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontPoints, LieWhereTheLayersTakeThem)
{
    const FrontCase c = GetParam();
    // A fresh Fixture per case, since the fronts depend on both scroll values.
    Fixture f(c.coefficient, c.scale);
    EXPECT_NEAR(f.sim.front_x[c.ray][c.step], c.x, 1e-3) << "ray " << c.ray << " step " << c.step;
    EXPECT_NEAR(f.sim.front_y[c.ray][c.step], c.y, 1e-3) << "ray " << c.ray << " step " << c.step;
}

// The 73 rays are 5 degrees apart over a full turn: rays 0 and 72 meet at the same point, ray 36
// mirrors them about x = -50 (-50 ± 27.591), and rays 18 and 54 go straight down and up.
INSTANTIATE_TEST_SUITE_P(Table, FrontPoints,
                         ::testing::Values(
                             // 51 sub-steps per front up to front 8, then 50.
                             FrontCase{25, 20, 0, 1, -22.409, -50.1}, FrontCase{25, 20, 0, 2, 5.182, -50.1},
                             FrontCase{25, 20, 0, 8, 170.728, -50.1}, FrontCase{25, 20, 0, 9, 197.778, -50.1},
                             FrontCase{25, 20, 18, 1, -50, -80.746}, FrontCase{25, 20, 36, 1, -77.591, -50.1},
                             FrontCase{25, 20, 54, 1, -50, -26.114}, FrontCase{25, 20, 72, 1, -22.409, -50.1},
                             FrontCase{25, 20, 18, 9, -50, -957.660},
                             // Rays that reach the ground stay at their first height above it.
                             FrontCase{25, 20, 54, 3, -50, 0.277}, FrontCase{25, 20, 54, 9, -50, 0.277},
                             FrontCase{25, 20, 45, 4, -100.292, 0.192}, FrontCase{25, 20, 45, 9, -100.292, 0.192},
                             FrontCase{0, 20, 0, 1, -35.21, -50.1},
                             // At scale 1 the source itself lies outside the cut-off box.
                             FrontCase{-10, 1, 0, 1, -40.33, -50.1}, FrontCase{-10, 1, 0, 2, -30.661, -50.1},
                             FrontCase{-10, 1, 1, 2, 29.479, -57.038}));

TEST(Propagation, SweepEndsAtTheDesignValues)
{
    Fixture f;
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(last_ray_computed(f.sim, t), 72) << "front " << t;
    // Sampled fronts only, for example fronts 10 to 23 end between rays 17 and 2, and from front
    // 32 on no ray passes ray 0.
    const std::map<int, int> ends = {{10, 17}, {11, 13}, {12, 12}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 4},
                                     {18, 3},  {19, 3},  {20, 2},  {23, 2}, {24, 1}, {31, 1}, {32, 0}, {50, 0}};
    for (const auto& [t, ray] : ends)
        EXPECT_EQ(last_ray_computed(f.sim, t), ray) << "front " << t;
}

TEST(Propagation, NoPointIsPlottedFromFront32On)
{
    Fixture f;
    // Green single points are the plotted front points; the source and the tracer use other
    // colours.
    int dots = 0;
    for (const auto& c : f.pictura.calls())
        if (c.op == Op::PSet && c.colour == surface::RGB(0, 255, 0))
            ++dots;
    // Fronts 1 to 9 are whole; from front 10 on, the last ray computed is the
    // one that failed the cut-off and is not plotted.
    int accepted = 9 * 73;
    // Only rays before the failing one are plotted, so a front whose last computed ray is r adds r
    // points; fronts 1 to 9 add 9·73 = 657.
    for (int t = 10; t <= 50; ++t)
        accepted += last_ray_computed(f.sim, t);
    EXPECT_EQ(dots, accepted);
    // Ray 0 is outside the box from front 32 on, so nothing after it is plotted.
    EXPECT_GT(f.sim.front_x[0][32], 800);
}

TEST(Propagation, UniformMediumKeepsEveryRayInside)
{
    // With coefficient 0 the speed is the same everywhere and all 73 rays stay computed on every
    // front up to 50.
    Fixture f(0, 20);
    for (int t = 1; t <= 50; ++t)
        EXPECT_EQ(last_ray_computed(f.sim, t), 72) << "front " << t;
}

TEST(Propagation, ScaleOneRestartsRaysFromTheOrigin)
{
    // At coefficient -0.1 and scale 1, front 1 keeps only ray 0, yet front 2 carries on to ray 2,
    // whose point lies below -60.
    Fixture f(-10, 1);
    EXPECT_EQ(last_ray_computed(f.sim, 1), 0);
    EXPECT_EQ(last_ray_computed(f.sim, 2), 2);
    EXPECT_LT(f.sim.front_y[2][2], -60);
}

// The old 16-bit layer index overflowed below -6553.6 and ended the program.
TEST(Propagation, DeepRunawayRaysContinueTheLaw)
{
    // Coefficient 0.2 at scale 100 sends rays below -6553.6; a single layout shows the run still
    // completes normally.
    Fixture f(20, 100);
    double lowest = 0;
    for (const auto& ray : f.sim.front_y)
        for (double y : ray)
            lowest = std::min(lowest, y);
    EXPECT_LT(lowest, -6553.6);
    EXPECT_EQ(f.host.layouts, 1);
    // The front of the design run is untouched by the wider index.
    Fixture design;
    EXPECT_NEAR(design.sim.front_x[0][1], -22.409, 1e-3);
}

TEST(Propagation, EveryScaleAndCoefficientCornerCompletes)
{
    // Each corner must finish with ray 0 of front 0 at the source's x of -50 and deepest at or
    // below the source depth -50.1.
    for (int coefficient : {-10, 0, 30})
        for (int scale : {1, 100}) {
            Fixture f(coefficient, scale);
            EXPECT_EQ(f.sim.front_x[0][0], -50);
            EXPECT_LE(f.sim.deepest, -50.1);
        }
}

// ---------------------------------------------------------------- geometry --

TEST(Geometry, HorizontalLaunchFollowsItsCircle)
{
    Fixture f;
    // A horizontal launch has angle 0, so its take-off is -π/2.
    const double takeoff = 0 - f.sim.pi / 2;
    EXPECT_NEAR(f.sim.ray_y_down(-50, takeoff, -50.1), -50.1, 1e-9);
    EXPECT_LT(f.sim.ray_y_down(41.2, takeoff, -1), 0);
    // Ground crossing of that circle: (x + 50)² = 108.1² - 58², so x ≈ 41.22, which lies between
    // the two probes.
    EXPECT_EQ(f.sim.ray_y_down(41.25, takeoff, -1), 0);
    // Centre (-50, 58), radius 108.1.
    for (double x : {-40.0, 0.0, 30.0}) {
        const double y = f.sim.ray_y_down(x, takeoff, -1);
        // The centre's height 58 is where 14.5 - 0.25·y reaches zero, and the radius is the
        // source's distance from it, 58 + 50.1.
        EXPECT_NEAR(std::hypot(x + 50, y - 58), 108.1, 1e-9);
        // The upward branch gives 0 for every one of these points on the descending launch.
        EXPECT_EQ(f.sim.ray_y_up(x, takeoff, -1), 0);
    }
}

TEST(Geometry, UpwardLaunchLeavesTheSourceAtItsElevation)
{
    Fixture f;
    const double a = 30 * f.sim.pi / 180;
    // Elevation a = 30° becomes take-off π/2 - a.
    const double takeoff = f.sim.pi / 2 - a;
    EXPECT_NEAR(f.sim.ray_y_up(-50, takeoff, -50.1), -50.1, 1e-9);
    // A forward difference over 0.001 must match tan 30° ≈ 0.577 to 1e-3.
    const double slope = (f.sim.ray_y_up(-49.999, takeoff, -50.1) - f.sim.ray_y_up(-50, takeoff, -50.1)) / 0.001;
    EXPECT_NEAR(slope, std::tan(a), 1e-3);
}

TEST(Geometry, FallbacksReturnThePreviousHeight)
{
    Fixture f;
    // Above the ground, and again in a uniform medium, both branches hand back the height passed
    // as their third argument.
    EXPECT_EQ(f.sim.ray_y_down(0, -1.0, 3.5), 3.5); // above the ground
    EXPECT_EQ(f.sim.ray_y_up(0, -1.0, 3.5), 3.5);
    Fixture uniform(0, 20);
    EXPECT_EQ(uniform.sim.ray_y_down(10, -1.0, -7.25), -7.25);
    EXPECT_EQ(uniform.sim.ray_y_up(10, -1.0, -7.25), -7.25);
}

// ------------------------------------------------------------------ tracer --

struct RayCase {
    int coefficient;
    double degrees;
    // Expected element counts per RayKind for one launch at the given angle, at scale 20.
    int down, up, dots, vertical, tangent;
    // The tangent's or vertical line's ends, when there is one.
    double x1, y1, x2, y2;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << "coefficient " << c.coefficient << " angle " << c.degrees; }

class Rays : public ::testing::TestWithParam<RayCase> {};

TEST_P(Rays, DrawTheirElements)
{
    const RayCase c = GetParam();
    Fixture f(c.coefficient, 20);
    f.sim.launch_at_angle(c.degrees);
    auto counts = count_kinds(f.sim);
    EXPECT_EQ(counts[RayKind::Down], c.down);
    EXPECT_EQ(counts[RayKind::Up], c.up);
    EXPECT_EQ(counts[RayKind::Dot], c.dots);
    EXPECT_EQ(counts[RayKind::Vertical], c.vertical);
    EXPECT_EQ(counts[RayKind::Tangent], c.tangent);
    // End points are checked only when the trace ends with a vertical or tangent line; y2 is
    // allowed 1e-2.
    if (c.vertical + c.tangent > 0) {
        const auto& e = f.sim.last_trace().back();
        EXPECT_NEAR(e.x1, c.x1, 1e-3);
        EXPECT_NEAR(e.y1, c.y1, 1e-3);
        EXPECT_NEAR(e.x2, c.x2, 1e-3);
        EXPECT_NEAR(e.y2, c.y2, 1e-2);
    }
}

// Each tangent spans 80 units to the left of its ground point, for example from (-1.8, 0) to
// (-81.8, -134.84) at 30°; ±90° give a single vertical line from the source (-50, -50.1) up to the
// ground at 0 or down to -200.
INSTANTIATE_TEST_SUITE_P(Table, Rays,
                         ::testing::Values(RayCase{25, 0, 457, 5001, 0, 0, 0, 0, 0, 0, 0},
                                           RayCase{25, 30, 0, 241, 0, 0, 1, -1.8, 0, -81.8, -134.84},
                                           RayCase{25, -30, 865, 865, 0, 0, 1, 123.0, 0, 43.0, -139.12},
                                           RayCase{25, 89, 0, 11, 0, 0, 1, -47.8, 0, -127.8, 0},
                                           RayCase{25, 90, 0, 0, 0, 1, 0, -50, -50.1, -50, 0},
                                           RayCase{25, -90, 0, 0, 0, 1, 0, -50, -50.1, -50, -200},
                                           // One step at the source, green then blue, then red dots.
                                           RayCase{0, 30, 1, 1, 433, 0, 0, 0, 0, 0, 0},
                                           RayCase{0, -45, 1, 1, 5000, 0, 0, 0, 0, 0, 0},
                                           RayCase{0, 0, 1, 1, 5000, 0, 0, 0, 0, 0, 0}));

TEST(Tracer, HorizontalRayReachesTheGroundAt41)
{
    Fixture f;
    const auto& trace = f.sim.last_trace();
    const auto last_down =
        std::find_if(trace.rbegin(), trace.rend(), [](const auto& e) { return e.kind == RayKind::Down; });
    ASSERT_NE(last_down, trace.rend());
    // 41.4 is -50 plus 457 steps of 0.2, the Down count in the table's first row.
    EXPECT_NEAR(last_down->x2, 41.4, 1e-4);
    EXPECT_EQ(last_down->y2, 0);
    // 950.2 is -50 plus 5001 steps of 0.2, the Up count in that row.
    EXPECT_NEAR(trace.back().x2, 950.2, 1e-3);
    for (const auto& e : trace) {
        if (e.kind == RayKind::Up) {
            ASSERT_EQ(e.y1, 0);
        }
    }
}

TEST(Tracer, StopsWhereTheBranchJumps)
{
    Fixture steep;
    steep.sim.launch_at_angle(-89);
    // The jump test fires at step 2: only steps 0 and 1 are drawn.
    EXPECT_EQ(steep.sim.last_trace().back().x1, -49.8f);

    Fixture falling(-10, 20);
    const auto& trace = falling.sim.last_trace();
    // 43.2 is -50 plus 466 steps of 0.2, the end of step 465.
    EXPECT_NEAR(trace.back().x2, 43.2, 1e-4); // step 465 is the last drawn
    EXPECT_NEAR(trace.back().y2, -127.12, 1e-2);
}

TEST(Tracer, StraightRayStopsAboveTheGround)
{
    Fixture f(0, 20);
    f.sim.launch_at_angle(30);
    const auto& dots = f.sim.last_trace();
    // At coefficient 0 the 30° ray is straight: after 433 steps, at x = 36.6, it has risen
    // 86.6·tan 30° ≈ 50.0 from -50.1, still just under the ground.
    EXPECT_LT(dots.back().y1, 0);
    EXPECT_NEAR(dots.back().x1, -50 + 433 * 0.2, 1e-4);
}

// ------------------------------------------------------- drawing and state --

TEST(Drawing, RunDrawsInOrder)
{
    Fixture f;
    std::vector<Op> firsts;
    const auto& calls = f.pictura.calls();
    ASSERT_GE(calls.size(), 4u);
    // At scale 20 the window spans -100 to 100 across and 50 down to -150.
    EXPECT_EQ(calls[0].op, Op::Scale);
    EXPECT_EQ(calls[0].x1, -100);
    EXPECT_EQ(calls[0].y1, 50);
    EXPECT_EQ(calls[0].x2, 100);
    EXPECT_EQ(calls[0].y2, -150);
    EXPECT_EQ(calls[1].op, Op::FilledBox);
    EXPECT_EQ(calls[1].colour, surface::RGB(140, 195, 120));
    EXPECT_EQ(calls[1].x1, -2000);
    EXPECT_EQ(calls[1].y2, -3000);
    EXPECT_EQ(calls[3].op, Op::PSet); // the source, 5 pixels across
    EXPECT_EQ(calls[3].draw_width, 5);
    EXPECT_EQ(calls[3].colour, surface::RGB(255, 0, 0));

    // The end of the run: eraser, angle label, dotted direction.
    auto it = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.op == Op::FilledBox && c.colour == surface::RGB(255, 255, 255);
    });
    ASSERT_NE(it, calls.end());
    EXPECT_EQ(it->x1, -100);
    EXPECT_EQ(it->y1, 50);
    EXPECT_EQ(it->x2, -60);
    EXPECT_EQ(it->y2, 40);
    const auto print = std::find_if(it, calls.end(), [](const auto& c) { return c.op == Op::Print; });
    ASSERT_NE(print, calls.end());
    EXPECT_EQ(print->text, "Angle= 0");
    EXPECT_EQ(print->font_size, 14);
    // The dotted direction line is third from last; at angle 0 it runs 30 units from the source to
    // x = -20 at the source depth.
    const auto& direction = calls[calls.size() - 3];
    EXPECT_EQ(direction.op, Op::Line);
    EXPECT_EQ(direction.draw_style, surface::kDotted);
    EXPECT_EQ(direction.x2, -20);
    EXPECT_EQ(direction.y2, -50.1f);
    // The run leaves the pen solid and one pixel wide.
    EXPECT_EQ(f.pictura.draw_style(), surface::kSolid);
    EXPECT_EQ(f.pictura.draw_width(), 1);
}

TEST(Drawing, PenWidthsMatchTheirElements)
{
    // Coefficient 0 gives both green and red dots, so every pen width below is exercised.
    Fixture f(0, 20);
    f.sim.launch_at_angle(-20);
    f.sim.launch_at_angle(30);
    for (const auto& c : f.pictura.calls()) {
        if (c.op == Op::Line || c.op == Op::LineColour) {
            EXPECT_EQ(c.draw_width, 1);
        }
        if (c.op == Op::PSet && c.colour == surface::RGB(0, 255, 0)) {
            EXPECT_EQ(c.draw_width, 2);
        }
        // Red points at x = -50 are skipped so the five-pixel source is not counted.
        if (c.op == Op::PSet && c.colour == surface::RGB(255, 0, 0) && c.x1 != -50) {
            EXPECT_EQ(c.draw_width, 4);
        }
    }
    EXPECT_EQ(f.pictura.draw_width(), 1);
}

TEST(Drawing, LabelsUseTheFontSizeLeftByTheAngleLabel)
{
    Fixture f;
    auto label_sizes = [&](std::size_t from) {
        std::vector<float> sizes;
        for (std::size_t k = from; k < f.pictura.calls().size(); ++k)
            if (f.pictura.calls()[k].op == Op::Print && f.pictura.calls()[k].text.starts_with(" T = "))
                sizes.push_back(f.pictura.calls()[k].font_size);
        return sizes;
    };
    const auto first = label_sizes(0);
    ASSERT_EQ(first.size(), 29u);
    // The first run's front labels use the surface's initial font size; the rerun's use 14, the
    // size the first run's angle label left set.
    EXPECT_EQ(first.front(), surface::SurfaceBase::kInitialFontSize);
    const std::size_t mark = f.pictura.calls().size();
    f.sim.run_simulation();
    const auto second = label_sizes(mark);
    ASSERT_EQ(second.size(), 29u);
    EXPECT_EQ(second.front(), 14);
}

TEST(Drawing, TangentLeavesTheDashedStyleForTheNextOutlines)
{
    Fixture f;
    f.sim.launch_at_angle(30);
    // launch_at_angle ends with the direction line, which puts the style back to solid.
    EXPECT_EQ(f.pictura.draw_style(), surface::kSolid); // the direction line restores it
    f.sim.redraw_scaled();
    // redraw_scaled leaves the tangent's dashed style set, and the second redraw's outlines
    // inherit it.
    EXPECT_EQ(f.pictura.draw_style(), surface::kDashed);
    const std::size_t mark = f.pictura.calls().size();
    f.sim.redraw_scaled();
    int dashed_outlines = 0;
    for (std::size_t k = mark; k < f.pictura.calls().size(); ++k) {
        const auto& c = f.pictura.calls()[k];
        if (c.op == Op::Line && c.draw_style == surface::kDashed) {
            ++dashed_outlines;
        }
    }
    EXPECT_GT(dashed_outlines, 100);
}

TEST(Drawing, OutlinesSkipMissingPoints)
{
    surface::RecordingSurface pictura;
    TestHost host;
    Simulation sim(pictura, host);
    // Only fronts 0 and 1 are outlined; arrays are filled by hand instead of by a run.
    sim.front_count = 1;
    // Front 1: rays 0 to 3 computed, ray 2 has x exactly 0.
    const double xs[] = {10, 20, 0, 40};
    for (int i = 0; i < 4; ++i) {
        sim.front_x[i][1] = xs[i];
        sim.front_y[i][1] = -5;
    }
    // A ray with x exactly 0 counts as missing: segments 20→0 and 0→40 are dropped, and rays 1 and
    // 3 are not joined across the gap, leaving one line.
    sim.outline_fronts(true);
    std::vector<surface::Call> lines;
    std::vector<surface::Call> labels;
    for (const auto& c : pictura.calls()) {
        if (c.op == Op::Line)
            lines.push_back(c);
        if (c.op == Op::Print)
            labels.push_back(c);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 10);
    EXPECT_EQ(lines[0].x2, 20);
    // Front 0 was never computed: its label still goes to (0, 0).
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, " T = 0");
    EXPECT_EQ(labels[0].x1, 0);
    EXPECT_EQ(labels[1].text, " T = 1");
    EXPECT_EQ(labels[1].x1, 10);
    // deepest becomes the lowest y the outlines passed, here -5.
    EXPECT_EQ(sim.deepest, -5);
}

// ---------------------------------------------------------------- commands --

TEST(Commands, RedrawScaledRecomputesNothing)
{
    Fixture f;
    f.sim.launch_at_angle(-30);
    const auto fronts = f.sim.front_x;
    const double deepest = f.sim.deepest;
    // The new scale affects only the redraw, not the stored fronts.
    f.host.scale = 50;
    const std::size_t mark = f.pictura.calls().size();
    f.sim.redraw_scaled();
    EXPECT_EQ(f.sim.front_x, fronts);
    EXPECT_EQ(f.sim.deepest, deepest);
    EXPECT_EQ(f.host.layouts, 1);
    const auto& calls = f.pictura.calls();
    EXPECT_EQ(calls[mark].op, Op::Cls);
    EXPECT_EQ(calls[mark + 1].op, Op::Scale);
    EXPECT_EQ(calls[mark + 1].x1, -250);
    int dots = 0, prints = 0;
    for (std::size_t k = mark; k < calls.size(); ++k) {
        dots += calls[k].op == Op::PSet;
        prints += calls[k].op == Op::Print;
    }
    // 73 rays on each of the 51 stored fronts 0 to 50 are replotted, 3723 points, with no labels.
    EXPECT_EQ(dots, 73 * 51);
    EXPECT_EQ(prints, 0);
    // The ray at the last angle is drawn again.
    EXPECT_NEAR(f.sim.launch_angle[0], -30 * f.sim.pi / 180, 1e-15);
    EXPECT_EQ(count_kinds(f.sim)[RayKind::Tangent], 1);
}

TEST(Commands, NewAngleLabelsAndPointsTheDirection)
{
    Fixture f;
    f.host.answer = -30;
    const std::size_t mark = f.pictura.calls().size();
    f.sim.ask_new_angle();
    const auto& calls = f.pictura.calls();
    EXPECT_EQ(calls[mark].op, Op::FilledBox); // the eraser comes first
    // The direction line is 30 long: at -30° it ends 30·cos 30° ≈ 25.98 right of and 15 below the
    // source.
    const auto& direction = calls[calls.size() - 3];
    EXPECT_NEAR(direction.x2, -50 + 25.98, 1e-2);
    EXPECT_NEAR(direction.y2, -50.1 - 15.0, 1e-2);
    bool labelled = false;
    for (std::size_t k = mark; k < calls.size(); ++k)
        labelled |= calls[k].op == Op::Print && calls[k].text == "Angle= -30";
    EXPECT_TRUE(labelled);
}

TEST(Commands, ExtremeAnglesDrawARayAndAnHonestLabel)
{
    const std::pair<double, const char*> angles[] = {
        {0, "Angle= 0"},          {90, "Angle= 90"},          {-90, "Angle= -90"},
        {89.999999, "Angle= 90"}, {-89.999999, "Angle= -90"}, {180, "Angle= 180"},
        {-180, "Angle= -180"},    {360, "Angle= 360"},        {-360, "Angle= -360"},
        {1e-300, "Angle= 0"},     {1e300, nullptr},           {-1e300, nullptr}};
    for (const auto& [degrees, label] : angles) {
        Fixture f;
        const std::size_t mark = f.pictura.calls().size();
        f.sim.launch_at_angle(degrees);
        // The angle is stored as degrees·π/180 exactly, even for ±1e300.
        EXPECT_EQ(f.sim.launch_angle[0], (degrees * f.sim.pi) / 180) << degrees;
        EXPECT_FALSE(f.sim.last_trace().empty()) << degrees;
        std::string printed;
        for (std::size_t k = mark; k < f.pictura.calls().size(); ++k)
            if (f.pictura.calls()[k].op == Op::Print)
                printed = f.pictura.calls()[k].text;
        if (label)
            EXPECT_EQ(printed, label) << degrees;
        else
            EXPECT_EQ(printed.size(), 7u + 301u + (degrees < 0)) << degrees; // every digit of 1e300
        EXPECT_EQ(f.pictura.draw_style(), surface::kSolid);
        EXPECT_EQ(f.pictura.draw_width(), 1);
    }
}

TEST(Commands, NoAnswerDrawsNothing)
{
    Fixture f;
    // An empty answer acts like a dismissed dialog.
    f.host.answer.reset();
    const std::size_t mark = f.pictura.calls().size();
    const double angle = f.sim.launch_angle[0];
    f.sim.ask_new_angle();
    // Not even the eraser is drawn when there is no answer.
    EXPECT_EQ(f.pictura.calls().size(), mark);
    EXPECT_EQ(f.sim.launch_angle[0], angle);
}

// ------------------------------------------------------------- formatting --

TEST(Formatting, Patterns)
{
    // Rounds to the nearest whole number with halves away from zero (0.5 gives "1", -12.6 gives
    // "-13") and prints -0.3 as "0", not "-0".
    const std::pair<double, const char*> whole[] = {{0, "0"},   {-30, "-30"}, {12.4, "12"}, {-12.6, "-13"},
                                                    {0.5, "1"}, {-0.3, "0"},  {400, "400"}};
    for (const auto& [v, text] : whole)
        EXPECT_EQ(seism1::format_whole(v), text) << v;
    // A scroll value v formats as v/100 with two decimals, so 7 gives "0.07" and -10 gives
    // "-0.10".
    const std::pair<int, const char*> coefficients[] = {{-10, "-0.10"}, {-5, "-0.05"}, {0, "0.00"},
                                                        {25, "0.25"},   {30, "0.30"},  {7, "0.07"}};
    for (const auto& [v, text] : coefficients)
        EXPECT_EQ(seism1::format_two_decimals(Simulation::coefficient_from_scroll(v)), text) << v;
}
