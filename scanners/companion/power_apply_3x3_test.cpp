/*
 * Tests the modular matrix power together with the pattern checks that judge its result. Fixed
 * tables pin single vectors; two sweeps then run the primes from 3 to 3000 over a range of bases
 * and demand a matching pattern. Because the power matrix is one global, the tests on its signs
 * and on rejected exponents first make a valid call and then read what it left.
 */
#include "scanners/companion/power_apply_3x3.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "scanners/companion/companion_matrix.hpp"
#include "scanners/companion/prime_patterns.hpp"

namespace {

using scan::companion_matrix;

struct xyz_t {
    std::int32_t x, y, z;
    bool operator==(const xyz_t&) const = default;
};

xyz_t power(companion_matrix kind, std::int32_t N, std::int32_t b) {
    double M[9], V[3];
    scan::init_companion(M, V);
    scan::set_companion_base(kind, static_cast<double>(b), M, V);
    // -1 is outside [0, N), so a component left unwritten would show.
    xyz_t r{-1, -1, -1};
    power_apply_3x3(M, V, N, r.x, r.y, r.z, N);
    return r;
}

// Entry (i, j), counted from 1, of the column-major power matrix.
double R(int i, int j) { return power_matrix_block::R[(i - 1) + 3 * (j - 1)]; }

TEST(PowerApply3x3, QtvTable) {
    struct row { std::int32_t N, b; xyz_t want; std::int32_t ok; };
    // 561 = 3 * 11 * 17 is composite and still meets a form, since 2 * 279 + 3 = 561 with Y = 1
    // and Z = 0: a match does not prove N prime.
    const row rows[] = {
        {5, -1, {1, 1, 0}, 1}, {5, 1, {0, 1, 0}, 1},   {5, 2, {3, 4, 4}, 1},
        {5, 4, {1, 1, 0}, 1},  {7, 2, {5, 6, 4}, 1},   {3, 3, {0, 0, 0}, 0},
        {9, 1, {3, 1, 3}, 0},  {561, -1, {279, 1, 0}, 1},
    };
    for (const row& r : rows) {
        const xyz_t got = power(companion_matrix::qtv, r.N, r.b);
        EXPECT_EQ(got, r.want) << "N = " << r.N << ", b = " << r.b;
        std::int32_t ok = -1;
        check_qtv_pattern(r.N, got.x, got.y, got.z, r.b, ok);
        EXPECT_EQ(ok, r.ok) << "N = " << r.N << ", b = " << r.b;
    }
}

TEST(PowerApply3x3, TirsangeTable) {
    struct row { std::int32_t N, b; double t; xyz_t want; std::int32_t ok; };
    // (0, 0, 1) passes for N = 3, where N - 3 = 0, and fails for N = 9, which would need X = 6.
    // The row N = 5 meets the third form: 25 - 1 + 1 and 0 + 5 are both divisible by 5.
    const row rows[] = {
        {3, 1, 9.0, {0, 0, 1}, 1},
        {11, 2, 14.0, {8, 0, 1}, 1},
        {5, 0, 5.0, {1, 0, 0}, 1},
        {9, 1, 9.0, {0, 0, 1}, 0},
    };
    for (const row& r : rows) {
        double M[9], V[3];
        scan::init_companion(M, V);
        EXPECT_EQ(scan::set_companion_base(companion_matrix::tirsange, r.b, M, V), r.t);
        const xyz_t got = power(companion_matrix::tirsange, r.N, r.b);
        EXPECT_EQ(got, r.want) << "N = " << r.N << ", b = " << r.b;
        std::int32_t ok = -1;
        check_tirsange_pattern(r.N, got.x, got.y, got.z, r.t, ok);
        EXPECT_EQ(ok, r.ok) << "N = " << r.N << ", b = " << r.b;
    }
}

TEST(PowerApply3x3, PowerMatrixKeepsTheSignsOfItsRemainders) {
    power(companion_matrix::qtv, 5, 1);
    // -4 and 1 are the same residue modulo 5, but R is kept as the remainders leave it, so the
    // sign is part of the expected value.
    const double want[3][3] = {{2, -4, 3}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(R(i, j), want[i - 1][j - 1]) << i << "," << j;
}

TEST(PowerApply3x3, ExponentOutOfRangeLeavesThePowerMatrix) {
    power(companion_matrix::qtv, 5, 1);
    const std::array<double, 9> before = std::to_array(power_matrix_block::R);
    double M[9], V[3];
    scan::init_companion(M, V);
    scan::set_companion_base(companion_matrix::qtv, 2.0, M, V);
    // 8388608 is the first exponent above the limit and 1 the first below the range. r starts at 7
    // so that the zeros must come from the call.
    for (std::int32_t E : {8388608, 1, 0, -5}) {
        xyz_t r{7, 7, 7};
        power_apply_3x3(M, V, E, r.x, r.y, r.z, 11);
        EXPECT_EQ(r, (xyz_t{0, 0, 0})) << E;
        EXPECT_EQ(std::to_array(power_matrix_block::R), before) << E;
    }
    xyz_t r{};
    power_apply_3x3(M, V, 8388607, r.x, r.y, r.z, 8388607);
    EXPECT_NE(std::to_array(power_matrix_block::R), before);
}

TEST(PowerApply3x3, ExponentTwoGivesTheStartVectorModN) {
    double M[9], V[3];
    scan::init_companion(M, V);
    scan::set_companion_base(companion_matrix::qtv, -7.0, M, V);  // V(3) = -140
    xyz_t r{};
    power_apply_3x3(M, V, 2, r.x, r.y, r.z, 11);
    // E - 2 = 0 skips the loop, so R stays the identity and only V is reduced: -140 leaves -8
    // modulo 11, which becomes 3.
    EXPECT_EQ(r, (xyz_t{1, 0, 3}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(power_matrix_block::R[i], i % 4 == 0 ? 1.0 : 0.0);
}

bool prime(std::int32_t n) {
    for (std::int32_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return n >= 2;
}

bool quadratic_residue(std::int32_t a, std::int32_t p) {
    // The second remainder brings a negative a into [0, p): for -7 and p = 5 the steps are -2, 3,
    // 3.
    a = ((a % p) + p) % p;
    for (std::int32_t r = 0; r < p; ++r)
        if ((r * r) % p == a) return true;
    return false;
}

TEST(PrimePatterns, EveryPrimeMeetsAQtvPatternForEveryBase) {
    for (std::int32_t N = 3; N <= 3000; ++N) {
        if (!prime(N)) continue;
        for (std::int32_t b = -100; b <= 100; ++b) {
            if (b % N == 0) continue;
            const xyz_t r = power(companion_matrix::qtv, N, b);
            std::int32_t ok = 0;
            check_qtv_pattern(N, r.x, r.y, r.z, b, ok);
            ASSERT_EQ(ok, 1) << "N = " << N << ", b = " << b;
            // b = -1 modulo N makes -b = 1, itself a quadratic residue, so this case must be
            // separated before the residue test below.
            const bool minus_one = (b + 1) % N == 0;
            const bool a = r == xyz_t{0, 1, 0};
            const bool pb = r.y == 1 && r.z == 0 && 2 * r.x + 3 == N;
            // For N = 3 the condition 2X + 3 = N means X = 0, which is (0, 1, 0) again, so the two
            // forms cannot be told apart.
            if (N == 3) continue;
            if (minus_one)
                ASSERT_TRUE(pb && !a) << "N = " << N << ", b = " << b;
            else if (quadratic_residue(-b, N))
                ASSERT_TRUE(a) << "N = " << N << ", b = " << b;
            else
                ASSERT_TRUE(r.y == N - 1 && !a) << "N = " << N << ", b = " << b;
        }
    }
}

TEST(PrimePatterns, PrimeDividingTheBaseMeetsNoQtvPattern) {
    for (std::int32_t N : {3, 5, 7, 97})
        for (std::int32_t b : {N, -N, 2 * N}) {
            if (b < -100 || b > 100) continue;
            const xyz_t r = power(companion_matrix::qtv, N, b);
            EXPECT_EQ(r, (xyz_t{0, 0, 0})) << N << " " << b;
        }
}

TEST(PrimePatterns, EveryPrimeMeetsATirsangePatternForEveryBase) {
    for (std::int32_t N = 3; N <= 3000; ++N) {
        if (!prime(N)) continue;
        // No base is skipped in this sweep, multiples of N included.
        for (std::int32_t b = -1; b <= 200; ++b) {
            double M[9], V[3];
            scan::init_companion(M, V);
            const double t = scan::set_companion_base(companion_matrix::tirsange, b, M, V);
            xyz_t r{};
            power_apply_3x3(M, V, N, r.x, r.y, r.z, N);
            std::int32_t ok = 0;
            check_tirsange_pattern(N, r.x, r.y, r.z, t, ok);
            ASSERT_EQ(ok, 1) << "N = " << N << ", b = " << b;
        }
    }
}

TEST(PrimePatterns, ZeroVectorMeetsNoPattern) {
    for (std::int32_t N : {3, 5, 9, 8388609}) {
        std::int32_t ok = 1;
        // With N = 3 and B = -1 the second form has its conditions on the base, X and Z met, so Y
        // = 1 alone turns the zero vector away.
        check_qtv_pattern(N, 0, 0, 0, -1, ok);
        EXPECT_EQ(ok, 0);
        check_tirsange_pattern(N, 0, 0, 0, 2.0, ok);
        EXPECT_EQ(ok, 0);
    }
}

}  // namespace
