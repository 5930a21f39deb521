#pragma once
// Powers of order-1 numbers of dimension 2 through their 2 x 2
// multiplication matrices (column-major: M[0] = M(1,1), M[1] = M(2,1),
// M[2] = M(1,2), M[3] = M(2,2)). Inline, for the pixel loop.
#include <cstdint>

#include "renderers/shared/power_tree.hpp"

struct n1_parameters {
    double y, e0, e1;
    std::int32_t iPow;
};

// M with M.b = A.b for the product with parameters y, e0, e1.
inline void mult_matrix_2x2(const double A[2], double M[4], double y, double e0, double e1) {
    M[0] = A[0];
    M[2] = -(e0 * A[1]);
    M[1] = y * A[1];
    M[3] = (A[0] - e1 * A[1]) * y;
}

// C = A.B; C distinct from A and B, which may be the same matrix.
inline void mat_mul_2x2(const double A[4], const double B[4], double C[4]) {
    C[0] = A[0] * B[0] + A[2] * B[1];
    C[1] = A[1] * B[0] + A[3] * B[1];
    C[2] = A[0] * B[2] + A[2] * B[3];
    C[3] = A[1] * B[2] + A[3] * B[3];
}

// Y = A.X; Y distinct from X.
inline void mat_vec_2x2(const double A[4], const double X[2], double Y[2]) {
    Y[0] = A[0] * X[0] + A[2] * X[1];
    Y[1] = A[1] * X[0] + A[3] * X[1];
}

inline void mat_copy_2x2(double DST[4], const double SRC[4]) {
    for (int i = 0; i < 4; ++i) DST[i] = SRC[i];
}

// The 2 x 2 matrices of the power tree.
struct n1_algebra {
    static constexpr int matrix_size = 4;
    static constexpr double identity[4] = {1.0, 0.0, 0.0, 1.0};
    static void mul(double C[4], const double A[4], const double B[4]) { mat_mul_2x2(A, B, C); }
    static void vec(double W[2], const double A[4], const double Z[2]) { mat_vec_2x2(A, Z, W); }
    static void copy(double DST[4], const double SRC[4]) { mat_copy_2x2(DST, SRC); }
};

// W = M^(p-1).Z, M the multiplication matrix of Z, p = par.iPow >= 2, by
// the power tree; W distinct from Z. Always inlined: it is the body of the
// pixel loop.
[[gnu::always_inline]] inline void n1_power(const double Z[2], double W[2],
                                            const n1_parameters& par) {
    double M[4];
    mult_matrix_2x2(Z, M, par.y, par.e0, par.e1);
    power_tree(par.iPow, M, Z, W, n1_algebra{});
}
