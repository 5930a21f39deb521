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

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The same steps with every product exact: A^4 < 2^127 for |A| < 2^31. A
// zero keeps the sign of the start value, as every product and remainder in
// doubles does.
double powmod_add_exact_steps(double A, double E, double C, double M) {
    const auto a = static_cast<__int128>(A), m = static_cast<__int128>(M);
    double e = E, bit = std::fmod(e, 2.0);
    const double start = bit == 0.0 ? 1.0 : A;
    __int128 s = a * a, acc = bit == 0.0 ? 1 : a;
    bool first_pass = true;
    for (;;) {
        e = (e - bit) * 0.5;
        if (e == 0.0) break;
        bit = std::fmod(e, 2.0);
        if (first_pass)
            first_pass = false;
        else
            s = s * s % m;
        if (bit != 0.0) acc = s * acc % m;
    }
    const double result = acc != 0 ? static_cast<double>(acc) : std::copysign(0.0, start);
    return std::fmod(result + C, M);
}

// Random operands for the rows below.
struct operand_source {
    std::mt19937_64 rng;
    double integer(std::int64_t limit) {
        return static_cast<double>(static_cast<std::int64_t>(rng() % (2 * limit + 1)) - limit);
    }
    // Mostly scanner-sized exponents, some whole ones beyond 2^53 and 2^63.
    double exponent(int k) {
        if (k % 16 == 5) return std::ldexp(integer(1 << 20), 40 + static_cast<int>(rng() % 40));
        return integer(k % 2 ? 40 : 1 << 26);
    }
    double modulus(int k) {
        const double M = integer(k % 3 ? 1 << 26 : 1000);
        return M == 0.0 ? 7.0 : M;
    }
};

TEST(PowmodAdd, EqualsTheStepwiseFmodAlgorithmBitForBit) {
    operand_source src{std::mt19937_64(41)};
    for (int k = 0; k < 200000; ++k) {
        // whole operands where the doubles are exact; fractions and moduli
        // above 2^26, which take the double steps as they stand
        double A = src.integer(9742);
        double E = src.exponent(k);
        double M = src.modulus(k);
        if (k % 8 == 3) A = src.integer(2000000000) + 0.5;
        if (k % 8 == 7)
            M = std::copysign(std::ldexp(1.0, 26) + 1.0 + std::fabs(src.integer(1LL << 36)), M);
        if (k % 16 == 13) E += 0.25;
        const double C = k % 8 == 0 ? -A : src.integer(1 << 20);
        double RES = 0.0;
        powmod_add(A, E, C, M, RES);
        const double want = powmod_add_reference(A, E, C, M);
        ASSERT_EQ(bits(RES), bits(want))
            << "A = " << A << ", E = " << E << ", C = " << C << ", M = " << M;
        if (k % 8 == 3 || k % 8 == 7 || k % 16 == 13) continue;
        ASSERT_EQ(bits(want), bits(powmod_add_exact_steps(A, E, C, M)))
            << "A = " << A << ", E = " << E << ", C = " << C << ", M = " << M;
    }
}

TEST(PowmodAdd, EqualsTheExactStepsForBasesBeyondTheDoubleRange) {
    operand_source src{std::mt19937_64(43)};
    bool doubles_differ = false;
    for (int k = 0; k < 200000; ++k) {
        const double A = k % 4 == 0 ? src.integer(2147483647) : src.integer(300000);
        const double E = src.exponent(k);
        const double C = k % 8 == 0 ? -A : src.integer(1 << 20);
        const double M = src.modulus(k);
        double RES = 0.0;
        powmod_add(A, E, C, M, RES);
        const double want = powmod_add_exact_steps(A, E, C, M);
        ASSERT_EQ(bits(RES), bits(want))
            << "A = " << A << ", E = " << E << ", C = " << C << ", M = " << M;
        doubles_differ = doubles_differ || bits(want) != bits(powmod_add_reference(A, E, C, M));
    }
    EXPECT_TRUE(doubles_differ);  // the rows reach where the double steps round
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

// q and k with |x| = q 2^k and q < 2^63, for a whole double x.
struct split_whole {
    std::uint64_t q = 0;
    int k = 0;
    explicit split_whole(double x) {
        double ax = std::fabs(x);
        for (; ax >= 9223372036854775808.0; ++k) ax *= 0.5;
        q = static_cast<std::uint64_t>(ax);
    }
};

// (A^E + C) mod M from |A|^|E| mod |M| in integers, for whole A, whole E
// with |E| >= 2 and whole M: the power takes the sign of A for an odd E, a
// zero power included.
double exact_powmod_add(double A, double E, double C, double M) {
    const auto m = static_cast<std::int64_t>(std::fabs(M));
    const split_whole a(A), e(E);
    std::int64_t base = static_cast<std::int64_t>(a.q % m);
    for (int j = 0; j < a.k; ++j) base = 2 * base % m;
    std::int64_t power = modpow(base, static_cast<std::int64_t>(e.q), m);
    for (int j = 0; j < e.k; ++j) power = power * power % m;
    const bool negative = std::signbit(A) && e.k == 0 && e.q % 2 == 1;
    const double acc = static_cast<double>(power);
    return std::fmod((negative ? -acc : acc) + C, M);
}

TEST(PowmodAdd, FermatVerdictsOfLargeBasesAreExact) {
    for (const std::int64_t b : {9743LL, -208063LL, 2147483647LL})
        for (std::int64_t N = 3; N <= 5001; N += 2) {
            const double B = static_cast<double>(b), RN = static_cast<double>(N);
            double RES = 1.0;
            powmod_add(B, RN, -B, RN, RES);
            const std::int64_t residue = (b % N + N) % N;
            ASSERT_EQ(RES == 0.0, modpow(residue, N, N) == residue)
                << "b = " << b << ", N = " << N;
            ASSERT_EQ(RES, exact_powmod_add(B, RN, -B, RN)) << "b = " << b << ", N = " << N;
        }
}

TEST(PowmodAdd, ExactForWholeOperandsBeyondTwoToThe63) {
    const double bases[] = {std::ldexp(1.0, 53) + 2.0, -std::ldexp(3.0, 62),
                            std::ldexp(12345.0, 70), -1e300, std::ldexp(1.0, 1023), 9743.0};
    const double exponents[] = {2.0, -3.0, 341.0, std::ldexp(1.0, 53) + 2.0, std::ldexp(5.0, 64),
                                -1e300};
    const double moduli[] = {3.0, -1000003.0, 67108859.0, 67108863.0};
    for (const double A : bases)
        for (const double E : exponents)
            for (const double M : moduli)
                for (const double C : {0.0, -A, 12345.0}) {
                    double RES = 0.0;
                    powmod_add(A, E, C, M, RES);
                    const double want = exact_powmod_add(A, E, C, M);
                    ASSERT_EQ(bits(RES), bits(want))
                        << "A = " << A << ", E = " << E << ", C = " << C << ", M = " << M;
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
