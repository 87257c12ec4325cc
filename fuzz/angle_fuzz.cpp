// Typed angles: any bytes, read as the dialog reads them, in three locales.
#include "readers/AngleText.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Each input is read by all five readers, in three locales for read_angle, and any accepted value
// outside its range ends the run with an abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes that are not valid UTF-8 still give a string, so every input reaches the readers.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Static, so the three locales are built once for the whole run rather than on every input.
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::English)};
    for (const QLocale& locale : locales) {
        const auto degrees = readers::read_angle(text, locale);
        if (degrees && !readers::radians_are_finite(*degrees))
            std::abort();
    }
    if (const auto v = readers::read_decimal(text); v && !std::isfinite(*v))
        std::abort();
    if (const auto v = readers::read_degrees(text); v && !readers::radians_are_finite(*v))
        std::abort();
    // An accepted whole number must stay within nine digits either way: 1000000000 or -1000000000
    // would abort.
    if (const auto w = readers::read_whole(text); w && (*w > 999999999 || *w < -999999999))
        std::abort();
    return 0;
}
