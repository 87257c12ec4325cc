#include "i18n/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <charconv>
#include <memory>

namespace i18n {

namespace {

Language current_language = Language::English;
// Installed catalogues, the last installed searched first. They belong to
// the application and go with it.
std::vector<QPointer<QTranslator>> installed;

void install(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    installed.push_back(translator);
}

QTranslator* load(const QString& file, const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        return nullptr;
    translator->setParent(QCoreApplication::instance());
    return translator.release();
}

void install_catalogues(Language language)
{
    const QString c = code(language);
    // Qt's own texts (dialog buttons, the file dialog, context menus): our
    // catalogue of them first, so that Qt's own catalogue for the language,
    // where the system has one, is searched before it.
    if (QTranslator* ours = load(QStringLiteral("tellura_qt_") + c, QStringLiteral(":/i18n")))
        install(ours);
    if (QTranslator* qt = load(QStringLiteral("qtbase_") + c, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    if (QTranslator* program = load(QStringLiteral("tellura_") + c, QStringLiteral(":/i18n")))
        install(program);
}

} // namespace

const std::vector<Language>& languages()
{
    static const std::vector<Language> all{Language::English, Language::Greek};
    return all;
}

QString code(Language language)
{
    switch (language) {
    case Language::Greek:
        return QStringLiteral("el");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

std::optional<Language> from_code(const QString& text)
{
    for (Language language : languages())
        if (code(language) == text)
            return language;
    return std::nullopt;
}

QString native_name(Language language)
{
    switch (language) {
    case Language::Greek:
        return QStringLiteral("Ελληνικά");
    case Language::English:
        break;
    }
    return QStringLiteral("English");
}

Language current() { return current_language; }

QLocale number_locale(Language language)
{
    QLocale locale = language == Language::Greek ? QLocale(QLocale::Greek, QLocale::Greece)
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

void set_language(Language language)
{
    current_language = language;
    QLocale::setDefault(number_locale(language));
    while (!installed.empty()) {
        if (QTranslator* translator = installed.back()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        installed.pop_back();
    }
    if (language != Language::English)
        install_catalogues(language);
    // The application posts the change to every window; deliver it now, so
    // that every window speaks the language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString localized(const std::string& plain)
{
    const QLocale locale = number_locale();
    QString text = QString::fromStdString(plain);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

QString decimal(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QStringLiteral("?");
    return localized(std::string(buffer, result.ptr));
}

} // namespace i18n
