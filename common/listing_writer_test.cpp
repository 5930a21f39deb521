/*
 * Checks the exact records written by free-form and laid-out statements, and then the run-time
 * error stops. The record tests write to a stream on a temporary file, close it and compare what
 * is read back with expected strings, in which blanks(n) shows the padding. The layout cache is
 * tested by comparing addresses. Error cases run in a child process and compare both its console
 * output and the listing file it leaves.
 */
#include "common/listing_writer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/number_edit.hpp"
#include "common/stop.hpp"
#include "common/test_support.hpp"
#include "common/units.hpp"

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using rt_test::console_of_stopped_child;
using rt_test::read_file;
using rt_test::records_of;
using rt_test::temp_path;
using rt_test::write_file;

// A stream on a fresh file; records() closes it and reads it back.
struct listing {
    std::string path = temp_path("ls");
    rt::out_stream out;
    listing() { out.open_file(path); }
    std::vector<std::string> records() {
        out.close();
        return records_of(read_file(path));
    }
};

// ---------------------------------------------------------------------------
// List-directed records

TEST(FreeFormRecord, MessageRecordsOfTheEdgeCaseTable) {
    // The lengths confirm the fixed field widths: 4 + 25 + 15 columns make the 44 of the first
    // record, and 14 + 12 + 15 the 41 of the second.
    listing l;
    rt::write_free(l.out, "y = ", 0.0, " nicht erlaubt.");
    rt::write_free(l.out, "Dimension d = ", std::int32_t{5}, " nicht erlaubt.");
    rt::write_free(l.out, "Drucken: ", true);
    rt::write_free(l.out);
    const std::vector<std::string> r = l.records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "y = " + blanks(7) + "0.0000000000000000 nicht erlaubt.");
    EXPECT_EQ(r[0].size(), 44u);
    EXPECT_EQ(r[1], "Dimension d = " + blanks(11) + "5 nicht erlaubt.");
    EXPECT_EQ(r[1].size(), 41u);
    EXPECT_EQ(r[2], "Drucken: " + blanks(11) + "T");
    EXPECT_EQ(r[3], "");
}

TEST(FreeFormRecord, FieldsAndTextsBreakAtColumn1024) {
    listing l;
    // 40 doubles of 25 columns fill 1000, and the 41st would end at 1025, so it stands alone in
    // the second record.
    const std::vector<double> values(41, 1.0);
    rt::write_free(l.out, std::span<const double>(values));
    rt::write_free(l.out, std::string(1030, 'x'));
    // A text that fills the record exactly must not leave an empty record behind it.
    rt::write_free(l.out, std::string(1024, 'y'));
    // 1000 columns of doubles leave room for two integers, not three
    const std::vector<std::int32_t> counts(3, 7);
    rt::write_free(l.out, std::span<const double>(values.data(), 40), std::span<const std::int32_t>(counts));
    const std::vector<std::string> r = l.records();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].size(), 1000u);
    EXPECT_EQ(r[1], blanks(7) + "1.0000000000000000");
    EXPECT_EQ(r[2], std::string(1024, 'x'));
    EXPECT_EQ(r[3], std::string(6, 'x'));
    EXPECT_EQ(r[4], std::string(1024, 'y'));
    EXPECT_EQ(r[5].size(), 1024u);
    EXPECT_EQ(r[6], blanks(11) + "7");
}

// ---------------------------------------------------------------------------
// Laid-out records

TEST(LineLayout, RecordsOfTheEdgeCaseTable) {
    listing l;
    const double five[5] = {123.456789, -0.000123456789, 0.0, 1.5E-120, 1.0E100};
    // Without items the statement stops at the first E14.6, and the 1X before it writes nothing,
    // so the record is empty.
    rt::write(l.out, "(1X,1P,5E14.6)");
    // 1P puts one digit before the point. The exponents -120 and +100 need three digits, and the
    // letter E gives way to them.
    rt::write(l.out, "(1X,1P,5E14.6)", std::span<const double>(five));
    rt::write(l.out, "(1X,I8,A6,'  Teiler N:')", std::int32_t{91}, "prim");
    // The slash ends the first record and finish() ends a second, empty one.
    rt::write(l.out, "('Na = ',I7,'   Ne = ',I7,/)", std::int32_t{3}, std::int32_t{1001});
    rt::write(l.out, "(1X,3(1P,D14.6,3X))", 1.0, 2.0, 3.0);
    rt::write(l.out, "('  ')");
    rt::write(l.out, "('Drucken: Vantorel-Matrix =',L2,'    Modulo-Matrix =',L2)", true, false);
    rt::write(l.out, "('Dimension d = ',I1)", std::int32_t{3});
    const std::vector<std::string> r = l.records();
    const std::vector<std::string> expected = {
        "",
        blanks(1) + blanks(2) + "1.234568E+02" + blanks(1) + "-1.234568E-04" + blanks(2) + "0.000000E+00" +
            blanks(2) + "1.500000-120" + blanks(2) + "1.000000+100",
        blanks(1) + blanks(6) + "91" + blanks(2) + "prim" + "  Teiler N:",
        "Na = " + blanks(6) + "3" + "   Ne = " + blanks(3) + "1001",
        "",
        // the 3X after the last field is not part of the record
        blanks(1) + blanks(2) + "1.000000D+00" + blanks(3) + blanks(2) + "2.000000D+00" + blanks(3) +
            blanks(2) + "3.000000D+00",
        "  ",
        "Drucken: Vantorel-Matrix =" + blanks(1) + "T" + "    Modulo-Matrix =" + blanks(1) + "F",
        "Dimension d = 3",
    };
    EXPECT_EQ(r, expected);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].size(), 71u);
}

TEST(LineLayout, ReversionStartsOverWithTheScaleFactorKept) {
    listing l;
    std::vector<double> twelve(12);
    for (int i = 0; i < 12; ++i) twelve[static_cast<std::size_t>(i)] = i + 1;
    // There is no group to revert to, so each new record starts at the 4X again: 12 values give 5,
    // 5 and 2 fields.
    rt::write(l.out, "(4X,1P,5E14.6)", std::span<const double>(twelve));
    // reversion to the last top-level group keeps 1P, set before it
    rt::write(l.out, "(1P,E14.6,(E14.6))", 1.0, 2.0, 3.0);
    const std::vector<std::string> r = l.records();
    std::string fields[12];
    for (int i = 0; i < 12; ++i) {
        char text[32];
        // The expected fields come from the number editor itself with scale factor 1, so this part
        // tests their placement and the kept 1P, not the digits.
        rt::edit_exponent(text, i + 1.0, 14, 6, 1, 'E', 0);
        fields[i] = std::string(text, 14);
    }
    const std::vector<std::string> expected = {
        blanks(4) + fields[0] + fields[1] + fields[2] + fields[3] + fields[4],
        blanks(4) + fields[5] + fields[6] + fields[7] + fields[8] + fields[9],
        blanks(4) + fields[10] + fields[11],
        "  1.000000E+00  2.000000E+00",
        "  3.000000E+00",
    };
    EXPECT_EQ(r, expected);
}

TEST(LineLayout, GroupReversionWithItsRepeatCountAndLeadingSlash) {
    // One pass through the layout holds 5 + 9 * 5 = 50 integers in ten records.
    const char* layout = "(2X,5I8,9(/,2X,5I8))";
    auto records_for = [&](int items) {
        listing l;
        std::vector<std::int32_t> v(static_cast<std::size_t>(items));
        for (int i = 0; i < items; ++i) v[static_cast<std::size_t>(i)] = i + 1;
        rt::write(l.out, layout, std::span<const std::int32_t>(v));
        return l.records();
    };
    auto row = [](int first, int count) {
        std::string s = blanks(2);
        for (int i = first; i < first + count; ++i) {
            char f[8];
            rt::edit_integer(f, i, 8, 1);
            s.append(f, 8);
        }
        return s;
    };

    // finish() stops at the three unused I8 of the third record, so the remaining passes of the
    // group put no empty records.
    const std::vector<std::string> twelve = records_for(12);
    EXPECT_EQ(twelve, (std::vector<std::string>{row(1, 5), row(6, 5), row(11, 2)}));

    // after 50 items the reversion re-enters the group: its "/" ends the
    // record begun at the closing ")", an empty one
    const std::vector<std::string> many = records_for(53);
    ASSERT_EQ(many.size(), 12u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(many[static_cast<std::size_t>(i)], row(5 * i + 1, 5));
    EXPECT_EQ(many[10], "");
    EXPECT_EQ(many[11], row(51, 3));
}

TEST(LineLayout, NestedGroupsAndRepeatedForms) {
    listing l;
    // The inner group is counted afresh on each outer pass: 1 + 2 * (1 + 2) = 7 items. After the
    // last one finish() still walks out of both groups and writes the bar.
    rt::write(l.out, "(I1,2(I2,2(I3)),'|')", 1, 2, 3, 4, 5, 6, 7);
    // Five items fill the layout; the other four revert to the group, so I1 is not used again and
    // the second record begins with an I2.
    rt::write(l.out, "(I1,2(I2,I3))", 1, 2, 3, 4, 5, 6, 7, 8, 9);
    rt::write(l.out, "(i2, 2x, 'a''b' , 2 l2)", 5, true);  // blanks, case, doubled apostrophe
    rt::write(l.out, "(1PE14.6/I3)", 2.5, 7);               // commas left out
    const std::vector<std::string> r = l.records();
    const std::vector<std::string> expected = {
        "1 2  3  4 5  6  7|",
        "1 2  3 4  5",
        " 6  7 8  9",
        " 5  a'b T",
        "  2.500000E+00",
        "  7",
    };
    EXPECT_EQ(r, expected);
}

TEST(LineLayout, TextFormsAndAnyItemUnderA) {
    listing l;
    // A6 sets a short text to the right, A3 keeps the first three characters of a long one, and
    // plain A is as wide as its item.
    rt::write(l.out, "(1X,A1,1X,A,'|',A6,'|',A3,'|')", "a", "whole", "Ab", "Abcdefgh");
    // The bytes are taken in storage order, low byte first on a little-endian machine: 0x44434241
    // gives ABCD, and A2 keeps the first two bytes of the second integer, YZ.
    rt::write(l.out, "(A,A2)", std::int32_t{0x44434241}, std::int32_t{0x00005a59});
    rt::write(l.out, "(1X,A)", "");  // an empty text writes no column: the 1X stays out
    const std::vector<std::string> r = l.records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], " a whole|    Ab|Abc|");
    EXPECT_EQ(r[1], "ABCDYZ");
    EXPECT_EQ(r[2], "");
}

TEST(LineLayout, RecordOfExactly1024Columns) {
    listing l;
    // 1014 + 10 = 1024, the longest record that fits.
    rt::write(l.out, "(1014X,'abcdefghij')");
    rt::write(l.out, "(1030X)");  // skipped columns alone write nothing
    const std::vector<std::string> r = l.records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], blanks(1014) + "abcdefghij");
    EXPECT_EQ(r[1], "");
}

TEST(LineLayout, ParsedOncePerText) {
    const rt::line_layout& a = rt::line_layout::cached("(1X,1P,5E14.6)");
    const rt::line_layout& b = rt::line_layout::cached("(1X,1P,5E14.6)");
    std::string copy = "(1X,1P,5E14.6)";
    EXPECT_EQ(&a, &b);
    // Equal text has to give the same object, whether it comes from a literal or from a string
    // with its own storage.
    EXPECT_EQ(&rt::line_layout::cached(copy), &a);
    // the same buffer holding another text of the same length
    std::string buffer = "(1X,1P,5E14.6)";
    const rt::line_layout& first = rt::line_layout::cached(buffer);
    buffer = "(4X,1P,5E14.7)";
    // Remembering only address and length would give the old layout here, so the contents must
    // count too.
    const rt::line_layout& second = rt::line_layout::cached(buffer);
    EXPECT_EQ(&first, &a);
    EXPECT_EQ(second.text(), "(4X,1P,5E14.7)");
}

// ---------------------------------------------------------------------------
// Run-time errors of the layouts

struct layout_error_case {
    const char* name;
    void (*write)();
    const char* message;
};

TEST(LineLayoutDeathTest, ErrorsStopWithTheirMessageAndKeepTheListing) {
    // The first two cases pass the limit by one column: 1015 + 10 = 1025, and a text of 1025.
    // Grammar errors count characters from 1: the parenthesis met where E14 lacks its decimals is
    // number 8, and the unclosed text fails at 7, just behind its last character.
    const layout_error_case cases[] = {
        {"field past column 1024", [] { rt::write(rt::listing(), "(1015X,E10.3)", 1.0); },
         "Laufzeitfehler: Datensatz laenger als 1024 Zeichen.\r\n"},
        {"text past column 1024", [] { rt::write(rt::listing(), "(A)", std::string(1025, 'x')); },
         "Laufzeitfehler: Datensatz laenger als 1024 Zeichen.\r\n"},
        {"repeated fields past column 1024",
         [] {
             // 73 fields of 14 columns end at 1022; the 74th no longer fits.
             const std::vector<double> v(74, 1.0);
             rt::write(rt::listing(), "(100E14.6)", std::span<const double>(v));
         },
         "Laufzeitfehler: Datensatz laenger als 1024 Zeichen.\r\n"},
        {"integer for E", [] { rt::write(rt::listing(), "(1X,E14.6)", std::int32_t{1}); },
         "Laufzeitfehler: Ganze Zahl fuer Feld E im Zeilenformat (1X,E14.6).\r\n"},
        {"double for I", [] { rt::write(rt::listing(), "(I5)", 1.0); },
         "Laufzeitfehler: Gleitkommazahl fuer Feld I im Zeilenformat (I5).\r\n"},
        {"double for L", [] { rt::write(rt::listing(), "(L2)", 1.0); },
         "Laufzeitfehler: Gleitkommazahl fuer Feld L im Zeilenformat (L2).\r\n"},
        {"text for D", [] { rt::write(rt::listing(), "(D14.6)", "x"); },
         "Laufzeitfehler: Text fuer Feld D im Zeilenformat (D14.6).\r\n"},
        {"items left without a data form", [] { rt::write(rt::listing(), "('a = ')", 1.0); },
         "Laufzeitfehler: Kein Datenfeld fuer weitere Elemente im Zeilenformat ('a = ').\r\n"},
        {"reversion group without a data form", [] { rt::write(rt::listing(), "(I3,('x'))", 1, 2); },
         "Laufzeitfehler: Kein Datenfeld fuer weitere Elemente im Zeilenformat (I3,('x')).\r\n"},
        {"broken grammar", [] { rt::write(rt::listing(), "(1X,E14)", 1.0); },
         "Laufzeitfehler: Ungueltiges Zeilenformat (1X,E14) bei Zeichen 8.\r\n"},
        {"unclosed text", [] { rt::write(rt::listing(), "('abc)"); },
         "Laufzeitfehler: Ungueltiges Zeilenformat ('abc) bei Zeichen 7.\r\n"},
        {"zero repeat count", [] { rt::write(rt::listing(), "(0I5)", 1); },
         "Laufzeitfehler: Ungueltiges Zeilenformat (0I5) bei Zeichen 3.\r\n"},
    };
    for (const layout_error_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ls = temp_path("ls");
        // An error stop ends the process, so each case gets a child of its own.
        const std::string console = console_of_stopped_child([&] {
            rt::open_listing(ls);
            rt::write(rt::listing(), "('before')");
            c.write();
        });
        EXPECT_EQ(console, c.message);
        // Nothing of the failing statement may appear: (I3,('x')) has already placed its number
        // and text in the buffer when it stops, but has not put the record.
        EXPECT_EQ(read_file(ls), "before\r\n");
    }
}

}  // namespace
