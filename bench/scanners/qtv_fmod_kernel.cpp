// Plain kernel of the bovelund workload: M^(N-2) V mod N for the QTV matrix
// of every base -100 .. 100 (0 left out) and every prime N from 3 to 50001,
// square-and-multiply from the lowest bit with std::fmod for every
// reduction. Nothing is written; the checksum keeps the work alive.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "scanners/number_theory/is_prime.hpp"

namespace {

void mul_mod(const double* A, const double* B, double* C, double m) {
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            C[i + 3 * j] = std::fmod(A[i] * B[3 * j] + A[i + 3] * B[1 + 3 * j] + A[i + 6] * B[2 + 3 * j], m);
}

void power_times_v(const double* M, const double* V, std::int32_t N, double* out) {
    const double m = static_cast<double>(N);
    double R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double P[9], T[9], W[3] = {V[0], V[1], std::fmod(V[2], m)};
    for (int i = 0; i < 9; ++i) P[i] = std::fmod(M[i], m);
    for (std::int32_t k = N - 2; k != 0;) {
        const std::int32_t bit = k % 2;
        k = (k - bit) / 2;
        if (bit == 1) {
            mul_mod(P, R, T, m);
            for (int i = 0; i < 9; ++i) R[i] = T[i];
        }
        if (k > 0) {
            mul_mod(P, P, T, m);
            for (int i = 0; i < 9; ++i) P[i] = T[i];
        }
    }
    for (int i = 0; i < 3; ++i) out[i] = std::fmod(R[i] * W[0] + R[i + 3] * W[1] + R[i + 6] * W[2], m);
}

}  // namespace

int main() {
    double checksum = 0.0;
    for (std::int32_t N = 3; N <= 50001; N += 2) {
        std::int32_t divisor = 0;
        if (is_prime(N, divisor) == 0) continue;
        for (std::int32_t ib = -100; ib <= 100; ++ib) {
            if (ib == 0) continue;
            const double b = ib;
            const double q = b * b, s = b * 3.0;
            const double M[9] = {0, 0, b * q + q, 1, 0, -(b * s + b), 0, 1, s};
            const double V[3] = {1, 0, M[5]};
            double xyz[3];
            power_times_v(M, V, N, xyz);
            checksum += xyz[0] + xyz[1] + xyz[2];
        }
    }
    std::printf("%.0f\n", checksum);
}
