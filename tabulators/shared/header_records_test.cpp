/*
 * Pins, character for character, the records the header writers put on the listing. Each case
 * pairs a closure that calls one writer with the full list of records expected from it. A listing
 * is opened around the closure and read back as records, so a missing or extra record fails as
 * well as a wrong one.
 */
#include "tabulators/shared/header_records.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/test_support.hpp"
#include "common/units.hpp"

namespace {

using rt_test::read_file;
using rt_test::records_of;
using records = std::vector<std::string>;

records listing_of(const std::function<void()>& body) {
    const std::string path = rt_test::temp_path("ls");
    rt::open_listing(path);
    body();
    rt::listing().close();
    return records_of(read_file(path));
}

TEST(HeaderRecords, RangesParametersAndRows) {
    struct Case {
        const char* what;
        std::function<void()> body;
        records expected;
    };
    // After one leading blank each number fills 14 characters, so the minus of -0.5 takes the
    // place of a blank.
    const double e[3] = {1.0, -0.5, 2.0};
    const Case cases[] = {
        {"range: heading, Anfang Ende Delta, empty record",
         [] { tab::write_range("Werte a0: ( Anfang, Ende, Delta )", {0.0, 1.0, 0.25}); },
         {"Werte a0: ( Anfang, Ende, Delta )", "   0.000000E+00  1.000000E+00  2.500000E-01", ""}},
        {"e of one component", [&] { tab::write_e(e, 1); },
         {"Parameter e: ( e0 )", "   1.000000E+00", ""}},
        {"e of three components", [&] { tab::write_e(e, 3); },
         {"Parameter e: ( e0, e1, e2 )", "   1.000000E+00 -5.000000E-01  2.000000E+00", ""}},
        {"row with one blank record after", [&] { tab::write_row(e, 2, 1); },
         {"   1.000000E+00 -5.000000E-01", "  "}},
    };
    for (const Case& c : cases) EXPECT_EQ(listing_of(c.body), c.expected) << c.what;
}

}  // namespace
