/*
 * Runs both square root routines of the orientation-s numbers against known roots, inputs that
 * give zero at once, and a root squared back. Each test holds a with_parameters object whose
 * destructor restores the earlier parameter block, so tests do not affect one another. iERR starts
 * at -1, which makes a code that was not set show up.
 */
#include "arithmetic/order1_s/n1_s_sqr.hpp"

#include <gtest/gtest.h>

#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_test_support.hpp"

namespace {

using sqrt_routine = void (*)(const double*, double*, std::int32_t&);

// These adapters put the input first, so both routines fit one sqrt_routine pointer and share the
// table of cases.
void special(const double* a, double* c, std::int32_t& iERR) { n1_s_sqr(c, a, iERR); }
void general(const double* a, double* c, std::int32_t& iERR) { n1_s_sqr_general(3, c, a, iERR); }

TEST(N1SSqr, RootsOfJAndMinusJ) {
    with_parameters p(1.0, 1.0, 0.0);
    struct Case {
        double a[3];
        double root[3];
    };
    // For y = 1 the number (0, 1, 0) is the unit j; the iteration settles on its root -j, not on
    // j.
    const Case cases[] = {
        {{0, 1, 0}, {0, -1, 0}},
        {{0, -1, 0}, {0.5, 0, -0.5}},
    };
    for (sqrt_routine root : {special, general}) {
        for (const Case& c : cases) {
            double r[3] = {9, 9, 9};
            std::int32_t iERR = -1;
            root(c.a, r, iERR);
            EXPECT_EQ(iERR, 0) << c.a[1];
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], c.root[i], 1e-15) << c.a[1] << " " << i;
        }
    }
}

TEST(N1SSqr, ZeroAndTheSpecialZeroCase) {
    with_parameters p(1.0, 1.0, 0.0);
    const double inputs[][3] = {{0, 0, 0}, {-0.0, 0, 0}, {3, 0, 3}, {-2, 0, -2}};
    for (const auto& a : inputs) {
        double r[3] = {9, 9, 9};
        std::int32_t iERR = -1;
        n1_s_sqr(r, a, iERR);
        EXPECT_EQ(iERR, 0) << a[0];
        for (double v : r) EXPECT_EQ(v, 0.0) << a[0];
    }
}

TEST(N1SSqrGeneral, IteratesOnWhatTheSpecialRootSetsToZero) {
    with_parameters p(1.0, 1.0, 0.0);
    const double a[3] = {3, 0, 3};
    double r[3] = {0, 0, 0};
    std::int32_t iERR = -1;
    n1_s_sqr_general(3, r, a, iERR);
    // Convergence and the step limit are both accepted here; what matters is a result other than
    // zero.
    EXPECT_TRUE(iERR == 0 || iERR == n1_s_sqr_max_steps) << iERR;
    EXPECT_TRUE(r[0] != 0.0 || r[1] != 0.0 || r[2] != 0.0);
}

TEST(N1SSqr, RootSquaresBackInTheGeneralProduct) {
    with_parameters p(0.5, 2.0, 0.75);
    const double a[3] = {0.4, 1.3, -0.2};
    double r[3], back[3];
    std::int32_t iERR = -1;
    n1_s_sqr_general(3, r, a, iERR);
    EXPECT_EQ(iERR, 0);
    // Squaring the root checks it without a root known beforehand.
    n1_mul<n1_s_binding>(3, back, r, r);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], a[i], 1e-14) << i;
}

}  // namespace
