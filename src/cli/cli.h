// The headless command line: prints the computed fronts and rays, renders
// pictures. Needs no display.
#pragma once

#include <QByteArrayList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cli {

// Windows: no command at all, the program opens its windows.
enum class Command { Windows, Help, Version, Fronts, Ray, Render, Exact, TravelTimes, Profile, Explore, Frames };

// The travel-time curve printed by `traveltimes`.
enum class ModelChoice { Exact, Refracted, Straight };

// What a command needs from the toolkit before it runs.
enum class Runtime {
    Console,  // nothing but Qt Core
    Pictures, // fonts and painting, on the offscreen platform: no display needed
    Windows,  // a display: the program's main runs it, not execute()
};

struct Options {
    Command command = Command::Windows;
    int coefficient = 25;
    int scale = 20;
    std::vector<double> angles;
    std::optional<int> rescale;
    QString output;
    QSize size{1024, 768};
    bool exact = false; // draw the exact fronts over the picture
    bool size_given = false;
    // traveltimes and profile
    double layer = 0.2; // layer thickness of the refracted model
    bool layer_given = false;
    ModelChoice model = ModelChoice::Exact;
    // the windows: a language code that i18n offers
    std::optional<QString> language;
    // frames
    QString output_dir;
    double step = 1; // time between frames
};

struct ParseResult {
    std::optional<Options> options;
    QString error; // one line, set when options is empty
};

// Reads the arguments after the program name. Never touches the file system
// beyond checking that the output folder exists.
ParseResult parse(const QStringList& arguments);

// The same from the bytes the system passed: every argument must be UTF-8,
// so that a file name reaches the file system exactly as given.
ParseResult parse(const QByteArrayList& arguments);

// Writes an error to standard error as one line, "tellura: " first, with
// control and direction characters escaped.
void report(const QString& error);

// The help text, made from the same tables the parser reads.
QString usage();

Runtime runtime(Command command);

// Runs a parsed command; returns the process exit status.
int execute(const Options& options);

} // namespace cli
