// The worksheet a teacher hands out, printed from a lesson: the title, the
// instructions, each question with room to answer and the picture it needs,
// its parameters printed under it. The answer key is the same sheet with the
// true answers and what was hidden shown.
#pragma once

#include "lessons/Lesson.h"

#include <QImage>
#include <QString>

namespace lessons {

// The simulation window's picture of the lesson: the same run, angles and
// exact fronts as `tellura render` draws.
QImage simulation_picture(const SimulationState& state, int width, int height);

// Writes the worksheet (or the answer key) as a PDF in the lesson's own
// language, whole or not at all; on failure error says why. Needs a
// QGuiApplication (fonts); no display.
bool write_worksheet(const Lesson& lesson, const QString& path, bool key, QString* error);

} // namespace lessons
