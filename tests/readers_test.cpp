// The number readers that the dialog, the explorer and the command line share.
#include "readers/AngleText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using readers::radians_are_finite;
using readers::read_angle;
using readers::read_decimal;
using readers::read_degrees;
using readers::read_whole;

struct WholeCase {
    const char* name;
    const char* text;
    std::optional<long long> value;
};

void PrintTo(const WholeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WholeNumber : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, Reads)
{
    EXPECT_EQ(read_whole(QString::fromUtf8(GetParam().text)), GetParam().value);
}

const WholeCase kWholeCases[] = {
    {"Plain", "25", 25},
    {"Negative", "-10", -10},
    {"Plus", "+7", 7},
    {"Zero", "0", 0},
    {"ManyZeros", "0000", 0},
    {"OneLeadingZero", "025", 25},
    {"TwentyLeadingZeros", "0000000000000000000025", 25},
    {"NineDigits", "999999999", 999999999},
    {"NineDigitsAfterZeros", "000999999999", 999999999},
    {"TenDigits", "1000000000", std::nullopt},
    {"TrailingNewline", "25\n", std::nullopt},
    {"TrailingSpace", "25 ", std::nullopt},
    {"LeadingSpace", " 25", std::nullopt},
    {"Empty", "", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"TwoSigns", "--1", std::nullopt},
    {"Fraction", "2.5", std::nullopt},
    {"ArabicIndicDigits", "\u0662\u0665", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, WholeNumber, ::testing::ValuesIn(kWholeCases),
                         [](const ::testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.name); });

struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<double> decimal; // read_decimal
    std::optional<double> degrees; // read_degrees, and read_angle in the C locale when untrimmed
};

void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecimalNumber : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalNumber, Reads)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(read_decimal(text), GetParam().decimal);
    EXPECT_EQ(read_degrees(text), GetParam().degrees);
    if (text == text.trimmed()) // the dialog allows surrounding spaces
        EXPECT_EQ(read_angle(text, QLocale::c()), GetParam().degrees);
}

const DecimalCase kDecimalCases[] = {
    {"Whole", "-30", -30, -30},
    {"Fraction", "12.5", 12.5, 12.5},
    {"LeadingPoint", ".5", 0.5, 0.5},
    {"TrailingPoint", "5.", 5, 5},
    {"Exponent", "1e2", 100, 100},
    {"ManyLeadingZeros", "00000000000000000000000000000000000030", 30, 30},
    {"TrailingNewline", "12\n", std::nullopt, std::nullopt},
    {"NaN", "nan", std::nullopt, std::nullopt},
    {"Infinity", "inf", std::nullopt, std::nullopt},
    {"Hex", "0x10", std::nullopt, std::nullopt},
    {"OverflowsDouble", "1e400", std::nullopt, std::nullopt},
    {"PointOnly", ".", std::nullopt, std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt, std::nullopt},
    // Finite degrees whose radians are not: refused as angles.
    {"RadiansOverflow", "1e308", 1e308, std::nullopt},
    {"RadiansOverflowNegative", "-5.8e307", -5.8e307, std::nullopt},
    {"LargestFiniteRadians", "5.7e307", 5.7e307, 5.7e307},
};

INSTANTIATE_TEST_SUITE_P(Table, DecimalNumber, ::testing::ValuesIn(kDecimalCases),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

TEST(Readers, RadiansAreFiniteExactlyBelowTheOverflow)
{
    const double limit = 1.7976931348623157e308 / (4.0 * std::atan(1.0));
    EXPECT_TRUE(radians_are_finite(std::nextafter(limit, 0.0)));
    EXPECT_FALSE(radians_are_finite(std::nextafter(limit, 2 * limit)));
    EXPECT_TRUE(radians_are_finite(-std::nextafter(limit, 0.0)));
}

TEST(Readers, TypedAngleInALocaleRefusesOverflowingRadians)
{
    EXPECT_EQ(read_angle(" 1,5 ", QLocale(QLocale::German)), std::optional<double>(1.5));
    EXPECT_EQ(read_angle("1e308", QLocale(QLocale::German)), std::nullopt);
    EXPECT_EQ(read_angle("100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "00000000000000000000000000000000000000000000000000,5",
                         QLocale(QLocale::German)),
              std::nullopt);
}
