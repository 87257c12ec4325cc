// The headless command line: prints the computed fronts and rays, renders
// pictures. Needs no display.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cli {

enum class Command { Usage, Help, Version, Fronts, Ray, Render, Exact, TravelTimes, Profile };

// The travel-time curve printed by `traveltimes`.
enum class ModelChoice { Exact, Refracted, Straight };

struct Options {
    Command command = Command::Usage;
    int coefficient = 25;
    int scale = 20;
    std::vector<double> angles;
    std::optional<int> rescale;
    QString output;
    QSize size{1024, 768};
    bool exact = false; // draw the exact fronts over the picture
    // traveltimes and profile
    double layer = 0.2; // layer thickness of the refracted model
    ModelChoice model = ModelChoice::Exact;
};

struct ParseResult {
    std::optional<Options> options;
    QString error; // one line, set when options is empty
};

// Reads the arguments after the program name. Never touches the file system
// beyond checking that the output folder exists.
ParseResult parse(const QStringList& arguments);

QString usage();

// Runs a parsed command; returns the process exit status.
int execute(const Options& options);

} // namespace cli
