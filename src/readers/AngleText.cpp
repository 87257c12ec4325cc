#include "readers/AngleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace readers {

namespace {

bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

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

// Whether a decimal number that is out of range is so because it is too
// small rather than too large: where its first digit other than 0 stands,
// counted from the point and moved by the exponent, below 10^-300.
bool underflows(const std::string& bytes)
{
    long long first = 0; // the power of ten of the first digit other than 0, plus one
    bool seen = false, after_point = false;
    std::size_t i = 0;
    for (; i < bytes.size() && bytes[i] != 'e' && bytes[i] != 'E'; ++i) {
        const char c = bytes[i];
        if (c == '.')
            after_point = true;
        else if (c >= '0' && c <= '9') {
            if (!seen && c != '0')
                seen = true;
            if (!seen && after_point)
                --first;
            else if (seen && !after_point)
                ++first;
        }
    }
    if (!seen)
        return false; // all zeros: never out of range
    long long exponent = 0;
    if (i < bytes.size()) {
        ++i;
        const bool negative = i < bytes.size() && bytes[i] == '-';
        if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+'))
            ++i;
        for (; i < bytes.size(); ++i)
            exponent = std::min<long long>(exponent * 10 + (bytes[i] - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return first + exponent < -300;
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
    if (res.ec == std::errc::result_out_of_range && res.ptr == end && underflows(bytes))
        // Closer to 0 than any double: it is 0, as the same number
        // written with fewer zeros would come out.
        return bytes.front() == '-' ? -0.0 : 0.0;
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
