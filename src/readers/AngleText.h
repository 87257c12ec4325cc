// Reading numbers that people type or pass on the command line.
//
// One rule for every number: the text is the number and nothing else (no
// spaces, no newline), and leading zeros mean nothing, however many there are.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace readers {

// A finite decimal number with a point, optionally signed, with an exponent.
std::optional<double> read_decimal(const QString& text);

// A whole number, optionally signed, of at most nine digits after any
// leading zeros.
std::optional<long long> read_whole(const QString& text);

// Whether an angle in degrees stays finite once turned into radians as the
// tracer does, (degrees * pi) / 180: beyond about 5.7e307 degrees it does not.
bool radians_are_finite(double degrees);

// A launch angle on the command line: a decimal number as above whose
// radians are finite.
std::optional<double> read_degrees(const QString& text);

// A typed angle: a decimal number as above or in the user's locale (its own
// decimal separator, never a group separator), surrounding spaces allowed;
// its radians are finite.
std::optional<double> read_angle(const QString& text, const QLocale& locale = QLocale());

} // namespace readers
