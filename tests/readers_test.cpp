// The number readers that the dialog, the explorer and the command line share.
#include "readers/AngleText.h"
#include "readers/OneLine.h"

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
    // An empty value means the text must be refused.
    std::optional<long long> value;
};

// gtest prints the case name instead of the struct's raw bytes.
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeNumber : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, Reads) { EXPECT_EQ(read_whole(QString::fromUtf8(GetParam().text)), GetParam().value); }

// Leading zeros are allowed and not counted; at most nine digits remain (999999999 passes,
// 1000000000 does not). Any whitespace, a bare or doubled sign, a fraction or non-ASCII digits are
// refused.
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

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }

class DecimalNumber : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalNumber, Reads)
{
    // The same text goes to all three readers. read_decimal and read_degrees differ only where
    // degrees would overflow as radians.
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
    {"UnderflowsDespiteManyDigits", "1000000000000000000000e-20000000000000000000000000", 0, 0},
    // Closer to 0 than any double: 0, as the same number written shorter.
    {"Underflows", "1e-400", 0, 0},
    {"UnderflowsNegative", "-1e-400", -0.0, -0.0},
    {"UnderflowsWithAHugeExponent", "5e-99999999999999999999999", 0, 0},
    {"SmallestDouble", "5e-324", 5e-324, 5e-324},
    {"PointOnly", ".", std::nullopt, std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt, std::nullopt},
    // Finite degrees whose radians are not: refused as angles.
    {"RadiansOverflow", "1e308", 1e308, std::nullopt},
    {"RadiansOverflowNegative", "-5.8e307", -5.8e307, std::nullopt},
    {"LargestFiniteRadians", "5.7e307", 5.7e307, 5.7e307},
};

INSTANTIATE_TEST_SUITE_P(Table, DecimalNumber, ::testing::ValuesIn(kDecimalCases),
                         [](const ::testing::TestParamInfo<DecimalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Readers, RadiansAreFiniteExactlyBelowTheOverflow)
{
    // Here 4*atan(1) is pi, so limit is the largest double divided by pi. The next double below it
    // must pass and the next above must fail, on both signs.
    const double limit = 1.7976931348623157e308 / (4.0 * std::atan(1.0));
    EXPECT_TRUE(radians_are_finite(std::nextafter(limit, 0.0)));
    EXPECT_FALSE(radians_are_finite(std::nextafter(limit, 2 * limit)));
    EXPECT_TRUE(radians_are_finite(-std::nextafter(limit, 0.0)));
}

TEST(Readers, TypedAngleInALocaleRefusesOverflowingRadians)
{
    // The German locale uses a comma as its decimal mark, and read_angle trims the spaces, so "
    // 1,5 " reads 1.5.
    EXPECT_EQ(read_angle(" 1,5 ", QLocale(QLocale::German)), std::optional<double>(1.5));
    EXPECT_EQ(read_angle("1e308", QLocale(QLocale::German)), std::nullopt);
    // Hundreds of digits before the comma go past the largest double, so this angle is refused.
    EXPECT_EQ(read_angle("100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                         "00000000000000000000000000000000000000000000000000,5",
                         QLocale(QLocale::German)),
              std::nullopt);
}

TEST(Readers, LongRunsOfZerosUnderflowOrNot)
{
    // "0." followed by 400 zeros and a 1 is 1e-401, which underflows to 0. "1" followed by 400
    // zeros and "e-390" is exactly 1e10. "1" followed by 400 zeros and ".5" overflows and is
    // refused.
    const QString zeros(400, QLatin1Char('0'));
    EXPECT_EQ(read_degrees(QStringLiteral("0.") + zeros + QStringLiteral("1")), std::optional<double>(0));
    EXPECT_EQ(read_degrees(QStringLiteral("1") + zeros + QStringLiteral("e-390")), std::optional<double>(1e10));
    EXPECT_EQ(read_degrees(QStringLiteral("1") + zeros + QStringLiteral(".5")), std::nullopt);
}

struct OneLineCase {
    const char* name;
    const char16_t* text;
    // Shown is the expected output of one_line as UTF-8, with escapes written out as text.
    const char* shown;
};

class OneLine : public ::testing::TestWithParam<OneLineCase> {};

TEST_P(OneLine, Escapes)
{
    EXPECT_EQ(readers::one_line(QString::fromUtf16(GetParam().text)).toStdString(), GetParam().shown);
}

const OneLineCase kOneLineCases[] = {
    {"Plain", u"5 degrees", "5 degrees"},
    {"RightToLeftOverride", u"\u202e5", "\\u202e5"},
    {"Isolate", u"a\u2067b", "a\\u2067b"},
    {"Newline", u"1\n2", "1\\x0a2"},
    {"Escape", u"\x1b[31m", "\\x1b[31m"},
    {"NotUtf8Byte", u"a\xdcff", "a\\xff"},
    {"LoneSurrogate", u"\xd800", "\\ud800"},
    {"Pair", u"\U0001F600", "\U0001F600"},
    {"Greek", u"γωνία", "γωνία"},
};

INSTANTIATE_TEST_SUITE_P(Table, OneLine, ::testing::ValuesIn(kOneLineCases),
                         [](const ::testing::TestParamInfo<OneLineCase>& info) {
                             return std::string(info.param.name);
                         });
