// Every number the explorer shows, and one way to speak of a ray's direction everywhere in the explorer: the
// launch angle from the horizontal, up positive, as typed; and for the angle
// to the vertical the acute angle with the side the ray is going.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include "i18n/Language.h"

namespace explorer {

// A number with a fixed count of decimals as the language writes it (a
// decimal comma in Greek), never "-0.00".
inline QString shown_number(double v, int decimals)
{
    if (v == 0 || std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;
    return i18n::decimal(v, decimals);
}

class Angles {
    Q_DECLARE_TR_FUNCTIONS(explorer::Angles)
public:
    // theta_radians is measured from straight down, 0 to pi; decimals for
    // the degrees shown.
    static QString to_vertical(double theta_radians, int decimals);
    // The same from the acute angle in degrees and whether the ray goes up.
    static QString to_vertical(double acute_degrees, bool going_up, int decimals);
    // How the time along the exact ray is worked out. Its angle runs from
    // straight down, 0 to 180 degrees, unlike the readouts' acute angle, so
    // the text says how one becomes the other.
    static QString time_formula();
};

} // namespace explorer
