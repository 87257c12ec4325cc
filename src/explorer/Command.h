// The explorer's two commands:
//   tellura explore [--coefficient N] [--angle DEG]   opens the explorer window
//   tellura frames --output-dir DIR [--coefficient N] [--angle DEG] [--step T] [--size WxH]
//                                                     writes the frames, no display needed
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace explorer {

struct CommandOptions {
    enum Kind { Explore, Frames, Help } kind = Explore;
    int coefficient = 25; // the coefficient scroll value, -10 to 30
    double degrees = 0;
    QString output_dir;
    double step = 1;
    QSize size{1280, 720};
};

struct CommandParse {
    std::optional<CommandOptions> options;
    QString error; // one line, set when options is empty
};

// Whether the first argument names one of these commands.
bool is_command(const QString& first_argument);

// Reads the arguments after the program name, the command first. Never
// writes anything; checks that the output folder is new or empty.
CommandParse parse_command(const QStringList& arguments);

QString command_usage();

// Writes the frames of a parsed `frames` command; needs a GUI application
// (for the fonts), not a display. Returns the exit status.
int run_frames(const CommandOptions& options);

} // namespace explorer
