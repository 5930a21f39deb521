/*
 * Sets up the matrix and start vector for each base and selects the matching pattern check.
 * init_companion has to run once before the first base, since set_companion_base writes the last
 * row and V(3) alone.
 */
#include "scanners/companion/companion_matrix.hpp"

#include "scanners/companion/prime_patterns.hpp"

namespace scan {

void init_companion(double* M, double* V) {
    for (int i = 0; i < 9; ++i) M[i] = 0.0;
    M[0 + 3 * 1] = 1.0;  // M(1, 2)
    M[1 + 3 * 2] = 1.0;  // M(2, 3)
    V[0] = 1.0;
    V[1] = 0.0;
    V[2] = 0.0;
}

// M(3, j) is M[2 + 3 (j - 1)].
double set_companion_base(companion_matrix kind, double b, double* M, double* V) {
    if (kind == companion_matrix::qtv) {
        // For b = 2: q = 4 and s = 6, so the last row is (12, -14, 6) and V(3) = -14.
        const double q = b * b;
        M[2] = b * q + q;
        const double s = b * 3.0;
        M[5] = -(b * s + b);
        M[8] = s;
        V[2] = M[5];
        return 0.0;
    }
    // This is (b + 2)(b + 5) / 2, a whole number for whole b, as one of the factors is even: b = 1
    // gives 18 / 2 = 9.
    const double t = ((b * 7.0 + 10.0) + b * b) * 0.5;
    M[2] = 1.0;
    M[5] = -t;
    M[8] = t;
    V[2] = -t;
    return t;
}

std::int32_t companion_pattern_ok(companion_matrix kind, std::int32_t N, std::int32_t x,
                                  std::int32_t y, std::int32_t z, std::int32_t b, double t) {
    std::int32_t ok = 0;
    if (kind == companion_matrix::qtv)
        check_qtv_pattern(N, x, y, z, b, ok);
    else
        check_tirsange_pattern(N, x, y, z, t, ok);
    return ok;
}

}  // namespace scan
