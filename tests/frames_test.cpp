// The frames library: a folder holds the frames of one run only, a run
// removes only what it wrote, and a signal cancels like the Cancel button.
#include "frames/Frames.h"

#include <QDir>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

// Six frames of a small scene, t = 0, 10, ... 50.
struct SmallJob {
    seism1::ExploreModel model;
    frames::FramesJob job;
    explicit SmallJob(const QString& folder, double step = 10)
    {
        model.set(10, 20);
        job.folder = folder;
        job.model = &model;
        job.size = QSize(32, 18);
        job.step = step;
        job.view = model.fit(0, job.shown, 32, 18);
    }
};

QStringList everything_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST(Frames, NamesHaveFourDigitsInEveryRun)
{
    EXPECT_EQ(frames::frame_name(0), QStringLiteral("frame-0000.png"));
    EXPECT_EQ(frames::frame_name(50), QStringLiteral("frame-0050.png"));
    // The most frames a run writes still fit the same pattern.
    const int most = frames::frame_count(frames::kMinFrameStep);
    EXPECT_EQ(frames::frame_name(most - 1), QStringLiteral("frame-5000.png"));
}

// Two runs reach one empty folder at once: the one that comes second is
// refused before it writes anything, wherever the first one is.
class SecondRun : public ::testing::TestWithParam<int> {};

TEST_P(SecondRun, IntoTheSameFolderIsRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    SmallJob first(folder), second(folder, 25);
    frames::FramesOutcome refused;
    const frames::FramesOutcome outcome = frames::write_frames(first.job, [&](int done, int) {
        if (done == GetParam())
            refused = frames::write_frames(second.job);
        return true;
    });
    EXPECT_EQ(outcome.status, frames::FramesOutcome::Written);
    EXPECT_EQ(refused.status, frames::FramesOutcome::Failed);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(refused.message.count(QLatin1Char('\n')), 0);
    // The first run's six frames and nothing else.
    EXPECT_EQ(everything_in(folder), QStringList({"frame-0000.png", "frame-0001.png", "frame-0002.png",
                                                  "frame-0003.png", "frame-0004.png", "frame-0005.png"}));
}

// Before the first run wrote anything (when the folder still looks empty),
// halfway, and after its last frame.
INSTANTIATE_TEST_SUITE_P(When, SecondRun, ::testing::Values(0, 3, 6));

// A cancelled run leaves nothing of its own, its claim included: the folder
// goes if the run made it, and stays empty otherwise.
class CancelledRun : public ::testing::TestWithParam<bool> {};

TEST_P(CancelledRun, LeavesNothingOfItsOwn)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    const bool existed = GetParam();
    if (existed)
        ASSERT_TRUE(QDir().mkdir(folder));
    SmallJob run(folder);
    const frames::FramesOutcome outcome = frames::write_frames(run.job, [&](int done, int) { return done < 4; });
    EXPECT_EQ(outcome.status, frames::FramesOutcome::Cancelled);
    EXPECT_EQ(outcome.written, 0);
    EXPECT_EQ(QFileInfo::exists(folder), existed);
    EXPECT_TRUE(everything_in(folder).isEmpty());
    // And the folder can take a set again.
    EXPECT_EQ(frames::write_frames(run.job).status, frames::FramesOutcome::Written);
}

INSTANTIATE_TEST_SUITE_P(Folder, CancelledRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Existed" : "Made");
                         });

TEST(Frames, AFailedRunRemovesOnlyWhatItWrote)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    SmallJob run(folder);
    // Someone else's file appears while the run writes, and a folder takes
    // the name of the run's fourth frame, which then cannot be written.
    const frames::FramesOutcome outcome = frames::write_frames(run.job, [&](int done, int) {
        if (done == 2) {
            QFile other(QDir(folder).filePath(QStringLiteral("notes.txt")));
            EXPECT_TRUE(other.open(QIODevice::WriteOnly));
            EXPECT_TRUE(QDir(folder).mkdir(frames::frame_name(3)));
        }
        return true;
    });
    EXPECT_EQ(outcome.status, frames::FramesOutcome::Failed);
    EXPECT_TRUE(outcome.message.contains(frames::frame_name(3))) << outcome.message.toStdString();
    EXPECT_EQ(everything_in(folder), QStringList({frames::frame_name(3), "notes.txt"}));
}

struct MakingCase {
    const char* name;
    const char* link_to; // the folder's name is a link to this
    const char* cause;
};

class FolderNotMade : public ::testing::TestWithParam<MakingCase> {};

TEST_P(FolderNotMade, SaysWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    ASSERT_TRUE(QFile::link(QString::fromUtf8(GetParam().link_to), folder));
    SmallJob run(folder);
    const frames::FramesOutcome outcome = frames::write_frames(run.job);
    EXPECT_EQ(outcome.status, frames::FramesOutcome::Failed);
    EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(GetParam().cause))) << outcome.message.toStdString();
    EXPECT_EQ(everything_in(dir.path()), QStringList({"frames"}));
}

const MakingCase kMakingCases[] = {
    {"DanglingLink", "no-such-folder", "a link to something that does not exist"},
    {"LinkToItself", "frames", "a link to something that does not exist"},
};

INSTANTIATE_TEST_SUITE_P(Table, FolderNotMade, ::testing::ValuesIn(kMakingCases),
                         [](const ::testing::TestParamInfo<MakingCase>& info) { return std::string(info.param.name); });

TEST(Frames, ASignalCancelsTheRun)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    SmallJob run(folder);
    struct sigaction before = {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        const frames::StopSignals stop;
        const frames::FramesOutcome outcome = frames::write_frames(run.job, [&](int done, int) {
            if (done == 2)
                std::raise(SIGTERM);
            return stop.caught() == 0;
        });
        EXPECT_EQ(stop.caught(), SIGTERM);
        EXPECT_EQ(outcome.status, frames::FramesOutcome::Cancelled);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// A scene other than the explorer's is drawn whole at each frame's time, on
// a picture of the frames' size, and written like any other.
TEST(Frames, AnotherSceneIsDrawnAtEachFramesTime)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("frames"));
    frames::FramesJob job;
    job.folder = folder;
    job.size = QSize(40, 30);
    job.step = 20;
    std::vector<double> times;
    job.draw = [&](surface::Surface& s, double t, int width, int height) {
        EXPECT_EQ(QSize(width, height), job.size);
        times.push_back(t);
        s.Scale(0, 0, static_cast<float>(width), static_cast<float>(height));
        s.LineFilledBox(0, 0, static_cast<float>(width), static_cast<float>(height),
                        surface::RGB(static_cast<int>(t), 0, 0));
    };
    EXPECT_EQ(frames::write_frames(job).status, frames::FramesOutcome::Written);
    EXPECT_EQ(times, (std::vector<double>{0, 20, 40}));
    const QImage last(QDir(folder).filePath(frames::frame_name(2)));
    EXPECT_EQ(last.size(), job.size);
    EXPECT_EQ(last.pixelColor(20, 15), QColor(40, 0, 0));
    // Nothing to draw is refused before anything is written.
    job.draw = nullptr;
    job.folder = dir.filePath(QStringLiteral("none"));
    EXPECT_EQ(frames::write_frames(job).status, frames::FramesOutcome::Failed);
    EXPECT_FALSE(QFileInfo::exists(job.folder));
}

struct CaptionCase {
    const char* name;
    QString caption;
    std::vector<const char*> says;
    std::vector<const char*> never;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class Caption : public ::testing::TestWithParam<CaptionCase> {};

// A caption says what made the picture, in one line, and nothing that is not on it.
TEST_P(Caption, SaysWhatMadeThePicture)
{
    const QString& caption = GetParam().caption;
    EXPECT_FALSE(caption.contains(QLatin1Char('\n')));
    for (const char* fact : GetParam().says)
        EXPECT_TRUE(caption.contains(QString::fromUtf8(fact))) << fact << " in " << caption.toStdString();
    for (const char* fact : GetParam().never)
        EXPECT_FALSE(caption.contains(QString::fromUtf8(fact))) << fact << " in " << caption.toStdString();
}

const seism1::ExploreShown kExactOnly{false, true, false, false, false};
const seism1::ExploreShown kWithRefracted{true, true, false, true, true};

const CaptionCase kCaptionCases[] = {
    {"Scene",
     frames::scene_caption(25, -30, 2.5, {}),
     {"t = 2.50", "k = 0.25", "angle -30°", "layers 0.2 thick", "layered run + exact solution"},
     {"refracted"}},
    {"SceneOfOneModel",
     frames::scene_caption(-7, 12.5, 0, kExactOnly),
     {"t = 0.00", "k = -0.07", "angle 12.5°", "exact solution"},
     {"layered run"}},
    {"SceneWithRefracted",
     frames::scene_caption(0, 0, 50, kWithRefracted),
     {"t = 50.00", "k = 0.00", "angle 0°", "refracted layers"},
     {}},
    {"RunWithoutRay",
     frames::run_caption(25, {}, 20, false),
     {"k = 0.25", "scale 20", "layers 0.2 thick", "layered run"},
     {"angle", "exact"}},
    {"RunOfTwoRays",
     frames::run_caption(30, {-30, 12.5}, 45, true),
     {"k = 0.30", "angles -30° / 12.5°", "scale 45", "layered run + exact solution"},
     {}},
    {"Ground",
     frames::ground_caption(QStringLiteral("5:30/8"), 0, 0, 10),
     {"t = 10.00", "ground 5:30/8", "source at x = 0, depth 0"},
     {}},
    {"GroundBuriedSource",
     frames::ground_caption(QStringLiteral("6.3:35/8.2"), -12.5, 10, 0.25),
     {"t = 0.25", "ground 6.3:35/8.2", "x = -12.5, depth 10"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, Caption, ::testing::ValuesIn(kCaptionCases),
                         [](const ::testing::TestParamInfo<CaptionCase>& info) {
                             return std::string(info.param.name);
                         });

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
