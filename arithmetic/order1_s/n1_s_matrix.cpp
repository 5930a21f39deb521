/*
 * Turns the shared parameters and a number into its multiplication matrix, and applies such a
 * matrix to three components. The matrix is built packed and then copied with column spacing n, so
 * entries outside the 3 x 3 block keep their values.
 */
#include "arithmetic/order1_s/n1_s_matrix.hpp"

#include "arithmetic/order1_s/n1_s_param_block.hpp"
#include "tabulators/orientation_s/mult_matrix_s.hpp"

n1_s_parameters n1_s_param_block;

void n1_s_mult_matrix(std::int32_t n, const double* a, double* M) {
    const double e[2] = {n1_s_param_block.e0, n1_s_param_block.e1};
    double m[9];
    mult_matrix_s(a, m, n1_s_param_block.y, e);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) M[i + j * n] = m[i + j * 3];
}

void n1_s_mat_vec(std::int32_t n, double* c, const double* M, const double* x) {
    for (int i = 0; i < 3; ++i) c[i] = (M[i] * x[0] + M[i + n] * x[1]) + M[i + 2 * n] * x[2];
}
