/*
 * Checks the series exponential for its values, its stopping and its warning text. Each test runs
 * both public routines inside listing_of, which turns what they write on the listing into a
 * string, so silence can be checked as well as a warning.
 */
#include "tabulators/orientation_s/series_exp_s.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/units.hpp"
#include "tabulators/orientation_s/closed_exp_s.hpp"

namespace {

// Runs body with the listing (unit 22) on a scratch file and returns what it
// wrote there.
template <class F>
std::string listing_of(F body) {
    // The process id keeps test processes running at the same time off each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("series_exp_s_test_" + std::to_string(getpid()) + ".ls");
    std::filesystem::remove(path);
    rt::open_listing(path.string());
    body();
    // The listing is closed before the file is read, so that no text is still held in a buffer.
    rt::listing().close();
    // Binary mode keeps the \r\n record ends that the expected strings contain.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return text;
}

const double special_e[2] = {1.0, 0.0};

TEST(SeriesExpS, ZeroGivesJ) {
    const double a[3] = {0.0, 0.0, 0.0};
    // Filled with 9 so that a component the routine fails to write shows up.
    double b[3] = {9.0, 9.0, 9.0};
    double b3[3] = {9.0, 9.0, 9.0};
    const std::string written = listing_of([&] {
        n1_s_series_exp(3, a, b, 1.0, special_e, rt::unit_listing);
        n1_s_series_exp_dim3(a, b3, -1.0, special_e, rt::unit_listing);
    });
    EXPECT_EQ(written, "");
    for (const double* r : {b, b3}) {
        EXPECT_EQ(r[0], 0.0);
        EXPECT_EQ(r[1], 1.0);
        EXPECT_EQ(r[2], 0.0);
    }
}

// Settles after the step k = 15; every operation rounded as a double.
TEST(SeriesExpS, ExampleWithTheSpecialParameters) {
    const double a[3] = {0.3, -0.2, 0.7};
    double b[3];
    double b3[3];
    const std::string written = listing_of([&] {
        n1_s_series_exp(3, a, b, 1.0, special_e, rt::unit_listing);
        n1_s_series_exp_dim3(a, b3, 1.0, special_e, rt::unit_listing);
    });
    EXPECT_EQ(written, "");
    for (const double* r : {b, b3}) {
        EXPECT_EQ(r[0], 0.23912157949555554);
        EXPECT_EQ(r[1], 0.7541009612507368);
        EXPECT_EQ(r[2], 0.5579503521562962);
    }

    // The closed form agrees to a few units in the last place.
    double closed[3];
    // The closed form takes neither y nor e, so it can be compared only at the special parameters.
    n1_s_closed_exp(a, closed);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(closed[i], b[i], 4e-16) << i;
}

TEST(SeriesExpS, UnsettledSeriesWritesItsWarningAndKeepsThePartialSum) {
    // With these parameters the matrix is 50 times the identity, so b[1] follows the scalar
    // series. Its term at k = 100 is about 8.5e11, while doubles near e^50 = 5.2e21 lie about 1e6
    // apart, so the sum is still changing.
    const double a[3] = {0.0, 50.0, 0.0};  // e^50: 100 steps are not enough
    double b[3];
    double b3[3];
    const std::string written = listing_of([&] {
        n1_s_series_exp(3, a, b, 1.0, special_e, rt::unit_listing);
        n1_s_series_exp_dim3(a, b3, 1.0, special_e, rt::unit_listing);
    });
    EXPECT_EQ(written,
              "Ergebnis nicht korrekt nach 100 Schritten.\r\n"
              "Ergebnis exp nicht korrekt nach 100 Schritten.\r\n");
    EXPECT_EQ(b[1], b3[1]);
    EXPECT_LT(b[1], std::exp(50.0));  // the missing terms are all positive
    EXPECT_GT(b[1], 0.999 * std::exp(50.0));
}

}  // namespace
