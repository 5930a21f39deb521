/*
 * Checks the small matrix routines with exact comparisons on small integers, filling outputs with
 * other values first so that entries left unwritten are noticed.
 */
#include "arithmetic/pseudo_inverse/small_matrix_i2.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 2 x 3, column-major: rows (1, 2, 3) and (4, 5, 6).
const std::vector<double> a23 = {1, 4, 2, 5, 3, 6};

TEST(SmallMatrixI2, TransposeAndCopyKeepTheirLeadingDimensions) {
    std::vector<double> t(6, -1.0);
    // Element (1, 2) = 2 moves from offset 2 to offset 1, since the result has leading dimension
    // 3.
    mat_transpose(t.data(), a23.data(), 2, 3);
    EXPECT_EQ(t, (std::vector<double>{1, 2, 3, 4, 5, 6}));  // 3 x 2

    std::vector<double> c(6, -1.0);
    mat_copy_i2(c.data(), a23.data(), 2, 3);
    EXPECT_EQ(c, a23);
}

TEST(SmallMatrixI2, ProductsClearTheirResultFirst) {
    // B 3 x 2: rows (1, 0), (0, 1), (1, 1).
    const std::vector<double> b32 = {1, 0, 1, 0, 1, 1};
    std::vector<double> c(4, 99.0);
    // C(1, 1) = 1*1 + 2*0 + 3*1 = 4; a leftover 99 would show in the sum.
    mat_mul_i2(a23.data(), 2, 3, b32.data(), 2, c.data());
    EXPECT_EQ(c, (std::vector<double>{4, 10, 5, 11}));

    // A^T A with A 2 x 3: 3 x 3.
    std::vector<double> g(9, 99.0);
    // The result size 3 comes before the shared extent 2, the reverse of A's own shape. Entry (1,
    // 1) = 1*1 + 4*4 = 17.
    mat_tmul(a23.data(), 3, 2, a23.data(), 3, g.data());
    EXPECT_EQ(g, (std::vector<double>{17, 22, 27, 22, 29, 36, 27, 36, 45}));
}

TEST(SmallMatrixI2, IdentityIsZeroPlusUnitDiagonal) {
    std::vector<double> u(4, 7.0);
    mat_zero_i2(u.data(), 2, 2);
    mat_add_identity_i2(u.data(), 2);
    EXPECT_EQ(u, (std::vector<double>{1, 0, 0, 1}));
}

TEST(SmallMatrixI2, ZeroOrNegativeDimensionsTouchNothing) {
    std::vector<double> c(4, 7.0);
    mat_zero_i2(c.data(), 0, 2);
    mat_zero_i2(c.data(), 2, -1);
    mat_add_identity_i2(c.data(), 0);
    // With N = 0 the second factor has no columns and is not read, so a23 only fills the argument.
    mat_mul_i2(a23.data(), 2, 3, a23.data(), 0, c.data());
    EXPECT_EQ(c, (std::vector<double>(4, 7.0)));
}

}  // namespace
