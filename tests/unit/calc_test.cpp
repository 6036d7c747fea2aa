// Amount text, rounding and loan maths: the worked examples and edge cases.
// Tables of named cases; figures are compared as the screens show them, through EscribirImporte.
#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/loan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using calc::EscribirImporte;

// Used twice: as the printed name of the case and, through the instantiations' name generator, as
// the gtest name suffix, so each name must be a valid identifier and unique within its table.
struct NumberInText {
    const char* name;
    // A std::string rather than a literal so cases can hold generated inputs of ten thousand
    // characters.
    std::string text;
    double expected;
};

// Only the name is printed, so a failing case or a parameter dump shows the case name and not a
// ten-thousand-character text.
std::ostream& operator<<(std::ostream& os, const NumberInText& c) {
    return os << c.name;
}

// ---------------------------------------------------------------------------------------------
// FiltrarTecla

TEST(FiltrarTecla, AcceptsExactlyTheThirteenKeysInOrder) {
    // The thirteen accepted codes are the ten digits, the comma, backspace (8) and carriage return
    // (13). FiltrarTecla must give each one's 1-based place in this string: '0' gives 1, ',' gives
    // 11, backspace 12, carriage return 13, and every other code gives 0.
    const std::string kKeySet = std::string("0123456789,") + '\x08' + '\x0d';
    // Checks that the concatenation kept both control characters, so a short string cannot make
    // the loop below pass vacuously.
    ASSERT_EQ(kKeySet.size(), 13u);
    int accepted = 0;
    // Every byte value is tried, so any extra accepted code shows up as a mismatch with its code
    // in the message.
    for (int code = 0; code < 256; ++code) {
        const auto pos = kKeySet.find(static_cast<char>(code));
        const int expected = pos == std::string::npos ? 0 : int(pos) + 1;
        EXPECT_EQ(calc::FiltrarTecla(code), expected) << "code " << code;
        // A second count, independent of the order check, that exactly thirteen codes give a
        // nonzero result.
        accepted += calc::FiltrarTecla(code) != 0;
    }
    EXPECT_EQ(accepted, 13);
}

// Besides plausible typing mistakes (full stop, signs, blanks, letters), codes outside 0..255 are
// refused. 256 + '5' reads 0, so the function does not reduce a code to its low byte.
TEST(FiltrarTecla, RefusesTheKeysAUserMightTry) {
    for (int code : {int('.'), int('-'), int('+'), int(' '), int('a'), int('E'), int('\t'), int('\n'), 127,
                     0xA0, 0xFF, -1, 256, 256 + '5'})
        EXPECT_EQ(calc::FiltrarTecla(code), 0) << "code " << code;
}

// ---------------------------------------------------------------------------------------------
// ValorImporte: commas become decimal points, full stops vanish, then the leading number.

class ValorImporteTest : public ::testing::TestWithParam<NumberInText> {};

// Compared exactly as doubles: the expected figures are the nearest doubles to the decimal
// results.
TEST_P(ValorImporteTest, Reads) {
    const auto& c = GetParam();
    EXPECT_EQ(calc::ValorImporte(c.text), c.expected) << "text «" << c.text << "»";
}

// Traces: "1.2.3,4" loses its full stops to "123,4", and the comma becomes a point, giving 123.4.
// "1,2,3" becomes "1.2.3", whose leading number is 1.2. ".5" loses its full stop and reads 5.
// Blanks, tabs and newlines are skipped anywhere, a carriage return ends the number, E, e or D
// start an exponent, and a result beyond the double range reads 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ValorImporteTest,
    ::testing::Values(
        NumberInText{"Empty", "", 0}, NumberInText{"LoneComma", ",", 0},
        NumberInText{"TwoCommas", "1,2,3", 1.2}, NumberInText{"FullStopsVanish", "1.2.3,4", 123.4},
        NumberInText{"Grouped", "1.234,56", 1234.56}, NumberInText{"TrailingComma", "12,", 12},
        NumberInText{"LeadingComma", ",5", 0.5}, NumberInText{"Letters", "abc", 0},
        NumberInText{"DigitsThenLetters", "12abc", 12}, NumberInText{"LeadingFullStopIsABlank", ".5", 5},
        NumberInText{"BlanksAnywhere", " 1 2\t3\n,5 ", 123.5}, NumberInText{"CarriageReturnStops", "1\r2", 1},
        NumberInText{"Minus", "-5", -5}, NumberInText{"MinusBlankDigits", "- 5,5", -5.5},
        NumberInText{"Plus", "+7", 7}, NumberInText{"TwoSigns", "--5", 0}, NumberInText{"SignAlone", "-", 0},
        NumberInText{"TrailingMinus", "5-", 5}, NumberInText{"ExponentE", "1,5E3", 1500},
        NumberInText{"ExponentLowerE", "2e2", 200}, NumberInText{"ExponentD", "1,5D2", 150},
        NumberInText{"NegativeExponent", "25E-1", 2.5}, NumberInText{"ExponentWithoutDigits", "7E", 7},
        NumberInText{"ExponentSignWithoutDigits", "7E+", 7}, NumberInText{"ExponentWithoutMantissa", "E5", 0},
        NumberInText{"BeyondDoubleRange", "1E400", 0}, NumberInText{"BelowDoubleRange", "1E-400", 0},
        NumberInText{"TenThousandNines", std::string(10000, '9'), 0},
        NumberInText{"TenThousandZerosThenFive", std::string(10000, '0') + "5", 5},
        NumberInText{"LongFraction", "0," + std::string(9998, '3'), 1.0 / 3}),
    [](const auto& test) { return std::string(test.param.name); });

// Unlike ValorImporte, nothing is rewritten first, so the comma is not a decimal point.
TEST(readLeadingNumber, StopsAtTheComma) {
    // The terms and rate checks read the unchanged text: a comma ends the number.
    EXPECT_EQ(calc::readLeadingNumber("12,5"), 12);
    // Rates below 1 written with a comma read as 0 here: "0,5" and "0,75" both give 0.
    EXPECT_EQ(calc::readLeadingNumber("0,5"), 0);
    EXPECT_EQ(calc::readLeadingNumber("0,75"), 0);
    EXPECT_EQ(calc::readLeadingNumber("1,5"), 1);
    EXPECT_EQ(calc::readLeadingNumber(""), 0);
    EXPECT_EQ(calc::readLeadingNumber("360"), 360);
    // Blanks between digits are skipped, as in ValorImporte, so " 3 60" reads 360.
    EXPECT_EQ(calc::readLeadingNumber(" 3 60"), 360);
}

// Traces: "0.0000000001E400" is 1E390 and overflows. "1" followed by 400 zeros with "E-300" is
// 1E100 and does not. "0,5E400" stops at the comma and reads 0.
TEST(readLeadingNumber, TellsTooLargeFromTooSmall) {
    // Both read 0; only a number beyond the largest double is an overflow for the callers.
    const struct {
        // Truncated in the trace below, since some cases are several hundred characters long.
        std::string text;
        // Whether readLeadingNumber must report that the value was beyond the largest double.
        bool overflowed;
    } cases[] = {
        {"1E400", true},
        {"-1E400", true},
        {std::string(400, '9'), true},
        {"0,5E400", false}, // the comma ends the number: 0
        {"0.0000000001E400", true},
        {"1E-400", false},
        {"0." + std::string(400, '0') + "1", false},
        {"1" + std::string(400, '0') + "E-300", false},
        {"360", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        // Starts as the opposite of the expected flag, so the check fails unless the call writes
        // the flag, whether to true or to false.
        bool overflowed = !c.overflowed;
        const double v = calc::readLeadingNumber(c.text, overflowed);
        EXPECT_EQ(overflowed, c.overflowed);
        // An overflow reads 0, the same value as an underflow, which is why the flag is the only
        // way callers can tell the two apart.
        if (overflowed) {
            EXPECT_EQ(v, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// LeerImporte: the locale reading used for arithmetic.

class LeerImporteReads : public ::testing::TestWithParam<NumberInText> {};

// The optional form and the throwing form are checked on the same text: both must agree on the
// value.
TEST_P(LeerImporteReads, Value) {
    const auto& c = GetParam();
    const std::optional<double> v = calc::tryLeerImporte(c.text);
    // ASSERT rather than EXPECT, so a refused text ends the case before the empty optional is
    // dereferenced.
    ASSERT_TRUE(v.has_value()) << "text «" << c.text << "»";
    EXPECT_EQ(*v, c.expected);
    EXPECT_EQ(calc::LeerImporte(c.text), c.expected);
}

// The strict reading: an optional leading minus, digits with full stops only between groups of
// three, one comma before the decimals, and blanks only around the number. An empty text reads 0
// and is accepted. A fraction too small for a double reads 0 rather than being refused, while an
// integer part too large (see the refusals) is refused.
INSTANTIATE_TEST_SUITE_P(
    Amounts, LeerImporteReads,
    ::testing::Values(NumberInText{"Empty", "", 0}, NumberInText{"Zero", "0", 0},
                      NumberInText{"Whole", "1234", 1234}, NumberInText{"Decimals", "1234,56", 1234.56},
                      NumberInText{"OneSeparator", "1.234,5", 1234.5},
                      NumberInText{"TwoSeparators", "12.345.678", 12345678},
                      NumberInText{"SeparatorsAndDecimals", "1.234.567,89", 1234567.89},
                      NumberInText{"TrailingComma", "12,", 12}, NumberInText{"LeadingComma", ",5", 0.5},
                      NumberInText{"Minus", "-5", -5}, NumberInText{"MinusGrouped", "-1.234,56", -1234.56},
                      NumberInText{"MinusLeadingComma", "-,5", -0.5}, NumberInText{"LeadingZeros", "007", 7},
                      NumberInText{"SurroundingBlanks", "  12,5 ", 12.5}, NumberInText{"Rate", "4,5", 4.5},
                      NumberInText{"FifteenDigits", "123456789012,34", 123456789012.34},
                      NumberInText{"TenThousandZerosThenFive", std::string(10000, '0') + "5", 5},
                      NumberInText{"LongFraction", "0," + std::string(9998, '3'), 1.0 / 3},
                      NumberInText{"FractionBelowDoubleRange", "0," + std::string(9998, '0') + "1", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// A text that both reading forms must refuse; the name plays the same role as in NumberInText.
struct RefusedText {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const RefusedText& c) {
    return os << c.name;
}

class LeerImporteRefuses : public ::testing::TestWithParam<RefusedText> {};

TEST_P(LeerImporteRefuses, NotANumber) {
    const auto& c = GetParam();
    // The message shows at most 60 characters, since some refused texts are ten thousand long.
    EXPECT_EQ(calc::tryLeerImporte(c.text), std::nullopt) << "text «" << c.text.substr(0, 60) << "»";
    // The throwing form must raise InvalidAmount specifically, not some other exception.
    EXPECT_THROW(calc::LeerImporte(c.text), calc::InvalidAmount);
}

// Texts that ValorImporte reads leniently are refused here: inner blanks, a tab, exponents, inf
// and nan, a trailing minus, and a no-break space (its UTF-8 bytes) used as a separator. Ten
// thousand nines read 0 in ValorImporte but are refused here.
INSTANTIATE_TEST_SUITE_P(
    Amounts, LeerImporteRefuses,
    ::testing::Values(RefusedText{"LoneComma", ","}, RefusedText{"TwoCommas", "1,2,3"},
                      RefusedText{"DoubleComma", "1,,2"}, RefusedText{"Letters", "abc"},
                      RefusedText{"DigitsThenLetters", "12abc"}, RefusedText{"OnlyBlanks", "   "},
                      RefusedText{"InnerBlank", "5 5"}, RefusedText{"Tab", "\t5"},
                      RefusedText{"SignAlone", "-"}, RefusedText{"TwoSigns", "--5"},
                      RefusedText{"TrailingMinus", "5-"}, RefusedText{"Exponent", "1E5"},
                      RefusedText{"ExponentAfterDecimals", "1,5E3"}, RefusedText{"Infinity", "inf"},
                      RefusedText{"NotANumber", "nan"},
                      RefusedText{"NoBreakSpaceSeparator", "1\xC2\xA0"
                                                           "234"},
                      // A full stop is only a thousands separator between groups of three integer digits.
                      RefusedText{"DecimalPoint", "3.95"}, RefusedText{"ZeroPointFive", "0.5"},
                      RefusedText{"TwoFullStops", "1..2"}, RefusedText{"ShortGroups", "1.2.3,4"},
                      RefusedText{"ShortLastGroup", "1.23"}, RefusedText{"LongLastGroup", "1.2345"},
                      RefusedText{"LongFirstGroup", "1234.567"}, RefusedText{"LeadingFullStop", ".123"},
                      RefusedText{"TrailingFullStop", "123."}, RefusedText{"FullStopInDecimals", "1,234.5"},
                      RefusedText{"FullStopAfterComma", "1.234,5.6"},
                      RefusedText{"TenThousandNines", std::string(10000, '9')},
                      RefusedText{"TenThousandLetters", std::string(10000, 'x')},
                      RefusedText{"TenThousandCommas", std::string(10000, ',')},
                      RefusedText{"HugeGrouped",
                                  [] {
                                      // Builds "1" followed by 2500 groups of ".000": every group
                                      // is well formed, so only its size (10001 characters, a
                                      // value of 1E7500, beyond the double range) can cause the
                                      // refusal.
                                      std::string grouped = "1";
                                      for (int k = 0; k < 2500; ++k)
                                          grouped += ".000";
                                      return grouped;
                                  }()}),
    [](const auto& test) { return std::string(test.param.name); });

// The exception text must quote the offending input so the user sees it, yet stay bounded when the
// input is huge.
TEST(LeerImporte, ErrorNamesTheTextButStaysShort) {
    try {
        calc::LeerImporte("1,2,3");
        // Reached only when the call returns normally, which makes a missing throw a failure
        // rather than a silent pass.
        FAIL() << "no exception";
    } catch (const calc::InvalidAmount& e) {
        EXPECT_NE(std::string(e.what()).find("1,2,3"), std::string::npos) << e.what();
    }
    try {
        calc::LeerImporte(std::string(10000, 'x'));
        FAIL() << "no exception";
    } catch (const calc::InvalidAmount& e) {
        // Under 200 bytes for a 10000-character input, so the message can only hold part of it.
        EXPECT_LT(std::strlen(e.what()), 200u);
    }
}

// The terms text is read as a decimal and then rounded half to even: 12,5 gives 12, 13,5 gives 14,
// and 12,6 gives 13 because it is not a tie.
TEST(LeerImporte, TermsRoundHalvesToEven) {
    // A terms text of 12,5 schedules 12 instalments, 13,5 schedules 14.
    EXPECT_EQ(calc::roundHalfEven(calc::LeerImporte("12,5")), 12);
    EXPECT_EQ(calc::roundHalfEven(calc::LeerImporte("13,5")), 14);
    EXPECT_EQ(calc::roundHalfEven(calc::LeerImporte("12,6")), 13);
    EXPECT_EQ(calc::roundHalfEven(calc::LeerImporte("360")), 360);
}

// ---------------------------------------------------------------------------------------------
// EscribirImporte

struct NumberText {
    // Serves as the printed name and the gtest name suffix.
    const char* name;
    double value;
    // The exact text the screens show: comma decimals, no thousands separators, trailing zeros
    // dropped.
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const NumberText& c) {
    return os << c.name;
}

class EscribirImporteTest : public ::testing::TestWithParam<NumberText> {};

// Both overloads are checked: the one returning a string and the one writing into a caller's
// buffer and returning the length.
TEST_P(EscribirImporteTest, Writes) {
    const auto& c = GetParam();
    EXPECT_EQ(EscribirImporte(c.value), c.expected);
    // 64 bytes is the buffer size this test relies on being enough for any written amount.
    char buf[64];
    // The fill makes stray writes visible. Only the first n bytes are compared, so no terminating
    // null is expected.
    std::memset(buf, '#', sizeof buf);
    const std::size_t n = EscribirImporte(c.value, buf);
    EXPECT_EQ(std::string(buf, n), c.expected);
}

// At 15 significant digits the binary noise of 0.1 + 0.2 disappears and "0,3" is written. 2/3
// rounds up in the fifteenth digit, 123456789012345.6 becomes the 15-digit whole 123456789012346,
// and negative zero is written as "0".
INSTANTIATE_TEST_SUITE_P(
    Amounts, EscribirImporteTest,
    ::testing::Values(NumberText{"Decimals", 1234.5, "1234,5"}, NumberText{"Whole", 1234, "1234"},
                      NumberText{"Zero", 0, "0"}, NumberText{"NegativeZero", -0.0, "0"},
                      NumberText{"NegativeHalf", -0.5, "-0,5"}, NumberText{"SumNoise", 0.1 + 0.2, "0,3"},
                      NumberText{"SumNoiseBelow", 0.1 + 0.7, "0,8"}, NumberText{"Cents", 0.05, "0,05"},
                      NumberText{"Hundred", 100, "100"}, NumberText{"Negative", -1234.56, "-1234,56"},
                      NumberText{"NoThousandsSeparators", 1234567.891, "1234567,891"},
                      NumberText{"FifteenDigitsThird", 1.0 / 3, "0,333333333333333"},
                      NumberText{"FifteenDigitsRoundsUp", 2.0 / 3, "0,666666666666667"},
                      NumberText{"FifteenDigitsWhole", 123456789012345.6, "123456789012346"},
                      NumberText{"LargestFixed", 999999999999999, "999999999999999"},
                      NumberText{"FifteenDigitsFraction", 1234567.12345678912, "1234567,12345679"},
                      NumberText{"Small", 0.000123, "0,000123"}),
    [](const auto& test) { return std::string(test.param.name); });

// ValorImporte accepts exponents and any sign, so it is the reader used to check magnitudes
// outside the amount range.
TEST(EscribirImporte, BeyondAmountsReadsBackThroughValorImporte) {
    // Amounts never reach these magnitudes; whatever form is written, the forgiving reader
    // gives the number back.
    for (double x : {1e15, -1e15, 1.5e20, 1e300, 1e-11, -2.5e-20}) {
        const std::string t = EscribirImporte(x);
        // Exact equality: the written text must carry enough digits to give back the very same
        // double.
        EXPECT_EQ(calc::ValorImporte(t), x) << t;
    }
}

// The strict reader must give back each of these amounts exactly, up to 99999999999999.9, which
// has fifteen significant digits.
TEST(EscribirImporte, ReadsBackWithLeerImporte) {
    for (double x : {0.01, 0.1, 1.0, 12.34, 340.02, 149802.47, -1.54, 123456789.12, 99999999999999.9}) {
        const std::string t = EscribirImporte(x);
        EXPECT_EQ(calc::LeerImporte(t), x) << t;
    }
}

// The writers have three tiers (whole-number arithmetic, the shortest round-trip text, a
// correctly rounded 15-digit conversion); each must give what the slowest gives.
::testing::AssertionResult sameWritten(double x) {
    // Separate buffers, so each tier's output is captured before the next tier writes.
    char a[64], b[64], c[64];
    const std::string fast(a, EscribirImporte(x, a));
    const std::string viaText(b, calc::detail::writeAmountViaText(x, b));
    const std::string viaPrecision(c, calc::detail::writeAmountViaPrecision(x, c));
    // Both faster tiers are judged against the precision-based writer, which serves as the
    // reference.
    if (fast != viaPrecision || viaText != viaPrecision)
        return ::testing::AssertionFailure() << "EscribirImporte «" << fast << "», via text «" << viaText
                                             << "», via precision «" << viaPrecision << "»";
    // Buffers a and b are reused here; their earlier contents were already copied into strings.
    const std::string toCents(a, calc::writeCents(x, a));
    const std::string centsText(b, calc::detail::writeCentsViaText(x, b));
    if (toCents != centsText)
        return ::testing::AssertionFailure() << "writeCents «" << toCents << "» vs «" << centsText << "»";
    // Compared bitwise, so 0.0 against -0.0 counts as a mismatch. Any two NaNs count as equal,
    // whatever their payload.
    const double n = calc::NormalizarImporte(x);
    const double nText = calc::detail::normalizeAmountViaText(x);
    if (std::memcmp(&n, &nText, sizeof n) != 0 && !(std::isnan(n) && std::isnan(nText)))
        return ::testing::AssertionFailure() << "NormalizarImporte " << n << " vs " << nText;
    // Success only when all three writers, both cents writers and both normalisers agree.
    return ::testing::AssertionSuccess();
}

TEST(EscribirImporte, FastPathsAgreeWithTheReference) {
    // Values where the tiers could part: random bits; sixteen-digit halves (the tie the reference
    // breaks to even) and their neighbours; amounts in cents and half cents; values just around
    // powers of ten; products whose fraction sits at the edge of the fast path's 1/8 margin.
    std::mt19937_64 gen(7);
    // Any 64-bit pattern, so NaNs, infinities, subnormals and huge magnitudes are all reached.
    std::uniform_int_distribution<std::uint64_t> bits;
    // Fifteen-digit integers: multiplied by 10 and plus 5, they give sixteen-digit numbers ending
    // in 5.
    std::uniform_int_distribution<long long> fifteen(100000000000000, 999999999999999);
    // Up to 14 integer digits' worth of cents, either sign.
    std::uniform_int_distribution<long long> cents(-99999999999999, 99999999999999);
    // Scales from 1E-20 to 1E20 around the fifteen-digit numbers.
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::uniform_int_distribution<int> exponentAmount(-2, 14);
    // The range around 3/8 (0.375); one minus it gives the range around 5/8.
    std::uniform_real_distribution<double> edge(0.370, 0.380);
    // 400000 values cycled through seven families by k % 7. The seed is fixed, so a failure
    // reproduces.
    for (int k = 0; k < 400000; ++k) {
        double x;
        switch (k % 7) {
        case 0: {
            const std::uint64_t b = bits(gen);
            // Reinterprets the random bits as a double instead of converting the integer.
            std::memcpy(&x, &b, sizeof x);
            break;
        }
        case 1:
            // For example, 123456789012345 becomes 1234567890123455 × 10^e. Its sixteenth digit is
            // 5, a tie for 15-digit rounding, before binary rounding moves it slightly.
            x = (double(fifteen(gen)) * 10 + 5) * std::pow(10.0, exponent(gen));
            break;
        case 2: {
            const double h = (double(fifteen(gen)) * 10 + 5) / 1e2;
            // One double above or below that tie; bit 3 of k picks the direction, so both sides
            // occur.
            x = std::nextafter(h, (k & 8) ? 1e300 : -1e300);
            break;
        }
        case 3:
            // The double just above a power of ten (towards 1e300), or just below it (towards 0).
            x = std::nextafter(std::pow(10.0, exponent(gen)), (k & 8) ? 1e300 : 0.0);
            break;
        case 4:
            // Whole cents plus a term of at most 999 × 1E-12, under a thousandth of a cent, of
            // either sign.
            x = double(cents(gen)) / 100 + double(cents(gen) % 1000) * 1e-12;
            break;
        case 5:
            // An odd number of half cents, for example 12345 / 1000 = 12.345.
            x = (double(cents(gen)) * 10 + 5) / 1000;
            break;
        default: {
            // y = |x| 10^(14 - e) with a fraction of about 3/8 or 5/8
            const double f = (k & 8) ? edge(gen) : 1 - edge(gen);
            // The divisor runs from 10^0 to 10^16, since exponentAmount gives 14 - e between 0 and
            // 16.
            x = (double(fifteen(gen)) + f) / std::pow(10.0, 14 - exponentAmount(gen));
        }
        }
        // Stops at the first disagreement; the hexfloat form gives the exact bits needed to
        // reproduce it.
        ASSERT_TRUE(sameWritten(x)) << "x = " << x << " (" << std::hexfloat << x << ")";
    }
    // The smallest normal double; the value just below it is subnormal.
    const double kMin = std::numeric_limits<double>::min();
    // Fixed inputs: exact halves at the fifteenth digit, values next to 0.01 and 0.1, 1E15 and the
    // smallest magnitudes.
    for (double x :
         {1000000000000005.0, 1000000000000015.0, 999999999999999.5, 100000000000000.5, // on the half
          999999999999999.9, 0.01, 0.009999999999999998, 0.1, 1e15, 1e-10, 1e-11,
          // subnormals have fewer significant digits than 15 (found by fuzzing)
          1.4631536712704346e-317, -1.6414512359191e-310, std::numeric_limits<double>::denorm_min(), kMin,
          std::nextafter(kMin, 0.0)})
        EXPECT_TRUE(sameWritten(x)) << "x = " << x;
    // Both inputs are exact ties in binary at the fifteenth digit and break to even: ...000,5
    // gives ...000, and ...001,5 gives ...002.
    EXPECT_EQ(EscribirImporte(100000000000000.5), "100000000000000");
    EXPECT_EQ(EscribirImporte(100000000000001.5), "100000000000002");
}

// ---------------------------------------------------------------------------------------------
// NormalizarImporte: to the cent, half away from zero, on the value as written.

struct NumberNumber {
    // Serves as the printed name and the gtest name suffix.
    const char* name;
    double value;
    // The double nearest the decimal result, compared exactly.
    double expected;
};

std::ostream& operator<<(std::ostream& os, const NumberNumber& c) {
    return os << c.name;
}

class NormalizarImporteTest : public ::testing::TestWithParam<NumberNumber> {};

TEST_P(NormalizarImporteTest, Rounds) {
    const auto& c = GetParam();
    // NormalizarImporte returns the rounded double itself, not text.
    const double v = calc::NormalizarImporte(c.value);
    // On failure the result is shown as the screens would show it.
    EXPECT_EQ(v, c.expected) << EscribirImporte(v);
    // writeCents must give, in one step, the same text as writing the expected rounded value.
    EXPECT_EQ(calc::writeCents(c.value), EscribirImporte(c.expected));
}

// Rounding works on the 15-digit text: 1.005 lies just below the half in binary but is written
// "1,005", so it rounds to 1.01. 0.995 carries to 1, and 999.995 carries to 1000. 1.0049999999999
// keeps its nines in 15 digits, so it stays below the half and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Amounts, NormalizarImporteTest,
    ::testing::Values(
        NumberNumber{"ThreeDecimals", 1234.567, 1234.57}, NumberNumber{"SumNoise", 0.1 + 0.2, 0.3},
        NumberNumber{"HalfBelowInBinary", 1.005, 1.01}, NumberNumber{"HalfAboveInBinary", 40.005, 40.01},
        NumberNumber{"HalfTwoSixSeven", 2.675, 2.68}, NumberNumber{"NegativeHalf", -1.005, -1.01},
        NumberNumber{"Negative", -1234.567, -1234.57}, NumberNumber{"NegativeDown", -2.344, -2.34},
        NumberNumber{"CarryToWhole", 0.995, 1}, NumberNumber{"CarryToThousand", 999.995, 1000},
        NumberNumber{"BelowHalfCent", 0.004, 0}, NumberNumber{"HalfCent", 0.005, 0.01},
        NumberNumber{"AlreadyCents", 149802.47, 149802.47},
        NumberNumber{"NineIntegerDigits", 123456789.125, 123456789.13},
        NumberNumber{"FifteenDigitsDecideTheHalf", 1.00499999999999999, 1.01},
        NumberNumber{"SixteenthDigitIgnored", 1.0049999999999, 1.0}),
    [](const auto& test) { return std::string(test.param.name); });

// NormalizarImporte keeps the sign of a zero, but both writers must print a negative zero, or a
// negative amount that rounds to no cents, as "0".
TEST(NormalizarImporte, ZeroIsUntouched) {
    EXPECT_EQ(calc::NormalizarImporte(0.0), 0.0);
    EXPECT_FALSE(std::signbit(calc::NormalizarImporte(0.0)));
    EXPECT_TRUE(std::signbit(calc::NormalizarImporte(-0.0)));
    EXPECT_EQ(calc::writeCents(-0.0), "0");
    // A negative sum that rounds to no cents is shown as 0, never "-0".
    EXPECT_EQ(calc::writeCents(-0.004), "0");
    EXPECT_EQ(EscribirImporte(calc::NormalizarImporte(-0.004)), "0");
}

TEST(NormalizarImporte, TopOfTheDoubleRangeIsNotLost) {
    // Written with 15 digits the largest doubles round above the double range; found by fuzzing.
    const double kMax = std::numeric_limits<double>::max();
    for (double x : {kMax, -kMax, std::nextafter(kMax, 0.0), 1e308}) {
        // The result must still be written the same as the input, so normalising must not push the
        // largest doubles past the top of the range.
        const double v = calc::NormalizarImporte(x);
        EXPECT_EQ(EscribirImporte(v), EscribirImporte(x));
        // writeCents and normalise-then-write must also agree at these magnitudes.
        EXPECT_EQ(calc::writeCents(x), EscribirImporte(v));
    }
}

// A randomised check that the one-step writeCents matches the two-step route. The seed is fixed
// for reproducibility.
TEST(writeCents, MatchesNormalizeThenWrite) {
    std::mt19937_64 gen(20240601);
    // Mantissas of either sign, scaled by powers of ten from 1E-12 to 1E16.
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
    // Up to 11 integer digits of cents, either sign.
    std::uniform_int_distribution<long long> cents(-99999999999, 99999999999);
    for (int k = 0; k < 200000; ++k) {
        double x;
        switch (k % 3) {
        case 0:
            x = mantissa(gen) * std::pow(10.0, exponent(gen));
            break;
        case 1:
            x = double(cents(gen)) / 100;
            break; // whole cents
        default:
            x = (double(cents(gen)) * 10 + 5) / 1000;
            break; // half cents
        }
        // ASSERT ends the test at the first mismatch and reports that input.
        ASSERT_EQ(calc::writeCents(x), EscribirImporte(calc::NormalizarImporte(x))) << "x = " << x;
    }
}

// ---------------------------------------------------------------------------------------------
// Redondear

struct RedondearCase {
    const char* name;
    double value;
    // Number of decimal places to keep; 0 to 9 are valid.
    int decimals;
    // Compared as text, so trailing zeros are not part of the expected form.
    const char* expected; // as EscribirImporte shows the result
};

std::ostream& operator<<(std::ostream& os, const RedondearCase& c) {
    return os << c.name;
}

// The expected figure as a number, read independently of the code under test.
double decimalC(std::string t) {
    // The expected text turned into a double by the standard library alone, replacing the comma
    // with a point.
    for (char& ch : t)
        if (ch == ',') ch = '.';
    return std::stod(t);
}

class RedondearTest : public ::testing::TestWithParam<RedondearCase> {};

TEST_P(RedondearTest, Rounds) {
    const auto& c = GetParam();
    const double v = calc::Redondear(c.value, c.decimals);
    EXPECT_EQ(EscribirImporte(v), c.expected);
    // A loose check against the independently read figure catches a written text that happens to
    // match a wrong value.
    EXPECT_NEAR(v, decimalC(c.expected), 1e-9);
    // The fast path must equal the text-based rounding exactly, not just to within 1e-9.
    EXPECT_EQ(calc::detail::roundViaText(c.value, c.decimals), v);
}

// Halves round away from zero: 1.005 gives 1.01, -2.5 with no decimals gives -3, and 3.125 gives
// 3.13. The interest case is 149802.47 × 0.00375 = 561.7592625, which gives 561.76. 4.5 / 12 / 100
// = 0.00375 at six decimals. 0.1234567895 at nine decimals gives 0.123456790, written without its
// trailing zero.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RedondearTest,
    ::testing::Values(
        RedondearCase{"ExactHalfUp", 1.005, 2, "1,01"},
        RedondearCase{"NegativeExactHalf", -1.005, 2, "-1,01"}, RedondearCase{"Down", 2.344, 2, "2,34"},
        RedondearCase{"Up", 2.346, 2, "2,35"}, RedondearCase{"HalfExactInBinary", 3.125, 2, "3,13"},
        RedondearCase{"FourDecimals", 1234.5678, 2, "1234,57"},
        RedondearCase{"MonthlyRateSixPercent", 0.005, 6, "0,005"},
        RedondearCase{"MonthlyRateFourAndAHalf", 4.5 / 12 / 100, 6, "0,00375"},
        RedondearCase{"MonthlyRateTwelve", 12.0 / 12 / 100, 6, "0,01"},
        RedondearCase{"WholeHalf", 2.5, 0, "3"}, RedondearCase{"NegativeWholeHalf", -2.5, 0, "-3"},
        RedondearCase{"WholeDown", 2.4999, 0, "2"}, RedondearCase{"Zero", 0, 2, "0"},
        RedondearCase{"BelowHalfCent", 0.004, 2, "0"}, RedondearCase{"JustBelowHalf", 1.0049999, 2, "1"},
        RedondearCase{"NineDecimals", 0.1234567895, 9, "0,12345679"},
        RedondearCase{"Interest", 149802.47 * 0.00375, 2, "561,76"},
        RedondearCase{"Outstanding", 150000 - 197.53, 2, "149802,47"}),
    [](const auto& test) { return std::string(test.param.name); });

// Out-of-range decimals give 0 in release builds and stop the process when assertions are enabled;
// each case is checked in the build that applies.
TEST(Redondear, DecimalsOutsideZeroToNine) {
#ifdef NDEBUG
    EXPECT_EQ(calc::Redondear(1.5, 10), 0);
    EXPECT_EQ(calc::Redondear(1.5, -1), 0);
#else
    EXPECT_DEATH(calc::Redondear(1.5, 10), "");
    EXPECT_DEATH(calc::Redondear(1.5, -1), "");
#endif
}

// Bitwise equality, so 0.0 and -0.0 differ, while any two NaNs match.
bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Redondear, FastPathAgreesWithTheWrittenText) {
    // The shortcut that skips writing the text must decide every exact half as the text does.
    std::mt19937_64 gen(424242);
    // Every valid number of decimals, 0 to 9.
    std::uniform_int_distribution<int> decimals(0, 9);
    std::uniform_int_distribution<int> exponent(-12, 17);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    // Twelve-digit integers of either sign, used to build halves and already-rounded values.
    std::uniform_int_distribution<long long> enter(-999999999999, 999999999999);
    std::uniform_int_distribution<std::uint64_t> bits;
    // Goes up to 1E10, so kPower[d + 1] is valid even at d = 9.
    static const double kPower[] = {1, 10, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    // 500000 values cycled through five families by k % 5.
    for (int k = 0; k < 500000; ++k) {
        const int d = decimals(gen);
        double x;
        switch (k % 5) {
        case 0:
            x = mantissa(gen) * std::pow(10.0, exponent(gen));
            break;
        case 1:
            // An odd multiple of 5 over 10^(d+1) is a decimal tie at d places: with d = 2 and n =
            // 12, 125 / 1000 = 0.125 lies halfway between 0.12 and 0.13.
            x = (double(enter(gen)) * 10 + 5) / kPower[d + 1];
            break; // decimal halves
        case 2:
            // At most d decimals, so rounding should leave the value as it is; the modulo keeps
            // the magnitude below 1E8.
            x = double(enter(gen) % 100000000) / kPower[d];
            break; // already rounded
        case 3: {  // neighbours of halves
            const double h = (double(enter(gen) % 10000000) * 10 + 5) / kPower[d + 1];
            // The double just beside a tie; bit 3 of k picks the side.
            x = std::nextafter(h, (k & 8) ? 1e300 : -1e300);
            break;
        }
        default: {
            // Raw bits again, covering NaN, infinities and subnormals.
            const std::uint64_t b = bits(gen);
            std::memcpy(&x, &b, sizeof x);
        }
        }
        const double fast = calc::Redondear(x, d);
        const double text = calc::detail::roundViaText(x, d);
        // The failure message gives x in its screen form with the number of decimals, so the case
        // can be rerun by hand.
        ASSERT_TRUE(sameNumber(fast, text))
            << "x = " << EscribirImporte(x) << " decimals " << d << ": " << fast << " vs " << text;
    }
}

// ---------------------------------------------------------------------------------------------
// CuotaMensual and CuadroAmortizacion

struct Row {
    // Each figure is the text EscribirImporte must produce for that column.
    const char* repaid;
    const char* interest;
    const char* outstanding;
};

struct ScheduleCase {
    const char* name;
    // The capital borrowed.
    double P;
    // The annual rate in percent: 4.5 gives a monthly rate i of 4.5 / 12 / 100 = 0.00375.
    double r;
    // The number of monthly terms; the schedule must have exactly this many rows.
    int n;
    // The monthly rate as written: 5 % gives 5 / 1200 = 0.0041666..., which is written 0,004167.
    const char* i;
    const char* q;
    // Rows checked, by term number (not necessarily all of them).
    std::vector<std::pair<int, Row>> rows;
    // The totals summed over all rows, not only over the rows checked.
    const char* totalRepaid;
    const char* totalInterest;
};

std::ostream& operator<<(std::ostream& os, const ScheduleCase& c) {
    return os << c.name;
}

class ScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTest, InstalmentRowsAndTotals) {
    const auto& c = GetParam();
    // The monthly rate and the instalment are computed together and checked in their written form.
    const calc::Instalment instalment = calc::CuotaMensual(c.P, c.r, c.n);
    EXPECT_EQ(EscribirImporte(instalment.i), c.i);
    EXPECT_EQ(EscribirImporte(instalment.q), c.q);

    // The schedule is built from the rounded rate and instalment that CuotaMensual returned, not
    // from the annual rate.
    const calc::Schedule schedule = calc::CuadroAmortizacion(c.P, instalment.i, instalment.q, c.n);
    ASSERT_EQ(schedule.rows.size(), std::size_t(c.n));
    // Every row pays the same instalment, the last one included.
    for (const auto& f : schedule.rows)
        EXPECT_EQ(EscribirImporte(f.instalment), c.q);
    for (const auto& [t, row] : c.rows) {
        SCOPED_TRACE("term " + std::to_string(t));
        // Terms are numbered from 1, so term t is row t - 1.
        const calc::ScheduleRow& f = schedule.rows[std::size_t(t) - 1];
        EXPECT_EQ(EscribirImporte(f.repaid), row.repaid);
        EXPECT_EQ(EscribirImporte(f.interest), row.interest);
        EXPECT_EQ(EscribirImporte(f.outstanding), row.outstanding);
    }
    EXPECT_EQ(EscribirImporte(schedule.totalRepaid), c.totalRepaid);
    EXPECT_EQ(EscribirImporte(schedule.totalInterest), c.totalInterest);
}

// Trace of the first case: with i = 0.01 and q = 340.02, row 1 has interest 10, repays 330.02 and
// leaves 669.98. Row 2 has interest 6.6998, rounded to 6.70, repays 333.32 and leaves 336.66. Row
// 3 has interest 3.37 and leaves 0.01, which stays in the figures. The mortgage case ends at
// -1.54, so its total repaid exceeds the capital.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleTest,
    ::testing::Values(
        ScheduleCase{"WorkedExample1000At12Over3",
                     1000,
                     12,
                     3,
                     "0,01",
                     "340,02",
                     {{1, {"330,02", "10", "669,98"}},
                      {2, {"333,32", "6,7", "336,66"}},
                      {3, {"336,65", "3,37", "0,01"}}},
                     "999,99",
                     "20,07"},
        ScheduleCase{
            "Rate6Over3",
            1000,
            6,
            3,
            "0,005",
            "336,67",
            {{1, {"331,67", "5", "668,33"}}, {2, {"333,33", "3,34", "335"}}, {3, {"334,99", "1,68", "0,01"}}},
            "999,99",
            "10,02"},
        ScheduleCase{"Mortgage150000At4And5Over360",
                     150000,
                     4.5,
                     360,
                     "0,00375",
                     "760,03",
                     {{1, {"197,53", "562,5", "149802,47"}}, {360, {"757,2", "2,83", "-1,54"}}},
                     "150001,54",
                     "123609,26"},
        ScheduleCase{"OneInstalment", 1000, 12, 1, "0,01", "1010", {{1, {"1000", "10", "0"}}}, "1000", "10"},
        ScheduleCase{"ZeroCapital",
                     0,
                     5,
                     12,
                     "0,004167",
                     "0",
                     {{1, {"0", "0", "0"}}, {6, {"0", "0", "0"}}, {12, {"0", "0", "0"}}},
                     "0",
                     "0"}),
    [](const auto& test) { return std::string(test.param.name); });

// With no capital every column must be exactly 0.0, written "0", never a negative zero.
TEST(CuadroAmortizacion, ZeroCapitalShowsNoNegativeZero) {
    const calc::Instalment c = calc::CuotaMensual(0, 5, 12);
    const calc::Schedule q = calc::CuadroAmortizacion(0, c.i, c.q, 12);
    for (const auto& f : q.rows) {
        for (double v : {f.instalment, f.repaid, f.interest, f.outstanding}) {
            EXPECT_EQ(v, 0.0);
            EXPECT_EQ(calc::writeCents(v), "0");
        }
    }
}

TEST(CuadroAmortizacion, ReusedScheduleIsTheSameAsAFreshOne) {
    const calc::Instalment c = calc::CuotaMensual(150000, 4.5, 360);
    // Starts from an unrelated 400-row schedule so that stale rows or totals would show.
    calc::Schedule reused = calc::CuadroAmortizacion(999, 0.02, 50, 400);
    // The overload that fills an existing schedule: the row count must shrink to 3 and the totals
    // must equal a fresh schedule's, with nothing carried over.
    calc::CuadroAmortizacion(1000, 0.01, 340.02, 3, reused);
    ASSERT_EQ(reused.rows.size(), 3u);
    EXPECT_EQ(EscribirImporte(reused.rows[2].outstanding), "0,01");
    EXPECT_EQ(EscribirImporte(reused.totalInterest), "20,07");

    // Refilled once more, now with a far longer schedule, and compared row by row with one built
    // fresh.
    calc::CuadroAmortizacion(150000, c.i, c.q, 360, reused);
    const calc::Schedule newAmount = calc::CuadroAmortizacion(150000, c.i, c.q, 360);
    ASSERT_EQ(reused.rows.size(), newAmount.rows.size());
    for (std::size_t k = 0; k < newAmount.rows.size(); ++k) {
        EXPECT_EQ(reused.rows[k].repaid, newAmount.rows[k].repaid);
        EXPECT_EQ(reused.rows[k].outstanding, newAmount.rows[k].outstanding);
    }
    EXPECT_EQ(reused.totalRepaid, newAmount.totalRepaid);
    EXPECT_EQ(reused.totalInterest, newAmount.totalInterest);
}

TEST(CuadroAmortizacion, LongestScheduleStaysFinite) {
    // 32762 terms: the longest schedule in the benchmarks and workbook tests.
    const calc::Instalment c = calc::CuotaMensual(150000, 4.5, 32762);
    EXPECT_EQ(EscribirImporte(c.q), "562,5");
    const calc::Schedule q = calc::CuadroAmortizacion(150000, c.i, c.q, 32762);
    ASSERT_EQ(q.rows.size(), 32762u);
    // Every outstanding balance must stay finite over all 32762 rows.
    for (const auto& f : q.rows)
        ASSERT_TRUE(std::isfinite(f.outstanding));
    EXPECT_TRUE(std::isfinite(q.totalRepaid));
}

TEST(CuadroAmortizacion, NoTermsNoRows) {
    // Zero terms is a valid input and yields an empty schedule with zero totals, not an error.
    const calc::Schedule q = calc::CuadroAmortizacion(1000, 0.01, 10, 0);
    EXPECT_TRUE(q.rows.empty());
    EXPECT_EQ(q.totalRepaid, 0);
    EXPECT_EQ(q.totalInterest, 0);
}

// ---------------------------------------------------------------------------------------------
// The standard error message

struct MessageCase {
    const char* name;
    // Error number; negative numbers occur as well.
    int number;
    const char* source;
    const char* description;
    // Note the carriage return between the header and the description.
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const MessageCase& c) {
    return os << c.name;
}

class StandardErrorMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(StandardErrorMessageTest, Text) {
    const auto& c = GetParam();
    // The cases show the layout: a non-negative number gets a blank where a minus sign would go,
    // so 13 appears after two blanks and -2147221504 after one. An empty description leaves the
    // message ending at the carriage return.
    EXPECT_EQ(calc::standardErrorMessage(c.number, c.source, c.description), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, StandardErrorMessageTest,
    ::testing::Values(MessageCase{"TypeMismatch", 13, "Rendalix", "x",
                                  "Error #  13 se generó por Rendalix\rx"},
                      MessageCase{"Negative", -2147221504, "Rendalix", "Error de l'automatització",
                                  "Error # -2147221504 se generó por Rendalix\rError de l'automatització"},
                      MessageCase{"Zero", 0, "Rendalix", "", "Error #  0 se generó por Rendalix\r"},
                      MessageCase{"Overflow", 6, "Rendalix", "Desbordament",
                                  "Error #  6 se generó por Rendalix\rDesbordament"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AppError, CarriesNumberAndSourceRendalixByDefault) {
    // Built without naming a source, so the source must default to "Rendalix"; the overflow number
    // is 6.
    const calc::AppError e(calc::errnum::kOverflow, "Desbordament");
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.source(), "Rendalix");
    // what() returns the description alone, without the formatted header of standardErrorMessage.
    EXPECT_STREQ(e.what(), "Desbordament");
}

} // namespace
