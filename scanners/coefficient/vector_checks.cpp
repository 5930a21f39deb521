#include "scanners/coefficient/vector_checks.hpp"

#include <cmath>
#include <cstdint>

namespace {

constexpr double two53 = 9007199254740992.0;

bool is_integer_below_2_53(double v) {
    return std::fabs(v) < two53 && static_cast<double>(static_cast<std::int64_t>(v)) == v;
}

}  // namespace

// With integer-valued operands every remainder is an exact integer, and
// 64-bit % gives the same values as fmod (the loop ends before the sign of
// a zero could matter), without a reciprocal for each new divisor.
double gcd_r8(double X, double Y) {
    if (X == 0.0 || Y == 0.0) return 0.0;
    if (is_integer_below_2_53(X) && is_integer_below_2_53(Y)) {
        auto x = static_cast<std::int64_t>(X);
        auto y = static_cast<std::int64_t>(Y);
        std::int64_t r = 0;
        do {
            r = x % y;
            x = y;
            y = r;
        } while (r != 0);
        return static_cast<double>(x);
    }
    double x = X;
    double y = Y;
    double r = 0.0;
    do {
        r = std::fmod(x, y);
        x = y;
        y = r;
    } while (r != 0.0);
    return x;
}

namespace {

bool exposes_factor(double RN, double v) { return v != 0.0 && v != RN && gcd_r8(RN, v) != 1.0; }

}  // namespace

void gcd_factor_check(double RN, std::int32_t d, const double* A, const double* B, std::int32_t& T) {
    for (std::int32_t i = 0; i < d; ++i) {
        if (exposes_factor(RN, B[i] - A[i]) || exposes_factor(RN, B[i] + A[i])) {
            T = 1;
            return;
        }
    }
}

void fermat_vector_check(double RN, std::int32_t d, const double* A, const double* B, std::int32_t& NT) {
    for (std::int32_t i = 0; i < d; ++i) {
        if ((A[i] > 0.0 && B[i] != A[i]) || (A[i] < 0.0 && B[i] != A[i] + RN)) {
            NT = 1;
            return;
        }
    }
}
