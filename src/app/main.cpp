#include "screens/Program.h"
#include "cli/cli.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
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

int run_windows(int argc, char** argv)
{
    default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tellura"));
    QApplication::setApplicationVersion(QStringLiteral(TELLURA_VERSION));
    screens::Program program;
    program.eisagogi()->show();
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1)
        return run_windows(argc, argv);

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
