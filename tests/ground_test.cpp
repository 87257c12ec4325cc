// The layered ground: its text, its refusals, and the waves traced through
// it against textbook formulas written here from the geometry alone.
#include "ground/Eikonal.h"
#include "ground/Presets.h"
#include "ground/Waves.h"
#include "models/TravelTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ground;

namespace {

Ground parsed(const char* text)
{
    const Parsed p = parse_ground(text);
    EXPECT_TRUE(p.ground.has_value()) << text << ": " << describe(p.refusal);
    return p.ground.value_or(Ground());
}

const Arrival* find(const std::vector<Arrival>& all, BranchKind kind, int interface)
{
    for (const Arrival& a : all)
        if (a.branch.kind == kind && a.branch.interface == interface)
            return &a;
    return nullptr;
}

} // namespace

TEST(GroundText, ReadsTheLayersAndWritesThemBack)
{
    struct Case {
        const char* text;
        std::vector<Layer> layers; // the half-space's thickness left 0 here
    };
    const Case cases[] = {
        {"5:30/8", {{30, 5, 0}, {0, 8, 0}}},
        {"14.5,0.25", {{0, 14.5, 0.25}}},
        {"6.3:35/8.2", {{35, 6.3, 0}, {0, 8.2, 0}}},
        {"4:10/6,0.02:20/8", {{10, 4, 0}, {20, 6, 0.02}, {0, 8, 0}}},
        {"14.5,-0.1", {{0, 14.5, -0.1}}}, // the speed reaches 0 at depth 145: allowed in a half-space
    };
    for (const Case& c : cases) {
        const Ground g = parsed(c.text);
        ASSERT_EQ(g.layer_count(), static_cast<int>(c.layers.size())) << c.text;
        for (int i = 0; i < g.layer_count(); ++i) {
            const Layer& want = c.layers[static_cast<std::size_t>(i)];
            EXPECT_EQ(g.layer(i).speed, want.speed) << c.text;
            EXPECT_EQ(g.layer(i).gradient, want.gradient) << c.text;
            if (i + 1 < g.layer_count())
                EXPECT_EQ(g.layer(i).thickness, want.thickness) << c.text;
            else
                EXPECT_TRUE(std::isinf(g.layer(i).thickness)) << c.text;
        }
        EXPECT_EQ(format_ground(g), c.text);
    }
}

TEST(GroundText, RefusesWhatIsNoGround)
{
    std::string fifty_one;
    for (int i = 0; i < 50; ++i)
        fifty_one += "5:1/";
    fifty_one += "6";
    struct Case {
        std::string text;
        Problem problem;
        int layer;
    };
    const Case cases[] = {
        {"", Problem::Syntax, 1},
        {"5:30", Problem::Syntax, 1}, // the half-space has no thickness
        {"5/8", Problem::Syntax, 1},  // a layer above it needs one
        {"5:30/8/", Problem::Syntax, 2},
        {"5,1,2:3/8", Problem::Syntax, 1},
        {"5:x/8", Problem::Syntax, 1},
        {"0:30/8", Problem::SpeedAtTop, 1},
        {"5:30/-8", Problem::SpeedAtTop, 2},
        {"5,-1:5/8", Problem::SpeedAtBase, 1}, // 5 - 1*5 = 0 at its base
        {"5:0/8", Problem::Thickness, 1},
        {"5:-3/8", Problem::Thickness, 1},
        {"5:1e400/8", Problem::Syntax, 1}, // not a finite number
        {fifty_one, Problem::TooManyLayers, 0},
    };
    for (const Case& c : cases) {
        const Parsed p = parse_ground(c.text);
        EXPECT_FALSE(p.ground.has_value()) << c.text;
        EXPECT_EQ(p.refusal.problem, c.problem) << c.text;
        EXPECT_EQ(p.refusal.layer, c.layer) << c.text;
        EXPECT_FALSE(describe(p.refusal).empty());
    }
}

TEST(GroundText, RefusesASourceWithoutSpeed)
{
    const Ground g = parsed("14.5,-0.1");
    EXPECT_FALSE(g.check(Source{-50, 50.1}));
    EXPECT_EQ(g.check(Source{0, 145}).problem, Problem::SpeedAtSource);
    EXPECT_EQ(g.check(Source{0, 200}).problem, Problem::SpeedAtSource);
    EXPECT_EQ(g.check(Source{0, -1}).problem, Problem::SourceDepth);
    EXPECT_EQ(g.check(Source{std::nan(""), 1}).problem, Problem::SourceDepth);
}

// A layer 5 over a half-space 8, 30 thick, shot at the surface: the
// textbook's three waves, from the geometry of straight rays.
TEST(Waves, ALayerOverAHalfSpaceGivesTheTextbookTimes)
{
    const Waves w(parsed("5:30/8"), Source{0, 0});
    const double intercept = 60 * std::sqrt(1 / 25.0 - 1 / 64.0);
    const double critical = 60 * 5 / std::sqrt(64.0 - 25.0);
    for (int x = 0; x <= 200; ++x) {
        const auto all = w.arrivals(x);
        const Arrival* direct = find(all, BranchKind::Direct, 0);
        const Arrival* reflected = find(all, BranchKind::Reflected, 1);
        const Arrival* head = find(all, BranchKind::Head, 1);
        ASSERT_TRUE(direct && reflected) << x;
        EXPECT_NEAR(direct->t, x / 5.0, 1e-9) << x;
        EXPECT_NEAR(reflected->t, 0.4 * std::hypot(x / 2.0, 30.0), 1e-9) << x;
        EXPECT_EQ(reflected->reflector, 1);
        ASSERT_EQ(head != nullptr, x >= critical) << x;
        if (head) {
            EXPECT_NEAR(head->t, x / 8.0 + intercept, 1e-9) << x;
        }
        EXPECT_EQ(w.first_arrival(x)->t, all.front().t);
    }
    const auto summary = w.summary();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_TRUE(summary[0].head);
    EXPECT_NEAR(summary[0].critical_distance, critical, 1e-9);
    EXPECT_NEAR(summary[0].critical_distance, 48.04, 0.005);
    EXPECT_NEAR(summary[0].intercept_time, intercept, 1e-9);
    EXPECT_NEAR(summary[0].crossover_distance, 60 * std::sqrt(13.0 / 3.0), 1e-9);
    EXPECT_NEAR(summary[0].crossover_distance, 124.90, 0.005);
}

// Head-wave intercepts of three constant layers over a half-space from the
// textbook sum 2 * sum(h_j cos i_j / v_j), sin i_j = v_j / v_below.
TEST(Waves, HeadWaveInterceptsFollowTheTextbookSum)
{
    const double h[] = {20, 30, 15};
    const double v[] = {4, 6, 9, 11};
    const Waves w(parsed("4:20/6:30/9:15/11"), Source{0, 0});
    const auto summary = w.summary();
    ASSERT_EQ(summary.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        double sum = 0;
        for (int j = 0; j < n; ++j)
            sum += 2 * h[j] * std::sqrt(1 - std::pow(v[j] / v[n], 2)) / v[j];
        EXPECT_TRUE(summary[static_cast<std::size_t>(n - 1)].head);
        EXPECT_NEAR(summary[static_cast<std::size_t>(n - 1)].intercept_time, sum, 1e-9) << n;
        for (const double x : {150.0, 400.0}) {
            for (const Arrival& a : w.arrivals(x, Branch{BranchKind::Head, n}))
                EXPECT_NEAR(a.t, x / v[n] + sum, 1e-9) << n;
        }
    }
}

// The hidden layer makes no head wave: the speed below it is slower.
TEST(Waves, ASlowLayerUnderAFastOneSendsNoHeadWave)
{
    const Waves w(find_preset("hidden")->ground, Source{0, 0});
    const auto summary = w.summary();
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_FALSE(summary[0].head);
    EXPECT_TRUE(std::isnan(summary[0].critical_distance));
    EXPECT_TRUE(summary[1].head);
}

// Each crossover distance is where that interface's head wave takes over
// the first arrivals, also in grounds of many gradient layers and from a
// buried source.
TEST(Waves, CrossoverIsWhereTheHeadWaveTakesOverTheFirstArrivals)
{
    std::vector<Layer> graded;
    for (int i = 0; i < 30; ++i)
        graded.push_back({i + 1 < 30 ? 2.0 : 0.0, 3 + 0.2 * i, i % 2 ? 0.05 : 0.0});
    Ground many;
    ASSERT_FALSE(many.set(graded));
    struct Case {
        Ground ground;
        Source source;
    };
    const Case cases[] = {
        {parsed("5:30/8"), {0, 0}},
        {parsed("4:10/6,0.02:20/8"), {-20, 0}},
        {many, {0, 0}},
        {many, {10, 7}},
    };
    for (const Case& c : cases) {
        const Waves w(c.ground, c.source);
        int checked = 0;
        for (const InterfaceSummary& s : w.summary()) {
            if (!std::isfinite(s.crossover_distance))
                continue;
            const Branch head{BranchKind::Head, s.interface};
            const double before = s.crossover_distance * (1 - 1e-6), after = s.crossover_distance * (1 + 1e-6);
            const auto a = w.first_arrival(c.source.x + after, false);
            ASSERT_TRUE(a.has_value());
            EXPECT_EQ(a->branch, head) << c.ground.spec() << " at " << after;
            if (before > s.critical_distance) {
                const auto b = w.first_arrival(c.source.x + before, false);
                ASSERT_TRUE(b.has_value());
                EXPECT_NE(b->branch, head) << c.ground.spec() << " at " << before;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0) << c.ground.spec();
    }
}

// The lesson's medium through the layered ground: its first arrivals are
// the exact curve's, in the lit ground and nowhere else.
TEST(Waves, TheLessonsMediumGivesTheExactCurve)
{
    for (const int coefficient : {-10, -5, -1, 0, 1, 10, 25, 30}) {
        const models::Medium m = models::medium_from_scroll(coefficient);
        const Waves w(lesson_ground(m.k), Source{m.x0, -m.y0});
        for (int i = -200; i <= 200; ++i) {
            const double x = i * 0.5;
            const models::ExactArrival e = models::exact_arrival(m, x);
            const auto a = w.first_arrival(x);
            ASSERT_EQ(e.reached, a.has_value()) << coefficient << " " << x;
            if (a) {
                // Both sides round: 1e-12 of the time itself.
                EXPECT_NEAR(a->t, e.t, 1e-12 * std::max(1.0, e.t)) << coefficient << " " << x;
                EXPECT_NEAR(a->p, std::fabs(e.p), 1e-9) << coefficient << " " << x;
            }
        }
    }
}

// A ray's polyline from the source to its receiver takes the arrival's time
// when each straight piece is crossed at its layer's speed.
TEST(Waves, ARaysPathTakesItsTime)
{
    const Ground g = parsed("3:10/5:15/7:20/9");
    const Waves w(g, Source{5, 4});
    for (const double x : {-120.0, -30.0, 0.0, 45.0, 160.0}) {
        for (const Arrival& a : w.arrivals(x)) {
            const auto path = w.ray_path(a);
            ASSERT_GE(path.size(), 2u);
            EXPECT_DOUBLE_EQ(path.front().x, 5);
            EXPECT_DOUBLE_EQ(path.front().depth, 4);
            EXPECT_NEAR(path.back().x, x, 1e-9);
            EXPECT_EQ(path.back().depth, 0);
            double t = 0;
            for (std::size_t i = 1; i < path.size(); ++i) {
                const double len = std::hypot(path[i].x - path[i - 1].x, path[i].depth - path[i - 1].depth);
                const double mid = 0.5 * (path[i].depth + path[i - 1].depth);
                // A run along an interface goes at the speed below it.
                const double depth = path[i].depth == path[i - 1].depth ? mid + 1e-9 : mid;
                t += len / g.speed_at(depth);
            }
            EXPECT_NEAR(t, a.t, 1e-9) << branch_name(a.branch) << " " << x;
        }
    }
}

// Every front point lies where its family's wave is at that time: the
// direct wave on a circle, the reflection on a circle about the source's
// image, the head wave on its straight line.
TEST(Waves, FrontsLieWhereTheirWavesAre)
{
    const Waves w(parsed("5:30/8"), Source{0, 0});
    const double p = 1 / 8.0, cos_i = std::sqrt(1 - 25 / 64.0);
    for (const double t : {3.0, 9.0, 14.0, 20.0}) {
        int counted = 0;
        for (const Front& f : w.fronts(t)) {
            for (const auto& piece : f.pieces)
                for (const Point& q : piece) {
                    if (q.depth > 30 + 1e-9)
                        continue; // in the half-space: not the layer's formula
                    ++counted;
                    switch (f.branch.kind) {
                    case BranchKind::Direct:
                        EXPECT_NEAR(std::hypot(q.x, q.depth), 5 * t, 1e-9);
                        break;
                    case BranchKind::Reflected:
                        EXPECT_NEAR(std::hypot(q.x, 60 - q.depth), 5 * t, 1e-9);
                        break;
                    case BranchKind::Head:
                        EXPECT_NEAR(std::fabs(q.x) * p + (60 - q.depth) * cos_i / 5, t, 1e-9);
                        break;
                    }
                }
        }
        EXPECT_GT(counted, 0) << t;
    }
}

// Fast marching knows nothing of branches: its first arrivals agree with
// the rays' to the grid's accuracy.
TEST(Eikonal, AgreesWithTheRaysFirstArrivals)
{
    for (const Preset& preset : presets()) {
        const Waves w(preset.ground, preset.source);
        const double x_lo = preset.source.x - 100, x_hi = preset.source.x + 100;
        const TimeGrid grid = first_arrival_times(preset.ground, preset.source, x_lo, x_hi, 120, 0.25);
        double worst = 0;
        for (double x = x_lo + 5; x <= x_hi - 5; x += 5) {
            const auto a = w.first_arrival(x);
            ASSERT_TRUE(a) << preset.id << " " << x;
            if (a->t < 1)
                continue;
            worst = std::max(worst, std::fabs(grid.surface_time(x) - a->t) / a->t);
        }
        EXPECT_LT(worst, 0.005) << preset.id;
    }
}
