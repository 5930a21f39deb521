/*
 * Builds the multiplication matrix of a number and applies it to a vector. Column k holds a(X)
 * X^(k-1) reduced by the polynomial with coefficients e, and row i carries the factor y^(i-1). The
 * matrix must be built before n1_r_mat_vec can use it.
 */
#include "arithmetic/order1/n1_r_matrix.hpp"

#include "common/mult_matrix.hpp"

namespace {

// d = 4, with the sub-terms each rounded once and reused.
void mult_matrix_4(const double* a, double* M, double y, const double* e) {
    const double a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
    const double e0 = e[0], e1 = e[1], e2 = e[2], e3 = e[3];
    const double y2 = y * y;
    const double y3 = y * y2;
    const double t1 = a3 * e0, t2 = a3 * e2, t3 = a3 * e3, t4 = a3 * e1;
    // The reduced X^5 has the coefficients u1, u2, u3 at X, X^2, X^3; its constant term e3 e0
    // enters column 3 through e3 * t1.
    const double u1 = e3 * e1 - e0, u2 = e3 * e2 - e1, u3 = e3 * e3 - e2;

    M[0] = a0;  // column 1
    M[1] = y * a1;
    M[2] = y2 * a2;
    M[3] = y3 * a3;

    // With a = (1, 2, 3, 4), e = (1, 0, 0, 0) and y = 1 this column is (-4, 1, 2, 3).
    M[4] = -t1;  // column 2
    M[5] = (a0 - t4) * y;
    M[6] = (a1 - t2) * y2;
    M[7] = (a2 - t3) * y3;

    M[8] = e3 * t1 - a2 * e0;  // column 3
    M[9] = (a3 * u1 - a2 * e1) * y;
    M[10] = (a3 * u2 + (a0 - a2 * e2)) * y2;
    M[11] = (a3 * u3 + (a1 - a2 * e3)) * y3;

    M[12] = ((e3 * (a2 * e0) - a1 * e0) + e0 * t2) - (e3 * t3) * e0;  // column 4
    M[13] = (((a2 * u1 - a1 * e1) + e1 * t2) - t3 * u1) * y;
    M[14] = ((((a2 * u2 - a1 * e2) - t1) + e2 * t2) - t3 * u2) * y2;
    M[15] = ((((a2 * u3 + (a0 - a1 * e3)) - t4) + e3 * t2) - t3 * u3) * y3;
}

}  // namespace

void n1_r_mult_matrix(std::int32_t d, const double* a, double* M, double y, const double* e) {
    if (d == 2 || d == 3)
        mult_matrix(d, a, M, y, e);  // the shared builder has these entries
    else if (d == 4)
        mult_matrix_4(a, M, y, e);
}

void n1_r_mat_vec(std::int32_t d, double* c, const double* M, const double* x) {
    for (std::int32_t i = 0; i < d; ++i) {
        double sum = M[i] * x[0];
        for (std::int32_t j = 1; j < d; ++j) sum = sum + M[i + j * d] * x[j];
        c[i] = sum;
    }
}
