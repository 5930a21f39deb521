/*
 * Runs the modular power and its matrix builders on small cases with known results. Parameters
 * travel through the shared blocks, so each test sets the ones its path reads before calling;
 * values left by an earlier test would otherwise still be in force.
 */
#include "scanners/coefficient/power_apply_vantorel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/mat_helpers.hpp"
#include "scanners/coefficient/matrix_mod.hpp"
#include "scanners/coefficient/mult_matrix_vantorel.hpp"
#include "scanners/coefficient/vantorel_blocks.hpp"

namespace {

namespace p = vantorel_param_block;

// Fills the shared blocks from its arguments and runs one power, with d taken from the length of
// a. Missing e values become 0. b starts at -1, which no final result can be, so an unwritten
// component shows up.
std::vector<double> power(std::int32_t N, double y, std::vector<double> e, std::vector<double> a) {
    e.resize(4, 0.0);
    p::e0 = e[0];
    p::e1 = e[1];
    p::e2 = e[2];
    p::e3 = e[3];
    p::y = y;
    p::rn = N;
    print_flag_block::LMAT = 0;
    print_flag_block::LMOD = 0;
    std::vector<double> b(a.size(), -1.0);
    power_apply_vantorel(static_cast<std::int32_t>(a.size()), a.data(), N, b.data());
    return b;
}

using v = std::vector<double>;

TEST(PowerApplyVantorel, EdgeCaseExamples) {
    // With d = 1 the matrix is the number a itself, so b is 2^341 mod 341, which is 2 again.
    EXPECT_EQ(power(341, 3.0, {5}, {2}), v({2}));  // Fermat pseudoprime to base 2
    // 2^4 = 1 (mod 15), so 2^15 = 2^3 = 8.
    EXPECT_EQ(power(15, -7.0, {1}, {2}), v({8}));
    // These parameters give complex numbers: (1 + i)^7 = 8 - 8i, and modulo 7 that is (1, -1),
    // listed as (1, 6).
    EXPECT_EQ(power(7, 1.0, {1, 0}, {1, 1}), v({1, 6}));
    EXPECT_EQ(power(11, 1.0, {1, 1, 1}, {1, 2, 3}), v({10, 9, 1}));
    EXPECT_EQ(power(9, 2.0, {1, 0, 0, 0}, {1, 1, 0, 0}), v({5, 8, 6, 3}));
    EXPECT_EQ(power(9, 2.0, {1, 7, -3, 11}, {1, 1, 0, 0}), v({5, 8, 6, 3}));  // e1..e3 take no part
}

// N = 3: E = 2, so R = P I = C^2 mod 3 and b = C^2 a mod 3.
TEST(PowerApplyVantorel, ExponentTwoIsTheSquare) {
    const double a[3] = {1, 2, 3};
    const double e[3] = {1, 1, 1};
    p::e0 = e[0];
    p::e1 = e[1];
    p::e2 = e[2];
    p::y = 2.0;
    p::rn = 3.0;
    double C[9], C2[9], want[3], b[3];
    mult_matrix_vantorel(3, a, C);
    // Follows the same steps as the function, reducing before and after the square, so that the
    // comparison can be exact.
    mat_mod(C, C, 3.0, 3, 3);
    mat_mul(C, 3, 3, C, 3, C2);
    mat_mod(C2, C2, 3.0, 3, 3);
    mat_mul(C2, 3, 3, a, 1, want);
    mat_mod(want, want, 3.0, 3, 1);
    // The remainders may be negative, while the function returns values from 0 up.
    for (double& w : want)
        if (w < 0.0) w += 3.0;
    print_flag_block::LMAT = print_flag_block::LMOD = 0;
    power_apply_vantorel(3, a, 3.0, b);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b[i], want[i]) << i;
}

// N = -7 gives E = -8, so b = C^8 a = a^9 reduced by 7, moved into [0, 7).
TEST(PowerApplyVantorel, NegativeNReducesByItsMagnitudeWithExponentAbsNPlusOne) {
    EXPECT_EQ(power(-7, 1.0, {0}, {3}), v({6}));   // 3^9 = 19683 = 6 (mod 7)
    EXPECT_EQ(power(-7, 1.0, {0}, {-3}), v({1}));  // -6 - (-7)
    // 3 * 3 is already 0 modulo 9, so every later square is 0 too; a zero is not shifted by the
    // modulus.
    EXPECT_EQ(power(9, 1.0, {0}, {3}), v({0}));    // 3^9 = 0 (mod 9)
}

TEST(MultMatrixVantorel, GenericRuleForDFour) {
    p::e0 = 3.0;
    p::y = 5.0;
    // Larger than any scaled entry in size (the greatest is 500), so the expected values are
    // simply base times scale.
    p::rn = 1000.0;
    const double a[4] = {1, 2, 3, 4};
    double C[16];
    mult_matrix_vantorel(4, a, C);
    // rows before scaling: a(i-j) on and below the diagonal, -(e0 a(d-(j-i))) above
    const double base[4][4] = {{1, -12, -9, -6}, {2, 1, -12, -9}, {3, 2, 1, -12}, {4, 3, 2, 1}};
    const double scale[4] = {1, 5, 25, 125};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double raw = base[i][j] * scale[i];
            // Row 1 is left unreduced by the rule. fmod keeps the sign of its first operand, as
            // the truncating reduction does.
            const double want = i == 0 ? raw : std::fmod(raw, 1000.0);
            EXPECT_EQ(C[i + 4 * j], want) << i << "," << j;
        }
}

TEST(MultMatrixVantorel, SmallDIsTheOrderOneMatrixUnreduced) {
    p::e0 = 1.0;
    p::e1 = 1.0;
    p::e2 = 1.0;
    p::y = 2.0;
    // Entries such as 12 and -4 lie beyond this modulus, so a reduction on the small-d path would
    // be noticed.
    p::rn = 3.0;
    const double a[3] = {1, 2, 3};
    double C[9];
    mult_matrix_vantorel(3, a, C);
    const double want[3][3] = {{1, -3, 1}, {4, -4, -4}, {12, -4, -4}};
    // want is written row by row, C is stored by columns, hence the index i + 3 * j.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(C[i + 3 * j], want[i][j]) << i << "," << j;
}

TEST(MatrixHelpers, ModCopyAndIdentity) {
    double A[4] = {7, -7, 12, 0};
    // Works in place. The remainder truncates, so -7 mod 5 is -2 and not 3.
    mat_mod(A, A, 5.0, 2, 2);
    EXPECT_EQ(A[0], 2.0);
    EXPECT_EQ(A[1], -2.0);
    EXPECT_EQ(A[2], 2.0);
    double B[4];
    mat_copy(B, A, 2, 2);
    mat_add_identity(B, 2);
    EXPECT_EQ(B[0], 3.0);
    EXPECT_EQ(B[1], -2.0);
    EXPECT_EQ(B[2], 2.0);
    EXPECT_EQ(B[3], 1.0);
}

}  // namespace
