// Lesson files: the canonical form, the refusals, the student's copy, the
// grading, and the command line that reads them.
#include "explorer/ExplorerWindow.h"
#include "lab/LabWindow.h"
#include "explorer/ModelsColumn.h"
#include "i18n/Language.h"
#include "lessons/Lesson.h"
#include "simulation/exact.h"
#include "screens/Program.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "run_tellura.h"

namespace {

using lessons::Answer;
using lessons::Kind;
using lessons::Lesson;
using lessons::Question;

// Every field set, with numbers that a careless format would change.
Lesson full_lesson()
{
    // Every optional part of a lesson is filled, so that a round trip through the writer and the
    // reader covers each field and each kind of question.
    Lesson l;
    // The reader accepts "el", unlike "fr" in the refusals below.
    l.language = QStringLiteral("el");
    // A quote, a backslash, a tab and a control character: the writer must escape each one, and
    // the reader must give each back unchanged.
    l.title = QStringLiteral("Γιατί \"λυγίζουν\" οι ακτίνες \\ \t\x01");
    // A newline, accented and other non-ASCII characters, and one character beyond the Basic
    // Multilingual Plane, which QString holds as a surrogate pair, so the encoding must keep both
    // halves together.
    l.instructions = QStringLiteral("Line one\nLine two: ×, é, 😀");
    // Hiding "ground" is what makes the student copy drop the lab's ground and carry a record of
    // its waves instead.
    l.hidden = {QStringLiteral("ray"), QStringLiteral("ground")};
    // The truth has 17 significant digits, so only a shortest round-trip format keeps it exact.
    // The response (-10, 0.1) is what the grading test measures against: hypot(2.345678901234567,
    // 0.1).
    Question point{Kind::Point,
                   QStringLiteral("Where?"),
                   QStringLiteral("simulation"),
                   {},
                   Answer{{{-12.345678901234567, 0}}, 0},
                   Answer{{{-10, 0.1}}, 0}};
    // The curve's x values rise from -100 through 0 to 100, as the reader requires. The 1e-300
    // tests a tiny exponent, and the missing response leaves the question unanswered, so it gets
    // no distance.
    Question curve{Kind::Curve,
                   QStringLiteral("Sketch"),
                   QStringLiteral("traveltimes"),
                   QStringLiteral("s"),
                   Answer{{{-100, 7.25}, {0, 1e-300}, {100, 7.25}}, 0},
                   std::nullopt};
    // The truth is a double just below 30 that a careless format would round to 30. With the
    // response of 31, the command line prints the distance as 1.0000000000000036.
    Question number{Kind::Number,         QStringLiteral("How deep?"),    {},
                    QStringLiteral("km"), Answer{{}, 29.999999999999996}, Answer{{}, 31}};
    l.questions = {point, curve, number};
    // The coefficient -10 and the scale 100 are the ends of the ranges the refusals name (-10 to
    // 30 and 1 to 100). The angles mix a fraction, 0, 1e-7 and 5e307, and the worksheet test looks
    // for "scale value 100".
    l.simulation = lessons::SimulationState{-10, 100, {-30, 12.5, 0.1, 0, 1e-7, 5e307}, true};
    lessons::ExplorerState e;
    e.coefficient = 30;
    // The angle sits just inside -180, and t = 33.3 lies within the 0 to 50 that the reader
    // allows.
    e.angle = -179.99;
    e.t = 33.3;
    e.speed = 0.25;
    // One third has no exact binary form, so the writer must print enough digits to read back the
    // same double.
    e.centre_x = 1.0 / 3.0;
    e.pixels_per_unit = 2.5;
    e.fan = true;
    e.refracted = true;
    // The thickness is small but above zero; a thickness of 0 is refused below.
    e.thickness = 0.01;
    e.probe = true;
    e.probe_t = 4.125;
    l.explorer = e;
    lessons::LabState b;
    b.ground = QStringLiteral("5:30/8");
    b.source_x = 0;
    b.source_depth = 0;
    b.first = 0;
    // Receivers run from 0 to 150 by 2.5, which gives the 61 traces the student copy test counts.
    b.last = 150;
    b.step = 2.5;
    b.noise = 0.05;
    // The largest unsigned 32-bit value; it must come back unchanged, while -1 is refused.
    b.seed = 4294967295;
    // 2.0000000000000004 is the double just above 2, another value that loses its last digit under
    // a short format.
    b.picks = {{10, 2.0000000000000004}, {20, 4.1}};
    // The student copy keeps fitted grounds unless the lesson hides "fit", which this one does
    // not.
    b.fits = {{QStringLiteral("5.02:29.7/7.98"), 0.0421}};
    l.lab = b;
    return l;
}

// Writing, reading and writing again must give the same bytes, and the lesson read back must
// compare equal to the one written, field by field.
TEST(LessonFile, SavedOpenedAndSavedAgainIsTheSameBytesAndTheSameLesson)
{
    const Lesson l = full_lesson();
    const QByteArray first = lessons::write(l);
    const lessons::ReadResult back = lessons::read(first);
    ASSERT_TRUE(back.lesson) << back.error.toStdString();
    // Everything the writer puts out is a field the reader knows.
    EXPECT_TRUE(back.unknown.isEmpty());
    EXPECT_EQ(*back.lesson, l);
    EXPECT_EQ(lessons::write(*back.lesson), first);
}

TEST(LessonFile, AnyOrderAndSpacingIsWrittenInOneForm)
{
    // The keys come in a mixed order with extra spacing, and "hidden" repeats "ray". The reader
    // must still take the lesson in.
    const QByteArray scrambled = R"({"simulation":{"exact":false,"angles":[-30,10],"scale":20,"coefficient":25},
        "hidden":["fit","ray","ray"],"format":1,"title":"T"})";
    const lessons::ReadResult r = lessons::read(scrambled);
    ASSERT_TRUE(r.lesson) << r.error.toStdString();
    const QByteArray canonical = lessons::write(*r.lesson);
    // The written form lists the hidden parts once each, in the writer's own order ("ray" before
    // "fit"), not in the order of the input.
    EXPECT_TRUE(canonical.contains("\"hidden\": [\"ray\", \"fit\"]")) << canonical.toStdString();
    // The canonical form is a fixed point: read and written again, it stays the same.
    EXPECT_EQ(lessons::write(*lessons::read(canonical).lesson), canonical);
}

TEST(LessonFile, ShippedLessonsAreValidAndInTheirCanonicalForm)
{
    // TELLURA_LESSONS_DIR must be defined at build time as the folder of lessons that ship with
    // the program.
    const QDir folder(QStringLiteral(TELLURA_LESSONS_DIR));
    const QStringList names = folder.entryList({QStringLiteral("*.tellura")}, QDir::Files);
    // The count guards against a lesson file that is missing or left behind.
    EXPECT_EQ(names.size(), 6) << "three lessons, each in English and Greek";
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const lessons::ReadResult r = lessons::read(bytes);
        ASSERT_TRUE(r.lesson) << name.toStdString() << ": " << r.error.toStdString();
        EXPECT_TRUE(r.unknown.isEmpty()) << name.toStdString();
        // A shipped file must already be in the bytes the writer would produce, so saving it again
        // changes nothing.
        EXPECT_EQ(lessons::write(*r.lesson), bytes) << name.toStdString();
        // The shipped files are teachers' copies: each is a full lesson, and each question carries
        // its true answer.
        EXPECT_FALSE(r.lesson->student);
        for (const Question& q : r.lesson->questions)
            EXPECT_TRUE(q.truth) << name.toStdString() << ": every question has its answer";
    }
}

// One bad input for the reader: the name labels a failure, the bytes are read, and says is a part
// that the error must contain.
struct Refusal {
    const char* name;
    QByteArray bytes;
    // Only a substring is checked, so several cases name just the start of their message.
    const char* says;
};

TEST(LessonFile, BadFilesAreRefusedWithOneLineThatSaysWhy)
{
    // A valid file, cut in half below, to show that truncation is told apart from text that is not
    // JSON.
    const QByteArray good = lessons::write(full_lesson());
    // Each case breaks one rule. The ranges, the allowed words and the order of points all show up
    // in the messages, and the last case shows that a newline inside a value comes out escaped as
    // \x0a.
    const Refusal cases[] = {
        {"empty", "", "empty"},
        {"not JSON", "coefficient = 25", "not JSON"},
        {"truncated", good.left(good.size() / 2), "truncated"},
        {"truncated after a key", R"({"format": 1, "title": )", "truncated"},
        {"a list", "[1, 2]", "not a lesson"},
        {"no format", R"({"title": "x"})", "no \"format\""},
        {"newer format", R"({"format": 2})", "format 2, newer"},
        {"format text", R"({"format": "1"})", "format: a text is not allowed"},
        {"coefficient out of range", R"({"format": 1, "simulation": {"coefficient": 31}})",
         "simulation.coefficient: 31 is out of range; expected a whole number from -10 to 30"},
        {"coefficient a fraction", R"({"format": 1, "simulation": {"coefficient": 2.5}})",
         "simulation.coefficient: 2.5 is out of range"},
        {"scale zero", R"({"format": 1, "simulation": {"scale": 0}})",
         "simulation.scale: 0 is out of range; expected "
         "a whole number from 1 to 100"},
        {"angle text", R"({"format": 1, "simulation": {"angles": [10, "x"]}})",
         "simulation.angles[1]: a text is not a number"},
        {"explorer time", R"({"format": 1, "explorer": {"t": 51}})",
         "explorer.t: 51 is out of range; expected a number from 0 to 50"},
        {"thickness", R"({"format": 1, "explorer": {"thickness": 0}})", "explorer.thickness: 0 is out of range"},
        {"zoom", R"({"format": 1, "explorer": {"view": {"pixels_per_unit": 1000}}})",
         "explorer.view.pixels_per_unit: 1000 is out of range"},
        {"language", R"({"format": 1, "language": "fr"})", "language: \"fr\" is not offered"},
        {"hidden", R"({"format": 1, "hidden": ["answers"]})", "hidden[0]: \"answers\" is not allowed"},
        {"question kind", R"({"format": 1, "questions": [{"kind": "essay"}]})",
         "questions[0].kind: \"essay\" is not allowed"},
        {"point", R"({"format": 1, "questions": [{"kind": "point", "truth": [1]}]})",
         "questions[0].truth: expected [x, y]"},
        {"curve backwards", R"({"format": 1, "questions": [{"kind": "curve", "truth": [[1, 1], [0, 2]]}]})",
         "questions[0].truth: point 1's x is not above"},
        {"student truth", R"({"format": 1, "student": true, "questions": [{"kind": "number", "truth": 3}]})",
         "a student's copy holds no true answer"},
        {"no ground", R"({"format": 1, "lab": {"noise": 0}})", "lab.ground: the ground is missing"},
        {"bad ground", R"({"format": 1, "lab": {"ground": "5:30/-8"}})", "lab.ground: \"5:30/-8\" is not a ground"},
        {"half-space thickness", R"({"format": 1, "lab": {"ground": "5:30/8:10"}})", "the last layer is a half-space"},
        {"receivers", R"({"format": 1, "lab": {"ground": "5", "receivers": "10:0:1"}})",
         "lab.receivers: \"10:0:1\" is not allowed"},
        {"seed", R"({"format": 1, "lab": {"ground": "5", "seed": -1}})", "lab.seed: -1 is out of range"},
        {"record without traces", R"({"format": 1, "student": true, "hidden": ["ground"], "lab": {"record": {"frequency": 1, "interval": 0.01}}})",
         "lab.record.traces: missing"},
        {"record's odd trace", R"({"format": 1, "student": true, "hidden": ["ground"], "lab": {"record": {"frequency": 1, "interval": 0.01, "traces": [[0, 1]]}}})",
         "lab.record.traces[0]: expected the receiver's x"},
        {"pick time", R"({"format": 1, "lab": {"ground": "5", "picks": [[0, -1]]}})", "lab.picks[0][1]: -1 is out"},
        {"over 1 MB", QByteArray(lessons::kMaxBytes + 1, ' '), "at most 1 MB"},
        {"a value's newline stays out of the message", "{\"format\": 1, \"language\": \"e\\nl\"}",
         "language: \"e\\x0al\" is not offered"},
    };
    // Every case must be refused, must say the expected words, and must say them on one line, so
    // the message fits a single dialog line or a single line of stderr.
    for (const Refusal& c : cases) {
        const lessons::ReadResult r = lessons::read(c.bytes);
        EXPECT_FALSE(r.lesson) << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.says))) << c.name << ": " << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(QLatin1Char('\n'))) << c.name;
    }
}

TEST(LessonFile, UnknownFieldsAreIgnoredAndListedOnceEach)
{
    // Three unknown fields sit at three depths, next to the known field "scale".
    const lessons::ReadResult r = lessons::read(
        R"({"format": 1, "colour": "red", "simulation": {"scale": 30, "zoom": 2}, "explorer": {"view": {"tilt": 1}}})");
    ASSERT_TRUE(r.lesson) << r.error.toStdString();
    // Each unknown field is named by its dotted path. The list is alphabetical, not in the order
    // of the input.
    EXPECT_EQ(r.unknown, (QStringList{"colour", "explorer.view.tilt", "simulation.zoom"}));
    // An unknown field beside a known one does not stop the known one from being read.
    EXPECT_EQ(r.lesson->simulation->scale, 30);
}

TEST(LessonFile, AFileOverOneMegabyteIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.tellura"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid beginning: only the size can refuse it.
    file.write(R"({"format": 1, "title": ")");
    // The file is grown to three times the limit. The reader must refuse it by its size, before it
    // reads the contents.
    ASSERT_TRUE(file.resize(3 * lessons::kMaxBytes));
    file.close();
    const lessons::ReadResult r = lessons::read_file(path);
    EXPECT_FALSE(r.lesson);
    // The whole message is fixed, with the size given to one decimal.
    EXPECT_EQ(r.error, QStringLiteral("the file is 3.0 MB; a lesson is at most 1 MB"));
}

TEST(StudentCopy, HoldsNoTrueValueAndNoHiddenGround)
{
    const Lesson teacher = full_lesson();
    const QByteArray copy = lessons::write(lessons::student_copy(teacher));
    // The true answers of all three questions, and the hidden ground. None may appear anywhere in
    // the copy's bytes.
    for (const char* secret : {"-12.345678901234567", "7.25", "1e-300", "29.999999999999996", "5:30/8"})
        EXPECT_FALSE(copy.contains(secret)) << secret;
    const lessons::ReadResult r = lessons::read(copy);
    ASSERT_TRUE(r.lesson) << r.error.toStdString();
    EXPECT_TRUE(r.lesson->student);
    // What the student needs stays: the questions, their answers so far, the angles.
    EXPECT_EQ(r.lesson->questions.size(), 3u);
    // The student's earlier answer to the first question is carried over into the copy.
    EXPECT_EQ(r.lesson->questions[0].response, teacher.questions[0].response);
    // The simulation is left as it is, with its angles, even though the lesson hides "ray".
    EXPECT_EQ(r.lesson->simulation, teacher.simulation);
    // Fitted grounds are hidden only when the teacher hides them.
    EXPECT_TRUE(r.lesson->lab->fits.empty() == teacher.hides(QStringLiteral("fit")));
    // The hidden ground leaves its record behind: every receiver's waves,
    // the direct one first at x / 5 from the shot at x = 0.
    ASSERT_TRUE(r.lesson->lab->record);
    const lessons::Recorded& record = *r.lesson->lab->record;
    ASSERT_EQ(record.traces.size(), 61u); // 0 to 150 by 2.5
    // Traces 4 and 40 stand at x = 10 and x = 100. The first number of each trace is the
    // receiver's x, and the next is the first wave's time.
    for (const std::size_t i : {std::size_t{4}, std::size_t{40}}) {
        const std::vector<double>& trace = record.traces[i];
        EXPECT_EQ(trace[0], 2.5 * static_cast<double>(i));
        ASSERT_GE(trace.size(), 3u);
        EXPECT_NEAR(trace[1], trace[0] / 5, 1e-9);
    }
    // The record must last beyond 150 / 8 = 18.75, so waves reaching the farthest receiver still
    // fit inside it.
    EXPECT_GT(record.duration, 150.0 / 8);
    // The copy itself reads and writes back to the same bytes.
    EXPECT_EQ(lessons::write(*r.lesson), copy);
    // A record stands only for a hidden ground.
    const lessons::ReadResult both = lessons::read(
        R"({"format": 1, "lab": {"ground": "5", "record": {"frequency": 1, "interval": 0.01, "duration": 1, "traces": []}}})");
    // A lab that has both a ground and a record is refused, because the record may stand only for
    // a ground that is hidden.
    EXPECT_FALSE(both.lesson);
    EXPECT_TRUE(both.error.startsWith(QLatin1String("lab.record: a lab with its ground makes its own record")))
        << both.error.toStdString();
}

// One grading case. The point lists are used for point and curve questions, the two numbers only
// for number questions, and expected is empty when no distance can be measured.
struct DistanceCase {
    const char* name;
    Kind kind;
    std::vector<lessons::Point> truth, answer;
    double number_truth, number_answer;
    std::optional<double> expected;
};

TEST(Grading, EachKindMeasuresItsOwnDistance)
{
    // (3,0) to (0,4) is 5, the straight-line distance. 30 against 27.5 is 2.5. For the curves, the
    // results match the largest vertical gap: 1 at x = 0 in the first case, and 8 - 5 = 3 at x = 5
    // in the second, where the truth is read between its points. Curves whose x ranges do not
    // overlap get no distance.
    const DistanceCase cases[] = {
        {"point", Kind::Point, {{3, 0}}, {{0, 4}}, 0, 0, 5},
        {"number", Kind::Number, {}, {}, 30, 27.5, 2.5},
        {"curve between points", Kind::Curve, {{0, 0}, {10, 10}}, {{0, 1}, {5, 5}, {10, 10}}, 0, 0, 1},
        {"curve answer's point between the truth's",
         Kind::Curve,
         {{0, 0}, {10, 10}},
         {{0, 0}, {5, 8}, {10, 10}},
         0,
         0,
         3},
        {"curves apart", Kind::Curve, {{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}, 0, 0, std::nullopt},
    };
    for (const DistanceCase& c : cases) {
        Question q;
        q.kind = c.kind;
        q.truth = Answer{c.truth, c.number_truth};
        // Only the kind and the truth of the question are set, so the distance depends on nothing
        // else.
        const auto d = lessons::distance(q, Answer{c.answer, c.number_answer});
        EXPECT_EQ(d, c.expected) << c.name;
    }
}

TEST(Grading, RefusesAStudentKeyAndAnotherLessonsAnswers)
{
    const Lesson teacher = full_lesson();
    QString error;
    // A student's copy given as the key is refused, because it holds no true answers.
    EXPECT_FALSE(lessons::grade(lessons::student_copy(teacher), teacher, &error));
    EXPECT_TRUE(error.contains(QLatin1String("student's copy")));
    Lesson other = teacher;
    // A lesson with one question fewer is taken as another lesson's answers and is refused.
    other.questions.pop_back();
    EXPECT_FALSE(lessons::grade(teacher, other, &error));
    const auto grades = lessons::grade(teacher, lessons::student_copy(teacher), &error);
    ASSERT_TRUE(grades);
    // Compared exactly, so the grader must compute the same hypot of the same differences.
    EXPECT_EQ((*grades)[0].distance, std::hypot(-10 - -12.345678901234567, 0.1 - 0));
    // The curve question has no response, so it has no distance.
    EXPECT_FALSE((*grades)[1].distance); // not answered
    EXPECT_EQ((*grades)[2].distance, 31 - 29.999999999999996);
}

// ---- the command line ---------------------------------------------------------



QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class LessonCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Returns the path it wrote. The QFile closes, and so flushes, when it goes out of scope,
    // before the command line reads the file.
    QString save(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(LessonCommands, CheckSaysOkOrTheOneLineProblem)
{
    // A valid lesson exits with 0 and prints exactly "OK" and a newline on standard output.
    const Ran good = run_tellura({"lesson", "--check", save("good.tellura", lessons::write(full_lesson()))});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_EQ(good.out, "OK\n");
    const Ran bad =
        run_tellura({"lesson", "--check", save("bad.tellura", R"({"format": 1, "simulation": {"scale": 101}})")});
    // A bad lesson exits with 2, prints nothing on standard output, and prints one line on stderr
    // that starts with the program's name.
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.startsWith("tellura: ")) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains("simulation.scale: 101 is out of range")) << bad.err.toStdString();
    EXPECT_EQ(bad.err.count('\n'), 1);
    const Ran unknown =
        run_tellura({"lesson", "--check", save("unknown.tellura", R"({"format": 1, "colour": 1, "size": 2})")});
    EXPECT_EQ(unknown.status, 0);
    // Unknown fields do not fail the check. They are reported once, in one line, in the order of
    // the file.
    EXPECT_EQ(unknown.err.count("unknown fields ignored: colour, size"), 1) << unknown.err.toStdString();
}

TEST_F(LessonCommands, RenderOfALessonIsRenderOfTheSameOptions)
{
    const QString lesson = save("l.tellura", R"({"format": 1, "simulation": {"coefficient": -7, "scale": 35,
        "angles": [-30, 12.5, -89.999], "exact": true}})");
    // The same picture is rendered twice, from a lesson and from the options that lesson stands
    // for.
    const Ran from_lesson = run_tellura({"render", "--lesson", lesson, "--size", "400x300", "--output", path("l.png")});
    ASSERT_EQ(from_lesson.status, 0) << from_lesson.err.toStdString();
    const Ran direct = run_tellura({"render", "--coefficient", "-7", "--scale", "35", "--angle", "-30", "--angle", "12.5",
                                "--angle", "-89.999", "--exact", "--size", "400x300", "--output", path("d.png")});
    ASSERT_EQ(direct.status, 0) << direct.err.toStdString();
    EXPECT_FALSE(contents(path("l.png")).isEmpty());
    // The two PNG files must match byte for byte.
    EXPECT_EQ(contents(path("l.png")), contents(path("d.png")));
    // A lesson and the options it stands for do not mix.
    const Ran both = run_tellura({"render", "--lesson", lesson, "--coefficient", "3", "--output", path("b.png")});
    // Mixing --lesson with an option it already sets exits with 2 before any file is written.
    EXPECT_EQ(both.status, 2);
    EXPECT_FALSE(QFile::exists(path("b.png")));
}

TEST_F(LessonCommands, StudentCopyAndGrading)
{
    Lesson teacher = full_lesson();
    // With the first question's response removed, the student copy holds two unanswered questions.
    teacher.questions[0].response.reset();
    const QString key = save("teacher.tellura", lessons::write(teacher));
    const Ran copy = run_tellura({"lesson", "--student", key, "--output", path("student.tellura")});
    ASSERT_EQ(copy.status, 0) << copy.err.toStdString();
    const QByteArray student = contents(path("student.tellura"));
    // The same secrets as in the library test must also be missing from the file the command line
    // writes.
    for (const char* secret : {"-12.345678901234567", "7.25", "1e-300", "29.999999999999996", "5:30/8"})
        EXPECT_FALSE(student.contains(secret)) << secret;
    const Ran graded = run_tellura({"grade", "--key", key, "--answers", path("student.tellura")});
    EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
    // A header, then one row per question, numbered from 1. Unanswered questions get an empty
    // distance, and the third row shows 31 - 29.999999999999996 with all of its digits.
    EXPECT_EQ(graded.out, "question,kind,distance\n1,point,\n2,curve,\n3,number,1.0000000000000036\n");
    // With the key and the answers swapped, the key is a student's copy, so grading is refused.
    const Ran reversed = run_tellura({"grade", "--key", path("student.tellura"), "--answers", key});
    EXPECT_EQ(reversed.status, 2);
    EXPECT_TRUE(reversed.err.contains("student's copy"));
}

TEST_F(LessonCommands, WorksheetAndAnswerKeyReadAsText)
{
    // The PDFs are checked as text, which needs the pdftotext tool, so the test is skipped without
    // it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Lesson l = full_lesson();
    l.language = QStringLiteral("en");
    l.title = QStringLiteral("Rays and times");
    const QString file = save("w.tellura", lessons::write(l));
    // One run writes both the worksheet and the answer key.
    const Ran run = run_tellura({"lesson", "--worksheet", file, "--output", path("w.pdf"), "--key", path("k.pdf")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // pdftotext writes the text to standard output when given "-", and waits up to 60 seconds.
    auto text = [](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString sheet = text(path("w.pdf")), answers = text(path("k.pdf"));
    // Both documents carry the title, the instructions and the numbered questions.
    for (const QString& page : {sheet, answers}) {
        EXPECT_TRUE(page.contains(QLatin1String("Rays and times"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Line two"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("1. Where?"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("3. How deep?"))) << page.toStdString();
        // The parameters under the simulation picture.
        EXPECT_TRUE(page.contains(QLatin1String("scale value 100"))) << page.toStdString();
    }
    // The worksheet holds no key heading, no true answer and no hidden ground.
    EXPECT_FALSE(sheet.contains(QLatin1String("Answer key")));
    EXPECT_FALSE(sheet.contains(QLatin1String("-12.3456789")));
    EXPECT_FALSE(sheet.contains(QLatin1String("5:30/8")));
    EXPECT_TRUE(answers.contains(QLatin1String("Answer key")));
    EXPECT_TRUE(answers.contains(QLatin1String("(-12.345678901234567, 0)"))) << answers.toStdString();
    // Either form of the number is accepted, whether the key rounds it or prints every digit.
    EXPECT_TRUE(answers.contains(QLatin1String("30 km")) || answers.contains(QLatin1String("29.999999999999996 km")))
        << answers.toStdString();
}

TEST_F(LessonCommands, ABadLessonForTheWindowsIsRefusedWithoutADisplay)
{
    // A file given as the only argument would open the windows. A bad one is refused first, with
    // exit status 2 and one line on stderr.
    const Ran r = run_tellura({save("bad.tellura", R"({"format": 7})")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("format 7, newer than this program reads")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1);
}

// ---- the windows -----------------------------------------------------------------

// The simulation window's whole computed state after a lesson, against the
// same inputs given to a simulation without a window.
void expect_same_run(const seism1::Simulation& window, const lessons::SimulationState& state)
{
    surface::RecordingSurface nowhere(false);
    seism1::WindowlessHost host(state.scale);
    seism1::Simulation expected(nowhere, host);
    // The lesson stores the scroll bar's value, which must be turned into the speed coefficient
    // just as the window turns it.
    expected.speed_coef = seism1::Simulation::coefficient_from_scroll(state.coefficient);
    expected.run_simulation();
    for (const double a : state.angles)
        expected.launch_at_angle(a);
    EXPECT_EQ(window.speed_coef, expected.speed_coef);
    EXPECT_EQ(window.front_x, expected.front_x);
    EXPECT_EQ(window.front_y, expected.front_y);
    EXPECT_EQ(window.launch_angle, expected.launch_angle);
    ASSERT_EQ(window.last_trace().size(), expected.last_trace().size());
    for (size_t i = 0; i < expected.last_trace().size(); ++i) {
        EXPECT_EQ(window.last_trace()[i].x2, expected.last_trace()[i].x2);
        EXPECT_EQ(window.last_trace()[i].y2, expected.last_trace()[i].y2);
    }
}

TEST(LessonWindows, OpeningReplaysTheSimulationAndSavingGivesItBack)
{
    screens::Program program;
    Lesson l;
    l.title = QStringLiteral("Replay");
    // The angles include 1e-7, so a replay that rounded the angles would give a different last
    // trace.
    l.simulation = lessons::SimulationState{-4, 45, {-30, 1e-7, 12.5}, true};
    program.apply_lesson(l);
    ASSERT_NE(program.seismoi(), nullptr);
    // After the lesson is opened, the kymatosyn scroll bar holds the coefficient and apomakrinsi
    // holds the scale.
    EXPECT_EQ(program.seismoi()->kymatosyn->value(), -4);
    EXPECT_EQ(program.seismoi()->apomakrinsi->value(), 45);
    EXPECT_TRUE(program.seismoi()->exact_fronts->isChecked());
    expect_same_run(program.simulation(), *l.simulation);
    const Lesson saved = program.current_lesson();
    EXPECT_EQ(saved.simulation, l.simulation);
    EXPECT_EQ(saved.title, l.title);
    // Opening what was saved and saving again: the same bytes.
    program.apply_lesson(*lessons::read(lessons::write(saved)).lesson);
    EXPECT_EQ(lessons::write(program.current_lesson()), lessons::write(saved));
    // The same run when the coefficient scroll bar stands where the lesson has it.
    Lesson again = l;
    // The coefficient does not change here, so its scroll bar does not move, yet the lesson must
    // still be replayed with the new angle.
    again.simulation->angles = {45};
    program.apply_lesson(again);
    expect_same_run(program.simulation(), *again.simulation);
    // The typed angles become the lesson's angles, so a later save gives them back.
    EXPECT_EQ(program.typed_angles(), std::vector<double>{45});
}

TEST(LessonWindows, TheExplorerOpensWithItsStateAndGivesItBack)
{
    screens::Program program;
    Lesson l;
    lessons::ExplorerState e;
    e.coefficient = 12;
    e.angle = -42.5;
    e.t = 17.25;
    e.speed = 2;
    e.centre_x = 30;
    e.centre_y = -20;
    e.pixels_per_unit = 4;
    // Each flag is given a value different from its default where possible, so that a field the
    // window ignores would show up.
    e.layered = false;
    e.fan = true;
    e.refracted = true;
    e.thickness = 1;
    e.probe = true;
    e.probe_t = 2.5;
    l.explorer = e;
    program.apply_lesson(l);
    ASSERT_NE(program.explorer(), nullptr);
    // Only the windows the lesson holds are opened.
    EXPECT_EQ(program.seismoi(), nullptr) << "only the windows the lesson holds open";
    const lessons::ExplorerState back = *program.current_lesson().explorer;
    EXPECT_EQ(back.coefficient, 12);
    EXPECT_EQ(back.angle, -42.5);
    EXPECT_EQ(back.t, 17.25);
    EXPECT_EQ(back.speed, 2);
    // The view is turned into the window's own terms and back, so it is compared within a
    // tolerance rather than exactly.
    EXPECT_NEAR(back.centre_x, 30, 1e-9);
    EXPECT_NEAR(back.centre_y, -20, 1e-9);
    EXPECT_NEAR(back.pixels_per_unit, 4, 1e-12);
    // The flags this lesson leaves at their defaults are compared too.
    EXPECT_EQ(std::tie(back.layered, back.exact, back.fan, back.ray, back.refracted),
              std::tie(e.layered, e.exact, e.fan, e.ray, e.refracted));
    EXPECT_NEAR(back.thickness, 1, 1e-12);
    EXPECT_TRUE(back.probe);
    EXPECT_EQ(back.probe_t, 2.5);
}

// Questions go in the explorer's panel, the simulation window keeping its
// look; a ray the lesson hides is not drawn there until revealed, and it
// is still the lesson's when saved.
TEST(LessonWindows, AHiddenRayWaitsForTheRevealBesideTheQuestions)
{
    screens::Program program;
    Lesson l;
    l.title = QStringLiteral("Why rays bend");
    l.hidden = {QStringLiteral("ray")};
    lessons::Question q;
    q.kind = lessons::Kind::Point;
    q.prompt = QStringLiteral("Where does the ray at 20 degrees reach the ground?");
    q.truth = lessons::Answer{{{41.2, 0}}, 0};
    l.questions = {q};
    // The scale is 1 and the last angle is -35, the one the explorer takes up.
    l.simulation = lessons::SimulationState{25, 1, {20, -35}, false};
    program.apply_lesson(l);
    ASSERT_NE(program.seismoi(), nullptr);
    // While the ray is hidden, the simulation runs without launching any of the lesson's angles.
    expect_same_run(program.simulation(), lessons::SimulationState{25, 1, {}, false});
    // The saved lesson still holds both angles, although neither is drawn.
    EXPECT_EQ(program.current_lesson().simulation, l.simulation);
    ASSERT_NE(program.explorer(), nullptr);
    views::LessonPanel* panel = program.explorer()->lessons->panel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(program.explorer()->show_ray->isEnabled());
    // The explorer shows the lesson's last angle even while the ray is hidden.
    EXPECT_EQ(program.explorer()->model().degrees(), -35);
    // Nothing in the explorer tells where the hidden ray goes.
    explorer::ExplorerWindow* w = program.explorer();
    // Computes where the hidden ray reaches the ground, to two decimals, so that every readout can
    // be checked for that text.
    const seism1::ExactRay e = seism1::exact_ray(-35, 0.25, w->models_column->travel_times->panel().medium.x0,
                                                 w->models_column->travel_times->panel().medium.y0);
    ASSERT_TRUE(e.reaches_ground);
    const QString where = i18n::decimal(e.ground_x, 2);
    // None of the descriptions read by screen readers may give the hidden place away.
    for (const QWidget* shown : std::initializer_list<const QWidget*>{
             w->readout, w->models_column->travel_times->graph, w->models_column->speed_depth->readout})
        EXPECT_FALSE(shown->accessibleDescription().contains(where)) << shown->accessibleDescription().toStdString();
    EXPECT_FALSE(w->models_column->travel_times->panel().launched_degrees.has_value());
    EXPECT_FALSE(w->models_column->travel_times->snap_button->isEnabled());

    // Revealing launches the lesson's angles in the simulation and turns the explorer's ray back
    // on.
    ASSERT_TRUE(panel->reveal());
    expect_same_run(program.simulation(), *l.simulation);
    EXPECT_TRUE(program.explorer()->show_ray->isEnabled());
    EXPECT_TRUE(w->models_column->travel_times->graph->accessibleDescription().contains(where));
    EXPECT_EQ(program.current_lesson().simulation, l.simulation);
}

// A lesson of both the explorer and the lab opens both, the lab's part
// hidden as the lesson says until the explorer's panel reveals it, and
// saving gives both parts back.
TEST(LessonWindows, ALessonOfTheExplorerAndTheLabOpensBoth)
{
    screens::Program program;
    Lesson l;
    l.hidden = {QStringLiteral("ground")};
    lessons::Question q;
    q.prompt = QStringLiteral("How deep is the boundary?");
    q.truth = lessons::Answer{{}, 30};
    l.questions = {q};
    lessons::ExplorerState e;
    e.coefficient = 10;
    e.angle = 15;
    l.explorer = e;
    lessons::LabState b;
    b.ground = QStringLiteral("5:30/8");
    b.source_x = 0;
    b.source_depth = 0;
    l.lab = b;
    program.apply_lesson(l);
    ASSERT_NE(program.explorer(), nullptr);
    // The lab is opened from the explorer, not on its own.
    lab::LabWindow* lab_window = program.explorer()->lab();
    ASSERT_NE(lab_window, nullptr);
    EXPECT_TRUE(lab_window->isVisible());
    EXPECT_EQ(lab_window->lesson_state().ground, QStringLiteral("5:30/8"));
    // The lab holds the ground while hiding it.
    EXPECT_TRUE(lab_window->ground_hidden());
    const Lesson saved = program.current_lesson();
    ASSERT_TRUE(saved.explorer && saved.lab);
    EXPECT_EQ(saved.explorer->coefficient, 10);
    // Saving gives back the hidden ground, so the teacher's copy keeps it.
    EXPECT_EQ(saved.lab->ground, QStringLiteral("5:30/8"));
    // The reveal in the explorer's panel also shows the lab's ground.
    ASSERT_TRUE(program.explorer()->lessons->panel->reveal());
    EXPECT_FALSE(lab_window->ground_hidden());
}

// A lesson of the ground lab alone opens the lab, with its panel and with
// what the lesson hides hidden, and nothing else.
TEST(LessonWindows, ALabLessonOpensTheLab)
{
    screens::Program program;
    Lesson l;
    l.title = QStringLiteral("Layers");
    l.hidden = {QStringLiteral("ground")};
    lessons::LabState b;
    b.ground = QStringLiteral("5:30/8");
    b.source_x = 0;
    b.source_depth = 0;
    l.lab = b;
    program.apply_lesson(l);
    // A lab-only lesson opens neither the simulation window nor the explorer.
    ASSERT_NE(program.lab(), nullptr);
    EXPECT_EQ(program.seismoi(), nullptr);
    EXPECT_EQ(program.explorer(), nullptr);
    EXPECT_EQ(program.lab()->lesson_state().ground, QStringLiteral("5:30/8"));
    EXPECT_TRUE(program.lab()->ground_hidden());
    // The lab shows its own lesson panel, since there is no explorer to hold one.
    ASSERT_NE(program.lab()->lessons->panel, nullptr);
    EXPECT_TRUE(program.lab()->lessons->panel->isVisible());
}

TEST(LessonWindows, TypedAnglesAreKeptUntilTheNextRun)
{
    screens::Program program;
    // A run starts with no typed angles.
    program.run_simulation();
    // The prompt is replaced so that each click is answered with -20, without opening a dialog.
    program.set_prompt([](QWidget*) -> std::optional<QString> { return QStringLiteral("-20"); });
    // Two clicks launch two rays, and both angles are kept in order.
    program.seismoi()->xana_Click();
    program.seismoi()->xana_Click();
    EXPECT_EQ(program.current_lesson().simulation->angles, (std::vector<double>{-20, -20}));
    // Moving the coefficient scroll bar starts a new run and clears the typed angles.
    program.seismoi()->kymatosyn->setValue(program.seismoi()->kymatosyn->value() + 1);
    EXPECT_TRUE(program.current_lesson().simulation->angles.empty());
}

TEST(LessonWindows, ABadFileChangesNothingAndSaysWhyInOneLine)
{
    screens::Program program;
    Lesson l;
    // The lesson is opened first, so the test can show that a bad file changes none of it.
    l.simulation = lessons::SimulationState{10, 30, {-45}, false};
    program.apply_lesson(l);
    const QByteArray before = lessons::write(program.current_lesson());
    QTemporaryDir dir;
    // A value out of range, a truncated file and text that is not JSON.
    for (const QByteArray& bad : {QByteArray("{\"format\": 1, \"simulation\": {\"coefficient\": 99}}"),
                                  QByteArray("{\"format\": 1, \"simu"), QByteArray("<b>not json</b>")}) {
        const QString file = dir.filePath(QStringLiteral("bad.tellura"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bad);
        out.close();
        QStringList said;
        // The file dialog is replaced: it must be asked for a file to open, not to save, and it
        // answers with the bad file.
        program.set_ask_lesson_path([&](QWidget*, bool save) -> std::optional<QString> {
            EXPECT_FALSE(save);
            return file;
        });
        // Warnings are collected rather than shown, so the test can count them.
        program.set_lesson_warn([&](QWidget*, const QString& message) { said << message; });
        program.open_lesson_dialog();
        // Exactly one warning, on one line, naming the file.
        ASSERT_EQ(said.size(), 1) << bad.toStdString();
        EXPECT_FALSE(said[0].contains(QLatin1Char('\n')));
        EXPECT_TRUE(said[0].contains(QLatin1String("bad.tellura"))) << said[0].toStdString();
        // The lesson and the typed angles stay as they were before.
        EXPECT_EQ(lessons::write(program.current_lesson()), before) << bad.toStdString();
        EXPECT_EQ(program.typed_angles(), std::vector<double>{-45});
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The windows' tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any test creates a window.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Returns nonzero when any test fails.
    return RUN_ALL_TESTS();
}
