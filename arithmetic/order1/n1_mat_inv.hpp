#pragma once
// Inverse of a multiplication matrix in the inversion of a binding.
#include <cstdint>

#include "arithmetic/order1/mat_hh_solve.hpp"
#include "arithmetic/order1/n1_adjugate.hpp"
#include "arithmetic/order1/n1_binding.hpp"

// Mi = M^(-1), Mi distinct from M. iERR: 0 success; 2 (d = 2) or 3 (d = 3)
// when |det| <= P::det_threshold; 1 (d = 4) when the Householder reduction
// meets a zero column. On failure Mi is the zero matrix. For d outside
// 2 ... max_dim, iERR = P::bad_dim_code and Mi is not written.
template <n1_invertible P>
void n1_mat_inv(std::int32_t d, const double* M, double* Mi, std::int32_t& iERR) {
    if (d == 2 && n1_handles<P>(d)) {
        iERR = n1_adjugate_inverse_2(M, Mi, P::det_threshold) ? 0 : 2;
    } else if (d == 3 && n1_handles<P>(d)) {
        iERR = n1_adjugate_inverse_3(M, Mi, P::det_threshold) ? 0 : 3;
    } else if (d == 4 && n1_handles<P>(d)) {
        static double A[16];
        static double Rhs[16];
        static double D[4];
        for (int i = 0; i < 16; ++i) {
            A[i] = M[i];
            Rhs[i] = (i % 5 == 0) ? 1.0 : 0.0;
        }
        mat_hh_solve(A, Rhs, Mi, D, 4, 4, iERR);
        if (iERR != 0)
            for (int i = 0; i < 16; ++i) Mi[i] = 0.0;
    } else {
        iERR = P::bad_dim_code;
    }
}
