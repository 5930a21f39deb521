/*
 * Builds m(a) from the shared parameters, inverts it and applies the inverse to x. If only a
 * pseudo-inverse is available, its second column is taken as a number and multiplied by x.
 */
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_div.hpp"
#include "arithmetic/order1_s/n1_s_mat_inv.hpp"

void n1_s_div_general(std::int32_t n, double* c, const double* x, const double* a,
                      std::int32_t& iERR) {
    static constexpr double j[3] = {0.0, 1.0, 0.0};
    double MB[9], MI[9];
    n1_s_mult_matrix(3, a, MB);
    n1_s_mat_inv(3, MB, MI, iERR);
    if (iERR == 0) {
        n1_s_mat_vec(3, c, MI, x);
        return;
    }
    double t[3];
    n1_s_mat_vec(3, t, MI, j);
    n1_mul<n1_s_binding>(n, c, t, x);
}
