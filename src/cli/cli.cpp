#include "cli/cli.h"

#include "cli/ModelCommands.h"

#include "readers/AngleText.h"
#include "painting/Picture.h"
#include "surface/RecordingSurface.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace cli {

using readers::read_decimal;
using readers::read_whole;

namespace {

template <typename T> std::string shortest(T value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

QString quoted(const QString& text)
{
    QString shown = text;
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("…");
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

std::optional<int> whole_in_range(const QString& name, const QString& text, int lo, int hi, QString& error)
{
    const auto value = read_whole(text);
    if (!value || *value < lo || *value > hi) {
        error = QStringLiteral("--%1: %2 is not allowed; expected a whole number from %3 to %4")
                    .arg(name, quoted(text))
                    .arg(lo)
                    .arg(hi);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

const char* kinds[] = {"down", "up", "dot", "vertical", "tangent"};

// Writes the whole text to standard output; the exit status says whether it got there.
int print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tellura: the output could not be written\n");
        return 1;
    }
    return 0;
}

// Arguments can hold any character: an error names them without breaking
// its one line.
QString one_line(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "Usage: tellura                     open the windows\n"
        "       tellura fronts [--coefficient N] [--scale S]\n"
        "       tellura ray    [--coefficient N] [--scale S] [--angle DEG]...\n"
        "       tellura render --output FILE.png|FILE.svg [--coefficient N] [--scale S]\n"
        "                      [--angle DEG]... [--rescale S2] [--size WxH]\n"
        "       tellura exact  [--coefficient N] [--angle DEG]\n"
        "       tellura traveltimes [--coefficient N] [--layer D] [--model exact|refracted|straight]\n"
        "       tellura profile [--coefficient N] [--layer D] [--angle DEG]\n"
        "       tellura explore [--coefficient N] [--angle DEG]\n"
        "       tellura frames --output-dir DIR [--coefficient N] [--angle DEG]\n"
        "                      [--step T] [--size WxH]\n"
        "       tellura --help | --version\n"
        "\n"
        "  fronts   one run; prints ray,step,x,y for rays 0-72 and steps 0-50\n"
        "  ray      one run, then each --angle in turn; prints what the last\n"
        "           trace drew as kind,x1,y1,x2,y2 (down, up, dot, vertical, tangent)\n"
        "  render   one run, each --angle in turn, then --rescale; writes the picture\n"
        "           (--exact draws the exact wave fronts over it)\n"
        "  exact    the exact solution: front circles t,cx,cy,radius for t = 1-50,\n"
        "           then the ray at --angle (default 0): where and when it meets the ground\n"
        "  traveltimes  arrival time along the ground, x,t for x = -100 to 100: the exact\n"
        "           solution, layers that refract (--layer thick, 0.01 to 10, default 0.2)\n"
        "           or where the run's straight-ray fronts cross the ground\n"
        "  profile  the layers' speeds beside the smooth law, then the ray at --angle\n"
        "           (default 0): p, the speed 1/p and the depth where it turns\n"
        "  explore  opens the window where the fronts grow in time (see tellura explore --help)\n"
        "  frames   writes that window's scene as frame-000.png ... into a new or empty\n"
        "           --output-dir, for t = 0 to 50 every --step (see tellura frames --help)\n"
        "\n"
        "  --coefficient N  speed-change coefficient scroll value, -10 to 30 (25)\n"
        "  --scale S        drawing scale value, 1 to 100 (20)\n"
        "  --angle DEG      launch angle in degrees, a finite decimal number\n"
        "  --rescale S2     redraw at scale S2 (1 to 100) without recomputing\n"
        "  --size WxH       picture size in pixels, 16 to 8192 each (1024x768)\n"
        "  --output FILE    the picture to write: .png or .svg\n");
}

namespace {

ParseResult parse_arguments(const QStringList& arguments)
{
    ParseResult result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption coefficient(QStringLiteral("coefficient"), {}, QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"), {}, QStringLiteral("S"));
    const QCommandLineOption angle(QStringLiteral("angle"), {}, QStringLiteral("DEG"));
    const QCommandLineOption rescale(QStringLiteral("rescale"), {}, QStringLiteral("S2"));
    const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("WxH"));
    const QCommandLineOption output(QStringLiteral("output"), {}, QStringLiteral("FILE"));
    const QCommandLineOption exact(QStringLiteral("exact"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({coefficient, scale, angle, rescale, size, output, exact, help, version});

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
    if (positional.isEmpty()) {
        if (!parser.optionNames().isEmpty()) {
            result.error = QStringLiteral("options need a command: fronts, ray, render or exact");
            return result;
        }
        result.options = o;
        return result;
    }
    if (positional.size() > 1) {
        result.error = QStringLiteral("unexpected argument %1").arg(quoted(positional.at(1)));
        return result;
    }
    const QString name = positional.first();
    if (name == QLatin1String("fronts"))
        o.command = Command::Fronts;
    else if (name == QLatin1String("ray"))
        o.command = Command::Ray;
    else if (name == QLatin1String("render"))
        o.command = Command::Render;
    else if (name == QLatin1String("exact"))
        o.command = Command::Exact;
    else {
        result.error = QStringLiteral("unknown command %1; expected fronts, ray, render, exact, traveltimes or profile")
                           .arg(quoted(name));
        return result;
    }

    // Options that the command does not take are errors, not silently ignored.
    QStringList allowed{QStringLiteral("coefficient")};
    if (o.command != Command::Exact)
        allowed << QStringLiteral("scale");
    if (o.command != Command::Fronts)
        allowed << QStringLiteral("angle");
    if (o.command == Command::Render)
        allowed << QStringLiteral("rescale") << QStringLiteral("size") << QStringLiteral("output")
                << QStringLiteral("exact");
    for (const QString& opt : parser.optionNames())
        if (!allowed.contains(opt)) {
            result.error = QStringLiteral("--%1 is not an option of %2").arg(opt, name);
            return result;
        }
    if (o.command == Command::Exact && parser.values(angle).size() > 1) {
        result.error = QStringLiteral("--angle is given more than once");
        return result;
    }
    o.exact = parser.isSet(exact);
    for (const QString& opt : {QStringLiteral("coefficient"), QStringLiteral("scale"),
                               QStringLiteral("rescale"), QStringLiteral("size"), QStringLiteral("output")})
        if (parser.values(opt).size() > 1) {
            result.error = QStringLiteral("--%1 is given more than once").arg(opt);
            return result;
        }

    struct WholeOption {
        const QCommandLineOption& option;
        int lo, hi;
        std::function<void(int)> store;
    };
    const WholeOption whole_options[] = {
        {coefficient, -10, 30, [&](int v) { o.coefficient = v; }},
        {scale, 1, 100, [&](int v) { o.scale = v; }},
        {rescale, 1, 100, [&](int v) { o.rescale = v; }},
    };
    for (const WholeOption& w : whole_options) {
        if (!parser.isSet(w.option))
            continue;
        QString error;
        const auto v = whole_in_range(w.option.names().first(), parser.value(w.option), w.lo, w.hi, error);
        if (!v) {
            result.error = error;
            return result;
        }
        w.store(*v);
    }
    for (const QString& text : parser.values(angle)) {
        const auto v = read_decimal(text);
        if (!v) {
            result.error = QStringLiteral("--angle: %1 is not allowed; expected a finite decimal number "
                                          "of degrees such as -30 or 12.5")
                               .arg(quoted(text));
            return result;
        }
        o.angles.push_back(*v);
    }
    if (parser.isSet(size)) {
        static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const auto m = pattern.match(parser.value(size));
        const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (w < 16 || w > 8192 || h < 16 || h > 8192) {
            result.error = QStringLiteral("--size: %1 is not allowed; expected WxH with each from 16 to 8192, "
                                          "such as 1024x768")
                               .arg(quoted(parser.value(size)));
            return result;
        }
        o.size = QSize(w, h);
    }
    if (o.command == Command::Render) {
        if (!parser.isSet(output) || parser.value(output).isEmpty()) {
            result.error = QStringLiteral("render needs --output FILE.png or FILE.svg");
            return result;
        }
        o.output = parser.value(output);
        const QFileInfo info(o.output);
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
            result.error = QStringLiteral("--output: %1 is not allowed; expected a file name ending in .png or .svg")
                               .arg(quoted(o.output));
            return result;
        }
        if (!info.absoluteDir().exists()) {
            result.error = QStringLiteral("--output: the folder of %1 does not exist").arg(quoted(o.output));
            return result;
        }
        if (info.isDir()) {
            result.error = QStringLiteral("--output: %1 is a folder").arg(quoted(o.output));
            return result;
        }
    }
    result.options = o;
    return result;
}

int print_exact(const Options& o)
{
    const double k = seism1::Simulation::coefficient_from_scroll(o.coefficient);
    const double x0 = seism1::kSourceX, y0 = seism1::kSourceY;
    std::string out = "t,cx,cy,radius\n";
    for (int t = 1; t <= 50; ++t) {
        const seism1::Circle c = seism1::exact_front(t, k, x0, y0);
        out += std::to_string(t) + ',' + shortest(c.cx) + ',' + shortest(c.cy) + ',' + shortest(c.radius) + '\n';
    }
    const double degrees = o.angles.empty() ? 0.0 : o.angles.back();
    const seism1::ExactRay r = seism1::exact_ray(degrees, k, x0, y0);
    out += "\nangle,p,centre_x,centre_y,radius,reaches_ground,ground_x,ground_angle,travel_time\n";
    out += shortest(r.degrees) + ',' + shortest(r.p) + ',';
    if (r.straight)
        out += ",,inf,";
    else
        out += shortest(r.circle.cx) + ',' + shortest(r.circle.cy) + ',' + shortest(r.circle.radius) + ',';
    if (r.reaches_ground)
        out += "yes," + shortest(r.ground_x) + ',' + shortest(r.ground_degrees) + ',' + shortest(r.travel_time) + '\n';
    else
        out += "no,,,\n";
    return print(out);
}

} // namespace

ParseResult parse(const QStringList& arguments)
{
    std::optional<ParseResult> models_result = parse_model_command(arguments);
    ParseResult result = models_result ? *models_result : parse_arguments(arguments);
    result.error = one_line(result.error);
    return result;
}

int execute(const Options& o)
{
    switch (o.command) {
    case Command::Usage:
    case Command::Help:
        return print(usage().toStdString());
    case Command::Version:
        return print(std::string("tellura ") + TELLURA_VERSION + "\n");
    default:
        break;
    }

    if (o.command == Command::Exact)
        return print_exact(o);
    if (o.command == Command::TravelTimes || o.command == Command::Profile)
        return print(model_command_output(o));

    seism1::WindowlessHost host(o.scale);
    std::unique_ptr<surface::Surface> pictura;
    surface::Picture* picture = nullptr;
    if (o.command == Command::Render) {
        auto r = std::make_unique<surface::Picture>(o.size.width(), o.size.height());
        picture = r.get();
        pictura = std::move(r);
    } else {
        pictura = std::make_unique<surface::RecordingSurface>(false);
    }
    seism1::Simulation sim(*pictura, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(o.coefficient);
    sim.run_simulation();
    auto overlay = [&] {
        if (o.exact)
            seism1::draw_exact_fronts(sim, *pictura);
    };
    overlay();
    for (double a : o.angles) {
        sim.launch_at_angle(a);
        overlay();
    }

    if (o.command == Command::Fronts) {
        std::string out = "ray,step,x,y\n";
        out.reserve(seism1::kRays * seism1::kSteps * 48);
        for (int i = 0; i < seism1::kRays; ++i)
            for (int t = 0; t < seism1::kSteps; ++t) {
                out += std::to_string(i) + ',' + std::to_string(t) + ',' + shortest(sim.front_x[i][t]) + ',' +
                       shortest(sim.front_y[i][t]) + '\n';
            }
        return print(out);
    }
    if (o.command == Command::Ray) {
        std::string out = "kind,x1,y1,x2,y2\n";
        for (const auto& e : sim.last_trace())
            out += std::string(kinds[static_cast<int>(e.kind)]) + ',' + shortest(e.x1) + ',' + shortest(e.y1) +
                   ',' + shortest(e.x2) + ',' + shortest(e.y2) + '\n';
        return print(out);
    }

    if (o.rescale) {
        host.scale = *o.rescale;
        sim.redraw_scaled();
        overlay();
    }
    QString message;
    if (!picture->save(o.output, &message)) {
        std::fprintf(stderr, "tellura: --output: %s could not be written: %s\n",
                     quoted(o.output).toUtf8().constData(), message.toUtf8().constData());
        return 2;
    }
    return 0;
}

} // namespace cli
