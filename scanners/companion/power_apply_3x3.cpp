/*
 * Raises a 3 x 3 matrix to the power E - 2 modulo NMOD and applies it to a start vector. The power
 * is built directly in the shared R, which therefore outlives the call and is overwritten by the
 * next one in range; concurrent calls would mix their results.
 */
#include "scanners/companion/power_apply_3x3.hpp"

#include "scanners/number_theory/exact_mod.hpp"

namespace power_matrix_block {
double R[9];
}

namespace {

constexpr std::int32_t max_exponent = 8388607;  // 2^23 - 1

// C = (A B) mod m, 3 x 3 column-major; C is distinct from A and B.
void mul_mod(const double* A, const double* B, double* C, const scan::exact_modulus& mod) {
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            C[i + 3 * j] = mod(A[i] * B[3 * j] + A[i + 3] * B[1 + 3 * j] + A[i + 6] * B[2 + 3 * j]);
}

void copy9(const double* src, double* dst) {
    for (int k = 0; k < 9; ++k) dst[k] = src[k];
}

std::int32_t component(double u, const scan::exact_modulus& mod, std::int32_t nmod) {
    const auto v = static_cast<std::int32_t>(mod(u));
    // The remainder keeps the sign of its dividend, so -4 modulo 5 is lifted to 1.
    return v < 0 ? v + nmod : v;
}

}  // namespace

void power_apply_3x3(const double* M, const double* V, std::int32_t E, std::int32_t& X,
                     std::int32_t& Y, std::int32_t& Z, std::int32_t NMOD) {
    double* R = power_matrix_block::R;
    double P[9];
    double product[9];
    double W[3];
    double U[3];

    X = 0;
    Y = 0;
    Z = 0;
    if (E < 2 || E > max_exponent) return;
    const scan::exact_modulus mod(static_cast<double>(NMOD));
    std::int32_t k = E - 2;

    for (int i = 0; i < 9; ++i) R[i] = (i % 4 == 0) ? 1.0 : 0.0;
    for (int i = 0; i < 9; ++i) P[i] = mod(M[i]);
    W[0] = V[0];
    W[1] = V[1];
    W[2] = mod(V[2]);

    // P holds M^(2^j) while bit j of E - 2 is handled. E = 7 gives k = 5, binary 101, so R
    // collects M and then M^4.
    while (k != 0) {
        const std::int32_t bit = k % 2;
        k = (k - bit) / 2;
        if (bit == 1) {
            // mul_mod still reads its inputs while it writes, hence the detour over product.
            mul_mod(P, R, product, mod);
            copy9(product, R);
        }
        if (k > 0) {
            mul_mod(P, P, product, mod);
            copy9(product, P);
        }
    }

    for (int i = 0; i < 3; ++i) U[i] = R[i] * W[0] + R[i + 3] * W[1] + R[i + 6] * W[2];
    X = component(U[0], mod, NMOD);
    Y = component(U[1], mod, NMOD);
    Z = component(U[2], mod, NMOD);
}
