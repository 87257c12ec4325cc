/*
 * Parses and runs traveltimes and profile apart from the other commands. parse_model_command gives
 * a QCommandLineParser every option name of every command, so an option's value is never taken for
 * a command name. It returns nothing, leaving the arguments to the other parser, when the first
 * positional argument is neither name or when help or version is asked for. It returns a failure
 * when parsing fails and either name appears among the arguments, or when an option does not
 * belong to the named command. model_command_output then turns the accepted Options into the text
 * to print.
 */
#include "cli/ModelCommands.h"

#include "models/Commands.h"
#include "models/Refracted.h"
#include "readers/AngleText.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Values longer than 40 characters are cut to their first 40 plus an ellipsis, so a refusal stays
// one short line.
QString quoted(const QString& text)
{
    QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

ParseResult failure(const QString& error)
{
    ParseResult r;
    r.error = error;
    return r;
}

} // namespace

std::optional<ParseResult> parse_model_command(const QStringList& arguments)
{
    QCommandLineParser parser;
    // In this mode -coefficient is read as --coefficient rather than as a cluster of one-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every option of every command, so that option values are never taken
    // for the command's name.
    for (const char* name : {"coefficient", "layer", "model", "angle", "scale", "rescale", "size", "output"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("VALUE")));
    for (const char* name : {"exact", "help", "h", "version"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    QStringList args = arguments;
    // parse expects the program name first, as argv has it, so one is put in front.
    args.prepend(QStringLiteral("tellura"));
    const bool parsed = parser.parse(args);
    // The names are looked for anywhere, even as an option's value, so "render --output profile
    // --foo" returns the parser's error from here.
    const bool named = arguments.contains(QStringLiteral("traveltimes")) || arguments.contains(QStringLiteral("profile"));
    if (!parsed)
        return named ? std::optional<ParseResult>(failure(parser.errorText())) : std::nullopt;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("h")) ||
        parser.isSet(QStringLiteral("version")))
        return std::nullopt;
    const QString name = positional.first();
    Options o;
    if (name == QLatin1String("traveltimes"))
        o.command = Command::TravelTimes;
    else if (name == QLatin1String("profile"))
        o.command = Command::Profile;
    else
        return std::nullopt;
    // Only the command's own name may be positional, so "profile extra" is refused naming 'extra'.
    if (positional.size() > 1)
        return failure(QStringLiteral("unexpected argument %1").arg(quoted(positional.at(1))));

    const QStringList allowed = o.command == Command::TravelTimes
                                    ? QStringList{QStringLiteral("coefficient"), QStringLiteral("layer"), QStringLiteral("model")}
                                    : QStringList{QStringLiteral("coefficient"), QStringLiteral("layer"), QStringLiteral("angle")};
    // optionNames lists the options actually given, so --scale, which the parser knows, is still
    // refused for these two commands.
    for (const QString& opt : parser.optionNames()) {
        if (!allowed.contains(opt))
            return failure(QStringLiteral("--%1 is not an option of %2").arg(opt, name));
        // values counts every occurrence, so "--layer 1 --layer 2" is refused rather than letting
        // one of them win.
        if (parser.values(opt).size() > 1)
            return failure(QStringLiteral("--%1 is given more than once").arg(opt));
    }

    if (parser.isSet(QStringLiteral("coefficient"))) {
        const QString text = parser.value(QStringLiteral("coefficient"));
        const auto v = readers::read_whole(text);
        // The range is checked before the cast, so the cast to int only ever sees values from -10
        // to 30.
        if (!v || *v < -10 || *v > 30)
            return failure(QStringLiteral("--coefficient: %1 is not allowed; expected a whole number from -10 to 30")
                               .arg(quoted(text)));
        o.coefficient = static_cast<int>(*v);
    }
    if (parser.isSet(QStringLiteral("layer"))) {
        const QString text = parser.value(QStringLiteral("layer"));
        const auto v = readers::read_decimal(text);
        if (!v || !models::thickness_allowed(*v))
            return failure(
                QStringLiteral("--layer: %1 is not allowed; expected a layer thickness from 0.01 to 10").arg(quoted(text)));
        o.layer = *v;
    }
    if (parser.isSet(QStringLiteral("model"))) {
        const QString text = parser.value(QStringLiteral("model"));
        if (text == QLatin1String("exact"))
            o.model = ModelChoice::Exact;
        else if (text == QLatin1String("refracted"))
            o.model = ModelChoice::Refracted;
        else if (text == QLatin1String("straight"))
            o.model = ModelChoice::Straight;
        else
            return failure(
                QStringLiteral("--model: %1 is not allowed; expected exact, refracted or straight").arg(quoted(text)));
    }
    // Checked after --model is read, so the two options may come in either order; --layer under
    // traveltimes passes only when the model is Refracted.
    if (o.command == Command::TravelTimes && parser.isSet(QStringLiteral("layer")) &&
        o.model != ModelChoice::Refracted)
        return failure(QStringLiteral("--layer applies to --model refracted only; the run's own layers are 0.2 thick"));
    if (parser.isSet(QStringLiteral("angle"))) {
        const QString text = parser.value(QStringLiteral("angle"));
        const auto v = readers::read_decimal(text);
        if (!v)
            return failure(QStringLiteral("--angle: %1 is not allowed; expected a finite decimal number of degrees "
                                          "such as -30 or 12.5")
                               .arg(quoted(text)));
        // Each option is given at most once, so angles holds zero or one value here.
        o.angles.push_back(*v);
    }
    ParseResult r;
    r.options = o;
    return r;
}

std::string model_command_output(const Options& o)
{
    // profile takes one angle: the last given, or 0 degrees when there is none.
    if (o.command == Command::Profile)
        return models::profile_text(o.coefficient, o.layer, o.angles.empty() ? 0.0 : o.angles.back());
    // Exact also covers any choice other than Refracted and Straight.
    const models::Model model = o.model == ModelChoice::Refracted  ? models::Model::Refracted
                                : o.model == ModelChoice::Straight ? models::Model::Straight
                                                                   : models::Model::Exact;
    return models::travel_times_text(o.coefficient, o.layer, model);
}

} // namespace cli
