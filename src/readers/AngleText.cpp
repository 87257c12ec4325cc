#include "readers/AngleText.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace readers {

namespace {
constexpr int kLongestNumber = 1000;
}

std::optional<double> read_decimal(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (text.size() > kLongestNumber || !pattern.match(text).hasMatch())
        return std::nullopt;
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData() + (bytes.startsWith('+') ? 1 : 0);
    const char* end = bytes.constData() + bytes.size();
    double value = 0;
    const auto res = std::from_chars(begin, end, value);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> read_whole(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<double> read_angle(const QString& text, const QLocale& locale)
{
    if (text.size() > kLongestNumber)
        return std::nullopt;
    const QString trimmed = text.trimmed();
    if (auto v = read_decimal(trimmed))
        return v;
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace readers
