/*
 * Checks the shared records by their exact bytes. Each listing test passes a lambda to listing_of,
 * which runs it against a newly opened listing, closes that and returns the file's text, so line
 * ends and empty records are compared too. Title trimming needs no listing and is checked from a
 * table.
 */
#include "scanners/scan_listing/scan_records.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/test_support.hpp"
#include "common/units.hpp"

namespace {

// What the records written by `write` leave on a fresh listing.
std::string listing_of(const std::function<void()>& write) {
    const std::string name = rt_test::temp_path("scan.ls");
    rt::open_listing(name);
    write();
    // Closing comes before the read so that the records are in the file by then.
    rt::listing().close();
    return rt_test::read_file(name);
}

TEST(ScanRecords, TrimmedTitle) {
    const struct {
        std::string_view title, trimmed;
    } cases[] = {
        {"Titel   ", "Titel"},
        {" a  b ", " a  b"},
        {"    ", " "},  // an all-blank title keeps one blank
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(scan::trimmed_title(c.title), c.trimmed) << '"' << c.title << '"';
}

TEST(ScanRecords, SelectionTextOnlyForTheProgramsCodes) {
    EXPECT_EQ(listing_of([] { scan::write_selection(3, 3); }),
              "iST_KZ = 3: Es werden nur apsp N untersucht.\r\n");
    EXPECT_EQ(listing_of([] { scan::write_selection(4, 4); }),
              "iST_KZ = 4: Es werden nur quadr. N untersucht.\r\n");
    // Code 4 has a text of its own, yet with last_code 3 it must write nothing, just like -1 and
    // 5.
    for (const std::int32_t code : {-1, 4, 5})
        EXPECT_EQ(listing_of([code] { scan::write_selection(code, 3); }), "") << code;
    EXPECT_EQ(listing_of([] { scan::write_selection(5, 9); }), "");  // beyond the texts
}

TEST(ScanRecords, OpeningAndCounterRecords) {
    EXPECT_EQ(listing_of([] { scan::write_opening("Programm: p.exe", "Titel"); }),
              "Programm: p.exe\r\n\r\nTitel\r\n\r\n");
    scan::scan_counters c;
    c.N_COUNT = 12;
    c.T_COUNT = 3;
    c.PSP_COUNT = 4;
    using scan::scan_counters;
    // The first record leaves `of` null and prints one counter; the second prints two. I4
    // right-justifies, so 12 appears as two blanks and 12.
    const scan::counter_record records[] = {
        {"('N =',I4)", &scan_counters::N_COUNT},
        {"('T =',I4,' von',I4)", &scan_counters::T_COUNT, &scan_counters::PSP_COUNT},
    };
    EXPECT_EQ(listing_of([&] { scan::write_counter_records(c, records); }),
              "\r\nN =  12\r\n\r\nT =   3 von   4\r\n");
}

}  // namespace
