/*
 * Runs the writers with the layout of n1_r_binding and compares the listing byte for byte,
 * including the CRLF that ends a record.
 */
#include "arithmetic/order1/n1_print.hpp"

#include <gtest/gtest.h>

#include <string>

#include "arithmetic/order1/n1_r_binding.hpp"
#include "arithmetic/order1/print_test_support.hpp"

namespace {

TEST(N1PrintVector, OneRecordFourFieldsAtMost) {
    const double v[2] = {1.0, -0.5};
    const std::string got = listing_of([&] { n1_print_vector<n1_r_binding>(rt::unit_listing, 2, v); });
    // a blank and two fields of 14: 29 characters
    EXPECT_EQ(got, "   1.000000D+00 -5.000000D-01\r\n");
}

TEST(N1PrintMatrix, RowsThenAnEmptyRecord) {
    const double M[4] = {3, 4, -4, 3};  // rows (3, -4), (4, 3)
    const std::string got = listing_of([&] { n1_print_matrix<n1_r_binding>(rt::unit_listing, 2, M); });
    // Both numbers of a row fit on one record, which has room for four. The last CRLF is the empty
    // record that n1_print_matrix adds after the rows.
    EXPECT_EQ(got,
              "   3.000000D+00 -4.000000D+00\r\n"
              "   4.000000D+00  3.000000D+00\r\n"
              "\r\n");
}

}  // namespace
