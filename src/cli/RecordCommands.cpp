/*
 * Reads, checks and runs the record commands: synthetic seismograms and noisy first-arrival picks
 * from a described ground, fits of line or gradient models to a file of picks, and an inversion of
 * picks to speed at depth. The read_ functions fill Options one option at a time, the check_
 * functions refuse combinations before anything runs, and the run_ functions build ground::Waves
 * or read the picks file. They then print CSV to stdout or write a CSV, SEG-Y or picture file.
 * Each refusal is one line and gives status 2.
 */
#include "cli/RecordCommands.h"

#include "ground/Ground.h"
#include "ground/Waves.h"
#include "models/Commands.h"
#include "painting/Files.h"
#include "painting/Picture.h"
#include "readers/AngleText.h"
#include "record/Fits.h"
#include "record/Picks.h"
#include "record/Record.h"
#include "record/Section.h"
#include "record/Segy.h"
#include "record/Seismograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace cli {

namespace {

std::string shortest(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// An empty field means none, as in every table the program prints.
std::string number_or_none(double value) { return std::isfinite(value) ? shortest(value) : std::string(); }

int refuse(const QString& error)
{
    report(error);
    return 2;
}

// Written as !(v > 0) so that a NaN fails along with zero and negatives; for example "0" for
// --duration is refused.
bool positive(const char* name, const QString& text, std::optional<double>& out, QString& error, const char* what)
{
    const auto v = readers::read_decimal(text);
    if (!v || !(*v > 0)) {
        error = QStringLiteral("--%1: %2 is not allowed; expected %3 above 0")
                    .arg(QLatin1String(name), quoted(text), QLatin1String(what));
        return false;
    }
    out = *v;
    return true;
}

std::optional<ground::Ground> ground_of(const QString& text)
{
    // Numbers inside the ground text are read by the same rule as every other numeric option.
    const ground::Parsed parsed = ground::parse_ground(text.toStdString(), [](std::string_view piece) {
        return readers::read_decimal(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    });
    return parsed.ground;
}

ground::Source source_of(const Options& o)
{
    const ground::Source lesson = ground::lesson_source();
    // Each coordinate falls back on the lesson's source on its own, so --source-x alone keeps the
    // lesson's depth.
    return {o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth)};
}

std::vector<double> receivers_of(const Options& o)
{
    return models::Receivers{o.receivers_first, o.receivers_last, o.receivers_step}.positions();
}

QString suffix_of(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QString message;
    const QString refusal = surface::refusal_to_write(path);
    // The refusal is asked first and its reason is preferred; only when there is none does the
    // atomic write run, and then its message is shown.
    if (!refusal.isEmpty() || !surface::write_file_atomically(path, bytes, &message)) {
        report(QStringLiteral("--output: %1 could not be written: %2")
                   .arg(quoted(path), refusal.isEmpty() ? message : refusal));
        return false;
    }
    return true;
}

// The picks of --picks, or a one-line reason naming the file.
std::optional<std::vector<record::Pick>> picks_of(const Options& o)
{
    QFile file(o.picks);
    constexpr qint64 kLargest = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("--picks: %1 could not be read: %2").arg(quoted(o.picks), file.errorString()));
        return std::nullopt;
    }
    // The size is checked before reading, and the read itself stops one byte past the limit, so a
    // file that grows after the check is never read whole.
    if (file.size() > kLargest) {
        report(QStringLiteral("--picks: %1 is larger than 64 MB; a file of picks is far smaller").arg(quoted(o.picks)));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargest + 1);
    const record::PicksRead r =
        record::read_picks(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!r.error.empty()) {
        report(QStringLiteral("--picks: %1: %2").arg(quoted(o.picks), QString::fromStdString(r.error)));
        return std::nullopt;
    }
    return r.picks;
}

} // namespace

bool read_noise(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    // 0 is accepted: the picks then equal the arrivals, since the added term is 0 times the draw.
    if (!v || *v < 0) {
        error =
            QStringLiteral("--noise: %1 is not allowed; expected a standard deviation of 0 or more").arg(quoted(text));
        return false;
    }
    o.noise = *v;
    return true;
}

bool read_seed(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_whole(text);
    // read_whole's results stay within nine digits either way, as the angle fuzzer checks, so only
    // negatives need refusing here.
    if (!v || *v < 0) {
        error =
            QStringLiteral("--seed: %1 is not allowed; expected a whole number from 0 to 999999999").arg(quoted(text));
        return false;
    }
    o.seed = *v;
    return true;
}

bool read_duration(const QString& text, Options& o, QString& error)
{
    return positive("duration", text, o.duration, error, "a time");
}

bool read_interval(const QString& text, Options& o, QString& error)
{
    return positive("interval", text, o.interval, error, "a time");
}

bool read_frequency(const QString& text, Options& o, QString& error)
{
    return positive("frequency", text, o.frequency, error, "a frequency");
}

bool read_gain(const QString& text, Options& o, QString& error)
{
    if (text == QLatin1String("true"))
        o.gain = Options::Gain::True;
    else if (text == QLatin1String("trace"))
        o.gain = Options::Gain::Trace;
    else if (text == QLatin1String("agc"))
        o.gain = Options::Gain::Agc;
    else {
        error = QStringLiteral("--gain: %1 is not allowed; expected true, trace or agc").arg(quoted(text));
        return false;
    }
    return true;
}

bool read_record_output(const QString& text, Options& o, QString& error)
{
    // Both .sgy and .segy are taken as SEG-Y; in run_seismograms the suffix chooses the writer,
    // and any suffix other than csv, sgy and segy goes to the picture.
    return read_output_file(text,
                            {QStringLiteral("csv"), QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("sgy"),
                             QStringLiteral("segy")},
                            QStringLiteral("a file name ending in .csv, .png, .svg or .sgy"), o.output, error);
}

bool read_picks_file(const QString& text, Options& o, QString& error)
{
    if (text.isEmpty()) {
        error = QStringLiteral("--picks needs a file of x,t lines");
        return false;
    }
    o.picks = text;
    return true;
}

bool read_fit_model(const QString& text, Options& o, QString& error)
{
    if (text == QLatin1String("lines"))
        o.fit_model = Options::FitModel::Lines;
    else if (text == QLatin1String("gradient"))
        o.fit_model = Options::FitModel::Gradient;
    else {
        error = QStringLiteral("--model: %1 is not allowed; expected lines or gradient").arg(quoted(text));
        return false;
    }
    return true;
}

bool read_segments(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_whole(text);
    if (!v || (*v != 2 && *v != 3)) {
        error = QStringLiteral("--segments: %1 is not allowed; expected 2 or 3").arg(quoted(text));
        return false;
    }
    o.segments = static_cast<int>(*v);
    return true;
}

bool read_smooth(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    if (!v || *v < 0) {
        error = QStringLiteral("--smooth: %1 is not allowed; expected 0 or more").arg(quoted(text));
        return false;
    }
    o.smooth = *v;
    return true;
}

bool check_seismograms(const Options& o, QString& error)
{
    if (o.seed && !o.noise) {
        error = QStringLiteral("--seed needs --noise");
        return false;
    }
    const auto g = ground_of(o.ground);
    // A ground that does not parse is not refused here; only a ground that parses is checked
    // against the source position.
    if (g) {
        const ground::Refusal refusal = g->check(source_of(o));
        if (refusal) {
            error = QStringLiteral("--source-depth: %1").arg(QString::fromStdString(ground::describe(refusal)));
            return false;
        }
    }
    // Frequency times interval is held at 0.25 or less, at least four samples a period: an
    // interval of 0.004 allows a frequency of at most 62.5.
    if (o.interval && o.frequency && *o.frequency * *o.interval > 0.25) {
        error = QStringLiteral("--frequency: %1 is too high for samples every %2; at most %3")
                    .arg(QString::fromStdString(shortest(*o.frequency)), QString::fromStdString(shortest(*o.interval)),
                         QString::fromStdString(shortest(0.25 / *o.interval)));
        return false;
    }
    // Tested only when both are given; otherwise completed fills them in and run_seismograms tests
    // the ratio again.
    if (o.duration && o.interval && *o.duration / *o.interval >= record::kMaxSamples) {
        error = QStringLiteral("--duration %1 at --interval %2 makes more than %3 samples a trace")
                    .arg(QString::fromStdString(shortest(*o.duration)), QString::fromStdString(shortest(*o.interval)))
                    .arg(record::kMaxSamples);
        return false;
    }
    const QString suffix = suffix_of(o.output);
    if ((suffix == QLatin1String("sgy") || suffix == QLatin1String("segy")) && o.interval) {
        // SEG-Y keeps the interval as whole microseconds up to 65535: 0.002 gives 2000 and passes
        // within the relative tolerance, 0.0000015 gives 1.5 and is refused, and 0.07 gives 70000
        // and is refused.
        const double micro = *o.interval * 1e6;
        if (std::abs(micro - std::round(micro)) > 1e-6 * micro || micro < 1 || std::round(micro) > 65535) {
            error =
                QStringLiteral("--interval: SEG-Y holds whole microseconds, from 0.000001 to 0.065535; %1 is not one "
                               "of them")
                    .arg(QString::fromStdString(shortest(*o.interval)));
            return false;
        }
    }
    return true;
}

bool check_fit(const Options& o, QString& error)
{
    if (o.fit_model == Options::FitModel::None) {
        error = QStringLiteral("fit needs --model lines or --model gradient");
        return false;
    }
    if (o.fit_model == Options::FitModel::Gradient && o.segments) {
        error = QStringLiteral("--segments applies to --model lines only");
        return false;
    }
    if (o.fit_model == Options::FitModel::Lines && o.source_depth) {
        error = QStringLiteral("--source-depth applies to --model gradient only; lines assume a shot at the surface");
        return false;
    }
    return true;
}

bool check_noise(const Options& o, QString& error)
{
    if ((o.noise || o.seed) && (o.ground.isEmpty() || o.branches || o.summary)) {
        error = QStringLiteral("--noise and --seed simulate picks of the first arrivals: they need --ground and go "
                               "without --branches and --summary");
        return false;
    }
    if (o.seed && !o.noise) {
        error = QStringLiteral("--seed needs --noise");
        return false;
    }
    return true;
}

int run_noisy_traveltimes(const Options& o)
{
    // The ground is read again from o.ground and dereferenced without a test, so it must have
    // parsed before this runs.
    const auto g = ground_of(o.ground);
    const ground::Waves waves(*g, source_of(o));
    // Starts from seed 1 when no --seed is given.
    record::Noise noise(static_cast<std::uint64_t>(o.seed.value_or(1)));
    std::string out = "x,t\n";
    for (const double x : receivers_of(o)) {
        const auto a = waves.first_arrival(x);
        // A receiver the first arrival never reaches keeps an empty t, as in "12,", and takes no
        // draw from the noise.
        out += shortest(x) + ',' + (a ? shortest(a->t + *o.noise * noise.gaussian()) : std::string()) + '\n';
    }
    return print(out);
}

int run_seismograms(const Options& o)
{
    const auto g = ground_of(o.ground);
    const ground::Waves waves(*g, source_of(o));
    const std::vector<double> receivers = receivers_of(o);
    // Checked on the receiver count before any trace is computed.
    if (receivers.size() > static_cast<std::size_t>(record::kMaxTraces))
        return refuse(QStringLiteral("--receivers: a record holds at most %1 traces").arg(record::kMaxTraces));

    record::SeismogramSettings given;
    // value_or(0) marks an option not given; record::completed turns these into the settings
    // actually used.
    given.duration = o.duration.value_or(0);
    given.interval = o.interval.value_or(0);
    given.frequency = o.frequency.value_or(0);
    given.noise = o.noise.value_or(0);
    given.seed = static_cast<std::uint64_t>(o.seed.value_or(1));
    given.gain = o.gain == Options::Gain::Trace ? record::Gain::Trace
                 : o.gain == Options::Gain::Agc ? record::Gain::Agc
                                                : record::Gain::True;
    const record::SeismogramSettings s = record::completed(given, waves, receivers);
    // Tested again after completion, since a filled-in duration or interval can give too many
    // samples even where check_seismograms had nothing to compare.
    if (s.duration / s.interval >= record::kMaxSamples)
        return refuse(
            QStringLiteral("--interval: %1 over a duration of %2 makes more than %3 samples a trace; give a "
                           "larger --interval or a shorter --duration")
                .arg(QString::fromStdString(shortest(s.interval)), QString::fromStdString(shortest(s.duration)))
                .arg(record::kMaxSamples));
    const record::Record r = record::seismograms(waves, receivers, s);

    const QString suffix = suffix_of(o.output);
    if (suffix == QLatin1String("csv")) {
        const std::string text = record::record_csv(r);
        return write_bytes(o.output, QByteArray(text.data(), static_cast<qsizetype>(text.size()))) ? 0 : 2;
    }
    if (suffix == QLatin1String("sgy") || suffix == QLatin1String("segy")) {
        std::string error;
        // segy_bytes can still refuse a record that the checks let through; its reason is passed
        // on after --output.
        const std::string bytes = record::segy_bytes(r, &error);
        if (!error.empty())
            return refuse(QStringLiteral("--output: %1").arg(QString::fromStdString(error)));
        return write_bytes(o.output, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))) ? 0 : 2;
    }
    // Any other suffix draws the section at --size, or 1280 by 720 when no size is given.
    const QSize size = o.size_given ? o.size : QSize(1280, 720);
    surface::Picture picture(size.width(), size.height());
    record::SectionView view;
    view.width = size.width();
    view.height = size.height();
    record::draw_section(picture, r, view);
    QString message;
    if (!picture.save(o.output, &message))
        return refuse(QStringLiteral("--output: %1 could not be written: %2").arg(quoted(o.output), message));
    return 0;
}

int run_fit(const Options& o)
{
    const auto picks = picks_of(o);
    if (!picks)
        return 2;
    std::string out = "quantity,value,standard_error\n";
    // Each estimate becomes name, value and error, with an empty field for a value that is not
    // finite.
    const auto row = [&](const std::string& name, const record::Estimate& e) {
        out += name + ',' + number_or_none(e.value) + ',' + number_or_none(e.error) + '\n';
    };
    if (o.fit_model == Options::FitModel::Gradient) {
        const ground::Source lesson = ground::lesson_source();
        const record::GradientFit fit =
            record::fit_gradient(*picks, o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth));
        if (!fit.error.empty())
            return refuse(QStringLiteral("fit: %1").arg(QString::fromStdString(fit.error)));
        row("speed_at_surface", fit.speed);
        row("gradient", fit.gradient);
        out += "rms_misfit," + shortest(fit.rms) + ",\n";
        return print(out);
    }
    // The defaults are two segments and a shot at x = 0, not the lesson's source as in the
    // gradient fit.
    const record::LinesFit fit = record::fit_lines(*picks, o.segments.value_or(2), o.source_x.value_or(0));
    if (!fit.error.empty())
        return refuse(QStringLiteral("fit: %1").arg(QString::fromStdString(fit.error)));
    for (std::size_t i = 0; i < fit.speeds.size(); ++i)
        row("speed_" + std::to_string(i + 1), fit.speeds[i]);
    // Intercepts are printed from index 1 and numbered from 2, so the first entry is left out.
    for (std::size_t i = 1; i < fit.intercepts.size(); ++i)
        row("intercept_time_" + std::to_string(i + 1), fit.intercepts[i]);
    for (std::size_t i = 0; i < fit.thicknesses.size(); ++i)
        row("thickness_" + std::to_string(i + 1), fit.thicknesses[i]);
    for (std::size_t i = 0; i < fit.breakpoints.size(); ++i)
        out += "breakpoint_" + std::to_string(i + 1) + ',' + shortest(fit.breakpoints[i]) + ",\n";
    out += "rms_misfit," + shortest(fit.rms) + ",\n";
    return print(out);
}

int run_invert(const Options& o)
{
    const auto picks = picks_of(o);
    if (!picks)
        return 2;
    const record::Inversion inv = record::invert_herglotz_wiechert(*picks, o.smooth, o.source_x.value_or(0));
    if (!inv.error.empty())
        return refuse(QStringLiteral("invert: %1").arg(QString::fromStdString(inv.error)));
    std::string out = "depth,speed\n";
    // One row per point, in the order inv.points holds them.
    for (const record::SpeedAtDepth& p : inv.points)
        out += shortest(p.depth) + ',' + shortest(p.speed) + '\n';
    return print(out);
}

} // namespace cli
