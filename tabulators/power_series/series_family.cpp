/*
 * Runs all five series through one loop steered by the member's table row. The matrix of a is
 * built once, start_sum sets the sum r and the current term W, and each pass multiplies W by the
 * step matrix, divides, and adds it to or subtracts it from r. V keeps the previous sum for the
 * stop test.
 */
#include "tabulators/power_series/series_family.hpp"

#include "common/listing_writer.hpp"
#include "common/mat_helpers.hpp"
#include "common/mult_matrix.hpp"
#include "common/units.hpp"

namespace power_series {

namespace {

// Sizes the work arrays of sum_series; d is not checked against it, so a larger d would overrun
// them.
constexpr std::int32_t max_d = 3;

// The sign depends on k alone: the sine subtracts at k = 3 and adds at 5, the cosine subtracts at
// 2 and adds at 4.
bool adds_term(sign_rule sign, std::int32_t k) {
    switch (sign) {
        case sign_rule::plus_if_k_mod_4_is_1: return k % 4 == 1;
        case sign_rule::plus_if_k_mod_4_is_0: return k % 4 == 0;
        case sign_rule::always_plus: break;
    }
    return true;
}

// Leaves in W the term without its sign, as the loop expects; the sign is applied only to r.
void start_sum(const series_member& s, std::int32_t d, const double* a, const double* L, double* W,
               double* r) {
    switch (s.start) {
        case series_start::odd:
        case series_start::exp:
            for (std::int32_t i = 0; i < d; ++i) {
                r[i] = a[i];
                W[i] = a[i];
            }
            if (s.start == series_start::exp) r[0] = 1.0 + r[0];
            break;
        case series_start::even: {
            for (std::int32_t i = 0; i < d; ++i) r[i] = i == 0 ? 1.0 : 0.0;
            mat_vec(d, L, a, W);
            const bool add = adds_term(s.sign, 2);
            for (std::int32_t i = 0; i < d; ++i) {
                W[i] = W[i] / 2.0;
                r[i] = add ? r[i] + W[i] : r[i] - W[i];
            }
            break;
        }
    }
}

}  // namespace

std::int32_t sum_series(const series_member& s, std::int32_t d, const double* a, double* r, double y,
                        const double* e, std::int32_t unit) {
    double L[max_d * max_d];
    double M[max_d * max_d];
    double W[max_d];
    double WN[max_d];
    double V[max_d];

    mult_matrix(d, a, L, y, e);
    const bool square = s.term == term_rule::square;
    if (square) mat_mul(L, d, d, L, d, M);
    // For the square members one step raises the power by two, matching k_step = 2.
    const double* step = square ? M : L;

    start_sum(s, d, a, L, W, r);
    // V does not take the starting sum, so a series can stop in its first pass only if the sum is
    // then zero.
    for (std::int32_t i = 0; i < d; ++i) V[i] = +0.0;

    std::int32_t passes = 0;
    for (std::int32_t k = s.first_k; k <= s.last_k; k += s.k_step) {
        ++passes;
        const double kappa = static_cast<double>(k);
        const double kappa1 = kappa + (-1.0);
        mat_vec(d, step, W, WN);
        const bool add = adds_term(s.sign, k);
        bool changed = false;
        for (std::int32_t i = 0; i < d; ++i) {
            W[i] = square ? (WN[i] / kappa) / kappa1 : WN[i] / kappa;
            r[i] = add ? r[i] + W[i] : r[i] - W[i];
            // An exact test without tolerance; a NaN never equals itself, so it runs to the last
            // pass and the warning.
            if (r[i] != V[i]) changed = true;
            V[i] = r[i];
        }
        if (!changed) return passes;
    }
    rt::write_free(rt::output_unit(unit), s.warning);
    return passes;
}

}  // namespace power_series
