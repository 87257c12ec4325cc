// The languages the windows speak, and how they write numbers. English is
// the source language of every text; another language comes from its
// catalogue in the program's resources, loaded while the program runs.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace i18n {

enum class Language { English, Greek };

// Every language offered, English first.
const std::vector<Language>& languages();
// The code used on the command line and in catalogue names: "en", "el".
QString code(Language language);
std::optional<Language> from_code(const QString& code);
// The language's name in itself, for a choice of language: "English", "Ελληνικά".
QString native_name(Language language);

// The language the windows speak now; English until set_language says otherwise.
Language current();

// Makes every window speak the language at once: installs the program's
// catalogue and Qt's own for it (or removes them for English) and makes the
// language's locale the default for widgets created from now on. Each
// installed or removed catalogue sends QEvent::LanguageChange to every
// widget, whose changeEvent then writes its texts anew. Needs a
// QCoreApplication.
void set_language(Language language);

// The locale whose numbers the windows show: a decimal point in English
// whatever the system's locale, a decimal comma in Greek; never group
// separators.
QLocale number_locale(Language language = current());

// A number written with a point and a hyphen-minus, such as the label
// patterns give, as the current language writes it.
QString localized(const std::string& plain);
// A number with a fixed count of decimals, rounded to nearest, as the
// current language writes it.
QString decimal(double value, int decimals);

} // namespace i18n
