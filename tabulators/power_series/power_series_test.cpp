/*
 * Tests the five series mostly through sum_series itself, because only it returns the number of
 * passes. The helper run sizes the arrays from the argument, captures the console and bundles sum,
 * passes and warning into one outcome. The tests cover when a series stops, when it warns, its
 * values for one to three components and the exact bits of its rounding. The last test goes
 * through the public functions.
 */
#include "tabulators/power_series/power_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/units.hpp"
#include "tabulators/power_series/series_family.hpp"

namespace {

using namespace power_series;

// The warnings go to the console here, so the test can read them back.
struct outcome {
    std::vector<double> r;
    // The return value of sum_series; the start of the series is not counted.
    std::int32_t passes;
    std::string warning;
};

// The length of a sets d. The default e has three zeros, enough for the largest d.
outcome run(const series_member& s, std::vector<double> a, double y = 1.0,
            std::vector<double> e = {0.0, 0.0, 0.0}) {
    const auto d = static_cast<std::int32_t>(a.size());
    outcome o{std::vector<double>(a.size()), 0, {}};
    testing::internal::CaptureStdout();
    o.passes = sum_series(s, d, a.data(), o.r.data(), y, e.data(), rt::unit_console);
    // Flushed before the capture ends; otherwise text still buffered could miss this outcome and
    // turn up in a later one.
    rt::console().flush();
    o.warning = testing::internal::GetCapturedStdout();
    return o;
}

// The form in which a warning reaches the console, with its carriage return and line feed.
std::string record(const char* text) { return std::string(text) + "\r\n"; }

struct named_member {
    const char* name;
    const series_member* s;
};
// The order matters: the warns arrays in WhichMembersWarn are indexed in step with this table.
const named_member members[] = {
    {"sin", &sin_series}, {"cos", &cos_series}, {"sinh", &sinh_series},
    {"cosh", &cosh_series}, {"exp", &exp_series},
};

TEST(PowerSeries, ZeroArgumentSettlesAfterComparingWithTheZeroStart) {
    struct Case {
        const series_member* s;
        double r;
        std::int32_t passes;
    };
    const Case cases[] = {
        {&sin_series, 0.0, 1}, {&sinh_series, 0.0, 1},  // 0 equals the starting V
        {&cos_series, 1.0, 2}, {&cosh_series, 1.0, 2},  // 1 differs from it
        {&exp_series, 1.0, 2},
    };
    for (const Case& c : cases) {
        const outcome o = run(*c.s, {0.0});
        EXPECT_EQ(o.r[0], c.r);
        EXPECT_EQ(o.passes, c.passes);
        EXPECT_EQ(o.warning, "");
    }
}

// For sin the first term after a is about 1e-30 / 6 and is lost beside 1e-10. The first pass still
// counts as a change, because it compares with zero; the second finds the sum unchanged and stops.
TEST(PowerSeries, TinyArgumentTakesTwoPasses) {
    for (const named_member& m : members) {
        const outcome o = run(*m.s, {1.0e-10});
        EXPECT_EQ(o.passes, 2) << m.name;
        EXPECT_EQ(o.warning, "") << m.name;
    }
    EXPECT_EQ(run(sin_series, {1.0e-10}).r[0], 1.0e-10);
    EXPECT_EQ(run(cos_series, {1.0e-10}).r[0], 1.0);
    EXPECT_EQ(run(exp_series, {1.0e-10}).r[0], 1.0 + 1.0e-10);
}

// Doubles between 2 and 4 lie 4.4e-16 apart, so the wider bound for e = 2.718 allows one unit in
// the last place.
TEST(PowerSeries, RealSeriesOfOneComponent) {
    const double a = 1.0;
    EXPECT_NEAR(run(sin_series, {a}).r[0], std::sin(a), 4e-16);
    EXPECT_NEAR(run(cos_series, {a}).r[0], std::cos(a), 4e-16);
    EXPECT_NEAR(run(sinh_series, {a}).r[0], std::sinh(a), 4e-16);
    EXPECT_NEAR(run(cosh_series, {a}).r[0], std::cosh(a), 4e-16);
    EXPECT_NEAR(run(exp_series, {a}).r[0], std::exp(a), 8e-16);
    EXPECT_NEAR(run(sin_series, {-2.5}).r[0], std::sin(-2.5), 4e-16);
    // e0 plays no part for d = 1
    EXPECT_EQ(run(cos_series, {0.7}, 3.0, {999.0}).r, run(cos_series, {0.7}).r);
}

// At 30 the last terms are near 1e-11. They vanish beside sinh(30), about 5e12, but still move
// sin(30), near -1. At -30 the exponential is tiny, so its last terms, about 5e-11, still count
// too.
TEST(PowerSeries, WhichMembersWarn) {
    struct Case {
        double a;
        bool warns[5];  // sin, cos, sinh, cosh, exp
    };
    const Case cases[] = {
        {1.0, {false, false, false, false, false}},
        {30.0, {true, true, false, false, false}},
        {-30.0, {true, true, false, false, true}},  // the alternating exp terms still count
        {50.0, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            const outcome o = run(*members[i].s, {c.a});
            // The expected text comes from the member itself, so this test shows only whether a
            // warning appears; the wording is pinned in the next one.
            const std::string expected = c.warns[i] ? record(members[i].s->warning) : "";
            EXPECT_EQ(o.warning, expected) << members[i].name << "(" << c.a << ")";
        }
    }
}

TEST(PowerSeries, UnsettledSeriesRunsAllPassesAndKeepsThePartialSum) {
    const outcome s = run(sin_series, {50.0});
    // k runs 3, 5, ..., 101, which is 50 passes. The cosine runs 4, 6, ..., 100, which is 49,
    // since its start already holds the term of k = 2. The exponential runs 2 to 100, which is 99.
    EXPECT_EQ(s.passes, 50);
    EXPECT_EQ(s.warning, record("Sinus nicht korrekt nach 50 Schritten."));
    EXPECT_TRUE(std::isfinite(s.r[0]));
    // The last sine term for 50 is still about 4e11, so the partial sum has not come down to the
    // range of a sine.
    EXPECT_GT(std::fabs(s.r[0]), 1.0);  // far from sin(50): the partial sum is returned
    EXPECT_EQ(run(cos_series, {50.0}).passes, 49);
    EXPECT_EQ(run(cosh_series, {50.0}).warning, record("Cosh nicht korrekt nach 50 Schritten."));
    EXPECT_EQ(run(sinh_series, {50.0}).warning, record("Sinh nicht korrekt nach 50 Schritten."));
    const outcome x = run(exp_series, {50.0});
    EXPECT_EQ(x.passes, 99);
    EXPECT_EQ(x.warning, record("Ergebnis nicht korrekt nach 100 Schritten."));
    EXPECT_EQ(run(cos_series, {30.0}).warning, record("Cosinus nicht korrekt nach 50 Schritten."));
}

TEST(PowerSeries, NilpotentArgumentOfTwoComponents) {
    // y = 2, e = 0: a = (0, 1) has a*a = 0, so every series stops after a + a*a/2
    const std::vector<double> e = {0.0, 0.0};
    // The results can be compared exactly, because every product past the first power is zero and
    // nothing is rounded.
    EXPECT_EQ(run(exp_series, {0.0, 1.0}, 2.0, e).r, (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(run(sin_series, {0.0, 1.0}, 2.0, e).r, (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(run(cos_series, {0.0, 1.0}, 2.0, e).r, (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(run(sinh_series, {0.0, 1.0}, 2.0, e).r, (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(run(cosh_series, {0.0, 1.0}, 2.0, e).r, (std::vector<double>{1.0, 0.0}));
}

TEST(PowerSeries, TruncatedPolynomialsOfThreeComponents) {
    // y = 1, e = 0: the product drops powers X^3 and above, so a = X gives
    // exp = 1 + X + X^2/2, sin = X, cos = 1 - X^2/2, cosh = 1 + X^2/2
    const std::vector<double> x = {0.0, 1.0, 0.0};
    EXPECT_EQ(run(exp_series, x).r, (std::vector<double>{1.0, 1.0, 0.5}));
    EXPECT_EQ(run(sin_series, x).r, (std::vector<double>{0.0, 1.0, 0.0}));
    // The -0.5 is formed in the start of the series, where the term of k = 2 is subtracted; the
    // passes after it add only zeros.
    EXPECT_EQ(run(cos_series, x).r, (std::vector<double>{1.0, 0.0, -0.5}));
    EXPECT_EQ(run(cosh_series, x).r, (std::vector<double>{1.0, 0.0, 0.5}));
}

// The two sine values differ by two units in the last place, about 6e-17, which a tolerance of
// 4e-16 would let through. The expected values are therefore hexadecimal literals, which name a
// double exactly.
TEST(PowerSeries, OperationOrderFixesEveryBit) {
    // Expected bits from an independent evaluation of the same operations.
    // One division by k*(k-1) in place of two would give -0x1.fc9a6c789d4fcp-3
    // for sin(-2.890625) and -0x1.cba624f3d6adap-5 for cos(-4.65625).
    EXPECT_EQ(run(sin_series, {-2.890625}).r[0], -0x1.fc9a6c789d4fap-3);
    EXPECT_EQ(run(cos_series, {-4.65625}).r[0], -0x1.cba624f3d6aa1p-5);

    struct Case {
        const series_member* s;
        std::vector<double> r;
    };
    const Case cases[] = {
        {&sin_series, {0x1.a66fcf35deea0p-1, -0x1.15fdddf232f08p-1, 0x1.405e797ce09f3p-3}},
        {&cos_series, {-0x1.45f617e257020p-5, 0x1.82859b0e69316p-2, -0x1.615270464caf1p-3}},
        {&sinh_series, {0x1.339cd81dd56fap+1, -0x1.06b909083ddd2p+0, 0x1.7c79cb83a3d9bp-2}},
        {&cosh_series, {0x1.5b2b616206702p+1, -0x1.28d44116421c7p-1, 0x1.0767be22ba73fp-2}},
        {&exp_series, {0x1.47641cbfedf00p+2, -0x1.9b2329935eeb5p+0, 0x1.41f0c4d32f26fp-1}},
    };
    for (const Case& c : cases) {
        // Three components with y other than 1 and no zero in e, so the parameters take part in
        // the products, unlike in the polynomial tests.
        const outcome o = run(*c.s, {1.5, -0.75, 0.25}, 0.5, {1.0, 1.0, 1.0});
        EXPECT_EQ(o.r, c.r) << c.s->warning;
        EXPECT_EQ(o.warning, "");
    }
}

// Each public function must reach its own table row: the five texts differ, so a swapped row
// changes the captured string. Single-element arrays suffice because d = 1.
TEST(PowerSeries, PublicRoutinesWriteTheirWarningOnTheGivenUnit) {
    const double a[1] = {50.0};
    const double e[1] = {0.0};
    double r[1];
    testing::internal::CaptureStdout();
    n1_sin(1, a, r, 1.0, e, rt::unit_console);
    n1_cos(1, a, r, 1.0, e, rt::unit_console);
    n1_sinh(1, a, r, 1.0, e, rt::unit_console);
    n1_cosh(1, a, r, 1.0, e, rt::unit_console);
    n1_exp(1, a, r, 1.0, e, rt::unit_console);
    rt::console().flush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              record("Sinus nicht korrekt nach 50 Schritten.") +
                  record("Cosinus nicht korrekt nach 50 Schritten.") +
                  record("Sinh nicht korrekt nach 50 Schritten.") +
                  record("Cosh nicht korrekt nach 50 Schritten.") +
                  record("Ergebnis nicht korrekt nach 100 Schritten."));
}

}  // namespace
