#include "amounts.h"

#include "translate.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

namespace calc {

InvalidAmount::InvalidAmount(std::string_view text)
    : std::runtime_error(withArguments(translate("Quotamira", "L'import «%1» no és un nombre vàlid"),
                                       {text.substr(0, 40)})) {}

namespace {

// Powers of ten, 10^-3 to 10^16: every one is the double nearest to it, as std::pow gives it.
constexpr double kPowersOf10[] = {1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
double powerOf10(int e) {
    return kPowersOf10[std::size_t(e + 3)];
} // -3 <= e <= 16

// 10^0 to 10^15 as whole numbers.
constexpr auto kWholePowers = [] {
    std::array<std::uint64_t, 16> p{};
    std::uint64_t v = 1;
    for (std::uint64_t& x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal reading of ASCII text already in C form ("-123.45" or "1.5e10"), locale-free.
std::optional<double> readCLocale(const std::string& c, bool& outside) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), v, std::chars_format::general);
    outside = ec == std::errc::result_out_of_range;
    if (ec != std::errc() || ptr != c.data() + c.size()) return std::nullopt;
    return v;
}

// Whether a number that from_chars finds out of range is too large rather than too small: its
// decimal magnitude (integer digits, or minus the zeros after the point, plus the exponent) is
// positive. Out of range lies beyond 10^308 or below 10^-307, so the sign alone decides.
bool tooLarge(const std::string& c) {
    std::size_t k = (!c.empty() && (c[0] == '-' || c[0] == '+')) ? 1 : 0;
    long magnitude = 0;
    bool significant = false;
    bool decimals = false;
    for (; k < c.size() && c[k] != 'e'; ++k) {
        if (c[k] == '.') {
            decimals = true;
        } else if (c[k] != '0' || significant) {
            significant = true;
            if (!decimals) ++magnitude;
        } else if (decimals) {
            --magnitude; // a zero between the point and the first significant digit
        }
    }
    long exponent = 0;
    bool negative = false;
    if (k < c.size()) {
        ++k;
        if (k < c.size() && (c[k] == '-' || c[k] == '+')) negative = c[k++] == '-';
        for (; k < c.size(); ++k)
            exponent = std::min(exponent * 10 + (c[k] - '0'), 100000L);
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

// The leading-number reader: blanks, tabs and line feeds are skipped anywhere; an optional sign,
// digits with at most one decimal point, an optional exponent (E or D); it stops at the first
// character that does not fit. Text that does not begin with a number reads 0; a number too large
// for a double reads 0 too, and `overflowed` tells it apart.
double readLeadingNumberText(std::string_view text, bool& overflowed) {
    overflowed = false;
    std::string c;
    c.reserve(std::min<std::size_t>(text.size(), 64));
    enum class Phase { Sign, Mantissa, ExponentSign, Exponent } phase = Phase::Sign;
    bool point = false;
    bool digitsMantissa = false;
    std::size_t beforeExponent = 0;
    bool digitsExponent = false;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n') continue;
        if (phase == Phase::Sign) {
            phase = Phase::Mantissa;
            if (ch == '-' || ch == '+') {
                c.push_back(ch);
                continue;
            }
        }
        if (phase == Phase::Mantissa) {
            if (isDigit(ch)) {
                c.push_back(ch);
                digitsMantissa = true;
                continue;
            }
            if (ch == '.' && !point) {
                c.push_back(ch);
                point = true;
                continue;
            }
            if ((ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') && digitsMantissa) {
                beforeExponent = c.size();
                c.push_back('e');
                phase = Phase::ExponentSign;
                continue;
            }
            break;
        }
        if (phase == Phase::ExponentSign) {
            phase = Phase::Exponent;
            if (ch == '-' || ch == '+') {
                c.push_back(ch);
                continue;
            }
        }
        if (isDigit(ch)) {
            c.push_back(ch);
            digitsExponent = true;
            continue;
        }
        break;
    }
    if (!digitsMantissa) return 0;
    if (phase == Phase::ExponentSign || (phase == Phase::Exponent && !digitsExponent))
        c.resize(beforeExponent);
    if (!c.empty() && c.front() == '+') c.erase(c.begin());
    if (!c.empty() && c.back() == '.') c.pop_back();
    if (!c.empty() && (c.front() == '.' || (c.front() == '-' && c.size() > 1 && c[1] == '.')))
        c.insert(c.front() == '-' ? 1 : 0, "0");
    bool outside = false;
    auto v = readCLocale(c, outside);
    if (v) return *v;
    overflowed = outside && tooLarge(c);
    return 0.0; // beyond the double range: not an amount, reads 0
}

struct Digits {
    bool negative = false;
    char d[16] = {}; // 15 significant digits, d[0] is the leading one
    int n = 0;       // significant digits kept after dropping trailing zeros
    int exp = 0;     // decimal exponent of d[0]
};

// The value with 15 significant digits, as the locale writer would round it: the exact binary
// value correctly rounded (std::to_chars with a precision). The reference for digits15().
Digits digits15ViaPrecision(double v) {
    Digits r;
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const char* p = buf;
    if (*p == '-') {
        r.negative = true;
        ++p;
    }
    r.d[0] = *p++;
    ++p; // '.'
    std::memcpy(r.d + 1, p, 14);
    p += 14;
    ++p; // 'e'
    int sign = 1;
    if (*p == '-') sign = -1;
    ++p;
    int e = 0;
    for (; p < res.ptr; ++p)
        e = e * 10 + (*p - '0');
    r.exp = sign * e;
    r.n = 15;
    while (r.n > 1 && r.d[r.n - 1] == '0')
        --r.n;
    return r;
}

// Same digits as digits15ViaPrecision, from the shortest round-trip text, which is several times
// cheaper to produce. Why it agrees: 15-digit decimals near v lie more than 1e-15 |v| apart and
// the shortest text S of a normal double is within half an ulp (< 1.2e-16 |v|) of v, so
//  - S with at most 15 digits is the 15-digit decimal nearest to v;
//  - S with 16 or 17 digits lies on the same side as v of every 15-digit half H, since a 16-digit
//    H between v and S would round-trip and be shorter or nearer than S; rounding S then rounds v.
//    Only S == H (16 digits ending in 5: v may sit exactly on the half, where the reference rounds
//    to even) is left to the reference.
Digits digits15(double v) {
    // Subnormals carry fewer than 15 significant digits of precision: the argument fails there.
    if (!std::isnormal(v)) return digits15ViaPrecision(v);
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* p = buf;
    Digits r;
    if (*p == '-') {
        r.negative = true;
        ++p;
    }
    // "d.ddde-XX": the (at most 17) mantissa digits as a whole number, then the exponent.
    std::uint64_t m = 0;
    int n = 0;
    for (; *p != 'e'; ++p) {
        if (*p == '.') continue;
        m = m * 10 + std::uint64_t(*p - '0');
        ++n;
    }
    ++p; // 'e'
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    int e = 0;
    for (; p < res.ptr; ++p)
        e = e * 10 + (*p - '0');
    r.exp = sign * e;
    // Rounded or padded to exactly 15 digits; integer arithmetic, no carries through text.
    if (n > 15) {
        const std::uint64_t divisor = n == 16 ? 10 : 100;
        const std::uint64_t rest = m % divisor;
        m /= divisor;
        if (2 * rest == divisor) return digits15ViaPrecision(v);
        if (2 * rest > divisor) ++m;
        if (m == 1000000000000000) {
            m = 100000000000000;
            ++r.exp;
        }
    } else {
        m *= kWholePowers[std::size_t(15 - n)];
    }
    std::to_chars(r.d, r.d + 15, m); // m has exactly 15 digits
    r.n = 15;
    while (r.n > 1 && r.d[r.n - 1] == '0')
        --r.n;
    return r;
}

// Writes n significant digits d (d[0] has the decimal exponent exp) as amount text.
std::size_t writeDigits(bool negative, const char* d, int n, int exp, char* out) {
    char* o = out;
    if (negative) *o++ = '-';
    if (exp >= 15 || exp < -10) {
        *o++ = d[0];
        if (n > 1) {
            *o++ = ',';
            std::memcpy(o, d + 1, std::size_t(n - 1));
            o += n - 1;
        }
        *o++ = 'E';
        *o++ = exp < 0 ? '-' : '+';
        int e = std::abs(exp);
        if (e >= 100) *o++ = char('0' + e / 100);
        *o++ = char('0' + (e / 10) % 10);
        *o++ = char('0' + e % 10);
    } else if (exp >= 0) {
        int enters = exp + 1;
        for (int k = 0; k < enters; ++k)
            *o++ = k < n ? d[k] : '0';
        if (n > enters) {
            *o++ = ',';
            std::memcpy(o, d + enters, std::size_t(n - enters));
            o += n - enters;
        }
    } else {
        *o++ = '0';
        *o++ = ',';
        for (int k = 0; k < -exp - 1; ++k)
            *o++ = '0';
        std::memcpy(o, d, std::size_t(n));
        o += n;
    }
    return std::size_t(o - out);
}

std::size_t write(const Digits& g, char* out) {
    return writeDigits(g.negative, g.d, g.n, g.exp, out);
}

// The fast path for the figures amounts have, 0.01 <= |v| < 1e15: the 15 digits as a whole
// number m (10^14 <= m <= 10^15) with the decimal exponent of its first digit. With y = |v| 10^k
// below 2^50 the product is off the exact one by at most 1/16, so unless y lies within 1/8 of
// a half its nearest whole number is the correctly rounded 15 digits; otherwise the caller falls
// back to digits15().
struct FifteenDigits {
    bool negative;
    int exp;
    std::uint64_t m;
};

bool fifteenFast(double v, FifteenDigits& r) {
    const double a = std::fabs(v);
    if (!(a >= 0.01 && a < 1e15)) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int e2 = int(bits >> 52) - 1023;
    int e = (e2 * 78913) >> 18; // floor(e2 log10 2): 10^e <= a < 10^(e + 2)
    if (a >= powerOf10(e + 1)) ++e;
    const double y = a * powerOf10(14 - e); // 10^14 <= y <= 10^15, 10^(14 - e) exact
    const auto low = static_cast<std::uint64_t>(y);
    const double fraction = y - double(low);
    if (std::fabs(fraction - 0.5) < 0.125) return false;
    r.negative = v < 0;
    r.exp = e;
    r.m = low + (fraction > 0.5 ? 1 : 0);
    if (r.m == 1000000000000000) {
        r.m = 100000000000000;
        ++r.exp;
    }
    return true;
}

std::size_t writeFifteen(const FifteenDigits& q, char* out) {
    char d[16];
    std::to_chars(d, d + 15, q.m);
    int n = 15;
    while (n > 1 && d[n - 1] == '0')
        --n;
    return writeDigits(q.negative, d, n, q.exp, out);
}

// Whole cents of the 15-digit value, half away from zero; only for exp < 12, where the 15 digits
// go below the cent.
std::uint64_t centsFifteen(const FifteenDigits& q) {
    const std::uint64_t p = kWholePowers[std::size_t(12 - q.exp)];
    std::uint64_t c = q.m / p;
    if (2 * (q.m % p) >= p) ++c;
    return c;
}

std::size_t writeWholeCents(bool negative, std::uint64_t c, char* out) {
    char* o = out;
    if (c == 0) {
        *o++ = '0';
        return 1;
    }
    if (negative) *o++ = '-';
    o = std::to_chars(o, o + 20, c / 100).ptr;
    const unsigned dec = unsigned(c % 100);
    if (dec != 0) {
        *o++ = ',';
        *o++ = char('0' + dec / 10);
        if (dec % 10 != 0) *o++ = char('0' + dec % 10);
    }
    return std::size_t(o - out);
}

} // namespace

std::int16_t FiltrarTecla(int code) {
    static constexpr char kKeys[] = "0123456789,\x08\x0d";
    for (int k = 0; k < 13; ++k)
        if (static_cast<unsigned char>(kKeys[k]) == code) return std::int16_t(k + 1);
    return 0;
}

double ValorImporte(std::string_view text) {
    if (text.empty()) return 0;
    std::string t(text);
    for (char& ch : t) {
        if (ch == ',')
            ch = '.';
        else if (ch == '.')
            ch = ' ';
    }
    bool overflowed = false;
    return readLeadingNumberText(t, overflowed);
}

double readLeadingNumber(std::string_view text) {
    bool overflowed = false;
    return readLeadingNumberText(text, overflowed);
}

double readLeadingNumber(std::string_view text, bool& overflowed) {
    return readLeadingNumberText(text, overflowed);
}

std::optional<double> tryLeerImporte(std::string_view text) {
    if (text.empty()) return 0.0;
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ')
        ++a;
    while (b > a && text[b - 1] == ' ')
        --b;
    std::string_view t = text.substr(a, b - a);
    std::string c;
    c.reserve(t.size() + 2);
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) {
        if (t[p] == '-') c.push_back('-');
        ++p;
    }
    // Integer digits; full stops only as thousands separators between groups of three.
    std::size_t wholeStart = c.size();
    int group = 0;
    bool withDots = false;
    bool firstGroup = true;
    bool significantWhole = false;
    for (; p < t.size(); ++p) {
        char ch = t[p];
        if (isDigit(ch)) {
            c.push_back(ch);
            if (ch != '0') significantWhole = true;
            ++group;
        } else if (ch == '.') {
            if (group == 0 || (firstGroup && group > 3) || (!firstGroup && group != 3)) return std::nullopt;
            withDots = true;
            firstGroup = false;
            group = 0;
        } else {
            break;
        }
    }
    if (withDots && group != 3) return std::nullopt;
    bool hasWhole = c.size() > wholeStart;
    bool hasDecimals = false;
    if (p < t.size() && t[p] == ',') {
        ++p;
        c.push_back('.');
        for (; p < t.size() && isDigit(t[p]); ++p) {
            c.push_back(t[p]);
            hasDecimals = true;
        }
        if (!hasDecimals) c.pop_back();
    }
    if (p != t.size() || (!hasWhole && !hasDecimals)) return std::nullopt;
    if (!hasWhole) c.insert(wholeStart, "0");
    bool outside = false;
    auto v = readCLocale(c, outside);
    if (!v && outside) {
        if (significantWhole) return std::nullopt; // beyond the double range
        return c.front() == '-' ? -0.0 : 0.0;      // a fraction too small to represent
    }
    return v;
}

double LeerImporte(std::string_view text) {
    auto v = tryLeerImporte(text);
    if (!v) throw InvalidAmount(text);
    return *v;
}

namespace {

std::size_t writeAmountDigits(double value, char* buffer, Digits (*digits)(double)) {
    if (value == 0) {
        buffer[0] = '0';
        return 1;
    }
    if (std::isnan(value)) {
        std::memcpy(buffer, "NaN", 3);
        return 3;
    }
    if (std::isinf(value)) {
        if (value < 0) {
            std::memcpy(buffer, "-Inf", 4);
            return 4;
        }
        std::memcpy(buffer, "Inf", 3);
        return 3;
    }
    return write(digits(value), buffer);
}

} // namespace

std::size_t EscribirImporte(double value, char* buffer) {
    FifteenDigits q;
    if (fifteenFast(value, q) && q.exp < 15) return writeFifteen(q, buffer);
    return writeAmountDigits(value, buffer, digits15);
}

std::string EscribirImporte(double value) {
    char buf[40];
    return std::string(buf, EscribirImporte(value, buf));
}

namespace {

// The value written with 15 significant digits, rounded half away from zero at the cent, as
// decimal digits: enter holds the whole cents. Returns false when the 15 digits already stop
// at or above the cent (the written value is then the result as it stands).
struct Cents {
    bool negative = false;
    char d[24] = {}; // digits of the whole number of cents, most significant first
    int n = 0;
};

bool toCents(const Digits& g, Cents& c) {
    const int centsPosition = g.exp + 2; // index in d[] of the hundredths digit
    if (centsPosition >= 14) return false;
    c.negative = g.negative;
    c.n = 0;
    if (centsPosition < -1) return true; // rounds to zero
    // digits 0..centsPosition, then carry from the next one
    char buf[24];
    int n = 0;
    buf[n++] = '0'; // room for a carry
    for (int k = 0; k <= centsPosition; ++k)
        buf[n++] = g.d[k];
    if (g.d[centsPosition + 1] >= '5') {
        int k = n - 1;
        while (buf[k] == '9')
            buf[k--] = '0';
        ++buf[k];
    }
    int a = 0;
    while (a < n - 1 && buf[a] == '0')
        ++a;
    if (a == n - 1 && buf[a] == '0') return true; // zero cents
    std::memcpy(c.d, buf + a, std::size_t(n - a));
    c.n = n - a;
    return true;
}

// Writes a whole number of cents as amount text ("12345" -> "123,45", "5" -> "0,05").
std::size_t writeCentsDigits(const Cents& c, char* out) {
    char* o = out;
    if (c.n == 0) {
        *o++ = '0';
        return 1;
    }
    if (c.negative) *o++ = '-';
    if (c.n <= 2) {
        *o++ = '0';
    } else {
        std::memcpy(o, c.d, std::size_t(c.n - 2));
        o += c.n - 2;
    }
    char dec[2] = {c.n >= 2 ? c.d[c.n - 2] : '0', c.d[c.n - 1]};
    if (dec[1] != '0') {
        *o++ = ',';
        *o++ = dec[0];
        *o++ = dec[1];
    } else if (dec[0] != '0') {
        *o++ = ',';
        *o++ = dec[0];
    }
    return std::size_t(o - out);
}

double normalizeByDigits(double value) {
    if (value == 0 || !std::isfinite(value)) return value;
    Digits g = digits15(value);
    char buf[48];
    std::size_t n;
    Cents c;
    if (toCents(g, c)) {
        if (c.n == 0) return 0.0;
        n = 0;
        if (c.negative) buf[n++] = '-';
        std::memcpy(buf + n, c.d, std::size_t(c.n));
        n += std::size_t(c.n);
        buf[n++] = 'e';
        buf[n++] = '-';
        buf[n++] = '2';
    } else {
        n = write(g, buf);
        for (std::size_t k = 0; k < n; ++k)
            if (buf[k] == ',') buf[k] = '.';
        if (std::memchr(buf, 'E', n)) *static_cast<char*>(std::memchr(buf, 'E', n)) = 'e';
    }
    double v = 0;
    // Near the top of the double range the 15 digits can round above the largest double; the
    // value as it stands is then what the text says.
    if (std::from_chars(buf, buf + n, v).ec != std::errc()) return value;
    return v;
}

std::size_t writeCentsByDigits(double value, char* buffer) {
    if (value == 0 || !std::isfinite(value)) return writeAmountDigits(value, buffer, digits15);
    Digits g = digits15(value);
    Cents c;
    if (!toCents(g, c)) return write(g, buffer);
    return writeCentsDigits(c, buffer);
}

} // namespace

double NormalizarImporte(double value) {
    FifteenDigits q;
    if (fifteenFast(value, q) && q.exp < 15) {
        // Both divisions are correctly rounded, as reading the decimal text back would be.
        const double r = q.exp < 12 ? double(centsFifteen(q)) / 100 : double(q.m) / powerOf10(14 - q.exp);
        return q.negative ? -r : r;
    }
    return normalizeByDigits(value);
}

std::size_t writeCents(double value, char* buffer) {
    FifteenDigits q;
    if (fifteenFast(value, q) && q.exp < 15)
        return q.exp < 12 ? writeWholeCents(q.negative, centsFifteen(q), buffer) : writeFifteen(q, buffer);
    return writeCentsByDigits(value, buffer);
}

std::string writeCents(double value) {
    char buf[48];
    return std::string(buf, writeCents(value, buf));
}

namespace {

// Exact half: the value written with 15 significant digits has exactly decimals + 1 digits
// after the comma and the last of them is 5.
bool exactHalfText(double value, int decimals) {
    char buf[40];
    std::size_t n = EscribirImporte(value, buf);
    const char* comma = static_cast<const char*>(std::memchr(buf, ',', n));
    if (!comma) return false;
    std::size_t after = n - std::size_t(comma - buf) - 1;
    return after == std::size_t(decimals) + 1 && buf[n - 1] == '5';
}

bool exactHalf(double value, int decimals) {
    // Cheap rejection: y = |value| * 10^(decimals+1) must be next to a whole number ending in 5
    // for the written text to be an exact half. Only the rare near-halves pay for the text.
    // Beyond 1e8 the text's 15 digits sit within 5.2e-15 y of y, so the margin grows with y; up
    // to 1e13 it stays far below 1/2 and only the nearest whole number can be the half.
    double y = std::fabs(value) * powerOf10(decimals + 1);
    if (y < 1e13) {
        // Nearest whole number (an exact .5 is far from any whole number either way) and its
        // last digit, in integers: no library calls on the schedule's hot path.
        const auto k = static_cast<std::int64_t>(y + 0.5);
        const double margin = y < 1e8 ? 1e-6 : y * 1e-14;
        if (std::fabs(y - double(k)) > margin || k % 10 != 5) return false;
    }
    return exactHalfText(value, decimals);
}

double round(double value, int decimals, bool half) {
    // 10 to the count of decimals as a 32-bit integer; the table holds exactly pow(10, decimals).
    const auto scale = static_cast<std::int32_t>(powerOf10(decimals));
    const bool negative = value < 0;
    double a = negative ? -value : value;
    double product = (0.5 / scale + a) * scale;
    // Truncation towards zero; producte is not negative, and from 2^52 on it is already whole.
    double cut =
        product < 4503599627370496.0 ? double(static_cast<std::int64_t>(product)) : std::trunc(product);
    double r = half ? product / scale : cut / scale;
    return negative ? -r : r;
}

} // namespace

double Redondear(double value, int decimals) {
    assert(decimals >= 0 && decimals <= 9);
    if (decimals < 0 || decimals > 9) return 0;
    return round(value, decimals, exactHalf(value, decimals));
}

namespace detail {
std::size_t writeAmountViaPrecision(double value, char* buffer) {
    return writeAmountDigits(value, buffer, digits15ViaPrecision);
}

std::size_t writeAmountViaText(double value, char* buffer) {
    return writeAmountDigits(value, buffer, digits15);
}
std::size_t writeCentsViaText(double value, char* buffer) {
    return writeCentsByDigits(value, buffer);
}
double normalizeAmountViaText(double value) {
    return normalizeByDigits(value);
}

double roundViaText(double value, int decimals) {
    return round(value, decimals, exactHalfText(value, decimals));
}
} // namespace detail

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace calc
