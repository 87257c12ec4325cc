// `tellura traveltimes` and `tellura profile` as a user runs them.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status;
    QByteArray out, err;
};

Result run(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TELLURA_BINARY), arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

TEST(ModelCommands, TravelTimesPrintsTheExactCurve)
{
    const Result r = run({"traveltimes", "--coefficient", "0"});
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
        const Result r = run({"traveltimes", "--model", model});
        ASSERT_EQ(r.status, 0) << model << r.err.toStdString();
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        EXPECT_EQ(lines[0], "x,t") << model;
        EXPECT_GT(lines.size(), 3) << model;
    }
    const Result thin = run({"traveltimes", "--model", "refracted", "--layer", "0.05"});
    ASSERT_EQ(thin.status, 0) << thin.err.toStdString();
    EXPECT_NE(thin.out, run({"traveltimes", "--model", "refracted"}).out);
}

TEST(ModelCommands, ShadowEndsTheCurve)
{
    const Result r = run({"traveltimes", "--coefficient", "-10"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_TRUE(lines.back().startsWith("59.63")) << lines.back().toStdString();
}

TEST(ModelCommands, ProfilePrintsLayersAndTheTurningDepth)
{
    const Result r = run({"profile", "--angle", "-30", "--layer", "1"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines[0], "top,bottom,layer_speed,smooth_top,smooth_bottom");
    EXPECT_EQ(lines[1], "0,1,14.625,14.5,14.75");
    const int at = lines.indexOf("angle,p,turning_speed,turning_depth,turns,deepest_depth,reaches_ground");
    ASSERT_GT(at, 0);
    const QList<QByteArray> ray = lines[at + 1].split(',');
    ASSERT_EQ(ray.size(), 7);
    EXPECT_EQ(ray[0], "-30");
    EXPECT_NEAR(ray[3].toDouble(), (27.025 / std::cos(M_PI / 6) - 14.5) / 0.25, 1e-9);
    EXPECT_EQ(ray[4], "yes");
}

struct Refusal {
    const char* name;
    QStringList arguments;
    const char* says;
};

class ModelCommandRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ModelCommandRefuses, WithOneLineAndStatusTwo)
{
    const Result r = run(GetParam().arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().says)) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BadValues, ModelCommandRefuses,
    ::testing::Values(Refusal{"CoefficientTooHigh", {"traveltimes", "--coefficient", "31"}, "--coefficient"},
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
                      Refusal{"ExtraArgument", {"profile", "now"}, "unexpected"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
