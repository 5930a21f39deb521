/*
 * Sums the exponential series term by term with one fixed matrix for the factor a; the two public
 * routines differ only in the size they pass and the warning text.
 */
#include "tabulators/orientation_s/series_exp_s.hpp"

#include <string_view>

#include "common/listing_writer.hpp"
#include "common/mat_helpers.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_s/mult_matrix_s.hpp"

namespace {

// The work arrays hold three components and the matrix is 3 x 3, so n must not exceed 3.
void series_exp(std::int32_t n, const double* a, double* b, double y, const double* e,
                std::int32_t unit, std::string_view warning) {
    double M[9];
    double term[3];
    double next[3];
    double previous[3];
    mult_matrix_s(a, M, y, e);
    for (std::int32_t i = 0; i < n; ++i) {
        b[i] = a[i];
        term[i] = a[i];
        // The first step compares with zero, not with j + a, so even a = 0 needs k = 3 to settle.
        previous[i] = 0.0;
    }
    b[1] = 1.0 + b[1];  // the sum starts as j + a

    for (std::int32_t k = 2; k <= 100; ++k) {
        const double x = static_cast<double>(k);
        mat_vec(n, M, term, next);
        bool changed = false;
        for (std::int32_t i = 0; i < n; ++i) {
            term[i] = next[i] / x;
            b[i] = b[i] + term[i];
            // An exact comparison: the loop ends once the terms are lost in rounding. A NaN
            // differs from itself and runs to the warning.
            if (b[i] != previous[i]) changed = true;
            previous[i] = b[i];
        }
        if (!changed) return;
    }
    rt::write_free(rt::output_unit(unit), warning);
}

}  // namespace

void n1_s_series_exp(std::int32_t n, const double* a, double* b, double y,
                     const double* e, std::int32_t unit) {
    series_exp(n, a, b, y, e, unit, "Ergebnis nicht korrekt nach 100 Schritten.");
}

void n1_s_series_exp_dim3(const double* a, double* b, double y, const double* e,
                          std::int32_t unit) {
    series_exp(3, a, b, y, e, unit, "Ergebnis exp nicht korrekt nach 100 Schritten.");
}
