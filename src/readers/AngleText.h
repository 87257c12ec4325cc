// Reading numbers that people type or pass on the command line.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace readers {

// A finite decimal number with a point, optionally signed, with an exponent;
// nothing else, not even spaces.
std::optional<double> read_decimal(const QString& text);

// A whole number of at most nine digits, optionally signed.
std::optional<long long> read_whole(const QString& text);

// A typed angle: a decimal number as above or in the user's locale (its own
// decimal separator, never a group separator), surrounding spaces allowed.
std::optional<double> read_angle(const QString& text, const QLocale& locale = QLocale());

} // namespace readers
