// The tellura binary as a user runs it: output, exit status, and no file left
// behind by a command that failed.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegion>
#include <QTemporaryDir>
#include <csignal>
#include <tuple>
#include "pixels.h"

#include <gtest/gtest.h>

#include "run_tellura.h"

namespace {




// For arguments that are not text: a shell line that runs the program as "$0".
Ran run_shell(const QString& line, const QString& workdir, const QMap<QString, QString>& environment = {})
{
    // /bin/sh -c makes the binary's path "$0" inside the line, so the line can pass raw bytes or
    // set limits before running it.
    return run_program(QStringLiteral("/bin/sh"), {"-c", line, QStringLiteral(TELLURA_BINARY)}, workdir, environment);
}

} // namespace

TEST(CommandLine, FrontsPrintsEveryCell)
{
    // The test runs fronts with coefficient 25 and scale 20 and reads the CSV from standard
    // output.
    const Ran r = run_tellura({"fronts", "--coefficient", "25", "--scale", "20"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // There is one header and then 73 rays of 51 steps each: 1 + 3723 lines.
    ASSERT_EQ(lines.size(), 1 + 73 * 51);
    EXPECT_EQ(lines[0], "ray,step,x,y");
    EXPECT_EQ(lines[1], "0,0,-50,-50.1");
    EXPECT_EQ(lines[2], "0,1,-22.40900061670693,-50.1");
    // The last row belongs to ray 72 at step 50, which confirms both counts end where expected.
    EXPECT_EQ(lines.back().left(6), "72,50,");
    EXPECT_TRUE(lines.contains("18,10,0,0")); // the sweep ended before ray 18
}

TEST(CommandLine, RayPrintsWhatTheLastTraceDrew)
{
    const Ran r = run_tellura({"ray", "--angle", "30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines.front(), "kind,x1,y1,x2,y2");
    // The last row is the tangent segment. Its coordinates are compared as text, so any change in
    // their printed precision fails here.
    EXPECT_EQ(lines.back(), "tangent,-1.8,0,-81.8,-134.84096");
    EXPECT_TRUE(lines[1].startsWith("up,-50,-50.1,"));
}

TEST(CommandLine, RenderWritesAPng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.png");
    // Uses a negative angle, a rescale and an explicit size; the PNG must come out at exactly
    // 320×240.
    const Ran r = run_tellura({"render", "--output", path, "--angle", "-30", "--rescale", "30", "--size", "320x240"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(320, 240));
    // Only the requested file may remain in the folder; any extra file left behind by the write
    // makes this fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.png"});
}

TEST(CommandLine, ExactOverlayOnlyWhenAskedFor)
{
    QTemporaryDir dir;
    // The exact overlay is drawn in (150, 0, 150). A plain render has none of that colour and
    // --exact has over 500 such pixels.
    auto overlay_pixels = [](const QImage& image) { return count_colour(image, QColor(150, 0, 150)); };
    ASSERT_EQ(run_tellura({"render", "--output", dir.filePath("plain.png")}).status, 0);
    ASSERT_EQ(run_tellura({"render", "--exact", "--output", dir.filePath("exact.png")}).status, 0);
    EXPECT_EQ(overlay_pixels(QImage(dir.filePath("plain.png"))), 0);
    EXPECT_GT(overlay_pixels(QImage(dir.filePath("exact.png"))), 500);
}

TEST(CommandLine, ExactPrintsFrontCirclesAndTheRay)
{
    const Ran r = run_tellura({"exact", "--angle", "-30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // The output is three lines for the coefficient and a blank, the circle header, 50 circle
    // rows, a blank, and then the ray header and its one row.
    ASSERT_EQ(lines.size(), 3 + 1 + 50 + 1 + 2);
    // The coefficient as the closed forms use it: 0.25 in single precision.
    EXPECT_EQ(lines[0], "coefficient");
    // Index 55 is the ray header and 56 the row for -30 degrees.
    EXPECT_EQ(lines[1], "0.25");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "t,cx,cy,radius");
    EXPECT_TRUE(lines[4].startsWith("1,-50,-53.4957")) << lines[4].toStdString();
    EXPECT_TRUE(lines[55].startsWith("angle,p,centre_x"));
    EXPECT_TRUE(lines[56].startsWith("-30,")) << lines[56].toStdString();
    // ",yes," marks the ray as meeting the ground; the digits after it are the start of its value.
    EXPECT_TRUE(lines[56].contains(",yes,122.")) << lines[56].toStdString();
    const Ran never = run_tellura({"exact", "--coefficient", "-10"});
    // The exact decimal printed for -10 shows the value widened from single precision, not the
    // double -0.1.
    EXPECT_TRUE(never.out.startsWith("coefficient\n-0.10000000149011612\n\nt,cx,cy,radius\n"))
        << never.out.left(80).toStdString();
    // A ray that never arrives ends in "no" and three empty fields.
    EXPECT_TRUE(never.out.trimmed().endsWith(",no,,,")) << never.out.toStdString();
}

TEST(CommandLine, HelpAndVersion)
{
    const Ran help = run_tellura({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help must show the render synopsis with its required --output.
    EXPECT_TRUE(help.out.contains("tellura render --output FILE.png"));
    const Ran version = run_tellura({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("tellura "));
}

struct BadCase {
    // Also the suffix in the instantiated test's name, so it must stay letters, digits and
    // underscores.
    const char* name; // the test's name in ctest
    std::vector<const char*> arguments;
};

// Makes gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadInput : public ::testing::TestWithParam<BadCase> {};

// Every refusal behaves alike: status 2, nothing on standard output, exactly one error line
// starting "tellura: ", and nothing written into the folder.
TEST_P(BadInput, IsRefusedWithOneLineAndNothingWritten)
{
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* a : GetParam().arguments)
        arguments << QString::fromUtf8(a).replace("@DIR", dir.path());
    // The run's working folder is the temporary one too, so a stray relative file would also be
    // caught.
    const Ran r = run_tellura(arguments, dir.path());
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
    // Angles whose radians are not finite.
    {"AngleRadiansOverflow", {"ray", "--angle", "1e308"}},
    {"AngleRadiansOverflowNegative", {"ray", "--coefficient", "0", "--angle", "-5.8e307"}},
    {"ExactAngleRadiansOverflow", {"exact", "--angle", "1e308"}},
    {"RenderAngleRadiansOverflow", {"render", "--output", "@DIR/a.png", "--angle", "6e307"}},
    // One rule for every number: nothing after it, not even a newline.
    {"CoefficientTrailingNewline", {"fronts", "--coefficient", "25\n"}},
    {"ScaleTrailingNewline", {"fronts", "--scale", "20\n"}},
    {"RescaleTrailingNewline", {"render", "--output", "@DIR/a.png", "--rescale", "30\n"}},
    {"SizeTrailingNewline", {"render", "--output", "@DIR/a.png", "--size", "64x48\n"}},
    {"AngleTrailingNewline", {"ray", "--angle", "12\n"}},
    {"CoefficientLeadingSpace", {"fronts", "--coefficient", " 25"}},
    {"SizeSigned", {"render", "--output", "@DIR/a.png", "--size", "+64x48"}},
    {"SizeTwoSeparators", {"render", "--output", "@DIR/a.png", "--size", "64x48x2"}},
    {"CaptionNeitherOnNorOff", {"render", "--output", "@DIR/a.png", "--caption", "yes"}},
    {"CaptionNotAnOptionOfFronts", {"fronts", "--caption", "on"}},
    // Frames of a ground: the lab's ground, source and stretch, none of the explorer's.
    {"FramesGroundRefused", {"frames", "--output-dir", "@DIR/f", "--ground", "5:0/8"}},
    {"FramesGroundAndCoefficient", {"frames", "--output-dir", "@DIR/f", "--ground", "5:30/8", "--coefficient", "10"}},
    {"FramesGroundAndAngle", {"frames", "--output-dir", "@DIR/f", "--ground", "5:30/8", "--angle", "10"}},
    {"FramesSourceWithoutGround", {"frames", "--output-dir", "@DIR/f", "--source-depth", "3"}},
    {"FramesReceiversWithoutGround", {"frames", "--output-dir", "@DIR/f", "--receivers", "0:100:10"}},
    {"FramesSourceWhereNoSpeed", {"frames", "--output-dir", "@DIR/f", "--ground", "14.5,-0.5", "--source-depth", "40"}},
    {"FramesReceiversWithoutAStretch",
     {"frames", "--output-dir", "@DIR/f", "--ground", "5:30/8", "--receivers", "10:10:1"}},
    {"ExploreGroundAndCoefficient", {"explore", "--ground", "14.5,0.25", "--coefficient", "25"}},
    {"ExploreGroundRefused", {"explore", "--ground", "14.5,0.25/8"}},
};

// Names each instance after the case, for example Table/BadInput.AngleNaN/….
INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The help is made from the parser's own tables: every option a command's
// synopsis shows is accepted by that command, and every other one is refused.
TEST(CommandLine, HelpShowsExactlyTheOptionsEachCommandTakes)
{
    const QString help = QString::fromUtf8(run_tellura({"--help"}).out);
    // "exact" takes no value. The empty string marks it as a bare flag, and the other values are
    // meant to be accepted wherever the option is.
    const QMap<QString, QString> valid{{"coefficient", "10"}, {"scale", "30"}, {"angle", "15"},  {"rescale", "40"},
                                       {"size", "64x48"},     {"exact", {}},   {"caption", "on"}};
    for (const QString command : {"fronts", "ray", "render", "exact"}) {
        // The trailing space anchors on the whole command name at the start of its synopsis.
        const qsizetype from = help.indexOf("tellura " + command + ' ');
        ASSERT_GE(from, 0) << command.toStdString();
        // Skips the 8 characters of "tellura " to find where the next synopsis begins. If there is
        // none, to is -1 and mid() takes the rest of the help.
        const qsizetype to = help.indexOf("tellura ", from + 8);
        const QString synopsis = help.mid(from, to - from);
        for (auto it = valid.begin(); it != valid.end(); ++it) {
            QTemporaryDir dir;
            QStringList arguments{command, "--" + it.key()};
            if (!it.value().isEmpty())
                arguments << it.value();
            if (command == "render")
                arguments << "--output" << dir.filePath("a.png");
            // Options are matched in their bracketed form, so the text of some other option does
            // not count.
            const bool shown = synopsis.contains("[--" + it.key());
            const Ran r = run_tellura(arguments);
            // An option is accepted exactly when the synopsis shows it, and refused with the "is
            // not an option of" wording otherwise.
            EXPECT_EQ(r.status == 0, shown) << arguments.join(' ').toStdString() << ": " << r.err.toStdString();
            EXPECT_EQ(r.err.contains("is not an option of"), !shown) << arguments.join(' ').toStdString();
        }
    }
}

// Leading zeros mean the same whatever their count, in every number option.
struct GoodCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* expected_line; // a line the output must hold
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class LeadingZeros : public ::testing::TestWithParam<GoodCase> {};

// Runs each spelling and looks for one whole output line that the plain number produces.
TEST_P(LeadingZeros, ReadAsTheNumberWithoutThem)
{
    QStringList arguments;
    for (const char* a : GetParam().arguments)
        arguments << QString::fromUtf8(a);
    const Ran r = run_tellura(arguments);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.split('\n').contains(GetParam().expected_line)) << r.out.left(400).toStdString();
}

// Ten or twenty leading zeros must give the same line as the plain "010". The negative case puts
// its zeros after the sign.
const GoodCase kLeadingZeroCases[] = {
    {"CoefficientOneZero", {"exact", "--coefficient", "010"}, "1,-50,-51.0763132059956,19.542533004620918"},
    {"CoefficientTenZeros", {"exact", "--coefficient", "0000000000010"}, "1,-50,-51.0763132059956,19.542533004620918"},
    {"CoefficientNegativeManyZeros",
     {"exact", "--coefficient", "-0000000000000000000010"},
     "1,-50,-49.625104448151816,9.505824502575738"},
    {"ScaleManyZeros", {"ray", "--scale", "000000000000000000020", "--angle", "30"}, "tangent,-1.8,0,-81.8,-134.84096"},
    {"AngleManyZeros", {"ray", "--angle", "0000000000000000000000000000030"}, "tangent,-1.8,0,-81.8,-134.84096"},
};

INSTANTIATE_TEST_SUITE_P(Table, LeadingZeros, ::testing::ValuesIn(kLeadingZeroCases),
                         [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, LeadingZerosInSize)
{
    QTemporaryDir dir;
    // Three spellings of one size, with zeros on either side of the x.
    for (const QString size : {"64x48", "0064x00048", "0000000000064x0000000000048"}) {
        const QString path = dir.filePath("z.png");
        // Removes the previous round's file so that a failed run cannot pass on an old image.
        QFile::remove(path);
        const Ran r = run_tellura({"render", "--output", path, "--size", size});
        ASSERT_EQ(r.status, 0) << size.toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(QImage(path).size(), QSize(64, 48)) << size.toStdString();
    }
}

// The largest angles whose radians are still finite keep working.
TEST(CommandLine, LargestFiniteAnglesAreAccepted)
{
    // These bracket the table's refused -5.8e307 and 6e307 from below: the largest angles accepted
    // before the radians stop being finite.
    for (const QString angle : {"5.7e307", "-5.7e307"}) {
        const Ran r = run_tellura({"exact", "--angle", angle});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("nan")) << r.out.right(200).toStdString();
    }
}

// A file name that is not UTF-8 reaches the file system as given or not at
// all; it never lands on some other name.
TEST(CommandLine, FileNameThatIsNotUtf8IsNeverRenamed)
{
    QTemporaryDir dir;
    // A file is created under this name beforehand, so the run must neither overwrite it nor use
    // its name.
    const QByteArray replaced = "x\xEF\xBF\xBD.png"; // what a lossy decoding would write
    {
        QFile f(dir.filePath(QString::fromUtf8(replaced)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    for (const char* locale : {"C", "C.UTF-8"}) {
        // printf's octal \377 yields the single byte 0xFF. exec makes the shell's status the
        // binary's own.
        const Ran r =
            run_shell(R"sh(exec "$0" render --output "$(printf 'x\377.png')")sh", dir.path(), {{"LC_ALL", locale}});
        const QStringList names = QDir(dir.path()).entryList(QDir::Files);
        // Either outcome is allowed per locale, but only these two. A success must add a second
        // file, and a refusal must show the byte escaped.
        if (r.status == 0) {
            // Written: then under exactly the bytes given.
            EXPECT_EQ(names.size(), 2) << locale;
        } else {
            EXPECT_EQ(r.status, 2) << locale;
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("x\\xff.png")) << r.err.toStdString();
            EXPECT_EQ(names.size(), 1) << locale;
        }
        // In every case, the file made beforehand still holds its original content.
        QFile kept(dir.filePath(QString::fromUtf8(replaced)));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << locale;
        EXPECT_EQ(kept.readAll(), "keep me") << locale;
    }
}

TEST(CommandLine, FileNameInUtf8IsWrittenAsGiven)
{
    QTemporaryDir dir;
    // In a UTF-8 locale, a name with accents, a currency sign and an emoji must come out as the
    // one file of that exact name.
    const Ran r =
        run_tellura({"render", "--size", "32x32", "--output", dir.filePath("Bild ä€😀.png")}, {}, {{"LC_ALL", "C.UTF-8"}});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Bild ä€😀.png"});
}

// Without a display the windows cannot open: one line says so and names the
// command that works without one.
TEST(CommandLine, WindowsWithoutADisplay)
{
    // The test tries once without DISPLAY and once with a display number that nothing serves. With
    // no arguments the program tries to open its windows.
    for (const QString display : {"", ":4711"}) {
        QMap<QString, QString> env;
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        const Ran r = run_tellura({}, {}, env);
        EXPECT_EQ(r.status, 2) << display.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("tellura: ")) << r.err.toStdString();
        // The one line must point to the render command as the way to work without a display.
        EXPECT_TRUE(r.err.contains("tellura render")) << r.err.toStdString();
    }
}

// Whatever an argument holds, the error shows it on one line, with controls,
// C1 controls and direction overrides escaped, and cut only between characters.
struct ShownCase {
    const char* name;
    QString argument;  // given to --angle
    QString must_show; // in the error
    QString must_not_show;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ErrorShows : public ::testing::TestWithParam<ShownCase> {};

// Each argument must show up escaped. The whole error must be valid UTF-8 with no replacement
// character, no C0 control but the final newline, no DEL or C1 control, and no bidirectional
// embedding, override or isolate.
TEST_P(ErrorShows, ArgumentSafely)
{
    const ShownCase& c = GetParam();
    const Ran r = run_tellura({"ray", "--angle", c.argument});
    ASSERT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    const QString err = QString::fromUtf8(r.err);
    // A round trip through QString gives back the same bytes only when the original was valid
    // UTF-8.
    EXPECT_EQ(err.toUtf8(), r.err) << "the error is not valid UTF-8";
    EXPECT_FALSE(err.contains(QChar(0xFFFD))) << r.err.toStdString();
    EXPECT_TRUE(err.contains(c.must_show)) << r.err.toStdString();
    if (!c.must_not_show.isEmpty()) {
        EXPECT_FALSE(err.contains(c.must_not_show)) << r.err.toStdString();
    }
    for (const QChar ch : err) {
        const char16_t u = ch.unicode();
        EXPECT_FALSE(u < 0x20 && u != '\n') << r.err.toStdString();
        EXPECT_FALSE(u >= 0x7f && u <= 0x9f) << r.err.toStdString();
        EXPECT_FALSE((u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069)) << r.err.toStdString();
    }
}

const ShownCase kShownCases[] = {
    {"Escape", QStringLiteral("1\x1b[31m"), QStringLiteral("\\x1b[31m"), {}},
    {"NextLine", QStringLiteral("1\u0085"), QStringLiteral("\\u0085"), {}},
    {"C1Control", QStringLiteral("\u009b31m"), QStringLiteral("\\u009b31m"), {}},
    {"RightToLeftOverride", QStringLiteral("\u202e03"), QStringLiteral("\\u202e03"), {}},
    {"LeftToRightEmbedding", QStringLiteral("\u202a03"), QStringLiteral("\\u202a03"), {}},
    {"RightToLeftIsolate",
     QStringLiteral("\u2067"
                    "03\u2069"),
     QStringLiteral("\\u206703\\u2069"),
     {}},
    {"SurrogatePairAtTheCut", QString(39, 'a') + QStringLiteral("😀b"), QString(39, 'a') + QStringLiteral("\u2026"), {}},
    {"CombiningMarkAtTheCut", QString(39, 'a') + QStringLiteral("e\u0301b"),
     QString(39, 'a') + QStringLiteral("\u2026"), QStringLiteral("e\u2026")},
};

INSTANTIATE_TEST_SUITE_P(Table, ErrorShows, ::testing::ValuesIn(kShownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// A write error names the file with the same care.
TEST(CommandLine, WriteErrorShowsTheNameSafely)
{
    // Writing under /proc fails, so the error names this file. Its right-to-left override, escape
    // and next-line character must all show escaped.
    const Ran r = run_tellura({"render", "--output", QStringLiteral("/proc/\u202e\x1b\u0085gnp.png")});
    ASSERT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("/proc/\\u202e\\x1b\\u0085gnp.png")) << r.err.toStdString();
}

// ---- Frames that never mix or vanish ------------------------------------------

namespace {

// The directory listing, hidden files included.
QStringList everything_in(const QString& folder)
{
    // Hidden and system entries are included, so a dot-named temporary file left behind would show
    // up. Names are sorted for comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// An interrupt, a termination or a hang-up is a Cancel: what the run wrote
// goes, its folder too, and the run ends as the signal ends a program; the
// explorer's frames and a ground's alike.
class FramesSignal : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(FramesSignal, CancelsAndEndsByIt)
{
    const int signal = std::get<0>(GetParam());
    QTemporaryDir dir;
    const QString folder = dir.filePath("frames");
    QProcess p;
    // The run's errors go straight to the test's own stderr; its standard output is not read.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // 5001 frames: far more than can be written before the signal arrives.
    QStringList arguments{"frames", "--output-dir", folder, "--step", "0.01", "--size", "320x180"};
    if (std::get<1>(GetParam()))
        arguments += QStringList{"--ground", "5:30/8"};
    p.start(QStringLiteral(TELLURA_BINARY), arguments);
    ASSERT_TRUE(p.waitForStarted());
    // Waits until the run has written a frame, then signals it.
    const QString first = QDir(folder).filePath("frame-0000.png");
    // Polls in 10 ms waits until the first frame exists or the run has already ended.
    while (!QFileInfo::exists(first) && p.state() == QProcess::Running)
        p.waitForFinished(10);
    // The run must still be alive, or the signal would reach no one and the checks below would
    // mean nothing.
    ASSERT_EQ(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    // On a crash exit the test expects the exit code to be the signal's number.
    EXPECT_EQ(p.exitCode(), signal); // the signal that ended it
    // The whole temporary folder must be empty, so the frames folder itself is gone too.
    EXPECT_EQ(everything_in(dir.path()), QStringList());
}

// Three signals, each with and without a ground, give six cases named like "TerminationGround".
INSTANTIATE_TEST_SUITE_P(Table, FramesSignal,
                         ::testing::Combine(::testing::Values(SIGINT, SIGTERM, SIGHUP), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             const int signal = std::get<0>(info.param);
                             return std::string(signal == SIGINT    ? "Interrupt"
                                                : signal == SIGTERM ? "Termination"
                                                                    : "HangUp") +
                                    (std::get<1>(info.param) ? "Ground" : "");
                         });

struct SizeLimitCase {
    const char* name;
    QStringList arguments;
    // The limit is given in blocks, so 10 allows 10240 bytes.
    unsigned long blocks; // of 1024 bytes, as ulimit -f gives them
};

class FileSizeLimit : public ::testing::TestWithParam<SizeLimitCase> {};

// A file-size limit is a write that fails: one line, status 2, nothing left.
TEST_P(FileSizeLimit, IsReportedAndLeavesNothing)
{
    QTemporaryDir dir;
    // Sets the shell's file-size limit, then execs the binary with the case's arguments. The
    // arguments are joined with single spaces, so none of them may contain a space.
    const Ran r = run_shell(QStringLiteral("ulimit -f %1; exec \"$0\" \"$@\"").arg(GetParam().blocks) +
                                   QLatin1Char(' ') + GetParam().arguments.join(QLatin1Char(' ')),
                               dir.path());
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    // A size limit must be reported as a file too large, not as some other error.
    EXPECT_TRUE(r.err.contains("larger than allowed")) << r.err.toStdString();
    EXPECT_EQ(everything_in(dir.path()), QStringList());
}

// Each limit lies below what its command writes, so a write must hit it. Relative outputs land in
// the run's temporary folder.
const SizeLimitCase kSizeLimitCases[] = {
    {"Frames", {"frames", "--output-dir", "d", "--step", "5"}, 10},
    {"GroundFrames", {"frames", "--output-dir", "d", "--step", "5", "--ground", "5:30/8"}, 10},
    {"Render", {"render", "--output", "u.png", "--size", "2000x2000"}, 20},
    {"RenderSvg", {"render", "--output", "u.svg", "--exact"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, FileSizeLimit, ::testing::ValuesIn(kSizeLimitCases),
                         [](const ::testing::TestParamInfo<SizeLimitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CommandLine, FramesAreNamedWithFourDigits)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("frames");
    // Step 25 must yield exactly three frames, numbered from 0000.
    const Ran r = run_tellura({"frames", "--output-dir", folder, "--step", "25", "--size", "32x18"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(everything_in(folder), QStringList({"frame-0000.png", "frame-0001.png", "frame-0002.png"}));
}

TEST(CommandLine, FramesFolderThatCannotBeMadeSaysWhy)
{
    QTemporaryDir dir;
    // "frames" is made a symbolic link to "gone", which does not exist, so the folder cannot be
    // created through it.
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("frames")));
    const Ran r = run_tellura({"frames", "--output-dir", dir.filePath("frames"), "--step", "25"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("link to something that does not exist")) << r.err.toStdString();
}

struct AsTypedCase {
    const char* name;
    QStringList arguments;
    const char* shown;
};

class AngleAsTyped : public ::testing::TestWithParam<AsTypedCase> {};

// The explorer's commands quote a refused angle exactly as it was given.
TEST_P(AngleAsTyped, IsQuotedInTheRefusal)
{
    QTemporaryDir dir;
    // Uses the temporary folder as working folder, so the relative "d" of the frames case would
    // appear there if it were made.
    const Ran r = run_tellura(GetParam().arguments, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(GetParam().shown)) << r.err.toStdString();
    EXPECT_EQ(everything_in(dir.path()), QStringList());
}

// The angle must be quoted exactly as typed, not in any reformatted form.
const AsTypedCase kAsTypedCases[] = {
    {"FramesJustAbove", {"frames", "--output-dir", "d", "--angle", "180.00000009999999"}, "'180.00000009999999'"},
    {"ExploreHuge", {"explore", "--angle", "1.0000000000000001e+300"}, "'1.0000000000000001e+300'"},
    {"ExploreLeadingZeros", {"explore", "--angle", "-000190"}, "'-000190'"},
};

INSTANTIATE_TEST_SUITE_P(Table, AngleAsTyped, ::testing::ValuesIn(kAsTypedCases),
                         [](const ::testing::TestParamInfo<AsTypedCase>& info) {
                             return std::string(info.param.name);
                         });

struct NoneCase {
    const char* name;
    QStringList arguments;
    const char* last_line;
};

class NoneIsEmpty : public ::testing::TestWithParam<NoneCase> {};

// "None" is an empty field in every table: never inf, never nan.
TEST_P(NoneIsEmpty, NeverInfOrNan)
{
    const Ran r = run_tellura(GetParam().arguments);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("inf")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("nan")) << r.out.toStdString();
    // The last row is compared whole, so its empty fields are checked as well as its absence of
    // inf and nan.
    EXPECT_EQ(r.out.trimmed().split('\n').last(), GetParam().last_line);
}

const NoneCase kNoneCases[] = {
    // A uniform medium: a straight ray has no centre and no radius; level
    // either way it never meets the ground, however the angle is written.
    {"ExactUniform", {"exact", "--coefficient", "0"}, "0,0.06896551724137931,,,,no,,,"},
    {"ExactUniformBack", {"exact", "--coefficient", "0", "--angle", "180"}, "180,-0.06896551724137931,,,,no,,,"},
    {"ExactUniformWholeTurns",
     {"exact", "--coefficient", "0", "--angle", "-540"},
     "-540,-0.06896551724137931,,,,no,,,"},
    {"ProfileUp", {"profile", "--angle", "90"}, "90,0,,,no,50.1,yes"},
    {"ProfileDown", {"profile", "--angle", "-90"}, "-90,0,,,no,,no"},
};

INSTANTIATE_TEST_SUITE_P(Table, NoneIsEmpty, ::testing::ValuesIn(kNoneCases),
                         [](const ::testing::TestParamInfo<NoneCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, AnAngleTooSmallForADoubleIsZero)
{
    const Ran r = run_tellura({"exact", "--angle", "1e-400"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // 1e-400 underflows a double. Its last row must match a run that gives no angle at all.
    EXPECT_EQ(r.out.trimmed().split('\n').last(), run_tellura({"exact"}).out.trimmed().split('\n').last());
}

TEST(CommandLine, HelpSaysWhatAnEmptyFieldMeans)
{
    EXPECT_TRUE(run_tellura({"--help"}).out.contains("an empty field means none"));
}

// ---- Captions, legends and grounds on the pictures -------------------------

namespace {

// The pixels where two pictures of one size differ.
QRegion differences(const QImage& a, const QImage& b)
{
    // Adds one 1×1 rectangle per differing pixel. Both images must be the same size, since only
    // a's bounds are walked.
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

int area(const QRegion& region)
{
    int n = 0;
    // A QRegion's rectangles do not overlap, so their areas add up to the number of pixels.
    for (const QRect& r : region)
        n += r.width() * r.height();
    return n;
}

} // namespace

// render keeps today's picture unless the caption is asked for; then the
// caption is a line along the bottom edge and nothing else changes.
TEST(CommandLine, RenderCaptionOnlyWhenAskedFor)
{
    QTemporaryDir dir;
    // Two --angle options draw two rays in one picture, over the exact overlay.
    const QStringList picture{"render",  "--angle", "-30",     "--angle", "12.5",
                              "--exact", "--size",  "640x480", "--output"};
    ASSERT_EQ(run_tellura(picture + QStringList{dir.filePath("plain.png")}).status, 0);
    ASSERT_EQ(run_tellura(picture + QStringList{dir.filePath("off.png"), "--caption", "off"}).status, 0);
    ASSERT_EQ(run_tellura(picture + QStringList{dir.filePath("on.png"), "--caption", "on"}).status, 0);
    QFile plain(dir.filePath("plain.png")), off(dir.filePath("off.png"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly) && off.open(QIODevice::ReadOnly));
    // "--caption off" must give a file byte for byte identical to no --caption at all.
    EXPECT_EQ(plain.readAll(), off.readAll());
    const QRect changed = differences(QImage(dir.filePath("plain.png")), QImage(dir.filePath("on.png"))).boundingRect();
    // The caption must stretch over more than 300 pixels and stay within the bottom 40 rows of the
    // 480.
    EXPECT_GT(changed.width(), 300);
    EXPECT_GE(changed.top(), 480 - 40);

    // In an SVG the caption is text that says what made the picture.
    const QStringList svg{"render", "--coefficient", "-5", "--angle", "20", "--output"};
    ASSERT_EQ(run_tellura(svg + QStringList{dir.filePath("plain.svg")}).status, 0);
    ASSERT_EQ(run_tellura(svg + QStringList{dir.filePath("on.svg"), "--caption", "on"}).status, 0);
    QFile plain_svg(dir.filePath("plain.svg")), on_svg(dir.filePath("on.svg"));
    ASSERT_TRUE(plain_svg.open(QIODevice::ReadOnly) && on_svg.open(QIODevice::ReadOnly));
    const QByteArray without = plain_svg.readAll(), with = on_svg.readAll();
    EXPECT_FALSE(without.contains("k = -0.05"));
    // In an SVG, each of these facts must appear as text once the caption is on.
    for (const char* fact : {"k = -0.05", "angle 20\u00b0", "scale 20", "layers 0.2 thick", "layered run"})
        EXPECT_TRUE(with.contains(fact)) << fact;
}

struct FramesCase {
    const char* name;
    QStringList arguments;
    // This is the lower-right quarter for the explorer and the upper-right quarter for a ground.
    QRect legend; // where the legend's white box lies, in a 480x270 frame
};

void PrintTo(const FramesCase& c, std::ostream* os) { *os << c.name; }

class FramesCarry : public ::testing::TestWithParam<FramesCase> {};

// Every frame carries the scene's legend, and a caption line in its top-left
// corner unless told not to.
TEST_P(FramesCarry, ALegendAndACaptionUnlessToldNot)
{
    QTemporaryDir dir;
    // Step 25 gives at least frames 0000 and 0002. Each is compared between a run with the default
    // caption and one with it off.
    const QStringList common = QStringList{"frames", "--step", "25", "--size", "480x270"} + GetParam().arguments;
    ASSERT_EQ(run_tellura(common + QStringList{"--output-dir", dir.filePath("on")}).status, 0);
    const Ran off = run_tellura(common + QStringList{"--output-dir", dir.filePath("off"), "--caption", "off"});
    ASSERT_EQ(off.status, 0) << off.err.toStdString();
    for (const QString& name : {QStringLiteral("frame-0000.png"), QStringLiteral("frame-0002.png")}) {
        const QImage with(QDir(dir.filePath("on")).filePath(name)), without(QDir(dir.filePath("off")).filePath(name));
        ASSERT_EQ(with.size(), QSize(480, 270));
        const QRegion changed = differences(with, without);
        // The caption must change over 200 pixels, all within the top 40 rows and starting no
        // further right than column 20.
        EXPECT_GT(area(changed), 200) << name.toStdString();
        EXPECT_LE(changed.boundingRect().bottom(), 40) << name.toStdString();
        EXPECT_LE(changed.boundingRect().left(), 20) << name.toStdString();
        // Nothing else in the scenes is pure white.
        EXPECT_GT(count_colour(without, Qt::white, GetParam().legend), 2000) << name.toStdString();
    }
}

const FramesCase kFramesCases[] = {
    {"Explorer", {}, QRect(240, 135, 240, 135)},
    {"Ground", {"--ground", "5:30/8", "--source-depth", "0", "--source-x", "0"}, QRect(240, 0, 240, 135)},
};

INSTANTIATE_TEST_SUITE_P(Table, FramesCarry, ::testing::ValuesIn(kFramesCases),
                         [](const ::testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

// The explorer's frames follow the wave as it grows, as its window does,
// rather than keep the first view, where the fronts left the picture by
// t = 8 and frames 1 and 4 differed in under a hundred pixels.
TEST(CommandLine, FramesFollowTheWave)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("frames");
    ASSERT_EQ(run_tellura({"frames", "--output-dir", folder, "--step", "10", "--size", "640x480"}).status, 0);
    const QImage early(QDir(folder).filePath("frame-0001.png")), late(QDir(folder).filePath("frame-0004.png"));
    // At step 10, frames 0001 and 0004 must differ in more than 5000 pixels.
    EXPECT_GT(area(differences(early, late)), 5000);
}

// A ground's frames are the lab's scene: the first arrivals strong in their
// branch's colour, over the stretch of surface the receivers give.
TEST(CommandLine, GroundFramesShowTheFirstArrivalsStrong)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("frames");
    const Ran r =
        run_tellura({"frames", "--output-dir", folder, "--ground", "5:30/8", "--source-depth", "0", "--source-x", "0",
                     "--receivers", "-60:60:10", "--step", "10", "--size", "320x180", "--caption", "off"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(everything_in(folder).size(), 6);
    // At t = 10 the direct wave is 50 from the shot: its strong front, not
    // only its legend's sample.
    const QColor direct(190, 0, 0);
    const QImage frame(QDir(folder).filePath("frame-0001.png"));
    // More than 200 pixels must carry the direct wave's colour, which a legend sample alone would
    // not reach.
    EXPECT_GT(count_colour(frame, direct), 200);
    // A wider stretch draws the same ground smaller.
    const QString wide = dir.filePath("wide");
    ASSERT_EQ(run_tellura({"frames", "--output-dir", wide, "--ground", "5:30/8", "--source-depth", "0", "--source-x",
                           "0", "--receivers", "-240:240:10", "--step", "10", "--size", "320x180", "--caption", "off"})
                  .status,
              0);
    // Quadrupling the stretch to -240..240 must leave fewer pixels of the direct wave's colour.
    EXPECT_LT(count_colour(QImage(QDir(wide).filePath("frame-0001.png")), direct), count_colour(frame, direct));
}

struct ExploreCase {
    const char* name;
    const char* ground;
    bool explorer; // the explorer shows it; otherwise the ground lab
};

void PrintTo(const ExploreCase& c, std::ostream* os) { *os << c.name; }

class ExploreGround : public ::testing::TestWithParam<ExploreCase> {};

// The explorer shows the lesson's gradient at one of its coefficients; an
// angle, which only the explorer launches, tells which window a ground opens.
TEST_P(ExploreGround, OpensTheWindowThatShowsIt)
{
    // A ground the explorer can show ends at the missing display; any other ground gets the lab's
    // refusal. With an angle, both cases end in status 2.
    const Ran r = run_tellura({"explore", "--ground", GetParam().ground, "--angle", "10"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_EQ(r.err.contains("no display"), GetParam().explorer) << r.err.toStdString();
    EXPECT_EQ(r.err.contains("opens in the ground lab"), !GetParam().explorer) << r.err.toStdString();
}

// Coefficients from -0.1 to 0.30 at speed 14.5 count as the explorer's, leading zeros included. A
// coefficient outside that range or between its values, another speed, or any layer counts as the
// lab's.
const ExploreCase kExploreCases[] = {
    {"Lesson", "14.5,0.25", true},           {"NoGradient", "14.5", true},
    {"LeastCoefficient", "14.5,-0.1", true}, {"GreatestCoefficient", "14.5,0.30", true},
    {"LeadingZeros", "014.50,0.070", true},  {"AboveTheRange", "14.5,0.31", false},
    {"BelowTheRange", "14.5,-0.11", false},  {"BetweenCoefficients", "14.5,0.255", false},
    {"AnotherSpeed", "14.4,0.25", false},    {"ALayerOverIt", "14.5,0.25:30/20", false},
    {"LayerOverHalfSpace", "5:30/8", false},
};

INSTANTIATE_TEST_SUITE_P(Table, ExploreGround, ::testing::ValuesIn(kExploreCases),
                         [](const ::testing::TestParamInfo<ExploreCase>& info) {
                             return std::string(info.param.name);
                         });

// Any other ground opens in the ground lab, which says so in one line.
TEST(CommandLine, ExploreSaysWhenTheGroundOpensInTheLab)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the lab's window open without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    p.start(QStringLiteral(TELLURA_BINARY), {"explore", "--ground", "5:30/8"});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray err;
    // Reads stderr until the first full line, the run ends, or a minute passes without output.
    while (!err.contains('\n') && p.state() == QProcess::Running && p.waitForReadyRead(60000))
        err += p.readAllStandardError();
    err += p.readAllStandardError();
    // Still running means the window opened after the notice instead of the run ending.
    EXPECT_EQ(p.state(), QProcess::Running); // the lab is open
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(err.startsWith("tellura: the explorer shows one gradient")) << err.toStdString();
    EXPECT_TRUE(err.contains("opens in the ground lab")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
}

TEST(CommandLine, HelpShowsTheGroundOfExploreAndFrames)
{
    const QString help = QString::fromUtf8(run_tellura({"--help"}).out);
    for (const QString command : {"explore", "frames"}) {
        const qsizetype from = help.indexOf("tellura " + command + ' ');
        ASSERT_GE(from, 0) << command.toStdString();
        // Slices one command's synopsis the same way as the options test: from its name to the
        // next "tellura ".
        const QString synopsis = help.mid(from, help.indexOf("tellura ", from + 8) - from);
        EXPECT_TRUE(synopsis.contains("[--ground SPEC]")) << synopsis.toStdString();
    }
    // The help must spell out the caption's two values.
    EXPECT_TRUE(help.contains("--caption on|off"));
}
