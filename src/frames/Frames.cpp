#include "frames/Frames.h"

#include "i18n/Language.h"
#include "painting/Picture.h"
#include "painting/RasterSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace frames {

QString folder_refusal(const QString& folder)
{
    if (folder.isEmpty())
        //: Why the frames were not written: no folder was chosen or given.
        return QCoreApplication::translate("Frames", "No folder was given for the frames.");
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        //: %1 is a path.
        return QCoreApplication::translate("Frames", "%1 is a file, not a folder. Choose a new or empty folder "
                                                     "for the frames.")
            .arg(QDir::toNativeSeparators(folder));
    if (info.exists()) {
        const QDir dir(folder);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (!entries.isEmpty())
            //: %1 is a path. Frames are never written over other files.
            return QCoreApplication::translate("Frames",
                                               "The folder %1 already holds files. Choose a new or empty folder, so "
                                               "that no file is overwritten and the frames stay together.")
                .arg(QDir::toNativeSeparators(folder));
    } else if (!info.absoluteDir().exists()) {
        //: %1 is a path.
        return QCoreApplication::translate("Frames", "The folder that should hold %1 does not exist.")
            .arg(QDir::toNativeSeparators(folder));
    }
    return {};
}

QString time_caption(double t)
{
    // The number as the language writes it: a point in English, and so on
    // the command line, which speaks nothing else.
    //: The time written in the corner of the scene and of every frame; %1 is the time with two decimals.
    return QCoreApplication::translate("Frames", "t = %1").arg(i18n::decimal(t + 0.0, 2));
}

namespace {

// A caption's facts one after the other, short enough for a frame of 640
// pixels; the semicolon keeps them apart where a decimal comma is written.
QString joined(const QStringList& pieces) { return pieces.join(QStringLiteral("; ")); }

// A number as typed on the command line, in its shortest round-trip form, as
// the current language writes it.
QString typed(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0);
    return i18n::localized(std::string(buffer, result.ptr));
}

QString degrees_text(double degrees) { return typed(degrees) + QStringLiteral("\u00b0"); }

QString gradient_piece(int coefficient)
{
    //: A caption's piece: %1 is the speed's change with depth, the coefficient / 100, such as 0.25.
    return QCoreApplication::translate("Frames", "k = %1").arg(i18n::decimal(coefficient / 100.0, 2));
}

QString angle_piece(double degrees)
{
    //: A caption's piece: %1 is the launch angle with its degree sign, from the horizontal, positive upwards.
    return QCoreApplication::translate("Frames", "angle %1").arg(degrees_text(degrees));
}

// The run's layers are always this thick: the simulation window's own.
constexpr double kRunLayer = 0.2;

QString layers_piece()
{
    //: A caption's piece: %1 is the thickness of the run's layers.
    return QCoreApplication::translate("Frames", "layers %1 thick").arg(typed(kRunLayer));
}

// Hands a drawing the top of the surface as if it were all of it: user
// coordinates stretched over the top part only, everything else as asked.
class TopPart : public surface::Surface {
public:
    TopPart(surface::Surface& whole, float share) : whole_(whole), stretch_(1 / share) {}
    void Scale(float x1, float y1, float x2, float y2) override
    {
        left_ = x1;
        top_ = y1;
        width_ = x2 - x1;
        height_ = y2 - y1;
        whole_.Scale(x1, y1, x2, y1 + (y2 - y1) * stretch_);
    }
    float ScaleLeft() const override { return left_; }
    float ScaleTop() const override { return top_; }
    float ScaleWidth() const override { return width_; }
    float ScaleHeight() const override { return height_; }
    void Cls() override { whole_.Cls(); }
    void Line(float x1, float y1, float x2, float y2) override { whole_.Line(x1, y1, x2, y2); }
    void Line(float x1, float y1, float x2, float y2, surface::Colour c) override { whole_.Line(x1, y1, x2, y2, c); }
    void Lines(const float* ends, std::size_t segments, surface::Colour c) override
    {
        whole_.Lines(ends, segments, c);
    }
    void LineFilledBox(float x1, float y1, float x2, float y2, surface::Colour c) override
    {
        whole_.LineFilledBox(x1, y1, x2, y2, c);
    }
    void PSet(float x, float y, surface::Colour c) override { whole_.PSet(x, y, c); }
    void DrawWidth(int pixels) override { whole_.DrawWidth(pixels); }
    void DrawStyle(surface::LineStyle style) override { whole_.DrawStyle(style); }
    surface::LineStyle draw_style() const override { return whole_.draw_style(); }
    void CurrentX(float x) override { whole_.CurrentX(x); }
    void CurrentY(float y) override { whole_.CurrentY(y); }
    void FontSize(float points) override { whole_.FontSize(points); }
    void Print(const std::string& text) override { whole_.Print(text); }

private:
    surface::Surface& whole_;
    float stretch_;
    float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

} // namespace

void print_caption(surface::Surface& s, QSize size, const std::string& caption)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    const QString text = QString::fromStdString(caption);
    int pixels = 16;
    for (; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= size.width() - 16)
            break;
    }
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    const double top = size.height() - metrics.height() - 8;
    s.Scale(0, 0, static_cast<float>(size.width()), static_cast<float>(size.height()));
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    s.LineFilledBox(4, static_cast<float>(top - 2), static_cast<float>(12 + metrics.horizontalAdvance(text)),
                    static_cast<float>(size.height() - 4), surface::kBackground);
    s.FontSize(static_cast<float>(pixels * 72.0 / 96.0));
    s.CurrentX(8);
    s.CurrentY(static_cast<float>(top));
    s.Print(caption);
}

void draw_with_caption(surface::Surface& s, int width, int height, const std::string& caption,
                       const std::function<void(surface::Surface&, int width, int height)>& draw)
{
    const int whole = height + kCaptionBand;
    s.Scale(0, 0, static_cast<float>(width), static_cast<float>(whole));
    s.Cls();
    TopPart top(s, static_cast<float>(height) / static_cast<float>(whole));
    draw(top, width, height);
    print_caption(s, QSize(width, whole), caption);
}

QString scene_caption(int coefficient, double degrees, double t, const seism1::ExploreShown& shown)
{
    QStringList pieces{time_caption(t), gradient_piece(coefficient), angle_piece(degrees), layers_piece()};
    QStringList models;
    if (shown.layered)
        //: A caption's piece, one of the models on show, joined by " + ": the run through its layers.
        models << QCoreApplication::translate("Frames", "layered run");
    if (shown.exact)
        //: A caption's piece, one of the models on show, joined by " + ": the closed-form solution.
        models << QCoreApplication::translate("Frames", "exact solution");
    if (shown.refracted)
        //: A caption's piece, one of the models on show, joined by " + ": the layers whose rays refract.
        models << QCoreApplication::translate("Frames", "refracted layers");
    if (!models.isEmpty())
        pieces << models.join(QStringLiteral(" + "));
    return joined(pieces);
}

QString run_caption(int coefficient, const std::vector<double>& angles, int scale, bool exact)
{
    QStringList pieces{gradient_piece(coefficient)};
    if (angles.size() == 1)
        pieces << angle_piece(angles.front());
    else if (!angles.empty()) {
        QStringList each;
        for (const double a : angles)
            each << degrees_text(a);
        //: A caption's piece: %1 is the launch angles with their degree signs, in the order launched,
        //: joined by " / ".
        pieces << QCoreApplication::translate("Frames", "angles %1").arg(each.join(QStringLiteral(" / ")));
    }
    //: A caption's piece: %1 is the drawing scale's value (1 to 100).
    pieces << QCoreApplication::translate("Frames", "scale %1").arg(scale);
    pieces << layers_piece();
    if (exact)
        //: A caption's piece: the models drawn, the run through its layers and the closed-form solution.
        pieces << QCoreApplication::translate("Frames", "layered run + exact solution");
    else
        //: A caption's piece, the model drawn: the run through its layers.
        pieces << QCoreApplication::translate("Frames", "layered run");
    return joined(pieces);
}

QString ground_caption(const QString& ground, double source_x, double source_depth, double t)
{
    //: A caption's piece: %1 is the ground as the command line writes it, such as 5:30/8.
    const QString layers = QCoreApplication::translate("Frames", "ground %1").arg(ground);
    //: A caption's piece: %1 is the source's place along the surface, %2 its depth.
    const QString source =
        QCoreApplication::translate("Frames", "source at x = %1, depth %2").arg(typed(source_x), typed(source_depth));
    return joined({time_caption(t), layers, source});
}

seism1::SceneExtras::LegendNames scene_legend_names()
{
    seism1::SceneExtras::LegendNames n;
    //: Scene legend: the red dot where the waves start.
    n.source = QCoreApplication::translate("Frames", "Source").toStdString();
    //: Scene legend: the faint fronts of the run at the earlier whole time steps.
    n.old_fronts = QCoreApplication::translate("Frames", "Layered fronts, earlier steps").toStdString();
    //: Scene legend: the strong front of the run at the time shown, with a dot on each ray; between two whole
    //: steps each dot is moved along its ray in proportion to time.
    n.latest_front = QCoreApplication::translate("Frames", "Layered front at t").toStdString();
    //: Scene legend: the dashed front of the closed-form solution at the time shown.
    n.exact_front = QCoreApplication::translate("Frames", "Exact front at t").toStdString();
    //: Scene legend: the dotted front of the layers whose rays refract.
    n.refracted_front = QCoreApplication::translate("Frames", "Refracted layers' front at t").toStdString();
    //: Scene legend: the fan's straight rays as the run draws them.
    n.run_rays = QCoreApplication::translate("Frames", "The run's straight rays").toStdString();
    //: Scene legend: the fan's curved rays of the closed-form solution, dashed.
    n.exact_rays = QCoreApplication::translate("Frames", "Exact rays").toStdString();
    //: Scene legend: the launched ray up to the time shown, and its tip.
    n.ray = QCoreApplication::translate("Frames", "Launched ray and its tip").toStdString();
    //: Scene legend: the launched ray's whole path, drawn faintly while the probe is on.
    n.whole_path = QCoreApplication::translate("Frames", "The ray's whole path").toStdString();
    //: Scene legend: the dashed line at the depth where the launched ray runs level.
    n.level_depth = QCoreApplication::translate("Frames", "Where the ray runs level").toStdString();
    //: Scene legend: the probe on the ray and the short line of the exact front through it.
    n.probe = QCoreApplication::translate("Frames", "Probe and the front through it").toStdString();
    // As the scene's surface prints it: DejaVu Sans at the legend's size.
    n.width_of = [](const std::string& text, int pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
    };
    return n;
}

int frame_count(double step)
{
    if (!(step >= kMinFrameStep) || !(step <= kMaxFrameStep))
        return 0;
    // A hair of tolerance so that 50 / 0.1 gives the frame at 50 too.
    return static_cast<int>(std::floor(seism1::ExploreModel::kEnd / step + 1e-9)) + 1;
}

double frame_time(int n, double step) { return std::min(seism1::ExploreModel::kEnd, n * step); }

QString frame_name(int n) { return QStringLiteral("frame-%1.png").arg(n, kFrameDigits, 10, QLatin1Char('0')); }

namespace {

QString translate(const char* text) { return QCoreApplication::translate("Frames", text); }

// Why a folder could not be made or used, as one line without a final stop;
// where is the folder that refused: the one that should hold it, or itself.
QString making_cause(int error, const QString& folder, const QString& where)
{
    const QFileInfo info(folder);
    const QString place = QDir::toNativeSeparators(where);
    switch (error) {
    case EEXIST:
        if (info.isSymLink())
            //: Why a folder could not be made: its name is a link to something that does not exist.
            return translate("its name is a link to something that does not exist");
        //: Why a folder could not be made: a file of that name appeared meanwhile.
        return translate("a file of that name is already there");
    case EACCES:
    case EPERM:
        //: Why a folder could not be made or used. %1 is that folder, or the one that should hold it.
        return translate("the folder %1 is not writable").arg(place);
    case EROFS:
        //: Why a folder could not be made: the disk can only be read.
        return translate("the file system is read-only");
    case ENOSPC:
    case EDQUOT:
        //: Why a folder could not be made: the disk is full.
        return translate("no space left on device");
    case ENOENT:
        //: Why a folder could not be made. %1 is the folder that should hold it.
        return translate("the folder %1 does not exist").arg(place);
    case ENOTDIR:
        //: Why a folder could not be made: a part of its path is a file.
        return translate("a part of its path is a file, not a folder");
    case ELOOP:
        //: Why a folder could not be made: its path goes round in links.
        return translate("its path holds too many links");
    case ENAMETOOLONG:
        //: Why a folder could not be made.
        return translate("the name is too long");
    default: {
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (text.size() > 1 && text.at(1).isLower())
            text[0] = text.at(0).toLower();
        return text;
    }
    }
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The folder for one run: made by it or found empty, and claimed by a file
// created only if it is not there yet, so that of two runs that reach the
// same folder at once one is refused before it writes anything.
class Claim {
public:
    // Empty when the folder is ours; otherwise why not.
    QString take(const QString& folder)
    {
        folder_ = folder;
        const int made = ::mkdir(native(folder).constData(), 0777);
        const int error = errno;
        if (made == 0)
            made_ = true;
        else if (error != EEXIST || !QFileInfo(folder).isDir())
            //: %1 is a path, %2 the reason, such as "the file system is read-only".
            return translate("The folder %1 could not be made: %2.")
                .arg(QDir::toNativeSeparators(folder), making_cause(error, folder, QFileInfo(folder).absolutePath()));
        const int fd = ::open(native(marker()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            release();
            if (error == EEXIST)
                //: %1 is a path. Another Save frames or tellura frames was writing into the same folder.
                return translate("Another run is writing frames into the folder %1. Choose another folder, so "
                                 "that the two sets do not mix.")
                    .arg(QDir::toNativeSeparators(folder));
            //: %1 is a path, %2 the reason the system gave.
            return translate("The folder %1 could not be used: %2.")
                .arg(QDir::toNativeSeparators(folder), making_cause(error, folder, folder));
        }
        ::close(fd);
        claimed_ = true;
        // Something may have come in between the first look and the claim.
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (entries != QStringList{QString::fromLatin1(kMarker)}) {
            release();
            return folder_refusal(folder);
        }
        return {};
    }

    // The claim goes; so does the folder if this run made it and left it empty.
    void release()
    {
        if (claimed_)
            ::unlink(native(marker()).constData());
        claimed_ = false;
        if (made_)
            ::rmdir(native(folder_).constData());
        made_ = false;
    }

    // Keeps the folder: the frames are written.
    void keep()
    {
        made_ = false;
        release();
    }

    ~Claim() { release(); }

private:
    static constexpr const char* kMarker = ".tellura-frames-being-written";
    QString marker() const { return QDir(folder_).filePath(QString::fromLatin1(kMarker)); }
    QString folder_;
    bool made_ = false;
    bool claimed_ = false;
};

} // namespace

FramesOutcome write_frames(const FramesJob& job, const std::function<bool(int, int)>& progress)
{
    FramesOutcome outcome;
    const int count = frame_count(job.step);
    const QString refusal = folder_refusal(job.folder);
    if (!refusal.isEmpty() || count == 0 || (!job.model && !job.draw)) {
        outcome.status = FramesOutcome::Failed;
        //: Why the frames were not written: the time step between two frames is out of range.
        outcome.message = refusal.isEmpty() ? translate("The step between frames is not allowed.") : refusal;
        return outcome;
    }
    Claim claim;
    if (const QString refused = claim.take(job.folder); !refused.isEmpty()) {
        outcome.status = FramesOutcome::Failed;
        outcome.message = refused;
        return outcome;
    }
    const QDir dir(job.folder);
    // Only the frames this run wrote go: the folder was empty and claimed.
    QStringList written;
    auto undo = [&] {
        for (const QString& name : written)
            QFile::remove(dir.filePath(name));
        outcome.written = 0;
        claim.release();
    };

    surface::RasterSurface picture(job.size.width(), job.size.height());
    for (int n = 0; n < count; ++n) {
        if (progress && !progress(n, count)) {
            undo();
            outcome.status = FramesOutcome::Cancelled;
            return outcome;
        }
        const double t = frame_time(n, job.step);
        if (job.model) {
            seism1::SceneExtras extras;
            extras.legend = job.legend;
            const seism1::ExploreView view =
                job.follow ? job.model->fit(t, job.shown, job.size.width(), job.size.height()) : job.view;
            job.model->draw(picture, t, job.shown, view, job.size.width(), job.size.height(),
                            job.caption ? job.caption(t) : std::string(), &extras);
        } else
            job.draw(picture, t, job.size.width(), job.size.height());
        const QString name = frame_name(n);
        QString message;
        if (!surface::save_image_atomically(picture.image(), dir.filePath(name), &message)) {
            undo();
            outcome.status = FramesOutcome::Failed;
            //: %1 is a file name, %2 the reason the system gave.
            outcome.message = translate("%1 could not be written: %2. No frame was kept.")
                                  .arg(QDir::toNativeSeparators(dir.filePath(name)), message);
            return outcome;
        }
        written << name;
        outcome.written = written.size();
    }
    if (progress && !progress(count, count)) {
        undo();
        outcome.status = FramesOutcome::Cancelled;
        return outcome;
    }
    claim.keep();
    return outcome;
}

// ---- Signals ---------------------------------------------------------------

namespace {
volatile std::sig_atomic_t caught_signal = 0;
extern "C" void note_signal(int signal) { caught_signal = signal; }
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
} // namespace

StopSignals::StopSignals()
{
    caught_signal = 0;
    struct sigaction action = {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &action, &saved_[i]);
}

StopSignals::~StopSignals()
{
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &saved_[i], nullptr);
}

int StopSignals::caught() const { return caught_signal; }

void StopSignals::end_as_signalled() const
{
    const int signal = caught_signal;
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace frames
