// The tellura binary as a user runs it: output, exit status, and no file left
// behind by a command that failed.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status;
    QByteArray out, err;
};

Result run(const QStringList& arguments, const QString& workdir = {})
{
    QProcess p;
    if (!workdir.isEmpty())
        p.setWorkingDirectory(workdir);
    // A user without a display must get the same results.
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

TEST(CommandLine, FrontsPrintsEveryCell)
{
    const Result r = run({"fronts", "--coefficient", "25", "--scale", "20"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 73 * 51);
    EXPECT_EQ(lines[0], "ray,step,x,y");
    EXPECT_EQ(lines[1], "0,0,-50,-50.1");
    EXPECT_EQ(lines[2], "0,1,-22.40900061670693,-50.1");
    EXPECT_EQ(lines.back().left(6), "72,50,");
    EXPECT_TRUE(lines.contains("18,10,0,0")); // the sweep ended before ray 18
}

TEST(CommandLine, RayPrintsWhatTheLastTraceDrew)
{
    const Result r = run({"ray", "--angle", "30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines.front(), "kind,x1,y1,x2,y2");
    EXPECT_EQ(lines.back(), "tangent,-1.8,0,-81.8,-134.84096");
    EXPECT_TRUE(lines[1].startsWith("up,-50,-50.1,"));
}

TEST(CommandLine, RenderWritesAPng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.png");
    const Result r = run({"render", "--output", path, "--angle", "-30", "--rescale", "30", "--size", "320x240"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(320, 240));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.png"});
}

TEST(CommandLine, ExactOverlayOnlyWhenAskedFor)
{
    QTemporaryDir dir;
    auto overlay_pixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(230, 0, 230);
        return n;
    };
    ASSERT_EQ(run({"render", "--output", dir.filePath("plain.png")}).status, 0);
    ASSERT_EQ(run({"render", "--exact", "--output", dir.filePath("exact.png")}).status, 0);
    EXPECT_EQ(overlay_pixels(QImage(dir.filePath("plain.png"))), 0);
    EXPECT_GT(overlay_pixels(QImage(dir.filePath("exact.png"))), 500);
}

TEST(CommandLine, ExactPrintsFrontCirclesAndTheRay)
{
    const Result r = run({"exact", "--angle", "-30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 50 + 1 + 2);
    EXPECT_EQ(lines[0], "t,cx,cy,radius");
    EXPECT_TRUE(lines[1].startsWith("1,-50,-53.4957")) << lines[1].toStdString();
    EXPECT_TRUE(lines[52].startsWith("angle,p,centre_x"));
    EXPECT_TRUE(lines[53].startsWith("-30,")) << lines[53].toStdString();
    EXPECT_TRUE(lines[53].contains(",yes,122.")) << lines[53].toStdString();
    const Result never = run({"exact", "--coefficient", "-10"});
    EXPECT_TRUE(never.out.trimmed().endsWith(",no,,,")) << never.out.toStdString();
}

TEST(CommandLine, HelpAndVersion)
{
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("tellura render --output FILE.png"));
    const Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("tellura "));
}

struct BadCase {
    const char* name; // the test's name in ctest
    std::vector<const char*> arguments;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithOneLineAndNothingWritten)
{
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* a : GetParam().arguments)
        arguments << QString::fromUtf8(a).replace("@DIR", dir.path());
    const Result r = run(arguments, dir.path());
    EXPECT_EQ(r.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("tellura: ")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

const BadCase kBadCases[] = {
    {"UnknownOption", {"fronts", "--bogus"}},
    {"CoefficientAboveRange", {"fronts", "--coefficient", "31"}},
    {"CoefficientBelowRange", {"fronts", "--coefficient", "-11"}},
    {"CoefficientNotWhole", {"fronts", "--coefficient", "2.5"}},
    {"CoefficientEmpty", {"fronts", "--coefficient", ""}},
    {"CoefficientMissingValue", {"fronts", "--coefficient"}},
    {"ScaleZero", {"fronts", "--scale", "0"}},
    {"ScaleHuge", {"fronts", "--scale", "99999999999999999999"}},
    {"AngleNotAnOptionOfFronts", {"fronts", "--angle", "30"}},
    {"AngleNaN", {"ray", "--angle", "nan"}},
    {"AngleInfinity", {"ray", "--angle", "inf"}},
    {"AngleOverflowsDouble", {"ray", "--angle", "1e400"}},
    {"AngleHex", {"ray", "--angle", "0x10"}},
    {"AngleTrailingLetters", {"ray", "--angle", "12abc"}},
    {"AngleInvalidBytes", {"ray", "--angle", "\xff\xfe"}},
    {"UnknownCommand", {"dance"}},
    {"ScaleNotAnOptionOfExact", {"exact", "--scale", "20"}},
    {"ExactAngleTwice", {"exact", "--angle", "1", "--angle", "2"}},
    {"ExactNotAnOptionOfRay", {"ray", "--exact"}},
    // Found by fuzzing: a newline in an argument broke the one-line message.
    {"NewlineInStrayArgument", {"ray", "c-", "-3\n", "0"}},
    {"NewlineInScale", {"fronts", "--scale", "1\n2"}},
    {"RenderWithoutOutput", {"render"}},
    {"OutputNotPngOrSvg", {"render", "--output", "@DIR/a.jpg"}},
    {"OutputFolderMissing", {"render", "--output", "@DIR/no/such/folder/a.png"}},
    {"OutputPngUnwritable", {"render", "--output", "/proc/tellura-cannot-write-here.png"}},
    {"OutputSvgUnwritable", {"render", "--output", "/proc/tellura-cannot-write-here.svg"}},
    {"OutputIsAFolder", {"render", "--output", "@DIR"}},
    {"SizeTooSmall", {"render", "--output", "@DIR/a.png", "--size", "10x10"}},
    {"RescaleAboveRange", {"render", "--output", "@DIR/a.png", "--rescale", "101"}},
    {"RenderAngleNotANumber", {"render", "--output", "@DIR/a.png", "--angle", "x"}},
};

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The help is made from the parser's own tables: every option a command's
// synopsis shows is accepted by that command, and every other one is refused.
TEST(CommandLine, HelpShowsExactlyTheOptionsEachCommandTakes)
{
    const QString help = QString::fromUtf8(run({"--help"}).out);
    const QMap<QString, QString> valid{{"coefficient", "10"}, {"scale", "30"},  {"angle", "15"},
                                       {"rescale", "40"},     {"size", "64x48"}, {"exact", {}}};
    for (const QString command : {"fronts", "ray", "render", "exact"}) {
        const qsizetype from = help.indexOf("tellura " + command + ' ');
        ASSERT_GE(from, 0) << command.toStdString();
        const qsizetype to = help.indexOf("tellura ", from + 8);
        const QString synopsis = help.mid(from, to - from);
        for (auto it = valid.begin(); it != valid.end(); ++it) {
            QTemporaryDir dir;
            QStringList arguments{command, "--" + it.key()};
            if (!it.value().isEmpty())
                arguments << it.value();
            if (command == "render")
                arguments << "--output" << dir.filePath("a.png");
            const bool shown = synopsis.contains("[--" + it.key());
            const Result r = run(arguments);
            EXPECT_EQ(r.status == 0, shown) << arguments.join(' ').toStdString() << ": " << r.err.toStdString();
            EXPECT_EQ(r.err.contains("is not an option of"), !shown) << arguments.join(' ').toStdString();
        }
    }
}
