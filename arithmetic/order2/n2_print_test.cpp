/*
 * Compares the listing text of both order-2 writers character by character, including blanks, line
 * ends and empty records. The inputs give each position its own value, so a wrong start or stride
 * changes the text.
 */
#include "arithmetic/order2/n2_print.hpp"

#include <gtest/gtest.h>

#include <string>

#include "arithmetic/order1/print_test_support.hpp"

namespace {

TEST(N2PrintNumber, OneRecordPerComponentElementsSideBySide) {
    const double a[4] = {3, 4, 1, -2};  // ((3, 4), (1, -2))
    // Record 1 takes values 0 and 2 of the array, record 2 values 1 and 3. The 3X after the last
    // value leaves no trailing blanks.
    EXPECT_EQ(listing_of([&] { n2_print_number(rt::unit_listing, 2, 2, a); }),
              "   3.000000D+00     1.000000D+00\r\n"
              "   4.000000D+00    -2.000000D+00\r\n");
}

TEST(N2PrintMatrix, RowsOfComponentsThenAnEmptyRecord) {
    // d1 = 2, d2 = 3: entry (k, j) = (10k + j, -(10k + j))
    double M[18];
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            // Entry (2, 3) starts at 1*2 + 2*6 = 14 and holds 23 and -23.
            M[(k - 1) * 2 + (j - 1) * 6] = 10 * k + j;
            M[(k - 1) * 2 + (j - 1) * 6 + 1] = -(10 * k + j);
        }
    // 3 rows of 2 records and an empty record each: 9 records
    EXPECT_EQ(listing_of([&] { n2_print_matrix(rt::unit_listing, 2, 3, M); }),
              "   1.100000D+01     1.200000D+01     1.300000D+01\r\n"
              "  -1.100000D+01    -1.200000D+01    -1.300000D+01\r\n"
              "\r\n"
              "   2.100000D+01     2.200000D+01     2.300000D+01\r\n"
              "  -2.100000D+01    -2.200000D+01    -2.300000D+01\r\n"
              "\r\n"
              "   3.100000D+01     3.200000D+01     3.300000D+01\r\n"
              "  -3.100000D+01    -3.200000D+01    -3.300000D+01\r\n"
              "\r\n");
}

}  // namespace
