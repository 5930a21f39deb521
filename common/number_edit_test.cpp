/*
 * Compares edited fields as whole strings, leading blanks included, with expected text written out
 * by hand. Small helpers allocate a buffer of the field width, let the editing routine fill it and
 * hand back the result, and the table-driven tests put the blanks and the expected text together
 * in a loop. The last test has no table: it draws pseudo-random doubles and judges the 16-digit
 * conversion against digits obtained from snprintf. The tests share no state, so their order does
 * not matter.
 */
#include "common/number_edit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// n must not be negative: the cast to size_t would turn it into an enormous length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The buffer starts as question marks, so a position the routine leaves unwritten shows up in the
// comparison. With e = 0 the routine itself picks between the letter with two exponent digits and
// three digits without a letter.
std::string exponent_field(double x, int w, int d, int k, char letter, int e = 0) {
    std::string out(static_cast<std::size_t>(w), '?');
    EXPECT_EQ(rt::edit_exponent(out.data(), x, w, d, k, letter, e), static_cast<std::size_t>(w));
    return out;
}

std::string free_form(double x) {
    std::string out(25, '?');
    EXPECT_EQ(rt::edit_free_form(out.data(), x), 25u);
    return out;
}

// One row of a table: text is the field without its leading blanks, so blanks_in_front plus the
// length of text must equal w.
struct exponent_case {
    double value;
    int w, d, k;
    char letter;
    const char* text;
    int blanks_in_front;
};

TEST(NumberEdit, ExponentFormsOfTheEdgeCaseTable) {
    const exponent_case cases[] = {
        {123.456789, 14, 6, 1, 'E', "1.234568E+02", 2},
        {-0.000123456789, 14, 6, 1, 'E', "-1.234568E-04", 1},
        {0.0, 14, 6, 1, 'E', "0.000000E+00", 2},
        {-0.0, 14, 6, 1, 'E', "0.000000E+00", 2},
        {1234568.5, 14, 6, 1, 'E', "1.234569E+06", 2},
        {1.5E-120, 14, 6, 1, 'E', "1.500000-120", 2},
        {1.0E100, 14, 6, 1, 'E', "1.000000+100", 2},
        {1.0E-99, 14, 6, 1, 'E', "1.000000-099", 2},
        {9.9999996E99, 14, 6, 1, 'E', "**************", 0},
        {-123.456789, 14, 7, 0, 'E', "-0.1234568E+03", 0},
        {0.0, 14, 7, 0, 'E', "0.0000000E+00", 1},
        {1.0E99, 14, 7, 0, 'E', "0.1000000+100", 1},
        {-1.0, 13, 7, 0, 'E', "-.1000000E+01", 0},
        {1.0 / 3.0, 22, 15, 1, 'D', "3.333333333333333D-01", 1},
        {-1.0E-300, 22, 15, 1, 'D', "-1.000000000000000-300", 0},
        {-5.5, 18, 10, 1, 'D', "-5.5000000000D+00", 1},
        {0.01, 22, 15, 0, 'D', "0.100000000000000D-01", 1},
        {-2.0 / 3.0, 22, 15, 0, 'D', "-0.666666666666667D+00", 0},
    };
    for (const exponent_case& c : cases) {
        // Names the row in a failure message, also for the length check made inside
        // exponent_field.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(exponent_field(c.value, c.w, c.d, c.k, c.letter), blanks(c.blanks_in_front) + c.text);
    }
}

// For d = 3 the accepted scale factors run from -2 to 4, so 5 and -3 are the first ones refused on
// either side. The row -9.9999999E-100 is below the 1.0E-99 limit before rounding, so it keeps the
// three-digit form although its rounded exponent is only -99.
TEST(NumberEdit, ExponentFormsBeyondTheTable) {
    const exponent_case cases[] = {
        // a scale factor outside -d < k < d + 2 gives asterisks
        {1.0, 10, 3, 5, 'E', "**********", 0},
        {1.0, 10, 3, -3, 'E', "**********", 0},
        // 2P: two digits before the point, the exponent lowered by 2
        {123.456789, 14, 6, 2, 'E', "12.34568E+01", 2},
        // -1P: a zero after the point, d + k digits
        {123.456789, 14, 6, -1, 'E', "0.012346E+04", 2},
        // more than 16 significant digits asked for: the rest shows as 0
        {1.0 / 3.0, 26, 19, 1, 'D', "3.3333333333333330000D-01", 1},
        // a carry out of the first digit raises the exponent
        {9.9999999, 14, 6, 1, 'E', "1.000000E+01", 2},
        {-9.9999999E-100, 14, 6, 1, 'E', "-1.000000-099", 1},
        // largest and smallest doubles
        {std::numeric_limits<double>::max(), 14, 6, 1, 'E', "1.797693+308", 2},
        {std::numeric_limits<double>::denorm_min(), 14, 6, 1, 'E', "4.940656-324", 2},
        {std::numeric_limits<double>::min(), 14, 6, 1, 'E', "2.225074-308", 2},
        // too narrow even without the leading 0
        {-1.0, 12, 7, 0, 'E', "************", 0},
    };
    for (const exponent_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(exponent_field(c.value, c.w, c.d, c.k, c.letter), blanks(c.blanks_in_front) + c.text);
    }
}

// A given width switches off the automatic choice of form: the letter stays, and an exponent with
// too many digits fills the field with asterisks. 1.5E-120 therefore fails with width 2, though it
// prints as 1.500000-120 when no width is given.
TEST(NumberEdit, ExplicitExponentWidth) {
    EXPECT_EQ(exponent_field(123.456789, 14, 6, 1, 'E', 3), " 1.234568E+002");
    EXPECT_EQ(exponent_field(1.5E-120, 14, 6, 1, 'E', 3), " 1.500000E-120");
    EXPECT_EQ(exponent_field(1.5E-120, 14, 6, 1, 'E', 2), "**************");
    EXPECT_EQ(exponent_field(0.0, 12, 6, 1, 'E', 1), " 0.000000E+0");
}

TEST(NumberEdit, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(exponent_field(inf, 14, 6, 1, 'E'), blanks(11) + "Inf");
    EXPECT_EQ(exponent_field(-inf, 14, 6, 1, 'E'), blanks(10) + "-Inf");
    EXPECT_EQ(exponent_field(nan, 14, 6, 1, 'E'), blanks(11) + "NaN");
    // "-Inf" needs four columns, so a width of 3 overflows like an ordinary number.
    EXPECT_EQ(exponent_field(-inf, 3, 1, 0, 'E'), "***");
    EXPECT_EQ(free_form(nan), blanks(22) + "NaN");
    EXPECT_EQ(free_form(-inf), blanks(21) + "-Inf");
}

TEST(NumberEdit, IntegerLogicalAndTextForms) {
    auto integer = [](std::int32_t v, int w, int m) {
        std::string out(static_cast<std::size_t>(w), '?');
        rt::edit_integer(out.data(), v, w, m);
        return out;
    };
    EXPECT_EQ(integer(0, 4, 1), "   0");
    EXPECT_EQ(integer(-12, 3, 1), "-12");
    EXPECT_EQ(integer(-123, 3, 1), "***");
    EXPECT_EQ(integer(10, 1, 1), "*");
    EXPECT_EQ(integer(7, 6, 3), "   007");
    EXPECT_EQ(integer(-7, 6, 3), "  -007");
    // m counts digits only; four digits and the sign need five columns.
    EXPECT_EQ(integer(-7, 4, 4), "****");
    // The magnitude 2147483648 exists only as an unsigned value, so this row guards the negation
    // in edit_integer.
    EXPECT_EQ(integer(std::numeric_limits<std::int32_t>::min(), 12, 1), " -2147483648");

    std::string l(2, '?');
    rt::edit_logical(l.data(), true, 2);
    EXPECT_EQ(l, " T");
    rt::edit_logical(l.data(), false, 2);
    EXPECT_EQ(l, " F");

    // The same buffer is used twice, so the second result also shows that the blanks overwrite old
    // text. Long text keeps its leftmost characters; short text moves to the right.
    std::string a(6, '?');
    EXPECT_EQ(rt::edit_text(a.data(), "Abcdefgh", 6), 6u);
    EXPECT_EQ(a, "Abcdef");
    EXPECT_EQ(rt::edit_text(a.data(), "Ab", 6), 6u);
    EXPECT_EQ(a, "    Ab");
    // A negative width writes the full length of the text, so the buffer must have room for it.
    std::string whole(8, '?');
    EXPECT_EQ(rt::edit_text(whole.data(), "Abcdefgh", -1), 8u);
    EXPECT_EQ(whole, "Abcdefgh");
}

// At most 16 significant digits are produced, and later positions are filled with 0: 10/3 has one
// digit before the point and 15 real decimals, so its 16th decimal is 0. 1234567890123456.5 is
// exactly representable, and its tie rounds away from zero to a final 7.
TEST(NumberEdit, ListDirectedDoublesOfTheEdgeCaseTable) {
    const struct {
        double value;
        const char* text;
        int blanks_in_front;
    } cases[] = {
        {0.0, "0.0000000000000000", 7},
        {-0.0, "0.0000000000000000", 7},
        {-1.0, "-1.0000000000000000", 6},
        {10.0 / 3.0, "3.3333333333333330", 7},
        {123456.789, "123456.7890000000000000", 2},
        {std::ldexp(1.0, -11), "0.0004882812500000", 7},
        {1.0E6, "1.0000000000000000D+006", 2},
        {-1.2345678901234567E-5, "-1.2345678901234570D-005", 1},
        {1234567890123456.5, "1.2345678901234570D+015", 2},
        {4.9E-324, "0.0000000000000000", 7},
        // the extended-precision digits, not the exactly rounded ones
        {-2.2852133522646135E-119, "-2.2852133522646130D-119", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(free_form(c.value), blanks(c.blanks_in_front) + c.text);
    }
}

// The choice between fixed and exponent form looks at the unrounded value. 2^19 = 524288 and
// 999999.5 both have binary exponent 19 and stay fixed, while 2^20 = 1048576 goes to the exponent
// form.
TEST(NumberEdit, ListDirectedFixedAndExponentBoundaries) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        // just below 2^-11: the exponent form
        {std::nextafter(std::ldexp(1.0, -11), 0.0), "4.8828124999999990D-004"},
        // binary exponent 19: fixed below 1.0E6 only
        {999999.5, "999999.5000000000000000"},
        {std::ldexp(1.0, 19), "524288.0000000000000000"},
        {std::ldexp(1.0, 20), "1.0485760000000000D+006"},
        // the largest double below 1.0E6: 16 digits, the 17th rounds
        {std::nextafter(1.0E6, 0.0), "999999.9999999999000000"},
        {-std::nextafter(1.0E6, 0.0), "-999999.9999999999000000"},
        {0.1, "0.1000000000000000"},
        {-std::numeric_limits<double>::denorm_min(), "0.0000000000000000"},
        {std::numeric_limits<double>::max(), "1.7976931348623160D+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072010D-308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        // The padding is derived from the text, which must therefore not exceed 25 characters.
        EXPECT_EQ(free_form(c.value), blanks(25 - static_cast<int>(text.size())) + text);
    }
}

TEST(NumberEdit, ListDirectedIntegersAndLogicals) {
    std::string out(12, '?');
    EXPECT_EQ(rt::edit_free_form(out.data(), std::int32_t{5}), 12u);
    EXPECT_EQ(out, blanks(11) + "5");
    rt::edit_free_form(out.data(), std::int32_t{-2147483647 - 1});
    // The longest 32-bit integer takes 11 columns, leaving one blank in the field of 12.
    EXPECT_EQ(out, " -2147483648");
    EXPECT_EQ(rt::edit_free_form_logical(out.data(), true), 12u);
    EXPECT_EQ(out, blanks(11) + "T");
}

// The extended-precision digits agree with the exactly rounded decimal value
// (half away from zero) except in rare 16th digits, and then by one unit.
TEST(NumberEdit, ReferenceDigitsAgreeWithExactRoundingAlmostAlways) {
    // The fixed seed makes a failure repeatable; the unsigned arithmetic wraps modulo 2^64 by
    // definition.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state;
    };
    int differ = 0;
    constexpr int samples = 200000;
    for (int i = 0; i < samples; ++i) {
        // every binary exponent of the normal range, random significands
        const std::uint64_t bits = (next() >> 12) | ((1 + next() % 2046) << 52);
        double x;
        // The sign bit is clear and the exponent field lies in 1..2046, so x is a positive,
        // finite, normal number.
        std::memcpy(&x, &bits, sizeof x);
        rt::digit_string got;
        rt::decimal_digits(x, 16, got);

        char exact[64];
        std::snprintf(exact, sizeof exact, "%.30e", x);  // exact digits, enough of them
        // Index 1 holds the decimal point and is skipped, leaving 31 significant digits.
        std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 30);
        // The e notation has one digit before the point, digit_string has none, so the exponent is
        // one higher: 1.5e+02 is 0.15 * 10^3.
        int exponent = std::atoi(std::strchr(exact, 'e') + 1) + 1;
        std::string rounded = digits.substr(0, 16);
        // The 17th digit alone decides, as in round_digits, so ties go away from zero here too.
        if (digits[16] >= '5') {
            int j = 15;
            while (j >= 0 && rounded[static_cast<std::size_t>(j)] == '9') rounded[static_cast<std::size_t>(j--)] = '0';
            if (j >= 0) {
                ++rounded[static_cast<std::size_t>(j)];
            } else {
                // The digits were all 9 and have become 0 by now, so a leading 1 and a raised
                // exponent complete the carry.
                rounded[0] = '1';
                ++exponent;
            }
        }
        // decimal_digits writes no terminator, so the length is given explicitly.
        const std::string mine(got.digit, 16);
        if (mine == rounded && got.exponent == exponent) continue;
        ++differ;
        // one unit of the 16th digit apart, also across a carry
        const long long a = std::stoll(mine), b = std::stoll(rounded);
        // The digit strings are comparable as integers only under equal exponents; across a power
        // of ten the check is that the exponents are neighbours.
        if (got.exponent == exponent)
            ASSERT_EQ(std::llabs(a - b), 1) << exact;
        else
            ASSERT_EQ(std::llabs(got.exponent - exponent), 1) << exact;
    }
    // The limit is 200000 / 1000, so fewer than 200 samples may differ.
    EXPECT_LT(differ, samples / 1000);
}

}  // namespace
