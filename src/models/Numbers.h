// Numbers as text, the same in every locale.
#pragma once

#include <charconv>
#include <string>

namespace models {

// The shortest form that reads back to the same value.
template <typename T> std::string shortest(T value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// A fixed number of decimals, for labels and readouts.
inline std::string fixed(double value, int decimals)
{
    char buf[64];
    if (value == 0) // no "-0.00"
        value = 0;
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string s(buf, res.ptr);
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

} // namespace models
