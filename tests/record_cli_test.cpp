// `tellura seismograms`, `traveltimes --noise`, `fit` and `invert` as a user
// runs them: the pipeline from a ground to picks to the ground again, and
// the one-line refusals.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "run_tellura.h"

#include <map>
#include <string>

namespace {



// Writes the bytes to a file in the temporary directory and returns its path for a `--picks`
// argument; a failed open is recorded by EXPECT_TRUE, but the path is still returned, so the
// command under test then reports the unreadable file.
QString write(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

// quantity -> value, standard error, from fit's table.
std::map<std::string, std::pair<double, double>> table_of(const QByteArray& out)
{
    std::map<std::string, std::pair<double, double>> t;
    // Trimming drops the trailing newline, so the split leaves no empty last row that would fail
    // the three-field check.
    const QList<QByteArray> lines = out.trimmed().split('\n');
    EXPECT_EQ(lines.value(0), "quantity,value,standard_error");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(',');
        // QList::value returns an empty array for a missing field, so a short row fails here
        // instead of reading out of range.
        EXPECT_EQ(f.size(), 3) << lines[i].toStdString();
        // An empty standard-error field is stored as -1, so a quantity printed without an error
        // stays distinct from one whose error is zero.
        t[f.value(0).toStdString()] = {f.value(1).toDouble(), f.value(2).isEmpty() ? -1 : f.value(2).toDouble()};
    }
    return t;
}

// A shot at the surface at x = 0 over the ground 5:30/8, recorded at 0, 5, …, 200: that is 41
// receivers, and later counts rely on that number.
const QStringList kShot{"--ground", "5:30/8", "--source-depth", "0", "--source-x", "0", "--receivers", "0:200:5"};

} // namespace

// Noise-free picks must give back each quantity to within 0.1% of the true value. The intercept
// time follows from the layer: 2·30·sqrt(1/5² − 1/8²) = 60·0.156125 = 9.3675.
TEST(RecordCommands, PicksOfALayerFitBackToIt)
{
    QTemporaryDir dir;
    const Ran picks = run_tellura(QStringList{"traveltimes"} + kShot);
    ASSERT_EQ(picks.status, 0) << picks.err.toStdString();
    const Ran fit = run_tellura({"fit", "--picks", write(dir, "picks.csv", picks.out), "--model", "lines"});
    ASSERT_EQ(fit.status, 0) << fit.err.toStdString();
    const auto t = table_of(fit.out);
    EXPECT_NEAR(t.at("speed_1").first, 5, 5e-3);
    EXPECT_NEAR(t.at("speed_2").first, 8, 8e-3);
    EXPECT_NEAR(t.at("thickness_1").first, 30, 30e-3);
    EXPECT_NEAR(t.at("intercept_time_2").first, 9.3675, 1e-4);
}

// The same seed must give byte-identical output, and this output must differ from the noise-free
// picks. The row count is still 41 plus the header, so noise changes times but never adds or drops
// receivers.
TEST(RecordCommands, NoisyPicksAreRepeatable)
{
    const QStringList noisy = QStringList{"traveltimes"} + kShot + QStringList{"--noise", "0.05", "--seed", "3"};
    const Ran a = run_tellura(noisy), b = run_tellura(noisy);
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, run_tellura(QStringList{"traveltimes"} + kShot).out);
    EXPECT_EQ(a.out.count('\n'), 1 + 41);
}

TEST(RecordCommands, GradientAndInversion)
{
    QTemporaryDir dir;
    // Only the ground is given here, so the picks come from the command's default shot and
    // receivers.
    const Ran lesson = run_tellura({"traveltimes", "--ground", "14.5,0.25"});
    ASSERT_EQ(lesson.status, 0);
    const Ran fit = run_tellura({"fit", "--picks", write(dir, "lesson.csv", lesson.out), "--model", "gradient"});
    ASSERT_EQ(fit.status, 0) << fit.err.toStdString();
    const auto t = table_of(fit.out);
    EXPECT_NEAR(t.at("speed_at_surface").first, 14.5, 1e-6);
    EXPECT_NEAR(t.at("gradient").first, 0.25, 1e-7);

    // Receivers start at 1 instead of 0, so there are 200 picks, from x = 1 to x = 200.
    const Ran shot = run_tellura(
        {"traveltimes", "--ground", "14.5,0.25", "--source-depth", "0", "--source-x", "0", "--receivers", "1:200:1"});
    const Ran inv = run_tellura({"invert", "--picks", write(dir, "shot.csv", shot.out)});
    ASSERT_EQ(inv.status, 0) << inv.err.toStdString();
    const QList<QByteArray> lines = inv.out.trimmed().split('\n');
    EXPECT_EQ(lines[0], "depth,speed");
    // The test expects one depth,speed row per pick, 200 here, below the header.
    EXPECT_EQ(lines.size(), 1 + 200);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(',');
        // Each speed must lie within 1% of 14.5 + 0.25·depth; for example, depth 10 expects 17 ±
        // 0.17.
        EXPECT_NEAR(f[1].toDouble(), 14.5 + 0.25 * f[0].toDouble(), 0.01 * f[1].toDouble()) << i;
    }
}

TEST(RecordCommands, SeismogramsInEveryFormat)
{
    QTemporaryDir dir;
    const QStringList base = QStringList{"seismograms"} + kShot + QStringList{"--interval", "0.01"};
    // The file suffix alone chooses the format; more than 1000 bytes only shows that a real record
    // was written, not its contents.
    for (const char* name : {"r.csv", "r.sgy", "r.png", "r.svg"}) {
        const QString path = dir.filePath(QLatin1String(name));
        const Ran r = run_tellura(base + QStringList{"--output", path});
        ASSERT_EQ(r.status, 0) << name << r.err.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 1000) << name;
    }
    QFile csv(dir.filePath("r.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readLine(), "x,t,amplitude\n");
    // 3600 bytes of headers, then 41 traces of a 240-byte header and 4-byte samples.
    const qint64 sgy = QFileInfo(dir.filePath("r.sgy")).size();
    // This pins only that the 41 traces are of equal size, not how many samples each trace holds.
    EXPECT_EQ((sgy - 3600) % 41, 0);
}

// One bad invocation: the name becomes the test's suffix, and the error is a substring the single
// stderr line must contain.
struct Refusal {
    const char* name;
    QStringList arguments;
    const char* error;
};

class RecordRefusals : public ::testing::TestWithParam<Refusal> {};

// Every refusal must exit with status 2, print nothing on stdout and write exactly one line on
// stderr.
TEST_P(RecordRefusals, OneLineAndStatus2)
{
    const Ran r = run_tellura(GetParam().arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().error)) << r.err.toStdString();
}

// Each name must be unique and a valid identifier, because it is returned as the test name. The
// numbers show the causes: 10 s at 1e-4 s is 100000 samples, over 32767; 1e-7 s is a tenth of a
// microsecond.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordRefusals,
    ::testing::Values(
        Refusal{"OutputSuffix",
                {"seismograms", "--ground", "5:30/8", "--output", "r.txt"},
                "expected a file name ending in .csv, .png, .svg or .sgy"},
        Refusal{"GroundNeeded", {"seismograms", "--output", "r.csv"}, "seismograms needs --ground"},
        Refusal{"SegyInterval",
                {"seismograms", "--ground", "5:30/8", "--output", "r.sgy", "--interval", "1e-7"},
                "SEG-Y holds whole microseconds"},
        Refusal{"TooManySamples",
                {"seismograms", "--ground", "5:30/8", "--output", "r.csv", "--interval", "1e-4", "--duration", "10"},
                "makes more than 32767 samples a trace"},
        Refusal{"Nyquist",
                {"seismograms", "--ground", "5:30/8", "--output", "r.csv", "--interval", "0.1", "--frequency", "5"},
                "--frequency: 5 is too high for samples every 0.1; at most 2.5"},
        Refusal{"BadGain",
                {"seismograms", "--ground", "5:30/8", "--output", "r.csv", "--gain", "loud"},
                "--gain: 'loud' is not allowed"},
        Refusal{"SeedWithoutNoise", {"traveltimes", "--ground", "5:30/8", "--seed", "2"}, "--seed needs --noise"},
        Refusal{"NoiseWithBranches",
                {"traveltimes", "--ground", "5:30/8", "--noise", "0.1", "--branches"},
                "they need --ground and go without --branches and --summary"},
        Refusal{"NoiseWithoutGround", {"traveltimes", "--noise", "0.1"}, "they need --ground"},
        Refusal{
            "NegativeNoise", {"traveltimes", "--ground", "5:30/8", "--noise", "-1"}, "--noise: '-1' is not allowed"},
        Refusal{"FitModel",
                {"fit", "--picks", "p.csv", "--model", "exact"},
                "--model: 'exact' is not allowed; expected lines or gradient"},
        Refusal{"Segments",
                {"fit", "--picks", "p.csv", "--model", "lines", "--segments", "4"},
                "--segments: '4' is not allowed; expected 2 or 3"},
        Refusal{"MissingPicks",
                {"fit", "--picks", "/nonexistent/p.csv", "--model", "lines"},
                "--picks: '/nonexistent/p.csv' could not be read"},
        Refusal{"NegativeSmooth", {"invert", "--picks", "p.csv", "--smooth", "-1"}, "--smooth: '-1' is not allowed"}),
    [](const auto& info) { return info.param.name; });

TEST(RecordCommands, BadPicksNameTheLine)
{
    QTemporaryDir dir;
    const QString path = write(dir, "bad.csv", "x,t\n0,0\n5,1\n10,two\n");
    const Ran r = run_tellura({"invert", "--picks", path});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("line 4: '10,two' is not a pick")) << r.err.toStdString();
}
