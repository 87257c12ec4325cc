/*
 * Reads, checks and runs the lesson and grade commands. The read_ functions fill Options while the
 * command line is parsed, the check_ functions then refuse combinations that only fail together,
 * and run_lesson and run_grade open the lesson files and act on them. The actions --check,
 * --student and --worksheet share the one field lesson_action, and each writes its file name into
 * o.lesson, so the last one given names the lesson. A refusal is reported in one line and gives
 * status 2, while a failed write to stdout gives status 1.
 */
#include "cli/LessonCommands.h"

#include "lessons/Lesson.h"
#include "lessons/Worksheet.h"

#include <QFileInfo>
#include <QDir>
#include <cstdio>
#include <string>

namespace cli {

namespace {

// Flushing at once and testing the stream's error flag lets a full disk or a closed pipe show here
// as status 1 rather than pass unnoticed.
int print_text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tellura: the output could not be written\n");
        return 1;
    }
    return 0;
}

// Only an empty value is refused; whether the file exists or reads is left to the run, when open
// reads it.
bool named_file(const char* option, const QString& text, QString& out, QString& error)
{
    if (text.isEmpty()) {
        error = QStringLiteral("--%1 needs a lesson file (.tellura)").arg(QLatin1String(option));
        return false;
    }
    out = text;
    return true;
}

// Reads a lesson, saying once which fields were ignored; on failure the
// one line names the file.
std::optional<lessons::Lesson> open(const QString& path, QString& error)
{
    // On failure the error is prefixed with the path, so the one line names the file.
    lessons::ReadResult r = lessons::read_file(path);
    if (!r.lesson) {
        error = QStringLiteral("%1: %2").arg(path, r.error);
        return std::nullopt;
    }
    // Unknown fields do not stop the read: they are reported once and the lesson is still used.
    if (!r.unknown.isEmpty())
        report(QStringLiteral("%1: unknown fields ignored: %2").arg(path, r.unknown.join(QStringLiteral(", "))));
    return r.lesson;
}

int refuse(const QString& error)
{
    report(error);
    return 2;
}

} // namespace

bool read_lesson_file(const QString& text, Options& o, QString& error)
{
    return named_file("lesson", text, o.lesson, error);
}

bool read_check(const QString& text, Options& o, QString& error)
{
    // A second action sets lesson_action back to None, so check_lesson refuses it; a third sets it
    // again, so --check A --student B --worksheet C ends as Worksheet with o.lesson set to C.
    o.lesson_action =
        o.lesson_action == Options::LessonAction::None ? Options::LessonAction::Check : Options::LessonAction::None;
    return named_file("check", text, o.lesson, error);
}

bool read_student(const QString& text, Options& o, QString& error)
{
    o.lesson_action =
        o.lesson_action == Options::LessonAction::None ? Options::LessonAction::Student : Options::LessonAction::None;
    return named_file("student", text, o.lesson, error);
}

bool read_worksheet(const QString& text, Options& o, QString& error)
{
    o.lesson_action =
        o.lesson_action == Options::LessonAction::None ? Options::LessonAction::Worksheet : Options::LessonAction::None;
    return named_file("worksheet", text, o.lesson, error);
}

bool read_key(const QString& text, Options& o, QString& error)
{
    // Under the lesson command --key names the answer key's PDF to be written, so it is checked as
    // an output path; under any other command it names a lesson file to read, as grade does.
    if (o.command == Command::Lesson) {
        // The answer key's PDF, beside the worksheet.
        const QFileInfo info(text);
        // The suffix is compared lower-cased, so KEY.PDF passes; a missing folder or a path that
        // is itself a folder is refused.
        if (info.suffix().toLower() != QLatin1String("pdf") || !info.absoluteDir().exists() || info.isDir()) {
            error = QStringLiteral("--key: '%1' is not allowed; expected a new .pdf file in a folder that exists")
                        .arg(text);
            return false;
        }
        o.key = text;
        return true;
    }
    return named_file("key", text, o.key, error);
}

bool read_answers(const QString& text, Options& o, QString& error)
{
    return named_file("answers", text, o.answers, error);
}

bool check_lesson(const Options& o, QString& error)
{
    using Action = Options::LessonAction;
    if (o.lesson_action == Action::None) {
        error = QStringLiteral("lesson takes exactly one of --check FILE, --student FILE or --worksheet FILE");
        return false;
    }
    // Lower-cased, so FILE.PDF and file.pdf both count as pdf below.
    const QString suffix = QFileInfo(o.output).suffix().toLower();
    if (o.lesson_action == Action::Check && !o.output.isEmpty()) {
        error = QStringLiteral("--output is not taken by lesson --check: it only reads");
        return false;
    }
    if (o.lesson_action == Action::Student && suffix != QLatin1String("tellura")) {
        error = QStringLiteral("lesson --student needs --output FILE.tellura");
        return false;
    }
    if (o.lesson_action == Action::Worksheet && suffix != QLatin1String("pdf")) {
        error = QStringLiteral("lesson --worksheet needs --output FILE.pdf");
        return false;
    }
    if (!o.key.isEmpty() && o.lesson_action != Action::Worksheet) {
        error = QStringLiteral("--key applies to lesson --worksheet only: the answer key's PDF");
        return false;
    }
    // Both paths are made absolute first, so a relative name and the same file's absolute name are
    // caught as one file.
    if (!o.key.isEmpty() && QFileInfo(o.key).absoluteFilePath() == QFileInfo(o.output).absoluteFilePath()) {
        error = QStringLiteral("--key and --output name the same file");
        return false;
    }
    return true;
}

bool check_render_lesson(const Options& o, QString& error)
{
    // Any of these given alongside --lesson would be overwritten by apply_lesson, so giving both
    // is refused instead.
    if (!o.lesson.isEmpty() && (o.coefficient_given || o.scale_given || o.exact_given || !o.angles.empty())) {
        error = QStringLiteral("--lesson gives the coefficient, the scale, the angles and the exact fronts; give "
                               "them in the lesson or as options, not both");
        return false;
    }
    return true;
}

// Copies the lesson's simulation state over the options; a lesson without a simulation window is
// refused, since there is nothing to draw.
bool apply_lesson(Options& o, QString& error)
{
    const auto lesson = open(o.lesson, error);
    if (!lesson)
        return false;
    if (!lesson->simulation) {
        error = QStringLiteral("%1: the lesson has no simulation window to draw").arg(o.lesson);
        return false;
    }
    o.coefficient = lesson->simulation->coefficient;
    o.scale = lesson->simulation->scale;
    o.angles = lesson->simulation->angles;
    o.exact = lesson->simulation->exact;
    return true;
}

int run_lesson(const Options& o)
{
    QString error;
    // The lesson is read again for every action, so --check prints OK only if the file read
    // without error at the time of the run.
    const auto lesson = open(o.lesson, error);
    if (!lesson)
        return refuse(error);
    switch (o.lesson_action) {
    case Options::LessonAction::Check:
        return print_text(QStringLiteral("OK\n"));
    case Options::LessonAction::Student:
        if (!lessons::write_file(o.output, lessons::student_copy(*lesson), &error))
            return refuse(QStringLiteral("--output: '%1' could not be written: %2").arg(o.output, error));
        return 0;
    case Options::LessonAction::Worksheet:
        // The worksheet is written before the key, with false and then true as the third argument;
        // if the key then fails, the worksheet stays written and the status is still 2.
        if (!lessons::write_worksheet(*lesson, o.output, false, &error))
            return refuse(QStringLiteral("--output: '%1' could not be written: %2").arg(o.output, error));
        if (!o.key.isEmpty() && !lessons::write_worksheet(*lesson, o.key, true, &error))
            return refuse(QStringLiteral("--key: '%1' could not be written: %2").arg(o.key, error));
        return 0;
    // None falls through to the same one-line refusal that check_lesson gives.
    case Options::LessonAction::None:
        break;
    }
    return refuse(QStringLiteral("lesson takes exactly one of --check FILE, --student FILE or --worksheet FILE"));
}

int run_grade(const Options& o)
{
    QString error;
    // The key is read first, so when both files are unreadable only the key is reported; each
    // error is prefixed with its option's name.
    const auto key = open(o.key, error);
    if (!key)
        return refuse(QStringLiteral("--key: %1").arg(error));
    const auto answers = open(o.answers, error);
    if (!answers)
        return refuse(QStringLiteral("--answers: %1").arg(error));
    const auto grades = lessons::grade(*key, *answers, &error);
    if (!grades)
        return refuse(error);
    // One CSV row per grade; a grade with no distance leaves the last field empty, so the row ends
    // in a comma.
    QString out = QStringLiteral("question,kind,distance\n");
    for (const lessons::Grade& g : *grades)
        out += QStringLiteral("%1,%2,%3\n")
                   .arg(g.question)
                   .arg(lessons::kind_name(g.kind), g.distance ? lessons::number_text(*g.distance) : QString());
    return print_text(out);
}

} // namespace cli
