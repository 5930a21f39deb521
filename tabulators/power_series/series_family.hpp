#pragma once
// The five power series as one family. A member is one row of this table:
// how it starts, how its terms are formed, which passes it runs, how the
// terms are signed and which warning it writes.
#include <cstdint>

namespace power_series {

enum class series_start {
    odd,   // r = a, W = a
    even,  // W = (L*a)/2 and r = (1, 0, ...) -+ W, the term of k = 2, with no stop test
    exp    // r = a, W = a, then r0 = 1 + r0
};

enum class term_rule {
    square,  // W = M*W / k / (k-1), two divisions, M = L*L
    single   // W = L*W / k
};

enum class sign_rule { always_plus, plus_if_k_mod_4_is_1, plus_if_k_mod_4_is_0 };

struct series_member {
    series_start start;
    term_rule term;
    std::int32_t first_k;
    std::int32_t last_k;
    std::int32_t k_step;
    sign_rule sign;
    const char* warning;
};

inline constexpr series_member sin_series{series_start::odd, term_rule::square, 3, 101, 2,
                                          sign_rule::plus_if_k_mod_4_is_1,
                                          "Sinus nicht korrekt nach 50 Schritten."};
inline constexpr series_member cos_series{series_start::even, term_rule::square, 4, 100, 2,
                                          sign_rule::plus_if_k_mod_4_is_0,
                                          "Cosinus nicht korrekt nach 50 Schritten."};
inline constexpr series_member sinh_series{series_start::odd, term_rule::square, 3, 101, 2,
                                           sign_rule::always_plus, "Sinh nicht korrekt nach 50 Schritten."};
inline constexpr series_member cosh_series{series_start::even, term_rule::square, 4, 100, 2,
                                           sign_rule::always_plus, "Cosh nicht korrekt nach 50 Schritten."};
inline constexpr series_member exp_series{series_start::exp, term_rule::single, 2, 100, 1,
                                          sign_rule::always_plus,
                                          "Ergebnis nicht korrekt nach 100 Schritten."};

// Sums the series of s into r and returns the number of passes run (the
// start not counted). A pass that changes no component of the sum ends the
// series, the first pass comparing with a previous sum of zero; a series
// still changing after its last pass writes its warning on the unit.
std::int32_t sum_series(const series_member& s, std::int32_t d, const double* a, double* r, double y,
                        const double* e, std::int32_t unit);

}  // namespace power_series
