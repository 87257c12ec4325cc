#include "explorer/AngleSpinBox.h"

#include "i18n/Language.h"
#include "readers/AngleText.h"

#include <QEvent>

#include <QKeyEvent>
#include <QLineEdit>

namespace explorer {

AngleSpinBox::AngleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Numbers written as the language writes them; a point is read as well.
    setLocale(i18n::number_locale());
    setRange(-180, 180);
    setDecimals(6);
    setSingleStep(0.5);
    // The angle changes when the typing is done, not at every key.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

std::optional<double> AngleSpinBox::read(const QString& text) const
{
    const std::optional<double> v = readers::read_angle(text, locale());
    if (!v || *v < minimum() || *v > maximum())
        return std::nullopt;
    return v;
}

QValidator::State AngleSpinBox::validate(QString& text, int&) const
{
    // Anything may be typed; only a number in range is taken.
    return read(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

double AngleSpinBox::valueFromText(const QString& text) const { return read(text).value_or(value()); }

QString AngleSpinBox::textFromValue(double value) const
{
    // Fixed notation with as few digits as give the value back: 0.0000001,
    // never 1E-07, which a student would not read as a number.
    if (value == 0)
        value = 0;
    return locale().toString(value, 'f', QLocale::FloatingPointShortest);
}

void AngleSpinBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLocale(i18n::number_locale());
        setValue(value()); // written anew in the language's way
    }
    QDoubleSpinBox::changeEvent(event);
}

void AngleSpinBox::fixup(QString&) const {}

void AngleSpinBox::check_typed()
{
    const QString typed = lineEdit()->text();
    if (!read(typed) && on_refused)
        on_refused(typed);
}

void AngleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        check_typed();
    QDoubleSpinBox::keyPressEvent(event);
}

void AngleSpinBox::focusOutEvent(QFocusEvent* event)
{
    check_typed();
    QDoubleSpinBox::focusOutEvent(event);
}

} // namespace explorer
