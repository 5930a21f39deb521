#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "scanners/number_theory/factorize_korselt.hpp"
#include "scanners/number_theory/is_prime.hpp"
#include "scanners/number_theory/neg_sym_residue.hpp"
#include "scanners/number_theory/powmod_add.hpp"

namespace {

TEST(IsPrime, EdgeCaseTable) {
    struct row { std::int32_t N, result, IDIV; };
    const row rows[] = {{0, 0, 2}, {1, 1, 1}, {-1, 1, 1}, {2, 1, 1}, {-2, 0, 2}, {3, 1, 1},
                        {9, 0, 3}, {25, 0, 5}, {49, 0, 7}, {-9, 0, 3}, {-7, 1, 1},
                        {-2147483647 - 1, 0, 2}, {2147483647, 1, 1}};
    for (const row& r : rows) {
        std::int32_t IDIV = -5;
        EXPECT_EQ(is_prime(r.N, IDIV), r.result) << "N = " << r.N;
        EXPECT_EQ(IDIV, r.IDIV) << "N = " << r.N;
    }
}

TEST(IsPrime, AgreesWithASieveAndGivesTheLeastPrimeFactor) {
    constexpr std::int32_t limit = 200000;
    std::vector<std::int32_t> least(limit + 1, 0);
    for (std::int32_t p = 2; p <= limit; ++p)
        if (least[p] == 0)
            for (std::int32_t m = p; m <= limit; m += p)
                if (least[m] == 0) least[m] = p;
    for (std::int32_t N = 3; N <= limit; ++N) {
        std::int32_t IDIV = 0;
        const std::int32_t prime = least[N] == N;
        ASSERT_EQ(is_prime(N, IDIV), prime) << N;
        ASSERT_EQ(IDIV, prime ? 1 : least[N]) << N;
        ASSERT_EQ(is_prime(-N, IDIV), prime) << -N;
    }
}

TEST(PowmodAdd, FermatPseudoprimeToBaseTwo) {
    double RES = -1.0;
    powmod_add(2.0, 341.0, -2.0, 341.0, RES);
    EXPECT_EQ(RES, 0.0);
    powmod_add(2.0, 15.0, -2.0, 15.0, RES);
    EXPECT_NE(RES, 0.0);
}

TEST(PowmodAdd, ExponentOneGivesZeroForEveryBase) {
    for (double A = -300.0; A <= 300.0; A += 1.0) {
        double RES = 1.0;
        powmod_add(A, 1.0, -A, 97.0, RES);
        EXPECT_EQ(RES, 0.0) << A;
    }
}

TEST(PowmodAdd, SmallExponentsAndSigns) {
    double RES = 0.0;
    powmod_add(5.0, 0.0, 3.0, 7.0, RES);
    EXPECT_EQ(RES, 4.0);  // (1 + 3) mod 7
    powmod_add(5.0, 2.0, 3.0, 7.0, RES);
    EXPECT_EQ(RES, 0.0);  // (25 mod 7 + 3) mod 7
    powmod_add(2.0, 3.0, -2.0, 7.0, RES);
    EXPECT_EQ(RES, -1.0);  // 8 mod 7 = 1, then (1 - 2) keeps its sign
    powmod_add(3.0, 5.0, -7.0, 11.0, RES);
    EXPECT_EQ(RES, -6.0);  // 243 mod 11 = 1, (1 - 7) keeps its sign
    double neg = 0.0;
    for (double E : {7.0, 12.0, 341.0}) {
        powmod_add(3.0, E, 1.0, 101.0, RES);
        powmod_add(3.0, -E, 1.0, 101.0, neg);
        EXPECT_EQ(neg, RES) << E;
        powmod_add(3.0, E, 1.0, -101.0, neg);
        EXPECT_EQ(neg, RES) << E;
    }
}

// The algorithm step by step with std::fmod, for comparison.
double powmod_add_reference(double A, double E, double C, double M) {
    double e = E, s = A * A, bit = std::fmod(e, 2.0), acc = bit == 0.0 ? 1.0 : A;
    bool first_pass = true;
    for (;;) {
        e = (e - bit) * 0.5;
        if (e == 0.0) break;
        bit = std::fmod(e, 2.0);
        if (first_pass)
            first_pass = false;
        else
            s = std::fmod(s * s, M);
        if (bit != 0.0) acc = std::fmod(s * acc, M);
    }
    return std::fmod(acc + C, M);
}

TEST(PowmodAdd, EqualsTheStepwiseFmodAlgorithmBitForBit) {
    std::mt19937_64 rng(41);
    auto integer = [&](std::int64_t limit) {
        return static_cast<double>(static_cast<std::int64_t>(rng() % (2 * limit + 1)) - limit);
    };
    for (int k = 0; k < 200000; ++k) {
        // inside and beyond the range where every product is exact
        const double A = k % 4 == 3 ? integer(2000000000) : integer(8192);
        const double E = integer(k % 2 ? 40 : 1 << 26);
        const double C = k % 8 == 0 ? -A : integer(1 << 20);
        double M = integer(k % 3 ? 1 << 26 : 1000);
        if (M == 0.0) M = 7.0;
        double RES = 0.0;
        powmod_add(A, E, C, M, RES);
        const double want = powmod_add_reference(A, E, C, M);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RES), std::bit_cast<std::uint64_t>(want))
            << "A = " << A << ", E = " << E << ", C = " << C << ", M = " << M;
    }
}

std::int64_t modpow(std::int64_t b, std::int64_t e, std::int64_t m) {
    std::int64_t r = 1 % m;
    b %= m;
    for (; e > 0; e >>= 1, b = b * b % m)
        if (e & 1) r = r * b % m;
    return r;
}

TEST(PowmodAdd, FermatTestMatchesIntegerArithmetic) {
    for (std::int64_t N = 3; N <= 3001; N += 2)
        for (std::int64_t b = 2; b <= 40; ++b) {
            double RES = 0.0;
            powmod_add(static_cast<double>(b), static_cast<double>(N), static_cast<double>(-b),
                       static_cast<double>(N), RES);
            ASSERT_EQ(RES == 0.0, modpow(b, N, N) == b % N) << "b = " << b << ", N = " << N;
        }
}

TEST(FactorizeKorselt, EdgeCaseTable) {
    struct row {
        std::int32_t N;
        std::vector<std::int32_t> F;
        std::int32_t KORS;
    };
    const std::vector<row> rows = {
        {561, {3, 11, 17}, 1},
        {945, {3, 3, 3, 5, 7}, 0},
        {105, {3, 5, 7}, 0},
        {4, {2, 2}, 0},
        {16777216, std::vector<std::int32_t>(24, 2), 0},
        {1105, {5, 13, 17}, 1},
        {7, {1}, 0},
        {1, {1}, 0},
        {-1, {1}, 0},
        {-105, {3, 5, -7}, 0},
    };
    for (const row& r : rows) {
        scan::factor_list F{};
        std::int32_t NF = 0;
        std::int32_t KORS = -1;
        factorize_korselt(r.N, F, NF, KORS);
        EXPECT_EQ(std::vector<std::int32_t>(F.begin(), F.begin() + NF), r.F) << "N = " << r.N;
        EXPECT_EQ(KORS, r.KORS) << "N = " << r.N;
    }
}

TEST(FactorizeKorselt, LongestListOfAnyThirtyTwoBitN) {
    scan::factor_list F{};
    std::int32_t NF = 0;
    std::int32_t KORS = -1;
    factorize_korselt(-2147483647 - 1, F, NF, KORS);
    ASSERT_EQ(NF, scan::factor_capacity);
    for (std::int32_t j = 0; j < 31; ++j) EXPECT_EQ(F[j], 2);
    EXPECT_EQ(F[31], -1);
    EXPECT_EQ(KORS, 0);
}

TEST(FactorizeKorselt, KorseltFlagMarksTheAbsolutePseudoprimesBelow100000) {
    const std::vector<std::int32_t> carmichael = {561,   1105,  1729,  2465,  2821,  6601,  8911,
                                                  10585, 15841, 29341, 41041, 46657, 52633, 62745,
                                                  63973, 75361};
    std::vector<std::int32_t> found;
    for (std::int32_t N = 3; N < 100000; N += 2) {
        scan::factor_list F{};
        std::int32_t NF = 0, KORS = 0;
        factorize_korselt(N, F, NF, KORS);
        if (KORS == 1) found.push_back(N);
        std::int64_t product = 1;
        for (std::int32_t j = 0; j < NF; ++j) product *= F[j];
        if (NF > 1) {
            ASSERT_EQ(product, N);
        }
    }
    EXPECT_EQ(found, carmichael);
}

TEST(FactorizeKorselt, ContinuingFromTheLeastFactorGivesTheSameList) {
    for (std::int32_t N = -20001; N <= 20001; ++N) {
        std::int32_t IDIV = 0;
        if (N == 0 || is_prime(N, IDIV) == 1) continue;  // 0 has no factor list
        scan::factor_list F{}, G{};
        std::int32_t NF = 0, NG = 0, KF = 0, KG = 0;
        factorize_korselt(N, F, NF, KF);
        factorize_korselt_from(N, IDIV, G, NG, KG);
        ASSERT_EQ(NG, NF) << N;
        ASSERT_EQ(F, G) << N;
        ASSERT_EQ(KG, KF) << N;
    }
}

TEST(NegSymResidue, MapsIntoTheSymmetricRange) {
    struct row { std::int32_t P; std::vector<std::int32_t> out; };
    const row rows[] = {{5, {0, -1, -2, 2, 1}}, {4, {0, -1, -2, 1}}, {2, {0, -1}}};
    for (const row& r : rows)
        for (std::int32_t in = 0; in < 3 * r.P; ++in) {
            std::int32_t OUT = 99;
            neg_sym_residue(OUT, in, r.P);
            EXPECT_EQ(OUT, r.out[in % r.P]) << "IN = " << in << ", P = " << r.P;
        }
    for (std::int32_t P : {1, 0, -3}) {
        std::int32_t OUT = 99;
        neg_sym_residue(OUT, 17, P);
        EXPECT_EQ(OUT, 0) << P;
    }
}

}  // namespace
