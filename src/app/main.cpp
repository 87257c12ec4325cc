#include "screens/Program.h"
#include "cli/cli.h"
#include "i18n/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <algorithm>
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

int run_windows(int argc, char** argv, i18n::Language language)
{
    default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tellura"));
    QApplication::setApplicationVersion(QStringLiteral(TELLURA_VERSION));
    screens::Program program;
    program.set_language(language);
    program.eisagogi()->show();
    return QApplication::exec();
}
// The windows open with no arguments, or with only the language they speak:
// --language CODE or --language=CODE. Anything else is the command line's.
std::optional<std::string_view> windows_language(int argc, char** argv)
{
    if (argc == 1)
        return std::string_view("en");
    const std::string_view first = argv[1];
    if (argc == 3 && first == "--language")
        return std::string_view(argv[2]);
    if (argc == 2 && first.substr(0, 11) == "--language=")
        return first.substr(11);
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<std::string_view> code = windows_language(argc, argv)) {
        const auto language = i18n::from_code(QString::fromUtf8(code->data(), static_cast<qsizetype>(code->size())));
        if (!language) {
            std::fprintf(stderr, "tellura: --language: '%.*s' is not offered; expected en or el\n",
                         static_cast<int>(std::min<std::size_t>(code->size(), 40)), code->data());
            return 2;
        }
        return run_windows(argc, argv, *language);
    }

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
