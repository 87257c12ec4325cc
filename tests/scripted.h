// A program whose dialogs answer from a script instead of a person, in the
// language asked for; English again once it is gone.
#pragma once

#include "i18n/Language.h"
#include "screens/Program.h"

#include <QStringList>
#include <QTest>
#include <optional>

struct Scripted {
    explicit Scripted(i18n::Language language = i18n::Language::English)
    {
        program.set_language(language);
        program.set_prompt([this](QWidget*) { return answer; });
        program.set_warn([this](QWidget*, const QString& message) { warnings << message; });
        program.set_end_program([this] { ++ended; });
    }
    ~Scripted() { i18n::set_language(i18n::Language::English); }
    screens::Program program;
    std::optional<QString> answer;
    QStringList warnings;
    int ended = 0;
    // Opens the simulation window as the intro window's button does.
    screens::Seismoi* start()
    {
        program.eisagogi()->show();
        QTest::mouseClick(program.eisagogi()->Command1, Qt::LeftButton);
        return program.seismoi();
    }
};
