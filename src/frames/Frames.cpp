#include "frames/Frames.h"

#include "i18n/Language.h"
#include "painting/Picture.h"
#include "painting/RasterSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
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
    if (!refusal.isEmpty() || count == 0 || !job.model) {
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
        seism1::SceneExtras extras;
        extras.legend = job.legend;
        job.model->draw(picture, t, job.shown, job.view, job.size.width(), job.size.height(),
                        job.caption ? job.caption(t) : std::string(), &extras);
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
