/*
 * Checks which values each input check accepts or refuses around its limits, how pixel counts are
 * rounded up, which palette fault is reported when several are present, and the CMY conversion.
 * Palette cases are written as short lists of ranges; check() copies them into the 256-row arrays
 * that check_palette takes, together with the number of ranges. Since check_palette returns a
 * single fault, the cases with two faults are what fix the order of its checks.
 */
#include "renderers/shared/input_checks.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(InputChecks, BoundsOfEveryValue) {
    EXPECT_FALSE(ipow_allowed(1));
    EXPECT_TRUE(ipow_allowed(2));
    EXPECT_TRUE(ipow_allowed(128));
    EXPECT_FALSE(ipow_allowed(129));

    EXPECT_FALSE(eps_allowed(0.1));  // below the single-precision 0.1
    // This is 0.1 rounded to single precision and widened to double, about 1.5e-9 above the double
    // 0.1. The bound itself is accepted, which is why the plain 0.1 one line up is refused.
    EXPECT_TRUE(eps_allowed(0.10000000149011612));
    EXPECT_TRUE(eps_allowed(0.1000001));
    EXPECT_TRUE(eps_allowed(100.0));
    EXPECT_FALSE(eps_allowed(100.0000001));

    // The size of y counts, not its sign: both 0.001 and -0.001 pass, and negative zero fails
    // because its magnitude is 0.
    EXPECT_TRUE(y_allowed(0.001));
    EXPECT_TRUE(y_allowed(-0.001));
    EXPECT_FALSE(y_allowed(0.000999));
    EXPECT_FALSE(y_allowed(-0.0));

    // Equal ends are refused too, so an accepted range has a width above zero.
    EXPECT_FALSE(ascending(1.0, 1.0));
    EXPECT_FALSE(ascending(1.0, -1.0));
    EXPECT_TRUE(ascending(-1.0, 1.0));

    // The second argument is the caller's upper limit, inclusive. Zero passes because a spacing of
    // 0 means that no grid is drawn.
    EXPECT_TRUE(gitter_allowed(0, 100));
    EXPECT_TRUE(gitter_allowed(100, 100));
    EXPECT_FALSE(gitter_allowed(101, 100));
    EXPECT_FALSE(gitter_allowed(-1, 100));
    EXPECT_TRUE(gitter_allowed(500, 500));
    EXPECT_FALSE(gitter_allowed(501, 500));

    EXPECT_FALSE(pixels_allowed(3));
    EXPECT_TRUE(pixels_allowed(4));
    EXPECT_TRUE(pixels_allowed(16384));
    EXPECT_FALSE(pixels_allowed(16385));

    EXPECT_FALSE(it_max_allowed(1));
    EXPECT_TRUE(it_max_allowed(2));
    EXPECT_TRUE(it_max_allowed(256));
    EXPECT_FALSE(it_max_allowed(257));

    EXPECT_FALSE(anzc_allowed(1));
    EXPECT_TRUE(anzc_allowed(2));
    EXPECT_TRUE(anzc_allowed(256));
    EXPECT_FALSE(anzc_allowed(300));
}

TEST(InputChecks, RoundUpToMultipleOf4) {
    EXPECT_EQ(round_up_to_4(4), 4);
    EXPECT_EQ(round_up_to_4(5), 8);
    EXPECT_EQ(round_up_to_4(401), 404);
    // The largest count that needs rounding lands exactly on 16384, the upper limit of
    // pixels_allowed, so a count accepted before rounding is still within range after it.
    EXPECT_EQ(round_up_to_4(16383), 16384);
}

namespace {

struct range {
    std::int32_t first, last, r, g, b;
};

// One palette input with the single fault expected for it; what names the case in a failure
// message.
struct palette_case {
    const char* what;
    std::vector<range> ranges;
    palette_fault fault;
};

// Takes at most 256 ranges, the number of rows in the arrays. Unused rows stay zero, and the count
// passed on keeps them out of the check.
palette_fault check(const std::vector<range>& rs) {
    std::int32_t f[256][2] = {};
    std::int32_t c[256][3] = {};
    for (std::size_t k = 0; k < rs.size(); ++k) {
        f[k][0] = rs[k].first;
        f[k][1] = rs[k].last;
        c[k][0] = rs[k].r;
        c[k][1] = rs[k].g;
        c[k][2] = rs[k].b;
    }
    return check_palette(static_cast<std::int32_t>(rs.size()), f, c);
}

}  // namespace

TEST(InputChecks, PaletteChecksInTheirOrder) {
    using pf = palette_fault;
    const palette_case cases[] = {
        {"partition", {{1, 100, 0, 0, 0}, {101, 256, 255, 255, 255}}, pf::none},
        {"gap", {{1, 100, 0, 0, 0}, {102, 256, 0, 0, 0}}, pf::gap},
        {"overlap", {{1, 100, 0, 0, 0}, {90, 256, 0, 0, 0}}, pf::gap},
        {"first not 1", {{2, 100, 0, 0, 0}, {101, 256, 0, 0, 0}}, pf::first_not_1},
        {"last not 256", {{1, 100, 0, 0, 0}, {101, 255, 0, 0, 0}}, pf::last_not_256},
        // checked before the end, so a bad start is reported first
        {"first and last bad", {{0, 100, 0, 0, 0}, {101, 200, 0, 0, 0}}, pf::first_not_1},
        {"end before start",
         {{1, 100, 0, 0, 0}, {120, 110, 0, 0, 0}, {111, 256, 0, 0, 0}},
         pf::end_before_start},
        // all ranges are checked for their order before any gap
        {"gap before reversed range",
         {{1, 10, 0, 0, 0}, {50, 60, 0, 0, 0}, {70, 65, 0, 0, 0}, {66, 256, 0, 0, 0}},
         pf::end_before_start},
        {"red 256", {{1, 100, 256, 0, 0}, {101, 256, 0, 0, 0}}, pf::red},
        {"green -1", {{1, 100, 0, -1, 0}, {101, 256, 0, 0, 0}}, pf::green},
        {"blue -1", {{1, 100, 0, 0, 0}, {101, 256, 0, 0, -1}}, pf::blue},
        // one pass over the ranges: blue of range 1 before red of range 2
        {"blue then red", {{1, 100, 0, 0, 300}, {101, 256, 300, 0, 0}}, pf::blue},
        {"red before green", {{1, 100, 0, 300, 0}, {101, 256, 0, 0, 0}}, pf::green},
        {"red and green", {{1, 100, -5, 300, 0}, {101, 256, 0, 0, 0}}, pf::red},
        {"colours 0 and 255", {{1, 1, 0, 255, 0}, {2, 256, 255, 0, 255}}, pf::none},
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.ranges), c.fault) << c.what;
}

TEST(InputChecks, RangeEndAtIntLimitDoesNotWrapOntoTheNextStart) {
    // In 32 bits INT_MAX + 1 would wrap to INT_MIN and pass as contiguous.
    EXPECT_EQ(check({{1, INT_MAX, 0, 0, 0}, {INT_MIN, 256, 0, 0, 0}}), palette_fault::gap);
}

TEST(InputChecks, CmyTurnsEveryValue) {
    // Rows from 2 on are zero, so a conversion that ran past n = 2 would turn c[2][0] into 255 and
    // show up in the last check.
    std::int32_t c[256][3] = {{255, 0, 0}, {10, 20, 30}};
    convert_to_cmy(2, c);
    EXPECT_EQ(c[0][0], 0);
    EXPECT_EQ(c[0][1], 255);
    EXPECT_EQ(c[0][2], 255);
    EXPECT_EQ(c[1][0], 245);
    EXPECT_EQ(c[1][2], 225);
    EXPECT_EQ(c[2][0], 0);  // beyond n: untouched
}
