// sin and cos rounded correctly, for the browser build only.
//
// The desktop's maths library (glibc) gives the correctly rounded sine and
// cosine for every angle the simulation uses, while the browser's (musl)
// misses the nearest double for a few of them by one unit in the last place,
// so that some front coordinates differed in their last bits. Here the
// browser's quadruple-precision functions (113 bits, within one of their
// own units) are rounded to double, which gives the correctly rounded result
// unless the true value lies within about 2^-60 of a halfway point. The
// simulation asks for the same few angles over and over (73 front directions,
// 720 points around a circle), so results are remembered.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

struct Remembered {
    std::uint64_t bits[4096];
    double value[4096];
    bool used[4096];
};

template <long double (*F)(long double)> double rounded(double x, Remembered& memo)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t mixed = bits * 0x9E3779B97F4A7C15ull;
    const unsigned slot = static_cast<unsigned>(mixed >> 52);
    if (memo.used[slot] && memo.bits[slot] == bits)
        return memo.value[slot];
    const double v = static_cast<double>(F(static_cast<long double>(x)));
    memo.used[slot] = true;
    memo.bits[slot] = bits;
    memo.value[slot] = v;
    return v;
}

long double quad_sin(long double x) { return sinl(x); }
long double quad_cos(long double x) { return cosl(x); }

Remembered sines, cosines;

} // namespace

// These take the place of the C library's own, for every caller in the module.
extern "C" double sin(double x) { return rounded<quad_sin>(x, sines); }
extern "C" double cos(double x) { return rounded<quad_cos>(x, cosines); }
extern "C" void sincos(double x, double* s, double* c)
{
    *s = sin(x);
    *c = cos(x);
}
