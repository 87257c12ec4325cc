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
enum class Command {
    Windows,
    Help,
    Version,
    Fronts,
    Ray,
    Render,
    Exact,
    TravelTimes,
    Profile,
    Explore,
    Frames,
    Lesson,
    Grade,
    Seismograms,
    Fit,
    Invert,
    Lab
};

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
    // The caption line of what made the picture: frames write it unless
    // told not to, render only when asked.
    std::optional<bool> caption;
    // a ground of layers (--ground), its source and receivers
    QString ground; // as given, already checked; empty: none
    std::optional<double> source_depth, source_x;
    double receivers_first = -100, receivers_last = 100, receivers_step = 1;
    bool receivers_given = false;
    bool branches = false, summary = false;
    // lessons: render --lesson, the windows' FILE.tellura, lesson and grade
    QString lesson;
    enum class LessonAction { None, Check, Student, Worksheet } lesson_action = LessonAction::None;
    QString key;     // grade: the teacher's lesson; lesson --worksheet: the answer key's PDF
    QString answers; // grade: the student's lesson
    // Given on the command line, so that a lesson cannot say otherwise.
    bool coefficient_given = false, scale_given = false, exact_given = false;
    // seismograms, traveltimes --noise, fit and invert
    std::optional<double> noise; // standard deviation
    std::optional<long long> seed;
    std::optional<double> duration, interval, frequency;
    enum class Gain { True, Trace, Agc } gain = Gain::True;
    QString picks; // a file of x,t picks
    enum class FitModel { None, Lines, Gradient } fit_model = FitModel::None;
    std::optional<int> segments; // fit --model lines: 2 or 3
    double smooth = 0;           // invert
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

// A text as messages quote it: in single quotes, cut after 40 UTF-16 units
// where one character ends, so that no character is split.
QString quoted(const QString& text);

// Writes the whole text to standard output; the exit status says whether it got there.
int print(const std::string& text);

// The file --output names, refused in one line (in `error`) when its ending
// is none of `endings` (`expected` says which in words), its folder does not
// exist or it is a folder.
bool read_output_file(const QString& text, const QStringList& endings, const QString& expected, QString& path,
                      QString& error);

// The help text, made from the same tables the parser reads.
QString usage();

Runtime runtime(Command command);

// The explorer's coefficient (-10 to 30) when a ground already read by the
// command line is the explorer's: one half-space, 14.5 at the top, its
// gradient a hundredth of the coefficient. Otherwise only the ground lab
// shows it.
std::optional<int> explorer_coefficient(const QString& ground);
// What explore says when a ground opens in the ground lab instead.
QString explorer_shows_one_gradient();

// Runs a parsed command; returns the process exit status.
int execute(const Options& options);

} // namespace cli
