#include "frames/Frames.h"

#include "i18n/Language.h"
#include "painting/Picture.h"
#include "painting/RasterSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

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
        return QCoreApplication::translate("Frames",
                                           "The folder that should hold %1 does not exist.")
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

QString frame_name(int n, int count)
{
    const int digits = std::max(3, static_cast<int>(QString::number(std::max(0, count - 1)).size()));
    return QStringLiteral("frame-%1.png").arg(n, digits, 10, QLatin1Char('0'));
}

FramesOutcome write_frames(const FramesJob& job, const std::function<bool(int, int)>& progress)
{
    FramesOutcome outcome;
    const int count = frame_count(job.step);
    const QString refusal = folder_refusal(job.folder);
    if (!refusal.isEmpty() || count == 0 || !job.model) {
        outcome.status = FramesOutcome::Failed;
        //: Why the frames were not written: the time step between two frames is out of range.
        outcome.message = refusal.isEmpty() ? QCoreApplication::translate("Frames", "The step between "
                                                                                               "frames is not allowed.")
                                            : refusal;
        return outcome;
    }
    const bool made_folder = !QFileInfo::exists(job.folder);
    if (made_folder && !QDir().mkpath(job.folder)) {
        outcome.status = FramesOutcome::Failed;
        //: %1 is a path.
        outcome.message = QCoreApplication::translate("Frames", "The folder %1 could not be made.")
                              .arg(QDir::toNativeSeparators(job.folder));
        return outcome;
    }
    const QDir dir(job.folder);
    QStringList written;
    auto undo = [&] {
        for (const QString& name : written)
            QFile::remove(dir.filePath(name));
        if (made_folder)
            QDir().rmdir(job.folder);
    };

    surface::RasterSurface picture(job.size.width(), job.size.height());
    for (int n = 0; n < count; ++n) {
        if (progress && !progress(n, count)) {
            undo();
            outcome.status = FramesOutcome::Cancelled;
            return outcome;
        }
        const double t = frame_time(n, job.step);
        job.model->draw(picture, t, job.shown, job.view, job.size.width(), job.size.height(),
                        job.caption ? job.caption(t) : std::string());
        const QString name = frame_name(n, count);
        QString message;
        if (!surface::save_image_atomically(picture.image(), dir.filePath(name), &message)) {
            undo();
            outcome.status = FramesOutcome::Failed;
            //: %1 is a file name, %2 the reason the system gave.
            outcome.message = QCoreApplication::translate("Frames", "%1 could not be written: %2. No "
                                                                               "frame was kept.")
                                  .arg(QDir::toNativeSeparators(dir.filePath(name)), message);
            return outcome;
        }
        written << name;
        outcome.written = written.size();
    }
    if (progress)
        progress(count, count);
    return outcome;
}

} // namespace frames
