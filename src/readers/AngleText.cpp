#include "readers/AngleText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace readers {

namespace {

bool is_digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skip_digits(const QString& text, qsizetype i)
{
    while (i < text.size() && is_digit(text[i]))
        ++i;
    return i;
}

// Scanned by hand rather than with a pattern: a pattern's end anchor lets a
// final newline through, and backtracking over long runs of digits is slow.
bool is_decimal(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype whole_from = i;
    i = skip_digits(text, i);
    qsizetype digits = i - whole_from;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype fraction_from = ++i;
        i = skip_digits(text, i);
        digits += i - fraction_from;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        const qsizetype exponent_from = i;
        i = skip_digits(text, i);
        if (i == exponent_from)
            return false;
    }
    return i == text.size();
}

} // namespace

std::optional<double> read_decimal(const QString& text)
{
    if (!is_decimal(text))
        return std::nullopt;
    const std::string bytes = text.toStdString(); // ASCII only, checked above
    const char* begin = bytes.data() + (bytes.front() == '+' ? 1 : 0);
    const char* end = bytes.data() + bytes.size();
    double value = 0;
    const auto res = std::from_chars(begin, end, value);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> read_whole(const QString& text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || negative))
        ++i;
    if (i == text.size() || skip_digits(text, i) != text.size())
        return std::nullopt;
    while (i + 1 < text.size() && text[i] == QLatin1Char('0'))
        ++i;
    if (text.size() - i > 9)
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}

bool radians_are_finite(double degrees)
{
    const double pi = 4.0 * std::atan(1.0);
    return std::isfinite((degrees * pi) / 180.0);
}

std::optional<double> read_degrees(const QString& text)
{
    const auto value = read_decimal(text);
    if (!value || !radians_are_finite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> read_angle(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (auto v = read_degrees(trimmed))
        return v;
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(trimmed, &ok);
    if (!ok || !radians_are_finite(v))
        return std::nullopt;
    return v;
}

} // namespace readers
