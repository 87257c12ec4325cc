#include "screens/Program.h"
#include "cli/cli.h"
#include "i18n/Language.h"
#include "lessons/Lesson.h"
#include "lab/LabWindow.h"
#include "readers/AngleText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Shown and given the keys, so that a screen reader finds its first button
// and the keys reach it even where no window manager activates a new window.
void show_intro(screens::Program& program)
{
    program.eisagogi()->show();
    program.eisagogi()->activateWindow();
}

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
    // The explorer shows the lesson's gradient only: any other ground opens in the lab.
    bool lab_window = options.command == cli::Command::Lab;
    int coefficient = options.coefficient;
    if (options.command == cli::Command::Explore && !options.ground.isEmpty()) {
        if (const std::optional<int> c = cli::explorer_coefficient(options.ground))
            coefficient = *c;
        else {
            cli::report(cli::explorer_shows_one_gradient());
            lab_window = true;
        }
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
    if (lab_window) {
        auto* window = new lab::LabWindow;
        const ground::Source lesson = ground::lesson_source();
        const ground::Source source{options.source_x.value_or(lesson.x), options.source_depth.value_or(lesson.depth)};
        ground::Ground ground = ground::lesson_ground(0.25);
        if (!options.ground.isEmpty())
            // Already read and checked by the command line, by its own rule for numbers.
            ground = *ground::parse_ground(options.ground.toStdString(), [](std::string_view piece) {
                          return readers::read_decimal(
                              QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
                      }).ground;
        if (!options.ground.isEmpty() || options.source_x || options.source_depth)
            window->start_with(ground, source);
        window->show();
        window->activateWindow();
        return QApplication::exec();
    }
    if (!options.lesson.isEmpty()) {
        // Read once more: the file may have changed since it was checked.
        if (const QString problem = program.open_lesson(options.lesson); !problem.isEmpty()) {
            cli::report(QStringLiteral("%1: %2").arg(options.lesson, problem));
            return 2;
        }
        if (!program.seismoi() && !program.explorer() && !program.lab())
            show_intro(program);
    } else if (options.command == cli::Command::Explore)
        program.open_explorer(coefficient, options.angles.empty() ? 0.0 : options.angles.back());
    else
        show_intro(program);
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    // Past a file-size limit a write fails with EFBIG, which says so in one
    // line and leaves no part of a file, rather than killing the process
    // without a word halfway through one.
    std::signal(SIGXFSZ, SIG_IGN);
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const cli::ParseResult parsed = cli::parse(arguments);
    if (!parsed.options) {
        cli::report(parsed.error + QStringLiteral(" (see tellura --help)"));
        return 2;
    }

    // A lesson that cannot be opened is said at once, display or not.
    if (!parsed.options->lesson.isEmpty() && parsed.options->command == cli::Command::Windows) {
        if (const lessons::ReadResult read = lessons::read_file(parsed.options->lesson); !read.lesson) {
            cli::report(QStringLiteral("%1: %2").arg(parsed.options->lesson, read.error));
            return 2;
        }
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
