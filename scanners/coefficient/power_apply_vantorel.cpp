/*
 * Raises the multiplication matrix to the power RN - 1 modulo rn and applies it to a. C is the
 * reduced matrix, P its repeated square and R the product collected so far; each is reduced after
 * every product to keep the entries small.
 */
#include "scanners/coefficient/power_apply_vantorel.hpp"

#include "common/listing_writer.hpp"
#include "common/mat_helpers.hpp"
#include "common/print_matrix.hpp"
#include "common/units.hpp"
#include "scanners/coefficient/matrix_mod.hpp"
#include "scanners/coefficient/mult_matrix_vantorel.hpp"
#include "scanners/coefficient/vantorel_blocks.hpp"
#include "scanners/number_theory/exact_mod.hpp"

namespace {

constexpr int capacity = 16;  // 4 x 4

void list_matrix(const double* A, std::int32_t d) {
    print_matrix(A, rt::unit_listing, "(4X,5E14.7)", d, d, 0, 0);
    rt::write_free(rt::listing());
}

}  // namespace

void power_apply_vantorel(std::int32_t d, const double* a, double RN, double* b) {
    double C[capacity], P[capacity], R[capacity], product[capacity];
    const double rn = vantorel_param_block::rn;
    const scan::exact_modulus mod_2(2.0);

    double E = RN + (-1.0);
    mult_matrix_vantorel(d, a, C);
    if (print_flag_block::LMAT != 0) list_matrix(C, d);

    mat_mod(C, C, rn, d, d);
    mat_mul(C, d, d, C, d, P);
    mat_mod(P, P, rn, d, d);

    double bit = mod_2(E);
    // For negative odd E the bit is -1, so the test is against zero and E - bit still halves
    // exactly: -5 gives (-5 + 1) / 2 = -2.
    if (bit == 0.0) {
        mat_zero(R, d, d);
        mat_add_identity(R, d);
    } else {
        mat_copy(R, C, d, d);
    }
    // P already holds C^2 here, so the first pass must not square it again. RN = 9 gives E = 8: E
    // runs 4, 2, 1 while P is C^2, C^4, C^8, and only the last is multiplied into R = I.
    bool first_pass = true;
    for (;;) {
        E = (E - bit) * 0.5;
        if (E == 0.0) break;
        bit = mod_2(E);
        if (first_pass) {
            first_pass = false;
        } else {
            mat_mul(P, d, d, P, d, product);
            mat_mod(P, product, rn, d, d);
        }
        if (bit != 0.0) {
            mat_mul(P, d, d, R, d, product);
            mat_mod(R, product, rn, d, d);
        }
    }
    if (print_flag_block::LMOD != 0) list_matrix(R, d);

    mat_mul(R, d, d, a, 1, b);
    mat_mod(b, b, rn, d, 1);
    // Truncating remainders keep the sign of the dividend, so a negative one is raised by |rn|: -6
    // with rn = -7 becomes 1.
    for (std::int32_t i = 0; i < d; ++i)
        if (b[i] < 0.0) b[i] = rn > 0.0 ? rn + b[i] : b[i] - rn;
}
