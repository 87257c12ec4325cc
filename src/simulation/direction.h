// The cosine and sine of an angle given in degrees. Whole quarter turns come
// off first, exactly, so that 90, 180, -270 and the like give cosines and
// sines of exactly 0 and 1 rather than 6e-17 and 1.2e-16, and the rest (at
// most 45 degrees either way) is turned into radians.
#pragma once

#include <cmath>
#include <numbers>

namespace seism1 {

struct Direction {
    double cos, sin;
};

inline Direction direction_of(double degrees)
{
    // remainder() is exact: within one turn, then within a quarter of one.
    const double turn = std::remainder(degrees, 360.0);
    const double rest = std::remainder(turn, 90.0);
    const long quarter = std::lround((turn - rest) / 90.0); // -2 to 2, and exact
    const double a = rest * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // + 0.0 so that no -0 comes of a quarter turn: it would print as "-0".
    switch ((quarter % 4 + 4) % 4) {
    case 1:
        return {-s + 0.0, c};
    case 2:
        return {-c, -s + 0.0};
    case 3:
        return {s + 0.0, -c};
    default:
        return {c, s};
    }
}

} // namespace seism1
