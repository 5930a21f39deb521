#pragma once
// Number editing: each routine writes exactly one field into out and returns
// the number of characters written (w for the fixed-width forms; a field
// that does not fit is w asterisks). Nothing here allocates.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "number editing needs the 64-bit-significand extended type");

namespace rt {

// The significant digits of |x| rounded (half away from zero) to n <= 16
// digits, by the extended-precision digit procedure.
struct digit_string {
    char digit[17];    // '0'..'9', n of them
    int n = 0;
    int exponent = 0;  // |x| = 0.d1d2... * 10^exponent (0 for zero)
    bool negative = false;
    bool zero = false;
};
void decimal_digits(double x, int n, digit_string& out);

// Ew.d / Dw.d with scale factor k; letter 'E' or 'D'; e = exponent width
// (0 when the layout gives none).
std::size_t edit_exponent(char* out, double x, int w, int d, int k, char letter, int e);
// Iw.m (m = 1 when the layout gives none).
std::size_t edit_integer(char* out, std::int32_t v, int w, int m);
// Lw.
std::size_t edit_logical(char* out, bool v, int w);
// Aw (w < 0: A without width, the text's own length).
std::size_t edit_text(char* out, std::string_view text, int w);

// List-directed default fields.
inline constexpr int free_form_integer_width = 12;
inline constexpr int free_form_logical_width = 12;
inline constexpr int free_form_double_width = 25;
std::size_t edit_free_form(char* out, double x);        // 25 characters
std::size_t edit_free_form(char* out, std::int32_t v);  // 12 characters
std::size_t edit_free_form_logical(char* out, bool v);  // 12 characters

}  // namespace rt
