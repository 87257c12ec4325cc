#include "screens/Program.h"
#include "cli/cli.h"
#include "explorer/Command.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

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

// explore: straight into the time explorer, with nothing else shown.
int run_windows(int argc, char** argv, const std::optional<explorer::CommandOptions>& explore = std::nullopt)
{
    default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tellura"));
    QApplication::setApplicationVersion(QStringLiteral(TELLURA_VERSION));
    screens::Program program;
    if (explore)
        program.open_explorer(explore->coefficient, explore->degrees);
    else
        program.eisagogi()->show();
    return QApplication::exec();
}

// The explorer's commands: explore opens its window, frames writes pictures
// without a display.
int run_explorer_command(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const explorer::CommandParse parsed = explorer::parse_command(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tellura: %s (see tellura %s --help)\n", parsed.error.toUtf8().constData(), argv[1]);
        return 2;
    }
    switch (parsed.options->kind) {
    case explorer::CommandOptions::Help:
        std::fputs(explorer::command_usage().toUtf8().constData(), stdout);
        return 0;
    case explorer::CommandOptions::Explore:
        return run_windows(argc, argv, parsed.options);
    case explorer::CommandOptions::Frames:
        break;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_handler = qInstallMessageHandler(quiet_handler);
    QGuiApplication app(argc, argv);
    return explorer::run_frames(*parsed.options);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1)
        return run_windows(argc, argv);
    if (explorer::is_command(QString::fromLocal8Bit(argv[1])))
        return run_explorer_command(argc, argv);

    // Only a picture needs fonts, and with them a GUI application; it never
    // needs a display.
    bool wants_render = false;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "render")
            wants_render = true;
    std::unique_ptr<QCoreApplication> app;
    if (wants_render) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        default_handler = qInstallMessageHandler(quiet_handler);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tellura"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELLURA_VERSION));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const cli::ParseResult parsed = cli::parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tellura: %s (see tellura --help)\n", parsed.error.toUtf8().constData());
        return 2;
    }
    return cli::execute(*parsed.options);
}
