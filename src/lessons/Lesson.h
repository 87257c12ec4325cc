// A lesson: what a teacher prepared, kept in one `.tellura` file. It holds
// only inputs (scroll values, typed angles, the ground as typed, the picks),
// never a picture: opening it replays the same clicks and angles.
//
// The file is JSON with a "format" number. It is written in one canonical
// form (fixed key order, two-space indent, numbers in their shortest
// round-trip form), so that saving what was opened gives the same bytes.
// Qt Core only: the command line and the tests read it without a display.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lessons {

// The format this program writes and the newest it reads.
inline constexpr int kFormat = 1;
// A larger file is refused before it is read.
inline constexpr qint64 kMaxBytes = 1024 * 1024;

// The simulation window: its two scroll bars, the angles typed since the
// last run, in order, and the exact-fronts tick box.
struct SimulationState {
    int coefficient = 25; // -10 to 30
    int scale = 20;       // 1 to 100
    std::vector<double> angles;
    bool exact = false;
    friend bool operator==(const SimulationState&, const SimulationState&) = default;
};

// The window where time runs.
struct ExplorerState {
    int coefficient = 25; // -10 to 30
    double angle = 0;     // -180 to 180
    double t = 0;         // 0 to 50
    double speed = 1;     // 0.01 to 100
    double centre_x = 0, centre_y = -50;
    double pixels_per_unit = 1; // 0.005 to 400
    // What is shown.
    bool layered = true, exact = true, fan = false, ray = true, refracted = false;
    double thickness = 0.2; // 0.01 to 10
    bool probe = false;
    double probe_t = 3; // 0 to 50
    friend bool operator==(const ExplorerState&, const ExplorerState&) = default;
};

using Point = std::array<double, 2>; // x, then y or t

// A ground the lab fitted to the picks, and how far its times are from them.
struct Fit {
    QString ground;
    double rms = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
};

// The record a student's copy carries in place of a hidden ground, so that
// the students still have seismograms to pick: each receiver's place, then
// each wave it records as a time and a signed amplitude; the wavelet's peak
// frequency and the sampling. Noise is added from the lab's noise and seed.
struct Recorded {
    double frequency = 0, interval = 0, duration = 0;
    std::vector<std::vector<double>> traces; // x, t1, a1, t2, a2, ...
    friend bool operator==(const Recorded&, const Recorded&) = default;
};

// The ground lab. The ground is kept as typed on the command line
// (SPEED[,GRADIENT][:THICKNESS] joined by '/'); the lab reads it.
struct LabState {
    QString ground; // empty in a student's copy when the ground is hidden
    double source_x = -50;
    double source_depth = 50.1;                // 0 to 1000
    double first = -100, last = 100, step = 1; // the receivers
    double noise = 0;                          // 0 to 10
    std::int64_t seed = 1;                     // 0 to 2^32 - 1
    std::vector<Point> picks;                  // x, t
    std::vector<Fit> fits;
    std::optional<Recorded> record; // only with no ground
    friend bool operator==(const LabState&, const LabState&) = default;
};

enum class Kind { Point, Curve, Number };

// An answer: a point (one entry), a curve (two or more, x rising) or a
// number (number).
struct Answer {
    std::vector<Point> points;
    double number = 0;
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct Question {
    Kind kind = Kind::Number;
    QString prompt;
    // The picture the worksheet prints beside it: "", "simulation" or
    // "traveltimes".
    QString picture;
    QString unit;
    std::optional<Answer> truth;    // the teacher's; never in a student's copy
    std::optional<Answer> response; // the student's
    friend bool operator==(const Question&, const Question&) = default;
};

// What stays hidden until revealed, in the order written.
inline const QStringList kHideable{QStringLiteral("ray"), QStringLiteral("fronts"), QStringLiteral("traveltimes"),
                                   QStringLiteral("ground"), QStringLiteral("fit")};

struct Lesson {
    QString language = QStringLiteral("en");
    QString title;
    QString instructions;
    // True in the copy made for students: it holds no true values.
    bool student = false;
    QStringList hidden; // a subset of kHideable, in its order
    std::vector<Question> questions;
    std::optional<SimulationState> simulation;
    std::optional<ExplorerState> explorer;
    std::optional<LabState> lab;
    friend bool operator==(const Lesson&, const Lesson&) = default;

    bool hides(const QString& what) const { return hidden.contains(what); }
};

struct ReadResult {
    std::optional<Lesson> lesson;
    QString error; // one line, when lesson is empty
    // Fields this program does not know, by their path ("explorer.colour"):
    // ignored, to be said once.
    QStringList unknown;
};

// Reads a lesson from the file's bytes.
ReadResult read(const QByteArray& bytes);
// Reads a lesson file; a file over kMaxBytes is refused before it is read.
ReadResult read_file(const QString& path);

// The lesson in the canonical form.
QByteArray write(const Lesson& lesson);
// Writes the file whole or not at all; on failure error says why.
bool write_file(const QString& path, const Lesson& lesson, QString* error);

// The same lesson without the true answers and without what is hidden of
// the ground lab's numbers; a hidden ground leaves its record behind.
Lesson student_copy(const Lesson& lesson);

// How far each answer is from the truth: a point's distance, a number's
// difference, a curve's largest difference in t at the truth's x (each
// curve read as straight lines between its points, over where both
// reach). Nothing for an unanswered question or one without a truth.
std::optional<double> distance(const Question& question, const Answer& answer);

struct Grade {
    int question = 0; // from 1
    Kind kind = Kind::Number;
    std::optional<double> distance;
};
// The teacher's lesson against a student's: the same questions in the same
// order, or error says why not.
std::optional<std::vector<Grade>> grade(const Lesson& key, const Lesson& answers, QString* error);

QString kind_name(Kind kind);
// The shortest text that reads back as the same double.
QString number_text(double value);

} // namespace lessons
