#include "scanners/number_theory/exact_mod.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using scan::exact_mod;
using scan::exact_modulus;

constexpr double two53 = 9007199254740992.0;

// Equal bit for bit, the sign of a zero included.
::testing::AssertionResult same_as_fmod(double x, double y) {
    const double got = exact_mod(x, y);
    const double want = std::fmod(x, y);
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << "x = " << x << ", y = " << y
                                         << ": got " << got << ", fmod gives " << want;
}

// An integer of about `bits` bits, of either sign.
double random_integer(std::mt19937_64& rng, int bits) {
    const std::uint64_t mask = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
    const double v = static_cast<double>(rng() & mask);
    return (rng() & 1) ? -v : v;
}

TEST(ExactMod, RandomIntegerOperandsOfEveryMagnitudeAgreeWithFmod) {
    std::mt19937_64 rng(20240517);
    for (int k = 0; k < 2000000; ++k) {
        const int ybits = 1 + static_cast<int>(rng() % 26);  // moduli below 2^26
        double y = random_integer(rng, ybits);
        if (y == 0.0) y = 1.0;
        double x = random_integer(rng, static_cast<int>(rng() % 54));  // below 2^53
        ASSERT_TRUE(same_as_fmod(x, y));
    }
}

TEST(ExactMod, ExactMultiplesAndTheirNeighboursAgreeWithFmod) {
    std::mt19937_64 rng(7);
    for (int k = 0; k < 1000000; ++k) {
        double y = random_integer(rng, 1 + static_cast<int>(rng() % 26));
        if (y == 0.0) y = -3.0;
        const double limit = std::floor((two53 - 1.0) / std::fabs(y)) - 1.0;
        const double q = std::floor(limit * std::ldexp(static_cast<double>(rng() >> 11), -53));
        const double x = ((rng() & 1) ? -q : q) * y;  // exact: |x| < 2^53
        ASSERT_TRUE(same_as_fmod(x, y));
        ASSERT_TRUE(same_as_fmod(x + 1.0, y));
        ASSERT_TRUE(same_as_fmod(x - 1.0, y));
    }
}

TEST(ExactMod, ScannerOperandsAgreeWithFmod) {
    // Sums of up to four products of residues below N, for N up to 2^25.
    std::mt19937_64 rng(11);
    for (int k = 0; k < 1000000; ++k) {
        const double n = static_cast<double>(3 + rng() % 33554429);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        double sum = 0.0;
        for (int t = 0; t < 4; ++t)
            sum += std::trunc(unit(rng) * (n - 1.0)) * std::trunc(unit(rng) * (n - 1.0));
        ASSERT_TRUE(same_as_fmod(sum, n));
        ASSERT_TRUE(same_as_fmod(sum, -n));
    }
}

TEST(ExactMod, BoundaryOperandsAgreeWithFmod) {
    const double xs[] = {0.0, -0.0, 1.0, -1.0, 2.0, two53 - 1.0, -(two53 - 1.0), two53 - 2.0,
                         two53, -two53, two53 + 2.0, 4503599627370496.0, 4503599627370497.0,
                         1e300, -1e300, 2.0 * two53 * two53};
    const double ys[] = {1.0, -1.0, 2.0, 3.0, -3.0, 7.0, 1024.0, 33554431.0, 33554432.0,
                         -33554431.0, two53 - 1.0, two53, 1e20};
    for (double x : xs)
        for (double y : ys) EXPECT_TRUE(same_as_fmod(x, y));
}

TEST(ExactMod, FractionsTakeTheFmodPath) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> v(-1e6, 1e6);
    for (int k = 0; k < 100000; ++k) {
        ASSERT_TRUE(same_as_fmod(v(rng), std::trunc(v(rng)) + 0.5));
        ASSERT_TRUE(same_as_fmod(v(rng), 7.0));
        ASSERT_TRUE(same_as_fmod(std::trunc(v(rng)), 0.25));
    }
}

TEST(ExactMod, ZeroRemainderKeepsTheDividendsSign) {
    EXPECT_TRUE(std::signbit(exact_mod(-6.0, 3.0)));
    EXPECT_FALSE(std::signbit(exact_mod(6.0, -3.0)));
    EXPECT_TRUE(std::signbit(exact_mod(-0.0, 5.0)));
    EXPECT_EQ(exact_mod(-7.0, 3.0), -1.0);
    EXPECT_EQ(exact_mod(7.0, -3.0), 1.0);
}

TEST(ExactMod, ModulusObjectReducesLikeTheFunction) {
    const exact_modulus mod(-341.0);
    EXPECT_EQ(mod.divisor(), -341.0);
    EXPECT_EQ(mod(1000.0), 318.0);
    EXPECT_EQ(mod(-1000.0), -318.0);
}

}  // namespace
