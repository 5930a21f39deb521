#include "arithmetic/order1_s/n1_s_mat_inv.hpp"

#include "arithmetic/order1/n1_adjugate.hpp"
#include "arithmetic/pseudo_inverse/mat_pinv.hpp"

namespace {
constexpr double singular_det = 1.0e-13;
constexpr double pinv_tolerance = 1.0e-13;
}  // namespace

void n1_s_mat_inv(std::int32_t n, const double* A, double* AI, std::int32_t& iERR) {
    // The inversion works on a packed 3 x 3 copy, whatever n is.
    double a[9], ai[9];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) a[i + 3 * j] = A[i + j * n];

    if (n1_adjugate_inverse_3(a, ai, singular_det)) {
        iERR = 0;
    } else {
        iERR = 1;
        double U[9], V[9], R[9], D[3];
        std::int16_t rank_flag = 0;  // not needed: iERR already says pseudo-inverse
        mat_pinv(a, 3, 3, ai, U, V, R, D, pinv_tolerance, rank_flag);
    }

    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) AI[i + j * n] = ai[i + 3 * j];
}
