/*
 * Reads the `explore` and `frames` command lines into CommandOptions and writes the frames without
 * a display. parse_command checks the command word and picks the options that command allows. It
 * reads each option as "--name=value" or "--name value" and refuses unknown, repeated or
 * out-of-range values with one line of error. A `frames` command must name a folder that
 * folder_refusal accepts. run_frames builds an ExploreModel from the parsed options, fits the
 * first view at t = 0 and hands a FramesJob to write_frames.
 */
#include "explorer/Command.h"

#include "explorer/Frames.h"
#include "readers/AngleText.h"
#include "simulation/explore_scene.h"

#include <QRegularExpression>
#include <cstdio>
#include <unistd.h>

namespace explorer {

namespace {
// Keeps the first 40 UTF-16 units and adds an ellipsis: a 45-unit argument shows its first 40
// units and "…". Control characters, DEL and line or paragraph separators each become '?'.
QString quoted(const QString& text)
{
    QString shown = text;
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("\u2026");
    // Control characters would break the one line of an error.
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char('?');
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}
} // namespace

bool is_command(const QString& first)
{
    return first == QLatin1String("explore") || first == QLatin1String("frames");
}

QString command_usage()
{
    return QStringLiteral(
        "Usage: tellura explore [--coefficient N] [--angle DEG]\n"
        "       tellura frames --output-dir DIR [--coefficient N] [--angle DEG]\n"
        "                      [--step T] [--size WxH]\n"
        "\n"
        "  explore  opens the window where the fronts grow in time\n"
        "  frames   writes DIR/frame-000.png ... for t = 0 to 50 every T (default 1),\n"
        "           into a new or empty folder; no display needed\n"
        "\n"
        "  --coefficient N  speed-change coefficient scroll value, -10 to 30 (25)\n"
        "  --angle DEG      launch angle in degrees, -180 to 180 (0)\n"
        "  --step T         time between frames, 0.01 to 50 (1)\n"
        "  --size WxH       frame size in pixels, 16 to 8192 each (1280x720)\n");
}

CommandParse parse_command(const QStringList& arguments)
{
    CommandParse result;
    CommandOptions o;
    // An empty list, or a first word that is neither command, gives an error and no options.
    if (arguments.isEmpty() || !is_command(arguments.first())) {
        result.error = QStringLiteral("expected explore or frames");
        return result;
    }
    const QString command = arguments.first();
    o.kind = command == QLatin1String("frames") ? CommandOptions::Frames : CommandOptions::Explore;
    // explore takes only these two options; frames adds the folder, the step and the size.
    QStringList allowed{QStringLiteral("coefficient"), QStringLiteral("angle")};
    if (o.kind == CommandOptions::Frames)
        allowed << QStringLiteral("output-dir") << QStringLiteral("step") << QStringLiteral("size");

    QStringList seen;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        // Help wins wherever it stands, as long as no earlier argument was refused; the arguments
        // after it are not read.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.kind = CommandOptions::Help;
            result.options = o;
            return result;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            result.error = QStringLiteral("unexpected argument %1").arg(quoted(arg));
            return result;
        }
        // The name is split at its first '=', so "--angle=-30" gives the name "angle" and the
        // value "-30".
        QString name = arg.mid(2), value;
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else {
            // The name is checked before the next argument is taken, so an unknown option does not
            // swallow the word after it; the check below covers the '=' form.
            if (!allowed.contains(name)) {
                result.error = QStringLiteral("%1 is not an option of %2").arg(quoted(QStringLiteral("--") + name), command);
                return result;
            }
            // In the separate form the next argument is taken whole, even if it starts with "--",
            // so "--angle -30" reads -30.
            if (i + 1 >= arguments.size()) {
                result.error = QStringLiteral("--%1 needs a value").arg(name);
                return result;
            }
            value = arguments.at(++i);
        }
        if (!allowed.contains(name)) {
            result.error = QStringLiteral("%1 is not an option of %2").arg(quoted(QStringLiteral("--") + name), command);
            return result;
        }
        // "--angle=1 --angle 2" is refused here: each name may appear only once, in either form.
        if (seen.contains(name)) {
            result.error = QStringLiteral("--%1 is given more than once").arg(name);
            return result;
        }
        seen << name;
        if (name == QLatin1String("coefficient")) {
            const auto v = readers::read_whole(value);
            if (!v || *v < -10 || *v > 30) {
                result.error = QStringLiteral("--coefficient: %1 is not allowed; expected a whole number from -10 to 30")
                                   .arg(quoted(value));
                return result;
            }
            o.coefficient = static_cast<int>(*v);
        } else if (name == QLatin1String("angle")) {
            const auto v = readers::read_decimal(value);
            if (!v || *v < -180 || *v > 180) {
                result.error = QStringLiteral("--angle: %1 is not allowed; expected a decimal number of degrees from "
                                              "-180 to 180, such as -30 or 12.5")
                                   .arg(quoted(value));
                return result;
            }
            o.degrees = *v;
        } else if (name == QLatin1String("step")) {
            const auto v = readers::read_decimal(value);
            if (!v || *v < kMinFrameStep || *v > kMaxFrameStep) {
                result.error = QStringLiteral("--step: %1 is not allowed; expected a decimal number from 0.01 to 50")
                                   .arg(quoted(value));
                return result;
            }
            o.step = *v;
        } else if (name == QLatin1String("size")) {
            // At most five digits keep toInt in range. No match gives 0 by 0, which fails the
            // bounds check, so a bad shape and bad numbers get the same message. For example,
            // "20000x100" is refused because 20000 is over 8192.
            static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
            const auto m = pattern.match(value);
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (w < 16 || w > 8192 || h < 16 || h > 8192) {
                result.error = QStringLiteral("--size: %1 is not allowed; expected WxH with each from 16 to 8192, "
                                              "such as 1280x720")
                                   .arg(quoted(value));
                return result;
            }
            o.size = QSize(w, h);
        } else if (name == QLatin1String("output-dir")) {
            // The folder is stored as given and checked only after the loop, so the options may
            // come in any order.
            o.output_dir = value;
        }
    }
    if (o.kind == CommandOptions::Frames) {
        if (o.output_dir.isEmpty()) {
            result.error = QStringLiteral("frames needs --output-dir DIR, a new or empty folder");
            return result;
        }
        // A non-empty refusal means the folder cannot take the frames; its text becomes the error.
        const QString refusal = folder_refusal(o.output_dir);
        if (!refusal.isEmpty()) {
            result.error = QStringLiteral("--output-dir: %1").arg(refusal);
            return result;
        }
    }
    result.options = o;
    return result;
}

int run_frames(const CommandOptions& o)
{
    seism1::ExploreModel model;
    model.set(o.coefficient, o.degrees);
    FramesJob job;
    job.folder = o.output_dir;
    job.model = &model;
    job.size = o.size;
    job.step = o.step;
    // The same first view as the window: everything drawn at t = 0.
    job.view = model.fit(0, job.shown, o.size.width(), o.size.height());
    job.caption = [](double t) { return time_caption(t).toStdString(); };
    // Progress is drawn with a carriage return only when standard error is a terminal, so a
    // redirected log gets just the final error line, if any.
    const bool terminal = isatty(fileno(stderr));
    const FramesOutcome outcome = write_frames(job, [&](int done, int total) {
        if (terminal) {
            std::fprintf(stderr, "\rtellura: frame %d of %d", done, total);
            if (done == total)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        }
        // Returning true lets the writing run to the end; this command never cancels.
        return true;
    });
    if (outcome.status != FramesOutcome::Written) {
        // Ends a half-drawn progress line so that the error starts on its own line.
        if (terminal)
            std::fputc('\n', stderr);
        std::fprintf(stderr, "tellura: %s\n", outcome.message.toUtf8().constData());
        // Any outcome other than Written gives exit status 2, with the outcome's message after
        // "tellura: ".
        return 2;
    }
    return 0;
}

} // namespace explorer
