// `tellura traveltimes` and `tellura profile` as a user runs them.
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include "run_tellura.h"

#include <cmath>

namespace {



} // namespace

TEST(ModelCommands, TravelTimesPrintsTheExactCurve)
{
    // Coefficient 0 gives uniform ground; 401 rows from -100 to 100 put the receivers 0.5 apart.
    const Ran r = run_tellura({"traveltimes", "--coefficient", "0"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 401);
    EXPECT_EQ(lines[0], "x,t");
    // At k = 0 the straight-line law: above the source T = 50.1 / 14.5.
    EXPECT_TRUE(lines.contains("-50," + QByteArray::number(50.1 / 14.5, 'g', 17)));
    EXPECT_TRUE(lines[1].startsWith("-100,"));
    EXPECT_TRUE(lines.back().startsWith("100,"));
}

TEST(ModelCommands, TravelTimesOfEachModel)
{
    for (const char* model : {"exact", "refracted", "straight"}) {
        const Ran r = run_tellura({"traveltimes", "--model", model});
        ASSERT_EQ(r.status, 0) << model << r.err.toStdString();
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        EXPECT_EQ(lines[0], "x,t") << model;
        EXPECT_GT(lines.size(), 3) << model;
    }
    // A 0.05 layer must change the refracted output compared with the default thickness.
    const Ran thin = run_tellura({"traveltimes", "--model", "refracted", "--layer", "0.05"});
    ASSERT_EQ(thin.status, 0) << thin.err.toStdString();
    EXPECT_NE(thin.out, run_tellura({"traveltimes", "--model", "refracted"}).out);
}

TEST(ModelCommands, ShadowEndsTheCurve)
{
    const Ran r = run_tellura({"traveltimes", "--coefficient", "-10"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // Coefficient -10 leaves a shadow, so the curve stops near x = 59.63 instead of running on to
    // 100.
    EXPECT_TRUE(lines.back().startsWith("59.63")) << lines.back().toStdString();
}

TEST(ModelCommands, ProfilePrintsLayersAndTheTurningDepth)
{
    const Ran r = run_tellura({"profile", "--angle", "-30", "--layer", "1"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines[0], "coefficient");
    EXPECT_EQ(lines[1], "0.25");
    EXPECT_EQ(lines[3], "top,bottom,layer_speed,smooth_top,smooth_bottom");
    // The first 1-thick layer runs from 0 to 1: 14.5 at its top, 14.5 + 0.25 = 14.75 at its
    // bottom, and 14.625 at its middle depth of 0.5.
    EXPECT_EQ(lines[4], "0,1,14.625,14.5,14.75");

    const int at = lines.indexOf("angle,p,turning_speed,turning_depth,turns,deepest_depth,reaches_ground");
    ASSERT_GT(at, 0);
    const QList<QByteArray> ray = lines[at + 1].split(',');
    ASSERT_EQ(ray.size(), 7);
    EXPECT_EQ(ray[0], "-30");
    // 27.025 = 14.5 + 0.25 × 50.1 is the speed at the source. At -30° the ray's p is cos 30° /
    // 27.025, so it turns where the speed is 27.025 / cos 30°, and the depth is that speed less
    // 14.5, over 0.25.
    EXPECT_NEAR(ray[3].toDouble(), (27.025 / std::cos(M_PI / 6) - 14.5) / 0.25, 1e-9);
    EXPECT_EQ(ray[4], "yes");
}

TEST(ModelCommands, ProfileGivesACutLayerTheSpeedOfThePartShown)
{
    // Layers 7 thick: the view ends at 150, inside the layer from 147 to
    // 154; the part shown has the speed at its own middle, 148.5.
    const Ran r = run_tellura({"profile", "--layer", "7"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The output is not trimmed, so blank lines keep their places; the cut layer is the last table
    // row, two lines above the ray header.
    const QList<QByteArray> lines = r.out.split('\n');
    const qsizetype ray = lines.indexOf("angle,p,turning_speed,turning_depth,turns,deepest_depth,reaches_ground");
    ASSERT_GT(ray, 2);
    // 51.25 and 52 are the smooth speeds at 147 and 150; 51.625 = 14.5 + 0.25 × 148.5.
    EXPECT_EQ(lines[ray - 2], "147,150,51.625,51.25,52") << lines[ray - 2].toStdString();
}

TEST(ModelCommands, ProfileHeadsItsNumbersWithTheCoefficientAsUsed)
{
    const Ran r = run_tellura({"profile", "--coefficient", "-10"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // -10 becomes the float nearest -0.1, and the heading prints that value as a double with 17
    // digits.
    EXPECT_TRUE(r.out.startsWith("coefficient\n-0.10000000149011612\n\n")) << r.out.left(60).toStdString();
}

// A ground of layers on the command line: the textbook's layer over a
// half-space, shot at the surface.
TEST(GroundCommands, ALayerOverAHalfSpace)
{
    // "5:30/8" is a 30-thick layer of speed 5 over a half-space of speed 8. The source is at the
    // surface, at x = 0.
    const QStringList shot{"traveltimes", "--ground", "5:30/8", "--source-depth", "0", "--source-x", "0"};
    const Ran first = run_tellura(shot + QStringList{"--receivers", "0:200:1"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QList<QByteArray> lines = first.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0], "x,t");
    // The head wave's intercept time is 2h·√(1/v1² − 1/v2²), with 2h = 60.
    const double intercept = 60 * std::sqrt(1 / 25.0 - 1 / 64.0);
    for (int x = 0; x <= 200; ++x) {
        const QList<QByteArray> f = lines[x + 1].split(',');
        ASSERT_EQ(f.size(), 2);
        EXPECT_EQ(f[0].toDouble(), x);
        // Below the critical distance 48.04 (300/√39) there is no head wave, so 1e9 stands in and
        // the direct time x/5 wins; beyond it, the first arrival is the smaller of the two.
        EXPECT_NEAR(f[1].toDouble(), std::min(x / 5.0, x < 48.04 ? 1e9 : x / 8.0 + intercept), 1e-9) << x;
    }

    const Ran branches = run_tellura(shot + QStringList{"--receivers", "100:100:1", "--branches"});
    ASSERT_EQ(branches.status, 0) << branches.err.toStdString();
    const QList<QByteArray> b = branches.out.trimmed().split('\n');
    ASSERT_EQ(b.size(), 4);
    EXPECT_EQ(b[0], "branch,x,t");
    // At x = 100 the direct wave takes 100/5 = 20.
    EXPECT_EQ(b[1], "direct,100,20");
    EXPECT_TRUE(b[2].startsWith("reflected-1,100,"));
    // The reflection travels down and back through 30 over a half offset of 50: 2·hypot(50, 30)/5.
    EXPECT_NEAR(b[2].split(',')[2].toDouble(), 0.4 * std::hypot(50.0, 30.0), 1e-9);
    EXPECT_TRUE(b[3].startsWith("head-1,100,"));
    // The head wave takes 100/8 = 12.5 plus the intercept.
    EXPECT_NEAR(b[3].split(',')[2].toDouble(), 12.5 + intercept, 1e-9);

    const Ran summary = run_tellura(shot + QStringList{"--summary"});
    ASSERT_EQ(summary.status, 0) << summary.err.toStdString();
    const QList<QByteArray> s = summary.out.trimmed().split('\n');
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "interface,critical_distance,crossover_distance,intercept_time");
    const QList<QByteArray> row = s[1].split(',');
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0], "1");
    EXPECT_NEAR(row[1].toDouble(), 300 / std::sqrt(39.0), 1e-9);
    // Crossover is 2h·√((v2+v1)/(v2−v1)) = 60·√(13/3).
    EXPECT_NEAR(row[2].toDouble(), 60 * std::sqrt(13.0 / 3.0), 1e-9);
    EXPECT_NEAR(row[3].toDouble(), intercept, 1e-9);
}

// The lesson's medium written as a ground prints the exact curve, on the
// same receivers.
TEST(GroundCommands, TheLessonsGradientIsTheExactCurve)
{
    // "14.5,0.25" is a speed of 14.5 at the surface growing by 0.25 per unit depth, the medium
    // that coefficient 25 gives.
    const Ran ground = run_tellura({"traveltimes", "--ground", "14.5,0.25"});
    const Ran exact = run_tellura({"traveltimes", "--coefficient", "25"});
    ASSERT_EQ(ground.status, 0) << ground.err.toStdString();
    ASSERT_EQ(exact.status, 0) << exact.err.toStdString();
    // Times are keyed by the printed x text, so both commands must print their receivers with
    // identical strings.
    QMap<QByteArray, double> times;
    for (const QByteArray& line : exact.out.trimmed().split('\n').mid(1))
        times[line.split(',')[0]] = line.split(',')[1].toDouble();
    const QList<QByteArray> lines = ground.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 202);
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> f = line.split(',');
        ASSERT_TRUE(times.contains(f[0])) << line.toStdString();
        // The tolerance is relative: 1e-12 of the exact time.
        EXPECT_NEAR(f[1].toDouble(), times[f[0]], 1e-12 * times[f[0]]) << line.toStdString();
    }
}

TEST(GroundCommands, ProfileListsTheLayers)
{
    const Ran r = run_tellura({"profile", "--ground", "4:10/6,0.02:20/8"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The second layer runs from 6 at depth 10 to 6 + 0.02 × 20 = 6.4 at depth 30; the half-space
    // row leaves bottom and bottom speed empty.
    EXPECT_EQ(r.out, "top,bottom,speed_top,speed_bottom,gradient\n0,10,4,4,0\n10,30,6,6.4,0.02\n30,,8,,0\n");
}

// name becomes the test's suffix; says is a piece of text that must appear in the error line.
struct Refusal {
    const char* name;
    QStringList arguments;
    const char* says;
};

class ModelCommandRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ModelCommandRefuses, WithOneLineAndStatusTwo)
{
    // Each refusal must exit with status 2, print nothing on standard output, and write a single
    // line to standard error.
    const Ran r = run_tellura(GetParam().arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().says)) << r.err.toStdString();
}

// The name generator uses each Refusal's name, so the names must stay unique and made only of
// letters, digits and underscores. GroundTooManyLayers gives fifty 1-thick layers over a
// half-space.
INSTANTIATE_TEST_SUITE_P(
    BadValues, ModelCommandRefuses,
    ::testing::Values(
        Refusal{"CoefficientTooHigh", {"traveltimes", "--coefficient", "31"}, "--coefficient"},
        Refusal{"CoefficientNotWhole", {"profile", "--coefficient", "2.5"}, "--coefficient"},
        Refusal{"LayerTooThin", {"profile", "--layer", "0.001"}, "0.01 to 10"},
        Refusal{"LayerTooThick", {"traveltimes", "--model", "refracted", "--layer", "11"}, "--layer"},
        Refusal{"LayerNotANumber", {"profile", "--layer", "thin"}, "--layer"},
        Refusal{"LayerForTheExactCurve", {"traveltimes", "--layer", "0.1"}, "refracted only"},
        Refusal{"UnknownModel", {"traveltimes", "--model", "smooth"}, "exact, refracted or straight"},
        Refusal{"AngleNotANumber", {"profile", "--angle", "nan"}, "--angle"},
        Refusal{"AngleTwice", {"profile", "--angle", "1", "--angle", "2"}, "more than once"},
        Refusal{"OptionOfAnotherCommand", {"traveltimes", "--scale", "20"}, "not an option"},
        Refusal{"ModelForProfile", {"profile", "--model", "exact"}, "not an option"},
        Refusal{"UnknownOption", {"traveltimes", "--depth", "3"}, "depth"},
        Refusal{"ExtraArgument", {"profile", "now"}, "unexpected"},
        Refusal{"GroundWithoutHalfSpace", {"traveltimes", "--ground", "5:30"}, "--ground"},
        Refusal{"GroundSpeedZero", {"traveltimes", "--ground", "0:30/8"}, "above 0"},
        Refusal{"GroundTooManyLayers", {"traveltimes", "--ground", QString("5:1/").repeated(50) + "6"}, "at most 50"},
        Refusal{"GroundWithCoefficient", {"traveltimes", "--ground", "5:30/8", "--coefficient", "3"}, "--ground"},
        Refusal{"SourceWithoutGround", {"traveltimes", "--source-depth", "3"}, "need --ground"},
        Refusal{"SourceWhereNoSpeed",
                {"traveltimes", "--ground", "14.5,-0.1", "--source-depth", "150"},
                "speed at the source"},
        Refusal{"SourceAboveGround", {"traveltimes", "--ground", "5:30/8", "--source-depth", "-1"}, "--source-depth"},
        Refusal{"ReceiversBackwards", {"traveltimes", "--ground", "5:30/8", "--receivers", "10:0:1"}, "--receivers"},
        Refusal{"BranchesAndSummary", {"traveltimes", "--ground", "5:30/8", "--branches", "--summary"}, "give one"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
