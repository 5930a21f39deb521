/*
 * Multiplies order-2 numbers by turning the left factor into its multiplication matrix and
 * applying that to the right one. The matrix stands for multiplication modulo a polynomial in Z of
 * degree d2 with leading coefficient 1 and lower coefficients ee, its row k scaled by yy^(k-1).
 * The parameters are read from n2_param_block at each call. Intermediate results sit in static
 * arrays, so calls must not overlap.
 */
#include "arithmetic/order2/n2_product.hpp"

#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order2/n2_base_binding.hpp"
#include "arithmetic/order2/n2_number.hpp"
#include "arithmetic/order2/n2_param_block.hpp"

namespace {

using base = n2_base_binding;

// The minuend for a change of sign: 0 - p gives +0 where p is +0, which plain negation would not.
const double zero[3] = {0.0, 0.0, 0.0};

// The entries by the closed formulas, row by row, left to right.
void mult_matrix_2(std::int32_t d1, const double* a, double* M) {
    // Column 2 is a times Z with Z^2 = -(ee0 + ee1 Z). For y = 1, a = ((0, 0), (1, 0)), ee0 = yy =
    // (1, 0) and ee1 = 0 the rows are (0, -1) and (1, 0).
    static double p[3], q[3];
    const std::int32_t d2 = 2;
    const double* a0 = a;
    const double* a1 = a + d1;
    const double* yy = n2_param_block.yy;
    const double* ee0 = n2_param_block.ee;
    const double* ee1 = n2_param_block.ee + d1;
    auto at = [&](std::int32_t k, std::int32_t j) { return M + n2_entry(d1, d2, k, j); };

    n1_copy(d1, at(1, 1), a0);
    n1_mul<base>(d1, p, a1, ee0);  // 0 - a1 o ee0
    n1_sub(d1, at(1, 2), zero, p);

    n1_mul<base>(d1, at(2, 1), yy, a1);
    n1_mul<base>(d1, p, a1, ee1);  // yy o (a0 - a1 o ee1)
    n1_sub(d1, q, a0, p);
    n1_mul<base>(d1, at(2, 2), yy, q);
}

// Columns 1, 2 and 3 are a, a Z and a Z^2 reduced by Z^3 = -(ee0 + ee1 Z + ee2 Z^2). In column 3,
// t collects what multiplies the whole polynomial, and the a2 terms are the remainder of Z^4.
void mult_matrix_3(std::int32_t d1, const double* a, double* M) {
    static double yy2[3], p[3], q[3], r[3], t[3];
    const std::int32_t d2 = 3;
    const double* a0 = a;
    const double* a1 = a + d1;
    const double* a2 = a + 2 * d1;
    const double* yy = n2_param_block.yy;
    const double* ee0 = n2_param_block.ee;
    const double* ee1 = n2_param_block.ee + d1;
    const double* ee2 = n2_param_block.ee + 2 * d1;
    auto at = [&](std::int32_t k, std::int32_t j) { return M + n2_entry(d1, d2, k, j); };
    // p serves as scratch here, so a product held in p must be used up before the call, as the
    // steps below do.
    auto make_t = [&] {  // t = a2 o ee2 - a1
        n1_mul<base>(d1, p, a2, ee2);
        n1_sub(d1, t, p, a1);
    };

    n1_mul<base>(d1, yy2, yy, yy);

    n1_copy(d1, at(1, 1), a0);
    n1_mul<base>(d1, p, a2, ee0);  // 0 - a2 o ee0
    n1_sub(d1, at(1, 2), zero, p);
    make_t();  // t o ee0
    n1_mul<base>(d1, at(1, 3), t, ee0);

    n1_mul<base>(d1, at(2, 1), yy, a1);
    n1_mul<base>(d1, p, a2, ee1);  // yy o (a0 - a2 o ee1)
    n1_sub(d1, q, a0, p);
    n1_mul<base>(d1, at(2, 2), yy, q);
    make_t();  // yy o (t o ee1 - a2 o ee0)
    n1_mul<base>(d1, q, t, ee1);
    n1_mul<base>(d1, r, a2, ee0);
    n1_sub(d1, q, q, r);
    n1_mul<base>(d1, at(2, 3), yy, q);

    n1_mul<base>(d1, at(3, 1), yy2, a2);
    n1_mul<base>(d1, p, a2, ee2);  // yy2 o (a1 - a2 o ee2)
    n1_sub(d1, q, a1, p);
    n1_mul<base>(d1, at(3, 2), yy2, q);
    n1_mul<base>(d1, p, a2, ee1);  // yy2 o ((a0 - a2 o ee1) + t o ee2)
    n1_sub(d1, q, a0, p);
    make_t();
    n1_mul<base>(d1, r, t, ee2);
    n1_add(d1, q, q, r);
    // In plain numbers, a = (1, 2, 3) with yy and the three ee equal to 1 gives t = 3 - 2 = 1 and
    // q = 1 - 3 + 1 = -1.
    n1_mul<base>(d1, at(3, 3), yy2, q);
}

}  // namespace

void n2_mult_matrix(std::int32_t d1, std::int32_t d2, const double* a, double* M) {
    // With this guard passed, d2 is 2 or 3, so the else branch means 3.
    if (!n2_handles(d1, d2)) return;
    if (d2 == 2)
        mult_matrix_2(d1, a, M);
    else
        mult_matrix_3(d1, a, M);
}

void n2_mat_vec(std::int32_t d1, std::int32_t d2, double* c, const double* M, const double* x) {
    static double p[3];
    if (!n2_handles(d1, d2)) return;
    for (std::int32_t k = 1; k <= d2; ++k) {
        double* ck = c + n2_element(d1, k - 1);
        // The first product starts the sum in c directly, so c needs no clearing. x is read again
        // for each later row, so c must not overlap it.
        n1_mul<base>(d1, ck, M + n2_entry(d1, d2, k, 1), x);
        for (std::int32_t l = 2; l <= d2; ++l) {
            n1_mul<base>(d1, p, M + n2_entry(d1, d2, k, l), x + n2_element(d1, l - 1));
            n1_add(d1, ck, ck, p);
        }
    }
}

void n2_mul(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b) {
    static n2_matrix<> M;
    if (!n2_handles(d1, d2)) return;
    n2_mult_matrix(d1, d2, a, M.data());
    n2_mat_vec(d1, d2, c, M.data(), b);
}

void n2_mat_mul(std::int32_t d1, std::int32_t d2, double* C, const double* A, const double* B) {
    if (!n2_handles(d1, d2)) return;
    const std::int32_t column = d1 * d2;
    // A matrix column is packed like an order-2 number, so each column of B goes through
    // n2_mat_vec unchanged. For d1 = 2, d2 = 3 the columns start at 0, 6 and 12.
    for (std::int32_t j = 0; j < d2; ++j) n2_mat_vec(d1, d2, C + j * column, A, B + j * column);
}
