#include "screens/Program.h"
#include "cli/cli.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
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

int run_windows(int argc, char** argv)
{
    default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    name_application();
    QApplication::setApplicationDisplayName(screens::Program::kTitle);
    screens::Program program;
    program.eisagogi()->show();
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParseResult parsed = cli::parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tellura: %s (see tellura --help)\n", parsed.error.toUtf8().constData());
        return 2;
    }

    std::unique_ptr<QCoreApplication> app;
    switch (cli::runtime(parsed.options->command)) {
    case cli::Runtime::Windows:
        return run_windows(argc, argv);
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
