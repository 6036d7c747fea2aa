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

struct TextNombre {
    const char* nom;
    std::string text;
    double esperat;
};

std::ostream& operator<<(std::ostream& os, const TextNombre& c) {
    return os << c.nom;
}

// ---------------------------------------------------------------------------------------------
// FiltrarTecla

TEST(FiltrarTecla, AcceptsExactlyTheThirteenKeysInOrder) {
    const std::string kKeySet = std::string("0123456789,") + '\x08' + '\x0d';
    ASSERT_EQ(kKeySet.size(), 13u);
    int acceptades = 0;
    for (int codi = 0; codi < 256; ++codi) {
        const auto pos = kKeySet.find(static_cast<char>(codi));
        const int esperat = pos == std::string::npos ? 0 : int(pos) + 1;
        EXPECT_EQ(calc::FiltrarTecla(codi), esperat) << "code " << codi;
        acceptades += calc::FiltrarTecla(codi) != 0;
    }
    EXPECT_EQ(acceptades, 13);
}

TEST(FiltrarTecla, RefusesTheKeysAUserMightTry) {
    for (int codi : {int('.'), int('-'), int('+'), int(' '), int('a'), int('E'), int('\t'), int('\n'), 127,
                     0xA0, 0xFF, -1, 256, 256 + '5'})
        EXPECT_EQ(calc::FiltrarTecla(codi), 0) << "code " << codi;
}

// ---------------------------------------------------------------------------------------------
// ValorImporte: commas become decimal points, full stops vanish, then the leading number.

class ValorImporteTest : public ::testing::TestWithParam<TextNombre> {};

TEST_P(ValorImporteTest, Reads) {
    const auto& c = GetParam();
    EXPECT_EQ(calc::ValorImporte(c.text), c.esperat) << "text «" << c.text << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ValorImporteTest,
    ::testing::Values(
        TextNombre{"Empty", "", 0}, TextNombre{"LoneComma", ",", 0}, TextNombre{"TwoCommas", "1,2,3", 1.2},
        TextNombre{"FullStopsVanish", "1.2.3,4", 123.4}, TextNombre{"Grouped", "1.234,56", 1234.56},
        TextNombre{"TrailingComma", "12,", 12}, TextNombre{"LeadingComma", ",5", 0.5},
        TextNombre{"Letters", "abc", 0}, TextNombre{"DigitsThenLetters", "12abc", 12},
        TextNombre{"LeadingFullStopIsABlank", ".5", 5}, TextNombre{"BlanksAnywhere", " 1 2\t3\n,5 ", 123.5},
        TextNombre{"CarriageReturnStops", "1\r2", 1}, TextNombre{"Minus", "-5", -5},
        TextNombre{"MinusBlankDigits", "- 5,5", -5.5}, TextNombre{"Plus", "+7", 7},
        TextNombre{"TwoSigns", "--5", 0}, TextNombre{"SignAlone", "-", 0},
        TextNombre{"TrailingMinus", "5-", 5}, TextNombre{"ExponentE", "1,5E3", 1500},
        TextNombre{"ExponentLowerE", "2e2", 200}, TextNombre{"ExponentD", "1,5D2", 150},
        TextNombre{"NegativeExponent", "25E-1", 2.5}, TextNombre{"ExponentWithoutDigits", "7E", 7},
        TextNombre{"ExponentSignWithoutDigits", "7E+", 7}, TextNombre{"ExponentWithoutMantissa", "E5", 0},
        TextNombre{"BeyondDoubleRange", "1E400", 0}, TextNombre{"BelowDoubleRange", "1E-400", 0},
        TextNombre{"TenThousandNines", std::string(10000, '9'), 0},
        TextNombre{"TenThousandZerosThenFive", std::string(10000, '0') + "5", 5},
        TextNombre{"LongFraction", "0," + std::string(9998, '3'), 1.0 / 3}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LlegirNombreInicial, StopsAtTheComma) {
    // The terms and rate checks read the unchanged text: a comma ends the number.
    EXPECT_EQ(calc::LlegirNombreInicial("12,5"), 12);
    EXPECT_EQ(calc::LlegirNombreInicial("0,5"), 0);
    EXPECT_EQ(calc::LlegirNombreInicial("0,75"), 0);
    EXPECT_EQ(calc::LlegirNombreInicial("1,5"), 1);
    EXPECT_EQ(calc::LlegirNombreInicial(""), 0);
    EXPECT_EQ(calc::LlegirNombreInicial("360"), 360);
    EXPECT_EQ(calc::LlegirNombreInicial(" 3 60"), 360);
}

TEST(LlegirNombreInicial, TellsTooLargeFromTooSmall) {
    // Both read 0; only a number beyond the largest double is an overflow for the callers.
    const struct {
        std::string text;
        bool desbordat;
    } casos[] = {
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
    for (const auto& c : casos) {
        SCOPED_TRACE(c.text.substr(0, 20));
        bool desbordat = !c.desbordat;
        const double v = calc::LlegirNombreInicial(c.text, desbordat);
        EXPECT_EQ(desbordat, c.desbordat);
        if (desbordat) {
            EXPECT_EQ(v, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// LeerImporte: the locale reading used for arithmetic.

class LeerImporteReads : public ::testing::TestWithParam<TextNombre> {};

TEST_P(LeerImporteReads, Value) {
    const auto& c = GetParam();
    const std::optional<double> v = calc::ProvarLeerImporte(c.text);
    ASSERT_TRUE(v.has_value()) << "text «" << c.text << "»";
    EXPECT_EQ(*v, c.esperat);
    EXPECT_EQ(calc::LeerImporte(c.text), c.esperat);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, LeerImporteReads,
    ::testing::Values(TextNombre{"Empty", "", 0}, TextNombre{"Zero", "0", 0},
                      TextNombre{"Whole", "1234", 1234}, TextNombre{"Decimals", "1234,56", 1234.56},
                      TextNombre{"OneSeparator", "1.234,5", 1234.5},
                      TextNombre{"TwoSeparators", "12.345.678", 12345678},
                      TextNombre{"SeparatorsAndDecimals", "1.234.567,89", 1234567.89},
                      TextNombre{"TrailingComma", "12,", 12}, TextNombre{"LeadingComma", ",5", 0.5},
                      TextNombre{"Minus", "-5", -5}, TextNombre{"MinusGrouped", "-1.234,56", -1234.56},
                      TextNombre{"MinusLeadingComma", "-,5", -0.5}, TextNombre{"LeadingZeros", "007", 7},
                      TextNombre{"SurroundingBlanks", "  12,5 ", 12.5}, TextNombre{"Rate", "4,5", 4.5},
                      TextNombre{"FifteenDigits", "123456789012,34", 123456789012.34},
                      TextNombre{"TenThousandZerosThenFive", std::string(10000, '0') + "5", 5},
                      TextNombre{"LongFraction", "0," + std::string(9998, '3'), 1.0 / 3},
                      TextNombre{"FractionBelowDoubleRange", "0," + std::string(9998, '0') + "1", 0}),
    [](const auto& info) { return std::string(info.param.nom); });

struct TextRefusat {
    const char* nom;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const TextRefusat& c) {
    return os << c.nom;
}

class LeerImporteRefuses : public ::testing::TestWithParam<TextRefusat> {};

TEST_P(LeerImporteRefuses, NotANumber) {
    const auto& c = GetParam();
    EXPECT_EQ(calc::ProvarLeerImporte(c.text), std::nullopt) << "text «" << c.text.substr(0, 60) << "»";
    EXPECT_THROW(calc::LeerImporte(c.text), calc::ImporteNoValido);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, LeerImporteRefuses,
    ::testing::Values(TextRefusat{"LoneComma", ","}, TextRefusat{"TwoCommas", "1,2,3"},
                      TextRefusat{"DoubleComma", "1,,2"}, TextRefusat{"Letters", "abc"},
                      TextRefusat{"DigitsThenLetters", "12abc"}, TextRefusat{"OnlyBlanks", "   "},
                      TextRefusat{"InnerBlank", "5 5"}, TextRefusat{"Tab", "\t5"},
                      TextRefusat{"SignAlone", "-"}, TextRefusat{"TwoSigns", "--5"},
                      TextRefusat{"TrailingMinus", "5-"}, TextRefusat{"Exponent", "1E5"},
                      TextRefusat{"ExponentAfterDecimals", "1,5E3"}, TextRefusat{"Infinity", "inf"},
                      TextRefusat{"NotANumber", "nan"},
                      TextRefusat{"NoBreakSpaceSeparator", "1\xC2\xA0"
                                                           "234"},
                      // A full stop is only a thousands separator between groups of three integer digits.
                      TextRefusat{"DecimalPoint", "3.95"}, TextRefusat{"ZeroPointFive", "0.5"},
                      TextRefusat{"TwoFullStops", "1..2"}, TextRefusat{"ShortGroups", "1.2.3,4"},
                      TextRefusat{"ShortLastGroup", "1.23"}, TextRefusat{"LongLastGroup", "1.2345"},
                      TextRefusat{"LongFirstGroup", "1234.567"}, TextRefusat{"LeadingFullStop", ".123"},
                      TextRefusat{"TrailingFullStop", "123."}, TextRefusat{"FullStopInDecimals", "1,234.5"},
                      TextRefusat{"FullStopAfterComma", "1.234,5.6"},
                      TextRefusat{"TenThousandNines", std::string(10000, '9')},
                      TextRefusat{"TenThousandLetters", std::string(10000, 'x')},
                      TextRefusat{"TenThousandCommas", std::string(10000, ',')},
                      TextRefusat{"HugeGrouped",
                                  [] {
                                      std::string t = "1";
                                      for (int k = 0; k < 2500; ++k)
                                          t += ".000";
                                      return t;
                                  }()}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LeerImporte, ErrorNamesTheTextButStaysShort) {
    try {
        calc::LeerImporte("1,2,3");
        FAIL() << "no exception";
    } catch (const calc::ImporteNoValido& e) {
        EXPECT_NE(std::string(e.what()).find("1,2,3"), std::string::npos) << e.what();
    }
    try {
        calc::LeerImporte(std::string(10000, 'x'));
        FAIL() << "no exception";
    } catch (const calc::ImporteNoValido& e) {
        EXPECT_LT(std::strlen(e.what()), 200u);
    }
}

TEST(LeerImporte, TermsRoundHalvesToEven) {
    // A terms text of 12,5 schedules 12 instalments, 13,5 schedules 14.
    EXPECT_EQ(calc::ArrodonirParell(calc::LeerImporte("12,5")), 12);
    EXPECT_EQ(calc::ArrodonirParell(calc::LeerImporte("13,5")), 14);
    EXPECT_EQ(calc::ArrodonirParell(calc::LeerImporte("12,6")), 13);
    EXPECT_EQ(calc::ArrodonirParell(calc::LeerImporte("360")), 360);
}

// ---------------------------------------------------------------------------------------------
// EscribirImporte

struct NombreText {
    const char* nom;
    double valor;
    const char* esperat;
};

std::ostream& operator<<(std::ostream& os, const NombreText& c) {
    return os << c.nom;
}

class EscribirImporteTest : public ::testing::TestWithParam<NombreText> {};

TEST_P(EscribirImporteTest, Writes) {
    const auto& c = GetParam();
    EXPECT_EQ(EscribirImporte(c.valor), c.esperat);
    char buf[64];
    std::memset(buf, '#', sizeof buf);
    const std::size_t n = EscribirImporte(c.valor, buf);
    EXPECT_EQ(std::string(buf, n), c.esperat);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, EscribirImporteTest,
    ::testing::Values(NombreText{"Decimals", 1234.5, "1234,5"}, NombreText{"Whole", 1234, "1234"},
                      NombreText{"Zero", 0, "0"}, NombreText{"NegativeZero", -0.0, "0"},
                      NombreText{"NegativeHalf", -0.5, "-0,5"}, NombreText{"SumNoise", 0.1 + 0.2, "0,3"},
                      NombreText{"SumNoiseBelow", 0.1 + 0.7, "0,8"}, NombreText{"Cents", 0.05, "0,05"},
                      NombreText{"Hundred", 100, "100"}, NombreText{"Negative", -1234.56, "-1234,56"},
                      NombreText{"NoThousandsSeparators", 1234567.891, "1234567,891"},
                      NombreText{"FifteenDigitsThird", 1.0 / 3, "0,333333333333333"},
                      NombreText{"FifteenDigitsRoundsUp", 2.0 / 3, "0,666666666666667"},
                      NombreText{"FifteenDigitsWhole", 123456789012345.6, "123456789012346"},
                      NombreText{"LargestFixed", 999999999999999, "999999999999999"},
                      NombreText{"FifteenDigitsFraction", 1234567.12345678912, "1234567,12345679"},
                      NombreText{"Small", 0.000123, "0,000123"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(EscribirImporte, BeyondAmountsReadsBackThroughValorImporte) {
    // Amounts never reach these magnitudes; whatever form is written, the forgiving reader
    // gives the number back.
    for (double x : {1e15, -1e15, 1.5e20, 1e300, 1e-11, -2.5e-20}) {
        const std::string t = EscribirImporte(x);
        EXPECT_EQ(calc::ValorImporte(t), x) << t;
    }
}

TEST(EscribirImporte, ReadsBackWithLeerImporte) {
    for (double x : {0.01, 0.1, 1.0, 12.34, 340.02, 149802.47, -1.54, 123456789.12, 99999999999999.9}) {
        const std::string t = EscribirImporte(x);
        EXPECT_EQ(calc::LeerImporte(t), x) << t;
    }
}

// The writers have three tiers (whole-number arithmetic, the shortest round-trip text, a
// correctly rounded 15-digit conversion); each must give what the slowest gives.
::testing::AssertionResult mateixosEscrits(double x) {
    char a[64], b[64], c[64];
    const std::string rapid(a, EscribirImporte(x, a));
    const std::string perText(b, calc::detail::EscribirImportePerText(x, b));
    const std::string perPrecisio(c, calc::detail::EscribirImportePerPrecisio(x, c));
    if (rapid != perPrecisio || perText != perPrecisio)
        return ::testing::AssertionFailure() << "EscribirImporte «" << rapid << "», per text «" << perText
                                             << "», per precisió «" << perPrecisio << "»";
    const std::string centims(a, calc::EscribirCentims(x, a));
    const std::string centimsText(b, calc::detail::EscribirCentimsPerText(x, b));
    if (centims != centimsText)
        return ::testing::AssertionFailure()
               << "EscribirCentims «" << centims << "» vs «" << centimsText << "»";
    const double n = calc::NormalizarImporte(x);
    const double nText = calc::detail::NormalizarImportePerText(x);
    if (std::memcmp(&n, &nText, sizeof n) != 0 && !(std::isnan(n) && std::isnan(nText)))
        return ::testing::AssertionFailure() << "NormalizarImporte " << n << " vs " << nText;
    return ::testing::AssertionSuccess();
}

TEST(EscribirImporte, FastPathsAgreeWithTheReference) {
    // Values where the tiers could part: random bits; sixteen-digit halves (the tie the reference
    // breaks to even) and their neighbours; amounts in cents and half cents; values just around
    // powers of ten; products whose fraction sits at the edge of the fast path's 1/8 margin.
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<long long> quinze(100000000000000, 999999999999999);
    std::uniform_int_distribution<long long> cents(-99999999999999, 99999999999999);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::uniform_int_distribution<int> exponentAmount(-2, 14);
    std::uniform_real_distribution<double> vora(0.370, 0.380);
    for (int k = 0; k < 400000; ++k) {
        double x;
        switch (k % 7) {
        case 0: {
            const std::uint64_t b = bits(gen);
            std::memcpy(&x, &b, sizeof x);
            break;
        }
        case 1:
            x = (double(quinze(gen)) * 10 + 5) * std::pow(10.0, exponent(gen));
            break;
        case 2: {
            const double h = (double(quinze(gen)) * 10 + 5) / 1e2;
            x = std::nextafter(h, (k & 8) ? 1e300 : -1e300);
            break;
        }
        case 3:
            x = std::nextafter(std::pow(10.0, exponent(gen)), (k & 8) ? 1e300 : 0.0);
            break;
        case 4:
            x = double(cents(gen)) / 100 + double(cents(gen) % 1000) * 1e-12;
            break;
        case 5:
            x = (double(cents(gen)) * 10 + 5) / 1000;
            break;
        default: {
            // y = |x| 10^(14 - e) with a fraction of about 3/8 or 5/8
            const double f = (k & 8) ? vora(gen) : 1 - vora(gen);
            x = (double(quinze(gen)) + f) / std::pow(10.0, 14 - exponentAmount(gen));
        }
        }
        ASSERT_TRUE(mateixosEscrits(x)) << "x = " << x << " (" << std::hexfloat << x << ")";
    }
    const double kMin = std::numeric_limits<double>::min();
    for (double x :
         {1000000000000005.0, 1000000000000015.0, 999999999999999.5, 100000000000000.5, // on the half
          999999999999999.9, 0.01, 0.009999999999999998, 0.1, 1e15, 1e-10, 1e-11,
          // subnormals have fewer significant digits than 15 (found by fuzzing)
          1.4631536712704346e-317, -1.6414512359191e-310, std::numeric_limits<double>::denorm_min(), kMin,
          std::nextafter(kMin, 0.0)})
        EXPECT_TRUE(mateixosEscrits(x)) << "x = " << x;
    EXPECT_EQ(EscribirImporte(100000000000000.5), "100000000000000");
    EXPECT_EQ(EscribirImporte(100000000000001.5), "100000000000002");
}

// ---------------------------------------------------------------------------------------------
// NormalizarImporte: to the cent, half away from zero, on the value as written.

struct NombreNombre {
    const char* nom;
    double valor;
    double esperat;
};

std::ostream& operator<<(std::ostream& os, const NombreNombre& c) {
    return os << c.nom;
}

class NormalizarImporteTest : public ::testing::TestWithParam<NombreNombre> {};

TEST_P(NormalizarImporteTest, Rounds) {
    const auto& c = GetParam();
    const double v = calc::NormalizarImporte(c.valor);
    EXPECT_EQ(v, c.esperat) << EscribirImporte(v);
    EXPECT_EQ(calc::EscribirCentims(c.valor), EscribirImporte(c.esperat));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, NormalizarImporteTest,
    ::testing::Values(
        NombreNombre{"ThreeDecimals", 1234.567, 1234.57}, NombreNombre{"SumNoise", 0.1 + 0.2, 0.3},
        NombreNombre{"HalfBelowInBinary", 1.005, 1.01}, NombreNombre{"HalfAboveInBinary", 40.005, 40.01},
        NombreNombre{"HalfTwoSixSeven", 2.675, 2.68}, NombreNombre{"NegativeHalf", -1.005, -1.01},
        NombreNombre{"Negative", -1234.567, -1234.57}, NombreNombre{"NegativeDown", -2.344, -2.34},
        NombreNombre{"CarryToWhole", 0.995, 1}, NombreNombre{"CarryToThousand", 999.995, 1000},
        NombreNombre{"BelowHalfCent", 0.004, 0}, NombreNombre{"HalfCent", 0.005, 0.01},
        NombreNombre{"AlreadyCents", 149802.47, 149802.47},
        NombreNombre{"NineIntegerDigits", 123456789.125, 123456789.13},
        NombreNombre{"FifteenDigitsDecideTheHalf", 1.00499999999999999, 1.01},
        NombreNombre{"SixteenthDigitIgnored", 1.0049999999999, 1.0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(NormalizarImporte, ZeroIsUntouched) {
    EXPECT_EQ(calc::NormalizarImporte(0.0), 0.0);
    EXPECT_FALSE(std::signbit(calc::NormalizarImporte(0.0)));
    EXPECT_TRUE(std::signbit(calc::NormalizarImporte(-0.0)));
    EXPECT_EQ(calc::EscribirCentims(-0.0), "0");
    // A negative sum that rounds to no cents is shown as 0, never "-0".
    EXPECT_EQ(calc::EscribirCentims(-0.004), "0");
    EXPECT_EQ(EscribirImporte(calc::NormalizarImporte(-0.004)), "0");
}

TEST(NormalizarImporte, TopOfTheDoubleRangeIsNotLost) {
    // Written with 15 digits the largest doubles round above the double range; found by fuzzing.
    const double kMax = std::numeric_limits<double>::max();
    for (double x : {kMax, -kMax, std::nextafter(kMax, 0.0), 1e308}) {
        const double v = calc::NormalizarImporte(x);
        EXPECT_EQ(EscribirImporte(v), EscribirImporte(x));
        EXPECT_EQ(calc::EscribirCentims(x), EscribirImporte(v));
    }
}

TEST(EscribirCentims, MatchesNormalizeThenWrite) {
    std::mt19937_64 gen(20240601);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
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
        ASSERT_EQ(calc::EscribirCentims(x), EscribirImporte(calc::NormalizarImporte(x))) << "x = " << x;
    }
}

// ---------------------------------------------------------------------------------------------
// Redondear

struct CasRedondear {
    const char* nom;
    double valor;
    int decimals;
    const char* esperat; // as EscribirImporte shows the result
};

std::ostream& operator<<(std::ostream& os, const CasRedondear& c) {
    return os << c.nom;
}

// The expected figure as a number, read independently of the code under test.
double decimalC(std::string t) {
    for (char& ch : t)
        if (ch == ',') ch = '.';
    return std::stod(t);
}

class RedondearTest : public ::testing::TestWithParam<CasRedondear> {};

TEST_P(RedondearTest, Rounds) {
    const auto& c = GetParam();
    const double v = calc::Redondear(c.valor, c.decimals);
    EXPECT_EQ(EscribirImporte(v), c.esperat);
    EXPECT_NEAR(v, decimalC(c.esperat), 1e-9);
    EXPECT_EQ(calc::detail::RedondearPerText(c.valor, c.decimals), v);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, RedondearTest,
    ::testing::Values(
        CasRedondear{"ExactHalfUp", 1.005, 2, "1,01"}, CasRedondear{"NegativeExactHalf", -1.005, 2, "-1,01"},
        CasRedondear{"Down", 2.344, 2, "2,34"}, CasRedondear{"Up", 2.346, 2, "2,35"},
        CasRedondear{"HalfExactInBinary", 3.125, 2, "3,13"},
        CasRedondear{"FourDecimals", 1234.5678, 2, "1234,57"},
        CasRedondear{"MonthlyRateSixPercent", 0.005, 6, "0,005"},
        CasRedondear{"MonthlyRateFourAndAHalf", 4.5 / 12 / 100, 6, "0,00375"},
        CasRedondear{"MonthlyRateTwelve", 12.0 / 12 / 100, 6, "0,01"}, CasRedondear{"WholeHalf", 2.5, 0, "3"},
        CasRedondear{"NegativeWholeHalf", -2.5, 0, "-3"}, CasRedondear{"WholeDown", 2.4999, 0, "2"},
        CasRedondear{"Zero", 0, 2, "0"}, CasRedondear{"BelowHalfCent", 0.004, 2, "0"},
        CasRedondear{"JustBelowHalf", 1.0049999, 2, "1"},
        CasRedondear{"NineDecimals", 0.1234567895, 9, "0,12345679"},
        CasRedondear{"Interest", 149802.47 * 0.00375, 2, "561,76"},
        CasRedondear{"Outstanding", 150000 - 197.53, 2, "149802,47"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Redondear, DecimalsOutsideZeroToNine) {
#ifdef NDEBUG
    EXPECT_EQ(calc::Redondear(1.5, 10), 0);
    EXPECT_EQ(calc::Redondear(1.5, -1), 0);
#else
    EXPECT_DEATH(calc::Redondear(1.5, 10), "");
    EXPECT_DEATH(calc::Redondear(1.5, -1), "");
#endif
}

bool mateixNombre(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Redondear, FastPathAgreesWithTheWrittenText) {
    // The shortcut that skips writing the text must decide every exact half as the text does.
    std::mt19937_64 gen(424242);
    std::uniform_int_distribution<int> decimals(0, 9);
    std::uniform_int_distribution<int> exponent(-12, 17);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<long long> enter(-999999999999, 999999999999);
    std::uniform_int_distribution<std::uint64_t> bits;
    static const double kPot[] = {1, 10, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    for (int k = 0; k < 500000; ++k) {
        const int d = decimals(gen);
        double x;
        switch (k % 5) {
        case 0:
            x = mantissa(gen) * std::pow(10.0, exponent(gen));
            break;
        case 1:
            x = (double(enter(gen)) * 10 + 5) / kPot[d + 1];
            break; // decimal halves
        case 2:
            x = double(enter(gen) % 100000000) / kPot[d];
            break; // already rounded
        case 3: {  // neighbours of halves
            const double h = (double(enter(gen) % 10000000) * 10 + 5) / kPot[d + 1];
            x = std::nextafter(h, (k & 8) ? 1e300 : -1e300);
            break;
        }
        default: {
            const std::uint64_t b = bits(gen);
            std::memcpy(&x, &b, sizeof x);
        }
        }
        const double rapid = calc::Redondear(x, d);
        const double text = calc::detail::RedondearPerText(x, d);
        ASSERT_TRUE(mateixNombre(rapid, text))
            << "x = " << EscribirImporte(x) << " decimals " << d << ": " << rapid << " vs " << text;
    }
}

// ---------------------------------------------------------------------------------------------
// CuotaMensual and CuadroAmortizacion

struct Fila {
    const char* amortitzat;
    const char* interessos;
    const char* pendent;
};

struct CasQuadre {
    const char* nom;
    double P;
    double r;
    int n;
    const char* i;
    const char* q;
    // Rows checked, by term number (not necessarily all of them).
    std::vector<std::pair<int, Fila>> files;
    const char* totalAmortitzat;
    const char* totalInteressos;
};

std::ostream& operator<<(std::ostream& os, const CasQuadre& c) {
    return os << c.nom;
}

class QuadreTest : public ::testing::TestWithParam<CasQuadre> {};

TEST_P(QuadreTest, InstalmentRowsAndTotals) {
    const auto& c = GetParam();
    const calc::Cuota cuota = calc::CuotaMensual(c.P, c.r, c.n);
    EXPECT_EQ(EscribirImporte(cuota.i), c.i);
    EXPECT_EQ(EscribirImporte(cuota.q), c.q);

    const calc::Quadre quadre = calc::CuadroAmortizacion(c.P, cuota.i, cuota.q, c.n);
    ASSERT_EQ(quadre.files.size(), std::size_t(c.n));
    for (const auto& f : quadre.files)
        EXPECT_EQ(EscribirImporte(f.quota), c.q);
    for (const auto& [t, fila] : c.files) {
        SCOPED_TRACE("term " + std::to_string(t));
        const calc::FilaQuadre& f = quadre.files[std::size_t(t) - 1];
        EXPECT_EQ(EscribirImporte(f.amortitzat), fila.amortitzat);
        EXPECT_EQ(EscribirImporte(f.interessos), fila.interessos);
        EXPECT_EQ(EscribirImporte(f.pendent), fila.pendent);
    }
    EXPECT_EQ(EscribirImporte(quadre.totalAmortitzat), c.totalAmortitzat);
    EXPECT_EQ(EscribirImporte(quadre.totalInteressos), c.totalInteressos);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, QuadreTest,
    ::testing::Values(
        CasQuadre{"WorkedExample1000At12Over3",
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
        CasQuadre{
            "Rate6Over3",
            1000,
            6,
            3,
            "0,005",
            "336,67",
            {{1, {"331,67", "5", "668,33"}}, {2, {"333,33", "3,34", "335"}}, {3, {"334,99", "1,68", "0,01"}}},
            "999,99",
            "10,02"},
        CasQuadre{"Mortgage150000At4And5Over360",
                  150000,
                  4.5,
                  360,
                  "0,00375",
                  "760,03",
                  {{1, {"197,53", "562,5", "149802,47"}}, {360, {"757,2", "2,83", "-1,54"}}},
                  "150001,54",
                  "123609,26"},
        CasQuadre{"OneInstalment", 1000, 12, 1, "0,01", "1010", {{1, {"1000", "10", "0"}}}, "1000", "10"},
        CasQuadre{"ZeroCapital",
                  0,
                  5,
                  12,
                  "0,004167",
                  "0",
                  {{1, {"0", "0", "0"}}, {6, {"0", "0", "0"}}, {12, {"0", "0", "0"}}},
                  "0",
                  "0"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(CuadroAmortizacion, ZeroCapitalShowsNoNegativeZero) {
    const calc::Cuota c = calc::CuotaMensual(0, 5, 12);
    const calc::Quadre q = calc::CuadroAmortizacion(0, c.i, c.q, 12);
    for (const auto& f : q.files) {
        for (double v : {f.quota, f.amortitzat, f.interessos, f.pendent}) {
            EXPECT_EQ(v, 0.0);
            EXPECT_EQ(calc::EscribirCentims(v), "0");
        }
    }
}

TEST(CuadroAmortizacion, ReusedScheduleIsTheSameAsAFreshOne) {
    const calc::Cuota c = calc::CuotaMensual(150000, 4.5, 360);
    calc::Quadre reutilitzat = calc::CuadroAmortizacion(999, 0.02, 50, 400);
    calc::CuadroAmortizacion(1000, 0.01, 340.02, 3, reutilitzat);
    ASSERT_EQ(reutilitzat.files.size(), 3u);
    EXPECT_EQ(EscribirImporte(reutilitzat.files[2].pendent), "0,01");
    EXPECT_EQ(EscribirImporte(reutilitzat.totalInteressos), "20,07");

    calc::CuadroAmortizacion(150000, c.i, c.q, 360, reutilitzat);
    const calc::Quadre nou = calc::CuadroAmortizacion(150000, c.i, c.q, 360);
    ASSERT_EQ(reutilitzat.files.size(), nou.files.size());
    for (std::size_t k = 0; k < nou.files.size(); ++k) {
        EXPECT_EQ(reutilitzat.files[k].amortitzat, nou.files[k].amortitzat);
        EXPECT_EQ(reutilitzat.files[k].pendent, nou.files[k].pendent);
    }
    EXPECT_EQ(reutilitzat.totalAmortitzat, nou.totalAmortitzat);
    EXPECT_EQ(reutilitzat.totalInteressos, nou.totalInteressos);
}

TEST(CuadroAmortizacion, LongestScheduleStaysFinite) {
    // 32762 terms: the longest schedule in the benchmarks and workbook tests.
    const calc::Cuota c = calc::CuotaMensual(150000, 4.5, 32762);
    EXPECT_EQ(EscribirImporte(c.q), "562,5");
    const calc::Quadre q = calc::CuadroAmortizacion(150000, c.i, c.q, 32762);
    ASSERT_EQ(q.files.size(), 32762u);
    for (const auto& f : q.files)
        ASSERT_TRUE(std::isfinite(f.pendent));
    EXPECT_TRUE(std::isfinite(q.totalAmortitzat));
}

TEST(CuadroAmortizacion, NoTermsNoRows) {
    const calc::Quadre q = calc::CuadroAmortizacion(1000, 0.01, 10, 0);
    EXPECT_TRUE(q.files.empty());
    EXPECT_EQ(q.totalAmortitzat, 0);
    EXPECT_EQ(q.totalInteressos, 0);
}

// ---------------------------------------------------------------------------------------------
// The standard error message

struct CasMissatge {
    const char* nom;
    int numero;
    const char* origen;
    const char* descripcio;
    const char* esperat;
};

std::ostream& operator<<(std::ostream& os, const CasMissatge& c) {
    return os << c.nom;
}

class MissatgeErrorTest : public ::testing::TestWithParam<CasMissatge> {};

TEST_P(MissatgeErrorTest, Text) {
    const auto& c = GetParam();
    EXPECT_EQ(calc::MissatgeErrorEstandard(c.numero, c.origen, c.descripcio), c.esperat);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MissatgeErrorTest,
    ::testing::Values(CasMissatge{"TypeMismatch", 13, "Rendalix", "x",
                                  "Error #  13 se generó por Rendalix\rx"},
                      CasMissatge{"Negative", -2147221504, "Rendalix", "Error de l'automatització",
                                  "Error # -2147221504 se generó por Rendalix\rError de l'automatització"},
                      CasMissatge{"Zero", 0, "Rendalix", "", "Error #  0 se generó por Rendalix\r"},
                      CasMissatge{"Overflow", 6, "Rendalix", "Desbordament",
                                  "Error #  6 se generó por Rendalix\rDesbordament"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ErrorAplicacio, CarriesNumberAndSourceRendalixByDefault) {
    const calc::ErrorAplicacio e(calc::errnum::kDesbordament, "Desbordament");
    EXPECT_EQ(e.numero(), 6);
    EXPECT_EQ(e.origen(), "Rendalix");
    EXPECT_STREQ(e.what(), "Desbordament");
}

} // namespace
