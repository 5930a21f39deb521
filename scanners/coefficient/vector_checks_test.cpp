/*
 * Checks the greatest common divisor, the two vector checks and the double-valued wrappers against
 * tables of small cases. The checks report through flags that they only ever set, so each table
 * row starts with a fresh flag.
 */
#include "scanners/coefficient/vector_checks.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "scanners/coefficient/number_theory_r8.hpp"

namespace {

TEST(GcdR8, SignsAndZeros) {
    EXPECT_EQ(gcd_r8(15, 6), 3.0);
    EXPECT_EQ(gcd_r8(6, -3), -3.0);
    // Remainders run 15 mod -4 = 3, -4 mod 3 = -1, 3 mod -1 = 0, and the last divisor, -1, is the
    // result.
    EXPECT_EQ(gcd_r8(15, -4), -1.0);
    EXPECT_EQ(gcd_r8(-15, 10), -5.0);  // -15 mod 10 = -5, 10 mod -5 = 0
    EXPECT_EQ(gcd_r8(0.0, 5), 0.0);
    // Negative zero compares equal to 0.0, so the zero test catches it before any division.
    EXPECT_EQ(gcd_r8(5, -0.0), 0.0);
}

TEST(GcdFactorCheck, SetsTOnACommonFactorOrAMinusOne) {
    struct row { double RN; std::vector<double> A, B; std::int32_t T; };
    const std::vector<row> rows = {
        {7, {1, 1}, {1, 6}, 0},  // D = 0 and S = 7 are skipped, 2 and 5 are coprime to 7
        {9, {1}, {0}, 1},        // D = -1: gcd_r8(9, -1) = -1 is not 1.0
        {15, {2}, {8}, 1},       // D = 6 shares 3 with 15
        {15, {2}, {4}, 1},       // D = 2 is coprime, S = 6 shares 3
        {35, {3}, {5}, 0},       // D = 2, S = 8
        {35, {3, 3}, {5, 4}, 1}, // second component: S = 7
    };
    for (const row& r : rows) {
        // Must be reset for each row: a 1 from an earlier row would survive a check that finds
        // nothing.
        std::int32_t T = 0;
        gcd_factor_check(r.RN, static_cast<std::int32_t>(r.A.size()), r.A.data(), r.B.data(), T);
        EXPECT_EQ(T, r.T) << "RN = " << r.RN << ", B(1) = " << r.B[0];
    }
}

TEST(FermatVectorCheck, ComparesBWithAOrAPlusN) {
    struct row { double RN; std::vector<double> A, B; std::int32_t NT; };
    const std::vector<row> rows = {
        {7, {1, 1}, {1, 6}, 1},       // 6 != 1
        {7, {1, 0}, {1, 6}, 0},       // a(2) = 0 is passed over
        {7, {-2, 3}, {5, 3}, 0},      // -2 + 7 = 5
        {7, {9}, {2}, 1},             // a >= N never matches b < N
        {7, {-8}, {6}, 1},            // a < -N never matches either
    };
    for (const row& r : rows) {
        std::int32_t NT = 0;
        fermat_vector_check(r.RN, static_cast<std::int32_t>(r.A.size()), r.A.data(), r.B.data(), NT);
        EXPECT_EQ(NT, r.NT) << r.A[0];
    }
    // Starts at 1 with vectors that agree, so the check has no reason to write.
    std::int32_t NT = 1;
    const double a[1] = {2}, b[1] = {2};
    fermat_vector_check(7, 1, a, b, NT);
    EXPECT_EQ(NT, 1);  // only ever set, never cleared
}

TEST(FactorizeKorseltR8, NegativeNEndsWithANegativeEntry) {
    struct row { double RN; std::vector<std::int32_t> F; std::int32_t KORS; };
    // -16777216 is -(2^24): dividing out 24 twos leaves -1, which closes the list as a 25th entry.
    std::vector<std::int32_t> twos(24, 2);
    twos.push_back(-1);
    // 561 = 3 * 11 * 17 passes because 2, 10 and 16 all divide 560; 45 fails because it contains 3
    // twice.
    const std::vector<row> rows = {
        {561, {3, 11, 17}, 1},  {45, {3, 3, 5}, 0},   {-45, {3, 3, -5}, 0},
        {-561, {3, 11, -17}, 0}, {-7, {1}, 0},        {-16777216, twos, 0},
    };
    for (const row& r : rows) {
        scan::factor_list F{};
        // KORS starts at a value outside 0 and 1, so a flag that was never written fails the
        // comparison.
        std::int32_t NF = 0, KORS = -1;
        factorize_korselt_r8(r.RN, F, NF, KORS);
        // Only the first NF entries of the list are meaningful, so the comparison stops there.
        EXPECT_EQ(std::vector<std::int32_t>(F.begin(), F.begin() + NF), r.F) << r.RN;
        EXPECT_EQ(KORS, r.KORS) << r.RN;
    }
}

TEST(NegSymResidueR8, ResidueModulusAndFlag) {
    std::int32_t OUT = 9, PO = 9, OK = 9;
    neg_sym_residue_r8(OUT, 7.0, PO, 5, OK);
    // The residue is that of -X: -7 + 5 = -2.
    EXPECT_EQ(OUT, -2);
    EXPECT_EQ(PO, 5);
    EXPECT_EQ(OK, 1);
    // Both values lie below the smallest accepted modulus, 2. The nines written before each call
    // show that all three outputs are really cleared.
    for (std::int32_t P : {1, 0}) {
        OUT = PO = OK = 9;
        neg_sym_residue_r8(OUT, 7.0, PO, P, OK);
        EXPECT_EQ(OUT, 0);
        EXPECT_EQ(PO, 0);
        EXPECT_EQ(OK, 0);
    }
}

}  // namespace
