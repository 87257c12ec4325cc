#include "readers/OneLine.h"

namespace readers {

namespace {

// Characters that would let a text break a message's one line, drive the
// terminal, or turn the surrounding text around.
bool must_escape(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 ||
           QChar::isSurrogate(c);
}

} // namespace

QString one_line(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (c >= 0xdc80 && c <= 0xdcff) // a byte that was not UTF-8
            out += QStringLiteral("\\x%1").arg(c - 0xdc00, 2, 16, QLatin1Char('0'));
        else if (c < 0x20)
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else if (must_escape(c))
            out += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            out += QChar(c);
    }
    return out;
}

} // namespace readers
