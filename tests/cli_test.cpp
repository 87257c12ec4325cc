// The tellura binary as a user runs it: output, exit status, and no file left
// behind by a command that failed.
#include <QDir>
#include <QFile>
#include <QImage>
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
                n += image.pixelColor(x, y) == QColor(150, 0, 150);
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

class BadInput : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadInput, IsRefusedWithOneLineAndNothingWritten)
{
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* a : GetParam())
        arguments << QString::fromUtf8(a).replace("@DIR", dir.path());
    const Result r = run(arguments, dir.path());
    EXPECT_EQ(r.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("tellura: ")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInput,
    ::testing::Values(std::vector<const char*>{"fronts", "--bogus"},
                      std::vector<const char*>{"fronts", "--coefficient", "31"},
                      std::vector<const char*>{"fronts", "--coefficient", "-11"},
                      std::vector<const char*>{"fronts", "--coefficient", "2.5"},
                      std::vector<const char*>{"fronts", "--coefficient", ""},
                      std::vector<const char*>{"fronts", "--coefficient"},
                      std::vector<const char*>{"fronts", "--scale", "0"},
                      std::vector<const char*>{"fronts", "--scale", "99999999999999999999"},
                      std::vector<const char*>{"fronts", "--angle", "30"},
                      std::vector<const char*>{"ray", "--angle", "nan"},
                      std::vector<const char*>{"ray", "--angle", "inf"},
                      std::vector<const char*>{"ray", "--angle", "1e400"},
                      std::vector<const char*>{"ray", "--angle", "0x10"},
                      std::vector<const char*>{"ray", "--angle", "12abc"},
                      std::vector<const char*>{"ray", "--angle", "\xff\xfe"},
                      std::vector<const char*>{"dance"},
                      std::vector<const char*>{"exact", "--scale", "20"},
                      std::vector<const char*>{"exact", "--angle", "1", "--angle", "2"},
                      std::vector<const char*>{"ray", "--exact"},
                      // Found by fuzzing: a newline in an argument broke the one-line message.
                      std::vector<const char*>{"ray", "c-", "-3\n", "0"},
                      std::vector<const char*>{"fronts", "--scale", "1\n2"},
                      std::vector<const char*>{"render"},
                      std::vector<const char*>{"render", "--output", "@DIR/a.jpg"},
                      std::vector<const char*>{"render", "--output", "@DIR/no/such/folder/a.png"},
                      std::vector<const char*>{"render", "--output", "/proc/tellura-cannot-write-here.png"},
                      std::vector<const char*>{"render", "--output", "/proc/tellura-cannot-write-here.svg"},
                      std::vector<const char*>{"render", "--output", "@DIR"},
                      std::vector<const char*>{"render", "--output", "@DIR/a.png", "--size", "10x10"},
                      std::vector<const char*>{"render", "--output", "@DIR/a.png", "--rescale", "101"},
                      std::vector<const char*>{"render", "--output", "@DIR/a.png", "--angle", "x"}));
