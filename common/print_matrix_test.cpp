// The matrix listing writer: separator records, one laid-out write per row,
// reversion for long rows.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/print_matrix.hpp"
#include "common/units.hpp"

namespace {

namespace fs = std::filesystem;

// One call of print_matrix with the exact bytes it must leave; A is given column by column, and
// what names the case when the comparison fails.
struct Case {
    const char* what;
    std::vector<double> A;
    const char* layout;
    std::int32_t m, n, nb, na;
    std::string listing;
};

TEST(PrintMatrix, WritesRowsAndSeparators) {
    // With n = 0 the layout runs up to the first form that needs a value: a text before it is
    // printed, while a bare skip leaves an empty record. With m = 0 only the nb + na separators
    // remain, 1 + 2 = 3 in that case. Seven values under 5E14.7 fill one record with five, and the
    // other two start again behind the 4X.
    const Case cases[] = {
        {"two separators before one row", {1.0, 2.0, 3.0}, "(1X,1P,5E14.6)", 1, 3, 2, 0,
         "  \r\n  \r\n   1.000000E+00  2.000000E+00  3.000000E+00\r\n"},
        {"no columns, a skip before the first form", {}, "(4X,5E14.7)", 1, 0, 0, 0, "\r\n"},
        {"no columns, a text before the first form", {}, "(1X,'a : ',1P,3E14.6)", 1, 0, 0, 0,
         " a : \r\n"},
        {"no rows", {}, "(1X,1P,5E14.6)", 0, 3, 1, 2, "  \r\n  \r\n  \r\n"},
        {"3 x 3, stored column by column",
         {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}, "(4X,5E14.7)", 3, 3, 0, 1,
         "     0.1000000E+01 0.4000000E+01 0.7000000E+01\r\n"
         "     0.2000000E+01 0.5000000E+01 0.8000000E+01\r\n"
         "     0.3000000E+01 0.6000000E+01 0.9000000E+01\r\n"
         "  \r\n"},
        {"7 values in one row go on by reversion",
         {1.0, -2.0, 3.0, -4.0, 5.0, -6.0, 0.5}, "(4X,5E14.7)", 1, 7, 0, 0,
         "     0.1000000E+01-0.2000000E+01 0.3000000E+01-0.4000000E+01 0.5000000E+01\r\n"
         "    -0.6000000E+01 0.5000000E+00\r\n"},
        {"the row count is the leading dimension", {1.0, 2.0, 3.0, 4.0}, "(1X,'a : ',1P,3E14.6)", 2,
         2, 0, 0,
         " a :   1.000000E+00  3.000000E+00\r\n"
         " a :   2.000000E+00  4.000000E+00\r\n"},
    };
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::path(::testing::TempDir()) / ("rt_print_matrix." + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string name = (dir / "pm.ls").string();
    for (const Case& c : cases) {
        // Every case reuses the same file without deleting it, so a short listing after a longer
        // one also shows that no old bytes remain.
        rt::open_listing(name);
        print_matrix(c.A.data(), rt::unit_listing, c.layout, c.m, c.n, c.nb, c.na);
        // The records may still be in the stream's buffer; closing brings them to the file before
        // it is read back.
        rt::listing().close();
        std::ifstream f(name, std::ios::binary);
        const std::string got{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        EXPECT_EQ(got, c.listing) << c.what;
    }
    fs::remove_all(dir);
}

}  // namespace
