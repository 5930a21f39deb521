/*
 * Decides whether a vector has one of the forms that a prime N produces, trying them in turn and
 * leaving at the first match with OK already 1; only falling through all of them sets 0.
 */
#include "scanners/companion/prime_patterns.hpp"

#include "scanners/number_theory/exact_mod.hpp"

namespace {

bool pattern_a(std::int32_t X, std::int32_t Y, std::int32_t Z) { return X == 0 && Y == 1 && Z == 0; }

}  // namespace

void check_qtv_pattern(std::int32_t N, std::int32_t X, std::int32_t Y, std::int32_t Z,
                       std::int32_t B, std::int32_t& OK) {
    OK = 1;
    if (pattern_a(X, Y, Z)) return;

    std::int32_t r = B % N;
    // Brings r into [-N, -1] for B >= 0, so that r = -1 means N divides B + 1 for either sign: B =
    // 4, N = 5 gives 4 - 5 = -1.
    if (B >= 0) r = r - N;
    if (r == -1 && 2 * X + 3 == N && Y == 1 && Z == 0) return;

    std::int32_t twice_b = (2 * B) % N;
    if (twice_b < 0) twice_b = twice_b + N;
    if (Y == N - 1 && Z == twice_b) return;

    OK = 0;
}

void check_tirsange_pattern(std::int32_t N, std::int32_t X, std::int32_t Y, std::int32_t Z,
                            double T, std::int32_t& OK) {
    OK = 1;
    if (pattern_a(X, Y, Z)) return;

    if (static_cast<double>(X) == static_cast<double>(N) - 3.0 && Y == 0 && Z == 1) return;

    const scan::exact_modulus mod_n(static_cast<double>(N));
    if (mod_n(T * T - 1.0 + static_cast<double>(X)) == 0.0 && mod_n(static_cast<double>(Y) + T) == 0.0 &&
        Z == 0)
        return;

    OK = 0;
}
