#include "screens/Program.h"
#include "cli/cli.h"
#include "i18n/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// The offscreen platform complains about a missing runtime folder that a
// picture never needs; everything else still reaches the user.
QtMessageHandler default_handler = nullptr;
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    default_handler(type, context, message);
}

void name_application()
{
    QCoreApplication::setApplicationName(QStringLiteral("tellura"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELLURA_VERSION));
}

constexpr const char* kNoDisplay =
    "no display to open the windows on; tellura render makes pictures without one (see tellura --help)";

// While the toolkit looks for a display, its platform messages wait: if it
// finds none they would only repeat in five lines, and an abort, what one
// line says.
QList<std::pair<QtMsgType, QString>> held_messages;
void starting_handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        cli::report(QString::fromLatin1(kNoDisplay));
        std::_Exit(2);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) {
        held_messages.append({type, message});
        return;
    }
    quiet_handler(type, context, message);
}

bool display_named()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// With explore, straight into the time explorer, with nothing else shown.
int run_windows(int argc, char** argv, const cli::Options& options)
{
    if (!display_named()) {
        cli::report(QString::fromLatin1(kNoDisplay));
        return 2;
    }
    default_handler = qInstallMessageHandler(starting_handler);
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet_handler);
    for (const auto& [type, message] : held_messages)
        quiet_handler(type, QMessageLogContext(), message);
    held_messages.clear();
    name_application();
    screens::Program program;
    if (options.language)
        program.set_language(*i18n::from_code(*options.language));
    if (options.command == cli::Command::Explore)
        program.open_explorer(options.coefficient, options.angles.empty() ? 0.0 : options.angles.back());
    else
        program.eisagogi()->show();
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const cli::ParseResult parsed = cli::parse(arguments);
    if (!parsed.options) {
        cli::report(parsed.error + QStringLiteral(" (see tellura --help)"));
        return 2;
    }

    std::unique_ptr<QCoreApplication> app;
    switch (cli::runtime(parsed.options->command)) {
    case cli::Runtime::Windows:
        return run_windows(argc, argv, *parsed.options);
    case cli::Runtime::Pictures:
        // Only a picture needs fonts, and with them a GUI application; it
        // never needs a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        default_handler = qInstallMessageHandler(quiet_handler);
        app = std::make_unique<QGuiApplication>(argc, argv);
        break;
    case cli::Runtime::Console:
        app = std::make_unique<QCoreApplication>(argc, argv);
        break;
    }
    name_application();
    return cli::execute(*parsed.options);
}
