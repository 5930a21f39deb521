#pragma once
// The fixed tree of matrix products by which both renderers raise Z to the
// power p: W = M^(p-1).Z, M the multiplication matrix of Z. Its grouping
// sets how the rounding falls for order-1 numbers and, because the block
// product of order-2 numbers is not associative, the value itself there;
// so both renderers take their powers through this one tree.
//
// The algebra supplies, for matrices of `matrix_size` doubles:
//   mul(C, A, B)     C = A.B, C distinct from A and B
//   vec(W, A, Z)     W = A.Z, W distinct from Z
//   copy(DST, SRC)
//   identity         the matrix the binary scheme starts from
#include <cstdint>

template <class Algebra>
[[gnu::always_inline]] inline void power_tree(std::int32_t p, const double* M, const double* Z,
                                              double* W, const Algebra& alg) {
    constexpr int size = Algebra::matrix_size;
    double P[size], Q[size], R[size];
    switch (p) {
        case 2:
            alg.vec(W, M, Z);
            return;
        case 3:
            alg.mul(Q, M, M);
            alg.vec(W, Q, Z);
            return;
        case 4:
            alg.mul(P, M, M);
            alg.mul(Q, P, M);
            alg.vec(W, Q, Z);
            return;
        case 5:
            alg.mul(P, M, M);
            alg.mul(Q, P, P);
            alg.vec(W, Q, Z);
            return;
        default:
            break;
    }
    // binary scheme on n = p - 1: P runs through M^2, M^4, ...; R gathers
    // the set bits, P on the left
    std::int32_t n = p - 1;
    alg.mul(P, M, M);
    std::int32_t b = n % 2;
    alg.copy(R, b == 0 ? Algebra::identity : M);
    bool first = true;
    for (;;) {
        n = (n - b) / 2;
        if (n == 0) break;
        b = n % 2;
        if (first) {
            first = false;
        } else {
            alg.mul(Q, P, P);
            alg.copy(P, Q);
        }
        if (b == 1) {
            alg.mul(Q, P, R);
            alg.copy(R, Q);
        }
    }
    alg.vec(W, R, Z);
}
