/*
 * Turns the command line into one Options value and runs the command it names. parse() decodes the
 * raw arguments as strict UTF-8. parse_arguments registers each entry of kAllOptions with
 * QCommandLineParser and settles help, version, the windows or a lone lesson file; otherwise it
 * looks the first positional up in the commands() table. parse_command then checks that command's
 * positionals and options, calls each option's Reader to fill Options, and runs the command's
 * check on the combination. execute() later finds the same table entry and calls its run function,
 * whose result is the exit status; errors come back as one-line text in ParseResult::error.
 */
#include "cli/cli.h"
#include "cli/LessonCommands.h"
#include "cli/RecordCommands.h"

#include "readers/AngleText.h"
#include "readers/OneLine.h"
#include "painting/Picture.h"
#include "surface/RecordingSurface.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"
#include "frames/Frames.h"
#include "ground/Eikonal.h"
#include "ground/Waves.h"
#include "i18n/Language.h"
#include "labdrawing/Drawing.h"
#include "models/Commands.h"
#include "models/Refracted.h"
#include "surface/SvgWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace cli {

using readers::read_degrees;
using readers::read_whole;

namespace {

// Without a format or precision, std::to_chars writes the shortest text that reads back as the
// same value, so 0.1 prints as "0.1" rather than its full binary expansion; the text runs from buf
// to res.ptr and no terminator is written.
template <typename T> std::string shortest(T value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

using readers::one_line;

} // namespace

// At most 40 UTF-16 units of the text, cut only where one character ends and
// the next begins, so that no surrogate pair or combining mark is split.
QString quoted(const QString& text)
{
    // Example: a 50-unit text has position 40 tested; if 40 falls inside one character, such as
    // between the halves of a surrogate pair, the finder steps back to 39, and the result is the
    // first 39 units plus an ellipsis. The max keeps the length at 0 or more should the search
    // report -1.
    constexpr qsizetype kShown = 40;
    QString shown = text;
    if (shown.size() > kShown) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.setPosition(kShown);
        if (!characters.isAtBoundary())
            characters.toPreviousBoundary();
        shown = text.left(std::max<qsizetype>(characters.position(), 0)) + QStringLiteral("…");
    }
    // Short texts are quoted unchanged, so an empty argument shows as '' in the error.
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

// Writes the whole text to standard output; the exit status says whether it got there.
int print(const std::string& text)
{
    // The byte count fwrite returns is not checked here; the flush and the stream's error flag
    // below report a failed write, such as a closed pipe or a full disk, because the flag stays
    // set once an earlier write has failed.
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tellura: the output could not be written\n");
        return 1;
    }
    return 0;
}

// Shared by the picture and record outputs: the caller passes the suffixes it takes and the
// wording of what it expected. The suffix test ignores case, so "Plot.PNG" passes, while "plot"
// with no suffix and the empty text fail at the first test. The folder is resolved from the
// current directory, and a path that names an existing folder is refused even when its suffix
// fits. The path is kept as given.
bool read_output_file(const QString& text, const QStringList& endings, const QString& expected, QString& path,
                      QString& error)
{
    const QFileInfo info(text);
    if (text.isEmpty() || !endings.contains(info.suffix().toLower())) {
        error = QStringLiteral("--output: %1 is not allowed; expected %2").arg(quoted(text), expected);
        return false;
    }
    if (!info.absoluteDir().exists()) {
        error = QStringLiteral("--output: the folder of %1 does not exist").arg(quoted(text));
        return false;
    }
    if (info.isDir()) {
        error = QStringLiteral("--output: %1 is a folder").arg(quoted(text));
        return false;
    }
    path = text;
    return true;
}


// Every refusal reaches the user as one "tellura: ..." line on standard error, encoded as UTF-8,
// after one_line has passed over the message.
void report(const QString& error) { std::fprintf(stderr, "tellura: %s\n", one_line(error).toUtf8().constData()); }

namespace {

// ---- Options -------------------------------------------------------------
// Each option reads its text into Options or says in one line why it cannot.

using Reader = bool (*)(const QString& text, Options& o, QString& error);

// Returns the number only when read_whole reads it and it lies in the closed range lo to hi;
// otherwise fills error and returns nothing. Example: "--coefficient 31" gives "--coefficient:
// '31' is not allowed; expected a whole number from -10 to 30". The cast cannot narrow, as the
// value is already within two ints.
std::optional<int> whole_in_range(const char* name, const QString& text, int lo, int hi, QString& error)
{
    const auto value = read_whole(text);
    if (!value || *value < lo || *value > hi) {
        error = QStringLiteral("--%1: %2 is not allowed; expected a whole number from %3 to %4")
                    .arg(QLatin1String(name), quoted(text))
                    .arg(lo)
                    .arg(hi);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// coefficient_given records whether the user typed the option, so that the checks can refuse it
// beside --ground while the default coefficient still applies otherwise; a failed read leaves it
// false.
bool read_coefficient(const QString& text, Options& o, QString& error)
{
    const auto v = whole_in_range("coefficient", text, -10, 30, error);
    if (v)
        o.coefficient = *v;
    o.coefficient_given = v.has_value();
    return v.has_value();
}

// scale_given is set the same way as coefficient_given; the scale itself keeps its default when
// the option is left out.
bool read_scale(const QString& text, Options& o, QString& error)
{
    const auto v = whole_in_range("scale", text, 1, 100, error);
    if (v)
        o.scale = *v;
    o.scale_given = v.has_value();
    return v.has_value();
}

// Setting rescale is what makes run_render redraw, so only a value that read well may set it.
bool read_rescale(const QString& text, Options& o, QString& error)
{
    const auto v = whole_in_range("rescale", text, 1, 100, error);
    if (v)
        o.rescale = *v;
    return v.has_value();
}

// Each --angle is appended, so ray and render launch them in the order given. The only bounds are
// those read_degrees itself keeps.
bool read_angle(const QString& text, Options& o, QString& error)
{
    const auto v = read_degrees(text);
    if (!v) {
        error = QStringLiteral("--angle: %1 is not allowed; expected a decimal number of degrees "
                               "such as -30 or 12.5, at most 5.7e307 either way")
                    .arg(quoted(text));
        return false;
    }
    o.angles.push_back(*v);
    return true;
}

// The explorer's angle control runs from -180 to 180; its commands take
// what it can show.
bool read_explorer_angle(const QString& text, Options& o, QString& error)
{
    const auto v = read_degrees(text);
    if (!v || *v < -180 || *v > 180) {
        error = QStringLiteral("--angle: %1 is not allowed; expected a decimal number of degrees from -180 to 180, "
                               "such as -30 or 12.5")
                    .arg(quoted(text));
        return false;
    }
    o.angles.push_back(*v);
    return true;
}

// Only a lowercase x splits, so "1024X768" gives one part and both sides read as 0. A side must
// begin with a digit, so "+1024x768" and " 1024x768" also read as 0. An unreadable side becomes 0,
// which the 16 to 8192 test refuses with the same message as a number out of range: "16x8192"
// passes, "15x100" does not.
bool read_size(const QString& text, Options& o, QString& error)
{
    // Two whole numbers read by the rule of every number, without signs.
    const QStringList parts = text.split(QLatin1Char('x'));
    auto side = [&](int i) -> long long {
        if (parts.size() != 2 || parts[i].isEmpty() || !parts[i][0].isDigit())
            return 0;
        return read_whole(parts[i]).value_or(0);
    };
    const long long w = side(0), h = side(1);
    if (w < 16 || w > 8192 || h < 16 || h > 8192) {
        error = QStringLiteral("--size: %1 is not allowed; expected WxH with each from 16 to 8192, "
                               "such as 1024x768")
                    .arg(quoted(text));
        return false;
    }
    o.size = QSize(static_cast<int>(w), static_cast<int>(h));
    o.size_given = true;
    return true;
}

// The choice of suffixes depends on o.command, which parse_command sets before any reader runs;
// reading options before the command is known would refuse a lesson's .tellura or .pdf.
bool read_output(const QString& text, Options& o, QString& error)
{
    if (text.isEmpty()) {
        error = QStringLiteral("--output needs a file name ending in .png or .svg");
        return false;
    }
    // A lesson's student copy or worksheet; which one, lesson's check says.
    if (o.command == Command::Lesson)
        return read_output_file(text, {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("tellura"),
                                       QStringLiteral("pdf")},
                                QStringLiteral("a file name ending in .png or .svg"), o.output, error);
    return read_output_file(text, {QStringLiteral("png"), QStringLiteral("svg")},
                            QStringLiteral("a file name ending in .png or .svg"), o.output, error);
}

// layer_given lets check_traveltimes and check_profile refuse --layer where it has no effect.
bool read_layer(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    if (!v || !models::thickness_allowed(*v)) {
        error =
            QStringLiteral("--layer: %1 is not allowed; expected a layer thickness from 0.01 to 10").arg(quoted(text));
        return false;
    }
    o.layer = *v;
    o.layer_given = true;
    return true;
}

// Names are matched exactly and with case. Giving "--model exact" leaves the same value as leaving
// the option out, so checks that compare against Exact cannot tell the two apart.
bool read_model(const QString& text, Options& o, QString& error)
{
    if (text == QLatin1String("exact"))
        o.model = ModelChoice::Exact;
    else if (text == QLatin1String("refracted"))
        o.model = ModelChoice::Refracted;
    else if (text == QLatin1String("straight"))
        o.model = ModelChoice::Straight;
    else {
        error = QStringLiteral("--model: %1 is not allowed; expected exact, refracted or straight").arg(quoted(text));
        return false;
    }
    return true;
}

// Only emptiness is refused here; whether the folder is new or empty is tested by check_explorer
// once every option has been read.
bool read_output_dir(const QString& text, Options& o, QString& error)
{
    if (text.isEmpty()) {
        error = QStringLiteral("--output-dir needs a folder, new or empty");
        return false;
    }
    o.output_dir = text;
    return true;
}

// The bounds come from the frames module's own constants, so this reader and the frame writer
// agree on them.
bool read_step(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    if (!v || *v < frames::kMinFrameStep || *v > frames::kMaxFrameStep) {
        error =
            QStringLiteral("--step: %1 is not allowed; expected a decimal number from 0.01 to 50").arg(quoted(text));
        return false;
    }
    o.step = *v;
    return true;
}

// The list of offered codes is built from i18n::languages() for the message, joined with " or ".
// The text is stored as given once from_code accepts it.
bool read_language(const QString& text, Options& o, QString& error)
{
    if (!i18n::from_code(text)) {
        QStringList offered;
        for (const i18n::Language language : i18n::languages())
            offered << i18n::code(language);
        error = QStringLiteral("--language: %1 is not offered; expected %2")
                    .arg(quoted(text), offered.join(QStringLiteral(" or ")));
        return false;
    }
    o.language = text;
    return true;
}

// caption stays unset when the option is left out, so each command applies its own default: off
// for render, on for frames.
bool read_caption(const QString& text, Options& o, QString& error)
{
    if (text == QLatin1String("on"))
        o.caption = true;
    else if (text == QLatin1String("off"))
        o.caption = false;
    else {
        error = QStringLiteral("--caption: %1 is not allowed; expected on or off").arg(quoted(text));
        return false;
    }
    return true;
}

// A switch: parse_command calls it with empty text once when --exact is present.
bool read_exact(const QString&, Options& o, QString&)
{
    o.exact = true;
    o.exact_given = true;
    return true;
}

// A ground's numbers are read by the same rule as every other number.
std::optional<ground::Ground> ground_of(const QString& text, ground::Refusal& refusal)
{
    const ground::Parsed parsed = ground::parse_ground(text.toStdString(), [](std::string_view piece) {
        return readers::read_decimal(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    });
    refusal = parsed.refusal;
    return parsed.ground;
}

// The text is kept rather than the parsed ground; run_model, the checks and the frames parse it
// again and dereference the result, which holds because this reader already accepted the same
// text.
bool read_ground(const QString& text, Options& o, QString& error)
{
    ground::Refusal refusal;
    if (!ground_of(text, refusal)) {
        error = QStringLiteral("--ground: %1: %2").arg(quoted(text), QString::fromStdString(ground::describe(refusal)));
        return false;
    }
    o.ground = text;
    return true;
}

// Zero is accepted: a source at the surface. Whether the ground has a speed at that depth is
// checked later by Ground::check.
bool read_source_depth(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    if (!v || *v < 0) {
        error = QStringLiteral("--source-depth: %1 is not allowed; expected a depth of 0 or more").arg(quoted(text));
        return false;
    }
    o.source_depth = *v;
    return true;
}

bool read_source_x(const QString& text, Options& o, QString& error)
{
    const auto v = readers::read_decimal(text);
    if (!v) {
        error = QStringLiteral("--source-x: %1 is not allowed; expected a decimal number").arg(quoted(text));
        return false;
    }
    o.source_x = *v;
    return true;
}

// A text that does not split into exactly three parts leaves all three values empty and is
// refused. Minus signs survive the split, so "-100:100:1" reads as -100, 100 and 1, which is 200
// steps. FIRST equal to LAST passes here (no steps), though frames refuses it. The steps test caps
// the count of receivers.
bool read_receivers(const QString& text, Options& o, QString& error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    std::optional<double> v[3];
    for (int i = 0; i < 3 && parts.size() == 3; ++i)
        v[i] = readers::read_decimal(parts[i]);
    if (!v[0] || !v[1] || !v[2] || *v[2] <= 0 || *v[1] < *v[0] || (*v[1] - *v[0]) / *v[2] > 100000) {
        error = QStringLiteral("--receivers: %1 is not allowed; expected FIRST:LAST:STEP with FIRST <= LAST, "
                               "STEP above 0 and at most 100000 steps, such as -100:100:1")
                    .arg(quoted(text));
        return false;
    }
    o.receivers_first = *v[0];
    o.receivers_last = *v[1];
    o.receivers_step = *v[2];
    o.receivers_given = true;
    return true;
}

// A switch; check_traveltimes refuses it without --ground or beside --summary.
bool read_branches(const QString&, Options& o, QString&)
{
    o.branches = true;
    return true;
}

// A switch; it picks the summary table in run_model.
bool read_summary(const QString&, Options& o, QString&)
{
    o.summary = true;
    return true;
}

// One option as the parser and usage see it; read is called once per given value, or once with
// empty text for a switch.
struct OptionSpec {
    const char* name;
    // A non-null value_name also makes the option take a value in QCommandLineParser and shows in
    // the synopsis, e.g. "--size WxH".
    const char* value_name; // nullptr for a switch that takes no value
    const char* help;
    Reader read;
};

// Some rows share a name: kAngle and kExplorerAngle, kModel and kFitModel, kOutput and
// kRecordOutput. kAllOptions holds the first of each pair, so that one is registered and listed in
// the usage, while the command's own OptionUse decides which reader runs.
const OptionSpec kCoefficient{"coefficient", "N", "speed-change coefficient scroll value, -10 to 30 (25)",
                              read_coefficient};
const OptionSpec kScale{"scale", "S", "drawing scale value, 1 to 100 (20)", read_scale};
const OptionSpec kAngle{"angle", "DEG", "launch angle in degrees, a decimal number", read_angle};
// The same option as --angle, read as the explorer reads it.
const OptionSpec kExplorerAngle{"angle", "DEG", "launch angle in degrees, a decimal number", read_explorer_angle};
const OptionSpec kRescale{"rescale", "S2", "redraw at scale S2 (1 to 100) without recomputing", read_rescale};
const OptionSpec kSize{"size", "WxH", "picture size in pixels, 16 to 8192 each (1024x768)", read_size};
const OptionSpec kOutput{"output", "FILE.png|FILE.svg", "the picture to write: .png or .svg", read_output};
const OptionSpec kExact{"exact", nullptr, "draw the exact wave fronts over the picture", read_exact};
const OptionSpec kCaption{"caption", "on|off",
                          "a line on the picture saying what made it (frames: on,\n"
                          "render: off)",
                          read_caption};
const OptionSpec kLayer{"layer", "D", "layer thickness of the refracted layers, 0.01 to 10 (0.2)", read_layer};
const OptionSpec kModel{"model", "exact|refracted|straight", "which travel-time curve (exact); fit: lines or gradient",
                        read_model};
// The same option for fit, which fits a model to picks.
const OptionSpec kFitModel{"model", "lines|gradient", "the model fitted to the picks", read_fit_model};
const OptionSpec kOutputDir{"output-dir", "DIR", "the folder for the frames: new or empty", read_output_dir};
const OptionSpec kStep{"step", "T", "time between frames, 0.01 to 50 (1)", read_step};

const OptionSpec kGround{"ground", "SPEC",
                         "a ground of layers from the top, SPEED[,GRADIENT][:THICKNESS]\n"
                         "joined by /, the last without a thickness: 5:30/8, 14.5,0.25",
                         read_ground};
const OptionSpec kSourceDepth{"source-depth", "D", "the source's depth below the surface (50.1)", read_source_depth};
const OptionSpec kSourceX{"source-x", "X", "the source's place along the surface (-50)", read_source_x};
const OptionSpec kReceivers{"receivers", "FIRST:LAST:STEP",
                            "receivers along the surface (-100:100:1); frames show\n"
                            "FIRST to LAST (-100 to 100, 21 receivers)",
                            read_receivers};
const OptionSpec kBranches{"branches", nullptr, "every branch that arrives: branch,x,t", read_branches};
const OptionSpec kSummary{
    "summary", nullptr, "each interface: interface,critical_distance,crossover_distance,intercept_time", read_summary};
const OptionSpec kLanguage{"language", "en|el", "the windows' language (en)", read_language};

const OptionSpec kLesson{"lesson", "FILE.tellura", "a lesson: its simulation window's state", read_lesson_file};
const OptionSpec kCheck{"check", "FILE", "the lesson to check", read_check};
const OptionSpec kStudent{"student", "FILE", "the lesson to copy for students", read_student};
const OptionSpec kWorksheet{"worksheet", "FILE", "the lesson to print as a worksheet (PDF)", read_worksheet};
const OptionSpec kKey{"key", "FILE", "grade: the teacher's lesson; --worksheet: the key's PDF", read_key};
const OptionSpec kAnswers{"answers", "FILE", "the student's lesson with the answers", read_answers};

const OptionSpec kNoise{
    "noise", "S", "Gaussian noise of standard deviation S on the times, or S times the largest amplitude", read_noise};
const OptionSpec kSeed{"seed", "N", "the noise's seed, 0 to 999999999 (1)", read_seed};
const OptionSpec kDuration{"duration", "T", "the record's length in time (10 % past the latest arrival)",
                           read_duration};
const OptionSpec kInterval{"interval", "DT", "time between samples (1000 samples or more)", read_interval};
const OptionSpec kFrequency{"frequency", "F", "the wavelet's peak frequency (a period of 20 samples)", read_frequency};
const OptionSpec kGain{"gain", "true|trace|agc",
                       "true amplitudes, each trace to its largest, or automatic gain control (true)", read_gain};
// The same option for seismograms, which also write tables and SEG-Y.
const OptionSpec kRecordOutput{"output", "FILE.csv|FILE.png|FILE.svg|FILE.sgy",
                               "the record: x,t,amplitude, a picture, or SEG-Y", read_record_output};
const OptionSpec kPicks{"picks", "FILE", "first-arrival picks, x,t lines", read_picks_file};
const OptionSpec kSegments{"segments", "2|3", "straight lines fitted, 2 or 3 (2)", read_segments};
const OptionSpec kSmooth{"smooth", "S", "smoothing of the picks before inverting, 0 or more (0)", read_smooth};

// The parser registers these and usage lists them in this order.
const OptionSpec* const kAllOptions[] = {
    &kCoefficient, &kScale,     &kAngle,    &kRescale,   &kSize,        &kOutput,  &kExact,     &kLayer,    &kModel,
    &kOutputDir,   &kStep,      &kLanguage, &kGround,    &kSourceDepth, &kSourceX, &kReceivers, &kBranches, &kSummary,
    &kLesson,      &kCheck,     &kStudent,  &kWorksheet, &kKey,         &kAnswers, &kNoise,     &kSeed,     &kDuration,
    &kInterval,    &kFrequency, &kGain,     &kPicks,     &kSegments,    &kSmooth,  &kCaption};

// ---- Commands ------------------------------------------------------------

enum class Count { Optional, Repeated, Required };

// How one command takes one option. Optional and Required allow a single value, Repeated any
// number; Required also makes the option's absence an error.
struct OptionUse {
    const OptionSpec* option;
    Count count = Count::Optional;
};

// A word after the command name; parse_command reads these in order before any option, with the
// same reader signature as options.
struct PositionalSpec {
    const char* name;
    const char* help;
    Reader read;
};

int run_fronts(const Options& o);
int run_ray(const Options& o);
int run_render(const Options& o);
int run_exact(const Options& o);
int run_model(const Options& o);
int run_frames(const Options& o);
bool check_traveltimes(const Options& o, QString& error);
bool check_profile(const Options& o, QString& error);
bool check_explorer(const Options& o, QString& error);
bool check_explore(const Options& o, QString& error);
bool check_frames(const Options& o, QString& error);
bool check_lab(const Options& o, QString& error);

// One row of the command table, used for parsing, for the usage text, for runtime() and for
// execute().
struct CommandSpec {
    Command command;
    const char* name;
    const char* help; // lines after the first are indented under it
    // What the program has to set up before running the command: a console, a picture surface or
    // the windows.
    Runtime runtime;
    std::vector<OptionUse> options;
    std::vector<PositionalSpec> positionals;
    // Null for window commands (lab, explore); execute() then prints the usage.
    int (*run)(const Options&);
    // What the options allow only together, checked once all are read.
    bool (*check)(const Options&, QString& error) = nullptr;
};

// Built once on first call as a function-local static; its order is the order of the usage text
// and of command_names().
const std::vector<CommandSpec>& commands()
{
    static const std::vector<CommandSpec> table{
        {Command::Fronts,
         "fronts",
         "one run; prints ray,step,x,y for rays 0-72 and steps 0-50",
         Runtime::Console,
         {{&kCoefficient}, {&kScale}},
         {},
         run_fronts},
        {Command::Ray,
         "ray",
         "one run, then each --angle in turn; prints what the last\n"
         "trace drew as kind,x1,y1,x2,y2 (down, up, dot, vertical, tangent)",
         Runtime::Console,
         {{&kCoefficient}, {&kScale}, {&kAngle, Count::Repeated}},
         {},
         run_ray},
        {Command::Render,
         "render",
         "one run, each --angle in turn, then --rescale; writes the picture\n"
         "(--exact draws the exact wave fronts over it)",
         Runtime::Pictures,
         {{&kOutput, Count::Required},
          {&kCoefficient},
          {&kScale},
          {&kAngle, Count::Repeated},
          {&kRescale},
          {&kSize},
          {&kExact},
          {&kLesson},
          {&kCaption}},
         {},
         run_render,
         check_render_lesson},
        {Command::Exact,
         "exact",
         "the exact solution: the coefficient as used (single precision), the\n"
         "front circles t,cx,cy,radius for t = 1-50, then the ray at --angle\n"
         "(default 0): where and when it meets the ground",
         Runtime::Console,
         {{&kCoefficient}, {&kAngle}},
         {},
         run_exact},
        {Command::TravelTimes,
         "traveltimes",
         "arrival time along the ground, x,t for x = -100 to 100: the exact\n"
         "solution, layers that refract (--layer thick) or where the run's\n"
         "straight-ray fronts cross the ground",
         Runtime::Console,
         {{&kCoefficient},
          {&kLayer},
          {&kModel},
          {&kGround},
          {&kSourceDepth},
          {&kSourceX},
          {&kReceivers},
          {&kBranches},
          {&kSummary},
          {&kNoise},
          {&kSeed}},
         {},
         run_model,
         check_traveltimes},
        {Command::Profile,
         "profile",
         "the layers' speeds beside the smooth law, then the ray at --angle\n"
         "(default 0): p, the speed 1/p and the depth where it turns",
         Runtime::Console,
         {{&kCoefficient}, {&kLayer}, {&kAngle}, {&kGround}},
         {},
         run_model,
         check_profile},
        {Command::Lab,
         "lab",
         "opens the ground lab: a ground of layers (the lesson's by default),\n"
         "its direct, reflected and head waves and their travel times",
         Runtime::Windows,
         {{&kGround}, {&kSourceDepth}, {&kSourceX}, {&kLanguage}},
         {},
         nullptr,
         check_lab},
        {Command::Explore,
         "explore",
         "opens the window where the fronts grow in time (--angle -180 to 180);\n"
         "a --ground other than 14.5,K with K a coefficient / 100 opens the lab",
         Runtime::Windows,
         {{&kCoefficient}, {&kExplorerAngle}, {&kGround}, {&kLanguage}},
         {},
         nullptr,
         check_explore},
        {Command::Frames,
         "frames",
         "writes that window's scene as frame-0000.png ... into a new or empty\n"
         "--output-dir, for t = 0 to 50 every --step (default size 1280x720);\n"
         "with --ground, the ground lab's scene over the --receivers' stretch",
         Runtime::Pictures,
         {{&kOutputDir, Count::Required},
          {&kCoefficient},
          {&kExplorerAngle},
          {&kGround},
          {&kSourceDepth},
          {&kSourceX},
          {&kReceivers},
          {&kStep},
          {&kSize},
          {&kCaption}},
         {},
         run_frames,
         check_frames},
        {Command::Lesson,
         "lesson",
         "checks a lesson file (prints OK), writes its copy for students\n"
         "without the true answers (.tellura), or its worksheet (.pdf) with\n"
         "the answer key as a second PDF (--key)",
         Runtime::Pictures,
         {{&kCheck}, {&kStudent}, {&kWorksheet}, {&kOutput}, {&kKey}},
         {},
         run_lesson,
         check_lesson},
        {Command::Grade,
         "grade",
         "prints question,kind,distance: each of the student's answers'\n"
         "distance from the teacher's true one (empty when unanswered)",
         Runtime::Console,
         {{&kKey, Count::Required}, {&kAnswers, Count::Required}},
         {},
         run_grade},
        {Command::Seismograms,
         "seismograms",
         "a synthetic record of --ground: a Ricker wavelet per arrival at each\n"
         "receiver, written as x,t,amplitude (.csv), a picture or SEG-Y (.sgy)",
         Runtime::Pictures,
         {{&kGround, Count::Required},
          {&kSourceDepth},
          {&kSourceX},
          {&kReceivers},
          {&kDuration},
          {&kInterval},
          {&kFrequency},
          {&kNoise},
          {&kSeed},
          {&kGain},
          {&kSize},
          {&kRecordOutput, Count::Required}},
         {},
         run_seismograms,
         check_seismograms},
        {Command::Fit,
         "fit",
         "fits --picks: straight lines through the first arrivals of a shot at\n"
         "--source-x (0), or a gradient from a source (the lesson's); prints\n"
         "quantity,value,standard_error",
         Runtime::Console,
         {{&kPicks, Count::Required}, {&kFitModel, Count::Required}, {&kSegments}, {&kSourceDepth}, {&kSourceX}},
         {},
         run_fit,
         check_fit},
        {Command::Invert,
         "invert",
         "Herglotz-Wiechert from --picks of a shot at the surface at --source-x\n"
         "(0): prints depth,speed",
         Runtime::Console,
         {{&kPicks, Count::Required}, {&kSmooth}, {&kSourceX}},
         {},
         run_invert},
    };
    return table;
}

// A linear search with exact, case-sensitive names; an unknown name gives nullptr.
const CommandSpec* find_command(const QString& name)
{
    for (const CommandSpec& c : commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// The same search by enum value; Windows, Help and Version have no row and give nullptr.
const CommandSpec* find_command(Command command)
{
    for (const CommandSpec& c : commands())
        if (c.command == command)
            return &c;
    return nullptr;
}

// Lists the commands for error messages, e.g. "fronts, ray, ... fit or invert", with "or" before
// the last name.
QString command_names()
{
    QStringList names;
    for (const CommandSpec& c : commands())
        names << QLatin1String(c.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// "--size WxH" for an option with a value, "--exact" for a switch.
QString option_synopsis(const OptionSpec& option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    if (option.value_name)
        text += QLatin1Char(' ') + QLatin1String(option.value_name);
    return text;
}

// "tellura NAME" followed by what it takes, wrapped under the command's name.
QString synopsis(const CommandSpec& c)
{
    QStringList words;
    for (const PositionalSpec& p : c.positionals)
        words << QLatin1String(p.name);
    for (const OptionUse& use : c.options) {
        const QString option = option_synopsis(*use.option);
        switch (use.count) {
        case Count::Required:
            words << option;
            break;
        case Count::Optional:
            words << QLatin1Char('[') + option + QLatin1Char(']');
            break;
        case Count::Repeated:
            words << QLatin1Char('[') + option + QStringLiteral("]...");
            break;
        }
    }
    const QString head = QStringLiteral("tellura ") + QLatin1String(c.name);
    const QString indent(head.size() + 1, QLatin1Char(' '));
    constexpr int kWidth = 79 - 7; // after "Usage: " or its indentation
    QString text = head;
    int column = static_cast<int>(head.size());
    for (const QString& word : words) {
        // The first word after the head is also tested, so a very long word can start on its own
        // line.
        if (column + 1 + word.size() > kWidth) {
            text += QLatin1Char('\n') + indent + word;
            column = static_cast<int>(indent.size() + word.size());
        } else {
            text += QLatin1Char(' ') + word;
            column += static_cast<int>(1 + word.size());
        }
    }
    return text;
}

// Puts the spaces after each line break; the first line is left as it is for the caller to place.
QString indented(const QString& text, int by)
{
    return text.split(QLatin1Char('\n')).join(QLatin1Char('\n') + QString(by, QLatin1Char(' ')));
}

} // namespace

// Three parts: a synopsis per command, then each command's help, then each option's help. The help
// columns come from the longest name: "traveltimes" and "seismograms" are 11 wide, so names are
// padded to 13 and a help's later lines indented by 15, under its first line.
QString usage()
{
    const QString margin(7, QLatin1Char(' '));
    QString text = QStringLiteral("Usage: tellura [--language en|el] open the windows\n");
    text += QString(7, QLatin1Char(' ')) + QStringLiteral("tellura FILE.tellura     open the windows with a lesson\n");
    for (const CommandSpec& c : commands())
        text += margin + indented(synopsis(c), 7) + QLatin1Char('\n');
    text += margin + QStringLiteral("tellura --help | --version\n\n");

    int name_width = 0;
    for (const CommandSpec& c : commands())
        name_width = std::max(name_width, static_cast<int>(qstrlen(c.name)));
    for (const CommandSpec& c : commands()) {
        text += QStringLiteral("  ") + QString::fromLatin1(c.name).leftJustified(name_width + 2) +
                indented(QLatin1String(c.help), name_width + 4) + QLatin1Char('\n');
        for (const PositionalSpec& p : c.positionals)
            text += QString(name_width + 4, QLatin1Char(' ')) + QLatin1String(p.name) + QStringLiteral("  ") +
                    QLatin1String(p.help) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');

    int option_width = 0;
    // The option column is sized the same way, from the longest "--name VALUE" among the options
    // listed.
    for (const OptionSpec* option : kAllOptions)
        option_width = std::max(option_width, static_cast<int>(option_synopsis(*option).size()));
    for (const OptionSpec* option : kAllOptions)
        text += QStringLiteral("  ") + option_synopsis(*option).leftJustified(option_width + 2) +
                indented(QLatin1String(option->help), option_width + 4) + QLatin1Char('\n');
    text += QStringLiteral("\nIn the CSV that commands print, an empty field means none: no such number,\n"
                           "such as the radius of a straight ray or the depth where a rising ray turns.\n"
                           "No field is ever inf or nan.\n");
    return text;
}

// Help and Version find no row and fall back to Console, as do values that are in no row.
Runtime runtime(Command command)
{
    // Help and the version are not in the table: they only print.
    if (command == Command::Windows)
        return Runtime::Windows;
    const CommandSpec* spec = find_command(command);
    return spec ? spec->runtime : Runtime::Console;
}

namespace {

// The arguments of one command, checked against its entry in the table.
ParseResult parse_command(const CommandSpec& spec, const QCommandLineParser& parser)
{
    ParseResult result;
    // The first positional is the command name itself.
    const QStringList positional = parser.positionalArguments().mid(1);
    if (positional.size() > static_cast<qsizetype>(spec.positionals.size())) {
        result.error = QStringLiteral("unexpected argument %1").arg(quoted(positional.at(spec.positionals.size())));
        return result;
    }
    if (positional.size() < static_cast<qsizetype>(spec.positionals.size())) {
        result.error = QStringLiteral("%1 needs %2")
                           .arg(QLatin1String(spec.name), QLatin1String(spec.positionals[positional.size()].name));
        return result;
    }

    // Options that the command does not take are errors, not silently ignored.
    for (const QString& name : parser.optionNames()) {
        bool taken = false;
        for (const OptionUse& use : spec.options)
            taken = taken || name == QLatin1String(use.option->name);
        if (!taken) {
            result.error = QStringLiteral("--%1 is not an option of %2").arg(name, QLatin1String(spec.name));
            return result;
        }
    }

    Options o;
    o.command = spec.command;
    for (const OptionUse& use : spec.options) {
        const QString name = QLatin1String(use.option->name);
        // Switches have no values, so a switch given twice is not counted as given more than once.
        const QStringList values = use.option->value_name ? parser.values(name) : QStringList();
        if (use.count == Count::Required && !parser.isSet(name)) {
            result.error = QStringLiteral("%1 needs %2").arg(QLatin1String(spec.name), option_synopsis(*use.option));
            return result;
        }
        if (use.count != Count::Repeated && values.size() > 1) {
            result.error = QStringLiteral("--%1 is given more than once").arg(name);
            return result;
        }
    }
    for (qsizetype i = 0; i < positional.size(); ++i)
        if (!spec.positionals[i].read(positional[i], o, result.error))
            return result;
    for (const OptionUse& use : spec.options) {
        const QString name = QLatin1String(use.option->name);
        if (!use.option->value_name) {
            if (parser.isSet(name) && !use.option->read(QString(), o, result.error))
                return result;
            continue;
        }
        for (const QString& value : parser.values(name))
            if (!use.option->read(value, o, result.error))
                return result;
    }
    if (spec.check && !spec.check(o, result.error))
        return result;
    result.options = o;
    return result;
}

// Every option is registered whatever the command, so that one a command does not take reaches
// parse_command and gets its message there rather than the parser's unknown-option text.
// ParseAsLongOptions reads "-size" as "--size". The program name is prepended because
// QCommandLineParser treats the first argument as the program. --help is settled before --version,
// and both before any command or positional is looked at.
ParseResult parse_arguments(const QStringList& arguments)
{
    ParseResult result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec* option : kAllOptions)
        parser.addOption(option->value_name
                             ? QCommandLineOption(QLatin1String(option->name), {}, QLatin1String(option->value_name))
                             : QCommandLineOption(QLatin1String(option->name)));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);

    QStringList args = arguments;
    args.prepend(QStringLiteral("tellura"));
    if (!parser.parse(args)) {
        result.error = parser.errorText();
        return result;
    }

    Options o;
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(help)) {
        o.command = Command::Help;
        result.options = o;
        return result;
    }
    if (parser.isSet(version)) {
        o.command = Command::Version;
        result.options = o;
        return result;
    }
    // With no positional the windows open, taking at most --language; any other option is refused
    // with the list of commands.
    if (positional.isEmpty()) {
        // The windows take one option of their own: the language.
        if (parser.optionNames() == QStringList{QStringLiteral("language")}) {
            if (parser.values(QStringLiteral("language")).size() > 1) {
                result.error = QStringLiteral("--language is given more than once");
                return result;
            }
            if (!read_language(parser.value(QStringLiteral("language")), o, result.error))
                return result;
            result.options = o;
            return result;
        }
        if (!parser.optionNames().isEmpty()) {
            result.error = QStringLiteral("options need a command: %1").arg(command_names());
            return result;
        }
        result.options = o;
        return result;
    }
    // A known command name wins over a lesson file; only an unknown single word ending in
    // .tellura, in any case, opens the windows with that lesson.
    const CommandSpec* spec = find_command(positional.first());
    // A lesson file alone opens the windows with it.
    if (!spec && positional.size() == 1 &&
        positional.first().endsWith(QLatin1String(".tellura"), Qt::CaseInsensitive)) {
        if (!parser.optionNames().isEmpty()) {
            result.error = QStringLiteral("a lesson file takes no options: the lesson holds the language");
            return result;
        }
        o.lesson = positional.first();
        result.options = o;
        return result;
    }
    if (!spec) {
        result.error =
            QStringLiteral("unknown command %1; expected %2").arg(quoted(positional.first()), command_names());
        return result;
    }
    return parse_command(*spec, parser);
}

// "?" is for a value outside the five kinds, so the printed table still gets a field.
const char* kind_name(seism1::RayKind kind)
{
    switch (kind) {
    case seism1::RayKind::Down:
        return "down";
    case seism1::RayKind::Up:
        return "up";
    case seism1::RayKind::Dot:
        return "dot";
    case seism1::RayKind::Vertical:
        return "vertical";
    case seism1::RayKind::Tangent:
        return "tangent";
    }
    return "?";
}

// One run at the chosen coefficient, then each angle in turn, with the exact
// overlay after every drawing when asked for.
struct Session {
    seism1::WindowlessHost host;
    std::unique_ptr<surface::Surface> pictura;
    seism1::Simulation sim;

    Session(const Options& o, std::unique_ptr<surface::Surface> surface)
        : host(o.scale), pictura(std::move(surface)), sim(*pictura, host), exact(o.exact)
    {
        // The scroll value is turned into the law's coefficient before the run.
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(o.coefficient);
        sim.run_simulation();
        overlay();
        for (double a : o.angles) {
            sim.launch_at_angle(a);
            overlay();
        }
    }
    // Called again by run_render after a rescale, since the redraw replaces what was drawn.
    void overlay()
    {
        if (exact)
            seism1::draw_exact_fronts(sim, *pictura);
    }

private:
    bool exact;
};

// One row per ray and step, kRays times kSteps rows; the reserve assumes about 48 bytes a row.
int run_fronts(const Options& o)
{
    Session s(o, std::make_unique<surface::RecordingSurface>(false));
    std::string out = "ray,step,x,y\n";
    out.reserve(seism1::kRays * seism1::kSteps * 48);
    for (int i = 0; i < seism1::kRays; ++i)
        for (int t = 0; t < seism1::kSteps; ++t)
            out += std::to_string(i) + ',' + std::to_string(t) + ',' + shortest(s.sim.front_x[i][t]) + ',' +
                   shortest(s.sim.front_y[i][t]) + '\n';
    return print(out);
}

// Prints the segments that last_trace() holds once the session's run and launches are done.
int run_ray(const Options& o)
{
    Session s(o, std::make_unique<surface::RecordingSurface>(false));
    std::string out = "kind,x1,y1,x2,y2\n";
    for (const auto& e : s.sim.last_trace())
        out += std::string(kind_name(e.kind)) + ',' + shortest(e.x1) + ',' + shortest(e.y1) + ',' + shortest(e.x2) +
               ',' + shortest(e.y2) + '\n';
    return print(out);
}

// Options are copied because apply_lesson fills them from the lesson; a lesson that fails gives
// exit status 2. The reference to the picture is taken before ownership moves into the Session,
// and stays valid while s lives. A rescale changes host.scale, redraws at the new scale and lays
// the exact fronts over again. The caption, off unless asked for, names the rescale when there is
// one, else the scale.
int run_render(const Options& given)
{
    // A lesson's picture is the one its options give directly.
    Options o = given;
    if (QString error; !o.lesson.isEmpty() && !apply_lesson(o, error)) {
        report(error);
        return 2;
    }
    auto owned = std::make_unique<surface::Picture>(o.size.width(), o.size.height());
    surface::Picture& picture = *owned;
    Session s(o, std::move(owned));
    if (o.rescale) {
        s.host.scale = *o.rescale;
        s.sim.redraw_scaled();
        s.overlay();
    }
    // Today's picture unless the caption is asked for.
    if (o.caption.value_or(false))
        frames::print_caption(picture, o.size,
                      frames::run_caption(o.coefficient, o.angles, o.rescale.value_or(o.scale), o.exact).toStdString());
    QString message;
    if (!picture.save(o.output, &message)) {
        report(QStringLiteral("--output: %1 could not be written: %2").arg(quoted(o.output), message));
        return 2;
    }
    return 0;
}

// Prints the coefficient, the fronts for t = 1 to 50, then one ray row. --angle is optional here,
// so at most one is given; without it the ray starts at 0 degrees.
int run_exact(const Options& o)
{
    const double k = seism1::Simulation::coefficient_from_scroll(o.coefficient);
    const double x0 = seism1::kSourceX, y0 = seism1::kSourceY;
    // The coefficient as the closed forms use it, in single precision, as
    // `profile` prints it: every number below is that law's.
    std::string out = "coefficient\n" + shortest(k) + "\n\nt,cx,cy,radius\n";
    for (int t = 1; t <= 50; ++t) {
        const seism1::Circle c = seism1::exact_front(t, k, x0, y0);
        out += std::to_string(t) + ',' + shortest(c.cx) + ',' + shortest(c.cy) + ',' + shortest(c.radius) + '\n';
    }
    const double degrees = o.angles.empty() ? 0.0 : o.angles.back();
    const seism1::ExactRay r = seism1::exact_ray(degrees, k, x0, y0);
    out += "\nangle,p,centre_x,centre_y,radius,reaches_ground,ground_x,ground_angle,travel_time\n";
    out += shortest(r.degrees) + ',' + shortest(r.p) + ',';
    // A straight ray leaves three empty fields for centre and radius, so each row keeps nine
    // columns.
    if (r.straight)
        out += ",,,"; // a straight line: no centre, no radius
    else
        out += shortest(r.circle.cx) + ',' + shortest(r.circle.cy) + ',' + shortest(r.circle.radius) + ',';
    if (r.reaches_ground)
        out += "yes," + shortest(r.ground_x) + ',' + shortest(r.ground_degrees) + ',' + shortest(r.travel_time) + '\n';
    else
        out += "no,,,\n";
    return print(out);
}

// Shared by traveltimes and profile. With --ground each source field defaults to the lesson
// source's on its own, so giving only --source-x keeps the lesson's depth. Branches are chosen
// over the summary over first arrivals; check_traveltimes has already refused both switches
// together. With --noise, run_noisy_traveltimes takes over with the same options. Without
// --ground, profile uses the last --angle or 0 and traveltimes the chosen model.
int run_model(const Options& o)
{
    if (!o.ground.isEmpty()) {
        ground::Refusal refusal;
        const ground::Ground g = *ground_of(o.ground, refusal);
        if (o.command == Command::Profile)
            return print(models::ground_profile_text(g));
        const ground::Source lesson = ground::lesson_source();
        const ground::Source source{o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth)};
        const models::Receivers receivers{o.receivers_first, o.receivers_last, o.receivers_step};
        const models::GroundTable table = o.branches  ? models::GroundTable::Branches
                                          : o.summary ? models::GroundTable::Summary
                                                      : models::GroundTable::FirstArrivals;
        if (o.noise)
            return run_noisy_traveltimes(o);
        return print(models::ground_travel_times_text(g, source, receivers, table));
    }
    if (o.command == Command::Profile)
        return print(models::profile_text(o.coefficient, o.layer, o.angles.empty() ? 0.0 : o.angles.back()));
    const models::Model model = o.model == ModelChoice::Refracted  ? models::Model::Refracted
                                : o.model == ModelChoice::Straight ? models::Model::Straight
                                                                   : models::Model::Exact;
    return print(models::travel_times_text(o.coefficient, o.layer, model));
}

// source_depth and source_x are optionals, so a given 0 counts as given. With --ground the source
// is tested against the ground so that a depth without a speed is refused before any run. --layer
// needs --model refracted; as --ground already refuses --layer, that rule bites only without a
// ground. Noise is checked last.
bool check_traveltimes(const Options& o, QString& error)
{
    const bool ground_only = o.source_depth || o.source_x || o.receivers_given || o.branches || o.summary;
    if (o.ground.isEmpty() && ground_only) {
        error = QStringLiteral("--source-depth, --source-x, --receivers, --branches and --summary need --ground");
        return false;
    }
    if (!o.ground.isEmpty()) {
        if (o.coefficient_given || o.layer_given || o.model != ModelChoice::Exact) {
            error = QStringLiteral("--ground gives the whole ground: leave out --coefficient, --layer and --model");
            return false;
        }
        if (o.branches && o.summary) {
            error = QStringLiteral("--branches and --summary print different tables: give one of them");
            return false;
        }
        ground::Refusal refusal;
        const ground::Ground g = *ground_of(o.ground, refusal);
        const ground::Source lesson = ground::lesson_source();
        refusal = g.check(ground::Source{o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth)});
        if (refusal) {
            error = QStringLiteral("--source-depth: %1").arg(QString::fromStdString(ground::describe(refusal)));
            return false;
        }
    }
    if (o.layer_given && o.model != ModelChoice::Refracted) {
        error = QStringLiteral("--layer applies to --model refracted only; the run's own layers are 0.2 thick");
        return false;
    }
    return check_noise(o, error);
}

// --ground describes the speeds in full, so the coefficient, the layers and the ray's angle would
// go unused beside it.
bool check_profile(const Options& o, QString& error)
{
    if (!o.ground.isEmpty() && (o.coefficient_given || o.layer_given || !o.angles.empty())) {
        error = QStringLiteral("--ground gives the whole ground: leave out --coefficient, --layer and --angle");
        return false;
    }
    return true;
}

// The lab's source must be where the ground has a speed.
bool check_lab(const Options& o, QString& error)
{
    ground::Refusal refusal;
    const ground::Ground g = o.ground.isEmpty() ? ground::lesson_ground(0.25) : *ground_of(o.ground, refusal);
    const ground::Source lesson = ground::lesson_source();
    refusal = g.check(ground::Source{o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth)});
    if (refusal) {
        error = QStringLiteral("--source-depth: %1").arg(QString::fromStdString(ground::describe(refusal)));
        return false;
    }
    return true;
}

// A ground other than the explorer's opens in the lab, which launches no ray.
bool check_explore(const Options& o, QString& error)
{
    if (o.ground.isEmpty())
        return true;
    if (o.coefficient_given) {
        error = QStringLiteral("--ground gives the whole ground: leave out --coefficient");
        return false;
    }
    if (!o.angles.empty() && !explorer_coefficient(o.ground)) {
        error = QStringLiteral("--angle: %1 opens in the ground lab, which launches no ray; leave out --angle")
                    .arg(quoted(o.ground));
        return false;
    }
    return true;
}

// With --ground the frames are the lab's: its ground, source and stretch of
// surface, and none of the explorer's coefficient and angle.
bool check_frames(const Options& o, QString& error)
{
    if (o.ground.isEmpty()) {
        if (o.source_depth || o.source_x || o.receivers_given) {
            error = QStringLiteral("--source-depth, --source-x and --receivers need --ground");
            return false;
        }
        return check_explorer(o, error);
    }
    if (o.coefficient_given || !o.angles.empty()) {
        error = QStringLiteral("--ground gives the whole ground: leave out --coefficient and --angle");
        return false;
    }
    if (o.receivers_given &&
        !(o.receivers_last - o.receivers_first > 0 && std::isfinite(o.receivers_last - o.receivers_first))) {
        error = QStringLiteral("--receivers: the frames show the stretch from FIRST to LAST: give LAST above FIRST");
        return false;
    }
    return check_lab(o, error) && check_explorer(o, error);
}

// Frames go only into a new or empty folder.
bool check_explorer(const Options& o, QString& error)
{
    if (o.command == Command::Frames) {
        const QString refusal = frames::folder_refusal(o.output_dir);
        if (!refusal.isEmpty()) {
            error = QStringLiteral("--output-dir: %1").arg(refusal);
            return false;
        }
    }
    return true;
}

// Writes the frames, saying how far it got when someone watches.
int save_frames(const frames::FramesJob& job)
{
    const bool terminal = isatty(fileno(stderr));
    // An interrupt, a termination or a hang-up cancels: nothing of this run
    // is left, and the run then ends as the signal would have ended it.
    const frames::StopSignals stop;
    const frames::FramesOutcome outcome = frames::write_frames(job, [&](int done, int total) {
        if (stop.caught())
            return false;
        if (terminal) {
            std::fprintf(stderr, "\rtellura: frame %d of %d", done, total);
            if (done == total)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        }
        return true;
    });
    if (outcome.status != frames::FramesOutcome::Written) {
        if (terminal)
            std::fputc('\n', stderr);
        stop.end_as_signalled();
        report(outcome.message);
        return 2;
    }
    return 0;
}

// The ground lab's scene at each time: every branch's front, the first
// arrival strong, the receivers and the legend, as the lab draws it.
int run_ground_frames(const Options& o)
{
    ground::Refusal refusal;
    const ground::Ground g = *ground_of(o.ground, refusal);
    const ground::Source lesson = ground::lesson_source();
    const ground::Source source{o.source_x.value_or(lesson.x), o.source_depth.value_or(lesson.depth)};
    const ground::Waves waves(g, source);
    // The lab's stretch of surface and its 21 receivers, unless the receivers are given.
    const double x_lo = o.receivers_given ? o.receivers_first : -100;
    const double x_hi = o.receivers_given ? o.receivers_last : 100;
    std::vector<double> receivers;
    if (o.receivers_given)
        receivers = models::Receivers{o.receivers_first, o.receivers_last, o.receivers_step}.positions();
    else
        for (int i = 0; i <= 20; ++i)
            receivers.push_back(x_lo + (x_hi - x_lo) * i / 20);
    // The same grid of first arrivals as the lab's, which tells the first
    // front from the later ones.
    const double depth = lab::depth_to_show(g, source);
    const ground::TimeGrid times =
        ground::first_arrival_times(g, source, x_lo, x_hi, std::max(depth, (x_hi - x_lo) / 2), (x_hi - x_lo) / 100);
    const QString spec = QString::fromStdString(g.spec());
    const bool caption = o.caption.value_or(true);

    frames::FramesJob job;
    job.folder = o.output_dir;
    // 1280x720 unless --size was given; size_given, not the size, decides.
    job.size = o.size_given ? o.size : QSize(1280, 720);
    job.step = o.step;
    const lab::View view = lab::fit_view(x_lo, x_hi, depth, job.size.width(), job.size.height());
    job.draw = [&](surface::Surface& s, double t, int width, int height) {
        lab::Scene scene;
        scene.waves = &waves;
        scene.t = t;
        scene.view = view;
        scene.receivers = receivers;
        scene.times = &times;
        scene.legend = true;
        if (caption)
            scene.caption = frames::ground_caption(spec, source.x, source.depth, t).toStdString();
        lab::draw_scene(s, scene, width, height);
    };
    return save_frames(job);
}

// The explorer's frames: the model is set from the coefficient and the last --angle or 0. job
// holds model's address, and the caption lambda captures coefficient, degrees and job by reference
// and reads them when called, so all must live until save_frames returns, as they do here.
int run_frames(const Options& o)
{
    if (!o.ground.isEmpty())
        return run_ground_frames(o);
    seism1::ExploreModel model;
    const int coefficient = o.coefficient;
    const double degrees = o.angles.empty() ? 0.0 : o.angles.back();
    model.set(coefficient, degrees);
    frames::FramesJob job;
    job.folder = o.output_dir;
    job.model = &model;
    job.size = o.size_given ? o.size : QSize(1280, 720);
    job.step = o.step;
    // As the window plays it: each frame fitted to what is drawn by then,
    // so that the wave is followed all the way.
    job.view = model.fit(0, job.shown, job.size.width(), job.size.height());
    job.follow = true;
    if (o.caption.value_or(true))
        job.caption = [&](double t) { return frames::scene_caption(coefficient, degrees, t, job.shown).toStdString(); };
    job.legend = frames::scene_legend_names();
    return save_frames(job);
}

} // namespace

namespace {

// UTF-8 to text; each byte that is not part of a well-formed sequence becomes
// the lone surrogate U+DC80 + (byte - 0x80), so that nothing is lost and the
// error can show the byte as it was.
QString decode(const QByteArray& raw, bool& clean)
{
    QString text;
    clean = true;
    const auto byte = [&](qsizetype i) { return i < raw.size() ? static_cast<unsigned char>(raw[i]) : 0u; };
    for (qsizetype i = 0; i < raw.size();) {
        const unsigned b = byte(i);
        int length = 0;
        unsigned lo = 0x80, hi = 0xbf; // the second byte's range
        if (b < 0x80)
            length = 1;
        else if (b >= 0xc2 && b <= 0xdf)
            length = 2;
        else if (b >= 0xe0 && b <= 0xef) {
            length = 3;
            lo = b == 0xe0 ? 0xa0 : 0x80;
            hi = b == 0xed ? 0x9f : 0xbf;
        } else if (b >= 0xf0 && b <= 0xf4) {
            length = 4;
            lo = b == 0xf0 ? 0x90 : 0x80;
            hi = b == 0xf4 ? 0x8f : 0xbf;
        }
        // A sequence cut short by the end of the argument fails here, so byte() past the end is
        // never trusted for a real sequence.
        bool ok = length > 0 && i + length <= raw.size();
        for (int j = 1; ok && j < length; ++j) {
            const unsigned c = byte(i + j);
            ok = j == 1 ? c >= lo && c <= hi : c >= 0x80 && c <= 0xbf;
        }
        if (ok) {
            text += QString::fromUtf8(raw.constData() + i, length);
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(0xdc00 + b));
            clean = false;
            ++i;
        }
    }
    return text;
}

} // namespace

// Two tests per argument: no byte may have been replaced, and QFile::encodeName must give back the
// very bytes received. The second ties the text to the encoding that file names go through, so the
// name opened later is the one typed. The first refusal stops the parse, and the quoted text shows
// the replaced bytes as they were.
ParseResult parse(const QByteArrayList& arguments)
{
    QStringList text;
    for (const QByteArray& raw : arguments) {
        bool clean = true;
        text << decode(raw, clean);
        // Only text can name a file exactly: a name decoded with losses would
        // reach some other file.
        if (!clean || QFile::encodeName(text.back()) != raw) {
            ParseResult result;
            result.error = one_line(QStringLiteral("the argument %1 is not UTF-8 text; give every argument, "
                                                   "file names included, in UTF-8")
                                        .arg(quoted(text.back())));
            return result;
        }
    }
    return parse(text);
}

// Errors from every path are folded to one line here.
ParseResult parse(const QStringList& arguments)
{
    ParseResult result = parse_arguments(arguments);
    result.error = one_line(result.error);
    return result;
}

// Matches only one layer whose surface speed is exactly 14.5 and whose gradient equals coefficient
// / 100.0 for a whole coefficient from -10 to 30, compared as doubles. Example: "14.5,0.25" gives
// 25, while "14.5,0.255", a second layer or speed 14 give nothing.
std::optional<int> explorer_coefficient(const QString& text)
{
    ground::Refusal refusal;
    const std::optional<ground::Ground> g = ground_of(text, refusal);
    if (!g || g->layer_count() != 1 || g->layer(0).speed != 14.5)
        return std::nullopt;
    // The coefficient's own range, as --coefficient reads it.
    for (int coefficient = -10; coefficient <= 30; ++coefficient)
        if (g->layer(0).gradient == coefficient / 100.0)
            return coefficient;
    return std::nullopt;
}

// The message for a ground that the explorer cannot show; it holds no logic.
QString explorer_shows_one_gradient()
{
    return QStringLiteral("the explorer shows one gradient, 14.5 at the surface growing by a coefficient / 100 "
                          "(-0.1 to 0.3); this ground opens in the ground lab");
}

// Windows and Help print the usage here, Version the name and TELLURA_VERSION. A command without a
// run function, such as lab or explore, also prints the usage. print gives 0 or 1; run functions
// return their own status, such as 2 from a picture that could not be written.
int execute(const Options& o)
{
    if (o.command == Command::Windows || o.command == Command::Help)
        return print(usage().toStdString());
    if (o.command == Command::Version)
        return print(std::string("tellura ") + TELLURA_VERSION + "\n");
    const CommandSpec* spec = find_command(o.command);
    return spec && spec->run ? spec->run(o) : print(usage().toStdString());
}

} // namespace cli
