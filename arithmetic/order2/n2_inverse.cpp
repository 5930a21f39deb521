/*
 * Inverts order-2 multiplication matrices by cofactors and divides order-2 numbers with the
 * result. n2_div builds the matrix of the divisor, has n2_mat_inv invert it and applies the
 * inverse to the dividend. Products and divisions of single entries go through the order-1 layer.
 * Work storage is static and shared between calls, so calls must run one at a time.
 */
#include "arithmetic/order2/n2_inverse.hpp"

#include <iterator>

#include "arithmetic/order1/n1_div.hpp"
#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order2/n2_base_binding.hpp"
#include "arithmetic/order2/n2_number.hpp"
#include "arithmetic/order2/n2_product.hpp"

namespace {

using base = n2_base_binding;

struct entry {
    std::int32_t k, j;  // row and column, from 1
};

// Mi(target) = (M(a) o M(b) - M(c) o M(d)) / det, in the order listed;
// entry (1,1) comes first, its division decides.
struct cofactor {
    // The sign of a cofactor lies in the order of its two products: target (2,1) is M23 o M31 -
    // M21 o M33, so one det serves all nine entries.
    entry target, a, b, c, d;
};
constexpr cofactor cofactors_3[] = {
    {{1, 1}, {2, 2}, {3, 3}, {2, 3}, {3, 2}}, {{2, 1}, {2, 3}, {3, 1}, {2, 1}, {3, 3}},
    {{3, 1}, {2, 1}, {3, 2}, {2, 2}, {3, 1}}, {{1, 2}, {1, 3}, {3, 2}, {1, 2}, {3, 3}},
    {{2, 2}, {1, 1}, {3, 3}, {1, 3}, {3, 1}}, {{3, 2}, {1, 2}, {3, 1}, {1, 1}, {3, 2}},
    {{1, 3}, {1, 2}, {2, 3}, {1, 3}, {2, 2}}, {{2, 3}, {1, 3}, {2, 1}, {1, 1}, {2, 3}},
    {{3, 3}, {1, 1}, {2, 2}, {1, 2}, {2, 1}},
};

// The six terms of the 3 x 3 determinant, x o (y o z), added or subtracted
// left to right from the first.
struct det_term {
    bool add;
    entry x, y, z;
};
constexpr det_term det_terms_3[] = {
    {true, {1, 1}, {2, 2}, {3, 3}},  {true, {1, 2}, {2, 3}, {3, 1}},
    {true, {1, 3}, {2, 1}, {3, 2}},  {false, {1, 3}, {2, 2}, {3, 1}},
    {false, {1, 1}, {2, 3}, {3, 2}}, {false, {1, 2}, {2, 1}, {3, 3}},
};

void mat_inv_2(std::int32_t d1, const double* M, double* Mi, std::int32_t& iERR) {
    static double det[3], ndet[3], p[3], q[3];
    auto m = [&](std::int32_t k, std::int32_t j) { return M + n2_entry(d1, 2, k, j); };
    auto mi = [&](std::int32_t k, std::int32_t j) { return Mi + n2_entry(d1, 2, k, j); };

    n1_mul<base>(d1, p, m(1, 1), m(2, 2));
    n1_mul<base>(d1, q, m(1, 2), m(2, 1));
    n1_sub(d1, det, p, q);
    // Dividing by -det gives the off-diagonal entries their sign. In plain numbers, rows (1, 2)
    // and (3, 4) have det = -2, so Mi(2,1) = 3/2 = 1.5.
    for (std::int32_t i = 0; i < d1; ++i) ndet[i] = -det[i];

    n1_div<base>(d1, mi(1, 1), m(2, 2), det, iERR);
    // The remaining divisions use the same determinant up to its sign, so the first one settles
    // whether they can succeed. Returning here leaves the other three entries untouched, which
    // n2_div relies on.
    if (iERR != 0) return;
    n1_div<base>(d1, mi(2, 1), m(2, 1), ndet, iERR);
    n1_div<base>(d1, mi(1, 2), m(1, 2), ndet, iERR);
    n1_div<base>(d1, mi(2, 2), m(1, 1), det, iERR);
}

void mat_inv_3(std::int32_t d1, const double* M, double* Mi, std::int32_t& iERR) {
    static double det[3], p[3], q[3], cof[3];
    auto m = [&](entry e) { return M + n2_entry(d1, 3, e.k, e.j); };
    // q is overwritten on each call, so out must be another array; det and p are used.
    auto term = [&](double* out, const det_term& t) {
        n1_mul<base>(d1, q, m(t.y), m(t.z));
        n1_mul<base>(d1, out, m(t.x), q);
    };

    // The first table row starts the sum without looking at its add flag, so that row must be an
    // added term.
    term(det, det_terms_3[0]);
    for (std::size_t n = 1; n < std::size(det_terms_3); ++n) {
        term(p, det_terms_3[n]);
        if (det_terms_3[n].add)
            n1_add(d1, det, det, p);
        else
            n1_sub(d1, det, det, p);
    }

    for (std::size_t n = 0; n < std::size(cofactors_3); ++n) {
        const cofactor& c = cofactors_3[n];
        n1_mul<base>(d1, p, m(c.a), m(c.b));
        n1_mul<base>(d1, q, m(c.c), m(c.d));
        n1_sub(d1, cof, p, q);
        n1_div<base>(d1, Mi + n2_entry(d1, 3, c.target.k, c.target.j), cof, det, iERR);
        // Only the first division can end the loop, as the later ones divide by the same det.
        if (n == 0 && iERR != 0) return;
    }
}

}  // namespace

void n2_mat_inv(std::int32_t d1, std::int32_t d2, const double* M, double* Mi, std::int32_t& iERR) {
    // For dimensions not handled, iERR also keeps the value the caller gave it.
    if (!n2_handles(d1, d2)) return;
    if (d2 == 2)
        mat_inv_2(d1, M, Mi, iERR);
    else
        mat_inv_3(d1, M, Mi, iERR);
}

void n2_div(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b,
            std::int32_t& iERR) {
    static n2_matrix<> Mb;
    static n2_matrix<> Mbi;  // kept between calls
    if (!n2_handles(d1, d2)) return;
    n2_mult_matrix(d1, d2, b, Mb.data());
    n2_mat_inv(d1, d2, Mb.data(), Mbi.data(), iERR);
    // This runs after a failed inversion too, so a caller has to look at iERR before using c. If
    // the very first call fails, the static inverse is still zero and c becomes zero.
    n2_mat_vec(d1, d2, c, Mbi.data(), a);
}
