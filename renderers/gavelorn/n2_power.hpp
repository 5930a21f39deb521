#pragma once
// Powers of order-2 numbers made of two order-1 numbers of dimension 2,
// A = (A0, A1) stored as four doubles, through 2 x 2 block matrices whose
// entries are order-1 numbers: eight doubles, entries column-major
// (1,1), (2,1), (1,2), (2,2), two doubles each. The order-1 product is not
// associative, so the grouping of every product below is part of the
// result. Inline, for the pixel loop.
#include <cstdint>

#include "renderers/shared/power_tree.hpp"

struct n2_parameters {
    double y, e0, e1;  // order-1 product
    double yy[2];      // order 2
    double ee0[2], ee1[2];
    std::int32_t iPow;
};

// R = A.B in order 1; R distinct from A and B.
[[gnu::always_inline]] inline void n1_mul_dim2(double R[2], const double A[2], const double B[2],
                                               const n2_parameters& par) {
    R[0] = A[0] * B[0] - (par.e0 * A[1]) * B[1];
    R[1] = ((A[0] - par.e1 * A[1]) * B[1] + A[1] * B[0]) * par.y;
}

// The block multiplication matrix M of A.
[[gnu::always_inline]] inline void n2_mult_matrix_2x2(double M[8], const double A[4],
                                                      const n2_parameters& par) {
    const double* A0 = A;
    const double* A1 = A + 2;
    double T[2], U[2];
    M[0] = A0[0];
    M[1] = A0[1];
    n1_mul_dim2(T, A1, par.ee0, par);
    M[4] = -T[0];
    M[5] = -T[1];
    n1_mul_dim2(M + 2, par.yy, A1, par);
    n1_mul_dim2(T, A1, par.ee1, par);
    U[0] = A0[0] - T[0];
    U[1] = A0[1] - T[1];
    n1_mul_dim2(M + 6, par.yy, U, par);
}

// W = M.Z, each product with the matrix entry first; W distinct from Z.
[[gnu::always_inline]] inline void n2_mat_vec_2x2(double W[4], const double M[8], const double Z[4],
                                                  const n2_parameters& par) {
    double P[2], Q[2];
    n1_mul_dim2(P, M + 0, Z + 0, par);
    n1_mul_dim2(Q, M + 4, Z + 2, par);
    W[0] = P[0] + Q[0];
    W[1] = P[1] + Q[1];
    n1_mul_dim2(P, M + 2, Z + 0, par);
    n1_mul_dim2(Q, M + 6, Z + 2, par);
    W[2] = P[0] + Q[0];
    W[3] = P[1] + Q[1];
}

// C(i,j) = A(i,1).B(1,j) + A(i,2).B(2,j), the sum component by component.
[[gnu::always_inline]] inline void n2_block_entry(double Cij[2], const double Ai1[2],
                                                  const double Ai2[2], const double B1j[2],
                                                  const double B2j[2], const n2_parameters& par) {
    double P[2], Q[2];
    n1_mul_dim2(P, Ai1, B1j, par);
    n1_mul_dim2(Q, Ai2, B2j, par);
    Cij[0] = P[0] + Q[0];
    Cij[1] = P[1] + Q[1];
}

// C = A.B, each product with the entry of A first, the entries in the
// order (1,1), (1,2), (2,1), (2,2); C distinct from A and B.
[[gnu::always_inline]] inline void n2_mat_mul_2x2(double C[8], const double A[8], const double B[8],
                                                  const n2_parameters& par) {
    n2_block_entry(C + 0, A + 0, A + 4, B + 0, B + 2, par);
    n2_block_entry(C + 4, A + 0, A + 4, B + 4, B + 6, par);
    n2_block_entry(C + 2, A + 2, A + 6, B + 0, B + 2, par);
    n2_block_entry(C + 6, A + 2, A + 6, B + 4, B + 6, par);
}

[[gnu::always_inline]] inline void n2_mat_copy_2x2(double DST[8], const double SRC[8]) {
    for (int i = 0; i < 8; ++i) DST[i] = SRC[i];
}

// The block matrices of the power tree, with the block identity ((1,0) on
// the diagonal, which is the identity only for y = 1).
struct n2_algebra {
    static constexpr int matrix_size = 8;
    static constexpr double identity[8] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
    const n2_parameters& par;
    [[gnu::always_inline]] void mul(double C[8], const double A[8], const double B[8]) const {
        n2_mat_mul_2x2(C, A, B, par);
    }
    [[gnu::always_inline]] void vec(double W[4], const double A[8], const double Z[4]) const {
        n2_mat_vec_2x2(W, A, Z, par);
    }
    static void copy(double DST[8], const double SRC[8]) { n2_mat_copy_2x2(DST, SRC); }
};

// W = Z^p, p = par.iPow >= 2, by the power tree on block matrices; W
// distinct from Z.
[[gnu::always_inline]] inline void n2_power(const double Z[4], double W[4], const n2_parameters& par) {
    double M[8];
    n2_mult_matrix_2x2(M, Z, par);
    power_tree(par.iPow, M, Z, W, n2_algebra{par});
}
