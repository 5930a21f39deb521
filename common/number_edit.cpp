#include "common/number_edit.hpp"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

// ---------------------------------------------------------------------------
// Digits of a double by the extended-precision procedure. Every step is a
// long double operation (64-bit significand, round to nearest) in the order
// written; the scaled value is not exact, which is why a rare 16th digit
// differs from the exactly rounded decimal value.

// 10^(2^j), j = 0..12, each rounded to extended.
constexpr long double pow10_of_bit[13] = {1e1L,   1e2L,   1e4L,    1e8L,    1e16L,
                                          1e32L,  1e64L,  1e128L,  1e256L,  1e512L,
                                          1e1024L, 1e2048L, 1e4096L};

// 10^m as the product of the constants for the set bits of m, lowest bit
// first, each product rounded to extended.
long double pow10_product(int m) {
    long double r = 1.0L;
    for (int j = 0; m != 0; ++j, m >>= 1)
        if ((m & 1) != 0) r = r * pow10_of_bit[j];
    return r;
}

// The procedure scales by multiples of 4 only; a double needs at most 10^328
// (the smallest denormal).
constexpr int max_scale = 328;

struct pow10_table {
    long double by_quarter[max_scale / 4 + 1];
    pow10_table() {
        for (int i = 0; i <= max_scale / 4; ++i) by_quarter[i] = pow10_product(4 * i);
    }
    long double operator()(int m) const { return by_quarter[m / 4]; }
};

const pow10_table& pow10_scale() {
    static const pow10_table table;
    return table;
}

constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void put2(char* p, std::uint32_t c) { std::memcpy(p, digit_pairs + 2 * c, 2); }
inline void put4(char* p, std::uint32_t c) {
    put2(p, c / 100);
    put2(p + 2, c % 100);
}
// A chunk below 10^8 as 8 digits, leading zeros included.
inline void put8(char* p, std::uint32_t c) {
    put4(p, c / 10000);
    put4(p + 4, c % 10000);
}

// chunk = trunc(v) for 0 <= v < 10^8, as an integer and exactly as a long
// double. Adding 2^63 rounds v to an integer that stands in the low bits of
// the significand; one step down makes the rounding a truncation. (A plain
// conversion would switch the x87 rounding mode twice per chunk.)
inline std::uint32_t chunk_of(long double v, long double& chunk) {
    constexpr long double shift = 0x1p63L;
    const long double t = v + shift;
    long double r = t - shift;
    std::uint64_t significand;
    std::memcpy(&significand, &t, sizeof significand);
    auto n = static_cast<std::uint32_t>(significand);
    if (r > v) {
        r = r - 1.0L;
        --n;
    }
    chunk = r;
    return n;
}

// Binary exponent of a finite nonzero double (v = f * 2^e, 1 <= f < 2),
// denormals included.
inline int binary_exponent(std::uint64_t bits) {
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    if (field != 0) return field - 1023;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    return (63 - std::countl_zero(fraction)) - 1074;
}

struct raw_digits {
    char digit[32];  // significant digits, the leading zeros passed over
    int count;
    int exponent;    // |x| = 0.d1d2... * 10^exponent
};

// The digit string of |x| (x finite, nonzero). The digit budget is
// base + p when adds_p (the fixed list-directed form), else base; capped at 19.
void reference_digits(double x, int base, bool adds_p, raw_digits& r) {
    long double v = std::fabs(static_cast<long double>(x));
    const int B = binary_exponent(std::bit_cast<std::uint64_t>(x)) + 1;
    int p = B * 30103 / 100000 - 4;  // C++ division truncates toward zero

    char buf[32];
    int count = 0;
    if (p < 0) {
        p = -(4 * ((-p + 3) / 4));
        v = v * pow10_scale()(-p);
    } else if (p > 0) {
        if (v < 1.0e8L) {
            p = 0;
        } else if (v < 1.0e16L) {
            // this first chunk stands before the budgeted loop below
            long double chunk;
            const std::uint32_t digits = chunk_of(v / 1.0e8L, chunk);
            v = v - chunk * 1.0e8L;
            p = 8;
            put8(buf, digits);
            count = 8;
        } else {
            p = 4 * (p / 4);
            v = v / pow10_scale()(p);
        }
    }

    int budget = base + (adds_p ? p : 0);
    if (budget > 19) budget = 19;
    while (budget > 0 && v != 0.0L) {
        budget -= 8;
        long double chunk;
        const std::uint32_t digits = chunk_of(v, chunk);
        v = (v - chunk) * 1.0e8L;
        put8(buf + count, digits);
        count += 8;
    }

    int zeros = 0;
    while (zeros < count && buf[zeros] == '0') ++zeros;
    r.count = count - zeros;
    std::memcpy(r.digit, buf + zeros, static_cast<std::size_t>(r.count));
    r.exponent = p + 7 - zeros + 1;
}

// The first n (1..16) digits of r, rounded on the digit after the n-th
// (5 or more raises, so ties go away from zero); returns the exponent, one
// higher when the carry runs out of the first digit.
int round_digits(const raw_digits& r, int n, char* out) {
    const int have = r.count < n ? r.count : n;
    std::memcpy(out, r.digit, static_cast<std::size_t>(have));
    std::memset(out + have, '0', static_cast<std::size_t>(n - have));
    int exponent = r.exponent;
    if (r.count > n && r.digit[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && out[i] == '9') out[i--] = '0';
        if (i >= 0) {
            ++out[i];
        } else {
            out[0] = '1';
            ++exponent;
        }
    }
    return exponent;
}

// Digit positions from..from+count-1 of an n-digit string; positions past
// the n-th show as 0.
char* put_digits(char* p, const char* digits, int n, int from, int count) {
    for (int i = from; i < from + count; ++i) *p++ = i < n ? digits[i] : '0';
    return p;
}

inline bool is_finite(std::uint64_t bits) { return ((bits >> 52) & 0x7ff) != 0x7ff; }

std::size_t asterisks(char* out, int w) {
    std::memset(out, '*', static_cast<std::size_t>(w));
    return static_cast<std::size_t>(w);
}

std::size_t right_justified(char* out, int w, const char* text, int len) {
    if (len > w) return asterisks(out, w);
    std::memset(out, ' ', static_cast<std::size_t>(w - len));
    std::memcpy(out + (w - len), text, static_cast<std::size_t>(len));
    return static_cast<std::size_t>(w);
}

// NaN and infinities (the traps normally stop a program before one exists).
std::size_t edit_special(char* out, std::uint64_t bits, int w) {
    if ((bits & ((std::uint64_t{1} << 52) - 1)) != 0) return right_justified(out, w, "NaN", 3);
    if ((bits >> 63) != 0) return right_justified(out, w, "-Inf", 4);
    return right_justified(out, w, "Inf", 3);
}

// 10^k rounded to double; 10^k for |k| <= 22 is exact, so its reciprocal is
// one correctly rounded division.
double pow10_double(int k) {
    if (k >= 0 && k <= 22) {
        double r = 1.0;
        for (int i = 0; i < k; ++i) r = r * 10.0;
        return r;
    }
    if (k < 0 && k >= -22) return 1.0 / pow10_double(-k);
    char text[8] = {'1', 'e'};
    int i = 2;
    if (k < 0) text[i++] = '-';
    const int a = k < 0 ? -k : k;
    if (a >= 100) text[i++] = static_cast<char>('0' + a / 100);
    if (a >= 10) text[i++] = static_cast<char>('0' + a / 10 % 10);
    text[i++] = static_cast<char>('0' + a % 10);
    text[i] = '\0';
    return std::strtod(text, nullptr);
}

// Whether Ew.d writes the exponent in the 3-digit form without its letter:
// |x| >= 1.0E99 * 10^k or |x| <= 10^k * 1.0E-100, with 10^k and each
// product rounded to double. Scale factors whose products leave the double
// range decide without forming them.
bool wide_exponent(double ax, int k) {
    if (k > 308) return true;   // 10^k * 1.0E-100 above every double's reach
    if (k < -323) return true;  // 10^k is 0: every |x| >= 1.0E99 * 0
    const double pk = pow10_double(k);
    // 1.0E99 * 10^k leaves the double range for k > 209: no |x| reaches it
    if (k <= 209 && ax >= 1.0e99 * pk) return true;
    return ax <= pk * 1.0e-100;
}

// Sign and digits of |e| in width digits; false when they do not fit.
bool put_exponent_digits(char*& p, int e, int width) {
    int a = e < 0 ? -e : e;
    *p++ = e < 0 ? '-' : '+';
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + a % 10);
        a /= 10;
    }
    p += width;
    return a == 0;
}

}  // namespace

void decimal_digits(double x, int n, digit_string& out) {
    if (n > 16) n = 16;
    if (n < 0) n = 0;
    out.n = n;
    out.zero = x == 0.0;
    out.negative = !out.zero && std::signbit(x);
    out.exponent = 0;
    if (out.zero || !is_finite(std::bit_cast<std::uint64_t>(x)) || n == 0) {
        std::memset(out.digit, '0', static_cast<std::size_t>(n));
        return;
    }
    raw_digits r;
    reference_digits(x, 19, false, r);
    out.exponent = round_digits(r, n, out.digit);
}

std::size_t edit_exponent(char* out, double x, int w, int d, int k, char letter, int e) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    if (!is_finite(bits)) return edit_special(out, bits, w);
    if (!(-d < k && k < d + 2)) return asterisks(out, w);

    const bool zero = x == 0.0;
    int n = k > 0 ? d + 1 : d + k;
    if (n > 16) n = 16;
    char digits[16];
    int exponent = 0;
    if (zero) {
        std::memset(digits, '0', static_cast<std::size_t>(n));
    } else {
        raw_digits r;
        reference_digits(x, d + 7, false, r);
        exponent = round_digits(r, n, digits) - k;
    }
    const bool negative = !zero && (bits >> 63) != 0;

    // an exponent width beyond any record cannot fit
    if (e > 1024) return asterisks(out, w);
    char exponent_text[1024 + 2];
    char* q = exponent_text;
    if (e > 0) {
        *q++ = letter;
        if (!put_exponent_digits(q, exponent, e)) return asterisks(out, w);
    } else if (!zero && wide_exponent(std::fabs(x), k)) {
        if (!put_exponent_digits(q, exponent, 3)) return asterisks(out, w);
    } else {
        *q++ = letter;
        if (!put_exponent_digits(q, exponent, 2)) return asterisks(out, w);
    }
    const int exponent_length = static_cast<int>(q - exponent_text);

    // k digits "." d-k+1 digits, or "0." -k zeros d+k digits: d+2 characters
    bool leading_zero = k <= 0;
    int length = (negative ? 1 : 0) + d + 2 + exponent_length;
    if (length > w && leading_zero) {
        leading_zero = false;
        --length;
    }
    if (length > w) return asterisks(out, w);

    char* p = out;
    std::memset(p, ' ', static_cast<std::size_t>(w - length));
    p += w - length;
    if (negative) *p++ = '-';
    if (k > 0) {
        p = put_digits(p, digits, n, 0, k);
        *p++ = '.';
        p = put_digits(p, digits, n, k, d - k + 1);
    } else {
        if (leading_zero) *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(-k));
        p += -k;
        p = put_digits(p, digits, n, 0, d + k);
    }
    std::memcpy(p, exponent_text, static_cast<std::size_t>(exponent_length));
    return static_cast<std::size_t>(w);
}

std::size_t edit_integer(char* out, std::int32_t v, int w, int m) {
    char digits[10];
    std::uint32_t a = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    int count = 0;
    do {
        digits[9 - count++] = static_cast<char>('0' + a % 10);
        a /= 10;
    } while (a != 0);
    const int shown = count > m ? count : m;
    const int length = shown + (v < 0 ? 1 : 0);
    if (length > w) return asterisks(out, w);
    char* p = out;
    std::memset(p, ' ', static_cast<std::size_t>(w - length));
    p += w - length;
    if (v < 0) *p++ = '-';
    std::memset(p, '0', static_cast<std::size_t>(shown - count));
    p += shown - count;
    std::memcpy(p, digits + 10 - count, static_cast<std::size_t>(count));
    return static_cast<std::size_t>(w);
}

std::size_t edit_logical(char* out, bool v, int w) {
    if (w <= 0) return 0;
    std::memset(out, ' ', static_cast<std::size_t>(w - 1));
    out[w - 1] = v ? 'T' : 'F';
    return static_cast<std::size_t>(w);
}

std::size_t edit_text(char* out, std::string_view text, int w) {
    const std::size_t len = text.size();
    if (w < 0) {
        std::memcpy(out, text.data(), len);
        return len;
    }
    const std::size_t width = static_cast<std::size_t>(w);
    if (width <= len) {
        std::memcpy(out, text.data(), width);
    } else {
        std::memset(out, ' ', width - len);
        std::memcpy(out + (width - len), text.data(), len);
    }
    return width;
}

std::size_t edit_free_form(char* out, double x) {
    constexpr int w = free_form_double_width;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    if (!is_finite(bits)) return edit_special(out, bits, w);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    const bool negative = (bits >> 63) != 0;
    char text[w];
    char* p = text;

    // Zero and denormals: no digit reaches the 16 decimals, so no sign.
    if (field == 0) return right_justified(out, w, "0.0000000000000000", 18);

    const int binary = field - 1023;
    raw_digits r;
    char digits[16];
    if (binary >= -11 && (binary < 19 || (binary == 19 && std::fabs(x) < 1.0e6))) {
        // as F25.16: n = 16 + X significant digits, at most 16
        reference_digits(x, 26, true, r);
        int n = 16 + r.exponent;
        if (n > 16) n = 16;
        const int X = round_digits(r, n, digits);
        if (negative) *p++ = '-';
        if (X <= 0)
            *p++ = '0';
        else
            p = put_digits(p, digits, n, 0, X);
        *p++ = '.';
        for (int j = 1; j <= 16; ++j) {
            const int i = X - 1 + j;
            *p++ = i >= 0 && i < n ? digits[i] : '0';
        }
    } else {
        // as 1PD25.16: the 17th significant digit always shows as 0
        reference_digits(x, 16 + 7, false, r);
        const int exponent = round_digits(r, 16, digits) - 1;
        if (negative) *p++ = '-';
        *p++ = digits[0];
        *p++ = '.';
        p = put_digits(p, digits, 16, 1, 16);
        *p++ = 'D';
        put_exponent_digits(p, exponent, 3);
    }
    return right_justified(out, w, text, static_cast<int>(p - text));
}

std::size_t edit_free_form(char* out, std::int32_t v) {
    return edit_integer(out, v, free_form_integer_width, 1);
}

std::size_t edit_free_form_logical(char* out, bool v) {
    return edit_logical(out, v, free_form_logical_width);
}

}  // namespace rt
