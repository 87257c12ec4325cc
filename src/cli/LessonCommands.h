// The command line's lesson commands: checking a lesson, the student's copy,
// the worksheets, grading, and a lesson's simulation picture.
#pragma once

#include "cli/cli.h"

namespace cli {

// Option readers, as the option table calls them.
bool read_lesson_file(const QString& text, Options& o, QString& error);
bool read_check(const QString& text, Options& o, QString& error);
bool read_student(const QString& text, Options& o, QString& error);
bool read_worksheet(const QString& text, Options& o, QString& error);
bool read_key(const QString& text, Options& o, QString& error);
bool read_answers(const QString& text, Options& o, QString& error);

// What the options allow only together.
bool check_lesson(const Options& o, QString& error);
bool check_render_lesson(const Options& o, QString& error);

// Reads o.lesson and puts its simulation window's state into o: the
// coefficient, the scale, the angles and the exact fronts.
bool apply_lesson(Options& o, QString& error);

int run_lesson(const Options& o);
int run_grade(const Options& o);

} // namespace cli
