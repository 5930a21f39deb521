// Plain kernel of the karvolin workload: b = C^(N-1) a mod N for d = 4,
// a = (1, 2, 3, 4), every composite N from 3 to 20001 and every y = 1 .. 3,
// e0 = -2 .. 2, square-and-multiply from the lowest bit with std::fmod for
// every reduction. Nothing is written; the checksum keeps the work alive.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "scanners/number_theory/is_prime.hpp"

namespace {

constexpr int d = 4;

// C = (A B) mod m, column-major 4 x 4 times 4 x s.
void mul_mod(const double* A, const double* B, int s, double* C, double m) {
    for (int j = 0; j < s; ++j)
        for (int i = 0; i < d; ++i) {
            double sum = 0.0;
            for (int k = 0; k < d; ++k) sum = sum + A[i + d * k] * B[k + d * j];
            C[i + d * j] = std::fmod(sum, m);
        }
}

void power(const double* a, double y, double e0, double rn, double* b) {
    double C[16], P[16], R[16], T[16];
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) C[i + d * j] = i >= j ? a[i - j] : -(e0 * a[d - (j - i)]);
    double yp = 1.0;
    for (int i = 1; i < d; ++i) {
        yp = std::fmod(yp * y, rn);
        for (int j = 0; j < d; ++j) C[i + d * j] = std::fmod(yp * C[i + d * j], rn);
    }
    for (double& c : C) c = std::fmod(c, rn);
    mul_mod(C, C, d, P, rn);
    double E = rn - 1.0;
    double bit = std::fmod(E, 2.0);
    for (int k = 0; k < 16; ++k) R[k] = bit == 0.0 ? (k % 5 == 0 ? 1.0 : 0.0) : C[k];
    bool first = true;
    for (;;) {
        E = (E - bit) * 0.5;
        if (E == 0.0) break;
        bit = std::fmod(E, 2.0);
        if (first) {
            first = false;
        } else {
            mul_mod(P, P, d, T, rn);
            for (int k = 0; k < 16; ++k) P[k] = T[k];
        }
        if (bit != 0.0) {
            mul_mod(P, R, d, T, rn);
            for (int k = 0; k < 16; ++k) R[k] = T[k];
        }
    }
    mul_mod(R, a, 1, b, rn);
}

}  // namespace

int main() {
    const double a[d] = {1, 2, 3, 4};
    double checksum = 0.0;
    for (std::int32_t N = 3; N <= 20001; N += 2) {
        std::int32_t divisor = 0;
        if (is_prime(N, divisor) == 1) continue;
        for (double y = 1.0; y <= 3.0; y += 1.0)
            for (double e0 = -2.0; e0 <= 2.0; e0 += 1.0) {
                double b[d];
                power(a, y, e0, N, b);
                checksum += b[0] + b[1] + b[2] + b[3];
            }
    }
    std::printf("%.0f\n", checksum);
}
