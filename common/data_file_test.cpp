// The data file, the comment skipper, the title read and the free-form read.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/data_file.hpp"
#include "common/free_form_reader.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as written, which the expected messages rely on. A file that cannot be
// opened gives an empty string.
std::string slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the caller opens it.
void spit(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// Every test runs in a fresh folder of its own; death tests fork, so the
// child writes its files there too.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test processes that run side by side out
        // of each other's folders. A folder left by an earlier run with the same id is emptied
        // first.
        dir_ = fs::path(::testing::TempDir()) /
               ("rt_input." + std::to_string(::getpid()) + "." + info->test_suite_name() + "." +
                info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The old folder has to be noted before the change, since TearDown returns there before it
        // deletes the test's folder.
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        // rt::data() is shared by the whole process, so a file that a test left open must not
        // reach the next one.
        rt::data().close();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    // Runs body in a child process with standard output going to the file
    // "stdout"; the child must end with exit status 0. Returns what it wrote.
    std::string run_child(const std::function<void()>& body) {
        // Text still buffered here would be copied by the fork and could come out a second time in
        // the child's file.
        rt::console().flush();
        // The empty pattern accepts whatever the child writes to standard error. A body that
        // returns ends with status 99 and fails the check. The child works in the same folder, so
        // its "stdout" file can be read back afterwards.
        EXPECT_EXIT(
            {
                const int fd = ::open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
                ::dup2(fd, STDOUT_FILENO);
                body();
                std::exit(99);  // not reached when the body stops the program
            },
            ::testing::ExitedWithCode(0), "");
        return slurp("stdout");
    }

    fs::path dir_;
    fs::path old_;
};

// ---------------------------------------------------------------- lines

std::vector<std::string> all_lines(rt::data_file& f) {
    // The lines are copied into strings, because the view from next_line is valid just until the
    // next call.
    std::vector<std::string> lines;
    std::string_view line;
    while (f.next_line(line) == rt::data_file::status::ok) lines.emplace_back(line);
    return lines;
}

using DataFileTest = InputTest;

TEST_F(DataFileTest, SplitsLinesAtLineFeedsAndEndsAtCtrlZ) {
    // The longest line allowed. Followed by CR LF it brings 1025 characters before the LF, which
    // must still pass because the CR is dropped; at the end of the file it must pass without a
    // line end.
    const std::string max_line(1024, 'x');
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Where a hex digit follows \x1a the literal is split, since "\x1ac" would be read as one
    // longer escape. The case with a NUL gives its length explicitly, as the string would
    // otherwise end at the NUL.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},                   // CR LF; a last line without LF
        {"a\rb\r\n", {"a\rb"}},                   // a CR elsewhere is a character
        {"a\r", {"a\r"}},                         // ... also at the end of the file
        {"\n\r\n\n", {"", "", ""}},
        {"", {}},
        {"a\nb\x1a" "c\nd\n", {"a", "b"}},        // Ctrl-Z ends the file
        {"a\n\x1a\nmore\n", {"a"}},
        {"\x1a" "a\n", {}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {max_line + "\r\n" + max_line, {max_line, max_line}},
    };
    for (const Case& c : cases) {
        spit("t.dat", c.bytes);
        rt::data_file f;
        f.open("t.dat");
        EXPECT_EQ(all_lines(f), c.lines) << testing::PrintToString(c.bytes);
        std::string_view line;
        // all_lines has already met the end once; asking again must give the same answer and not
        // an error or an old line.
        EXPECT_EQ(f.next_line(line), rt::data_file::status::end_of_file);
    }
}

TEST_F(DataFileTest, StepsBackOneLine) {
    spit("t.dat", "one\ntwo\n");
    rt::data_file f;
    f.open("t.dat");
    std::string_view line;
    ASSERT_EQ(f.next_line(line), rt::data_file::status::ok);
    ASSERT_EQ(f.next_line(line), rt::data_file::status::ok);
    EXPECT_EQ(f.line_number(), 2);
    // Stepping back lowers the line number from 2 to 1, and the repeated read raises it to 2
    // again. The read after that must go on in the file, here to its end, instead of repeating
    // "two" once more.
    f.back_one_line();
    EXPECT_EQ(f.line_number(), 1);
    ASSERT_EQ(f.next_line(line), rt::data_file::status::ok);
    EXPECT_EQ(line, "two");
    EXPECT_EQ(f.line_number(), 2);
    EXPECT_EQ(f.next_line(line), rt::data_file::status::end_of_file);
}

TEST_F(DataFileTest, CreatesAMissingFileEmptyAndNeverChangesAnExistingOne) {
    {
        rt::data_file f;
        f.open("new.dat");
        std::string_view line;
        // The missing file is created by open, so the first read finds the end at once and reports
        // no error.
        EXPECT_EQ(f.next_line(line), rt::data_file::status::end_of_file);
    }
    ASSERT_TRUE(fs::exists("new.dat"));
    EXPECT_EQ(fs::file_size("new.dat"), 0u);

    // The text mixes CR LF with LF and has no line end at its close, so a rewrite that tidied line
    // ends would show up in the comparison below.
    const std::string text = "title\r\n1 2 3\nrest";
    spit("old.dat", text);
    // Taken after spit and before open. Comparing the time as well as the bytes also catches a
    // rewrite with the same contents.
    const auto before = fs::last_write_time("old.dat");
    {
        rt::data_file f;
        f.open("old.dat");
        all_lines(f);
    }
    EXPECT_EQ(slurp("old.dat"), text);
    EXPECT_EQ(fs::last_write_time("old.dat"), before);
}

TEST_F(DataFileTest, ReadsAWriteProtectedFile) {
    // Permission bits do not hold root back, so under root the test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    spit("ro.dat", "only line\n");
    // With the write bit gone, an open that asked for write access would fail. TearDown can still
    // delete the file, because that depends on the rights of the folder.
    fs::permissions("ro.dat", fs::perms::owner_read);
    rt::data_file f;
    f.open("ro.dat");
    EXPECT_EQ(all_lines(f), std::vector<std::string>{"only line"});
}

TEST_F(DataFileTest, FaultsStopWithAMessage) {
    struct Case {
        const char* what;
        // Puts the faulty t.dat into the test's folder, as a file, a link or a folder.
        std::function<void()> prepare;
        const char* message;
    };
    // The first two cases meet different checks in next_line. 1025 characters and a CR make 1026
    // and stop before the append; 1025 characters and a bare LF pass that check and stop after the
    // CR test. /dev/zero yields no line end, so it shows that the reader gives up early. The
    // folder fails in open already, because O_CREAT is refused there.
    const Case cases[] = {
        {"a line of 1025 characters",
         [] { spit("t.dat", "first\n" + std::string(1025, 'x') + "\r\n"); },
         "Laufzeitfehler: t.dat, Zeile 2: Zeile laenger als 1024 Zeichen.\r\n"},
        {"a last line of 1025 characters", [] { spit("t.dat", std::string(1025, 'x') + "\n"); },
         "Laufzeitfehler: t.dat, Zeile 1: Zeile laenger als 1024 Zeichen.\r\n"},
        {"an endless file without line ends",
         [] { fs::create_symlink("/dev/zero", "t.dat"); },
         "Laufzeitfehler: t.dat, Zeile 1: Zeile laenger als 1024 Zeichen.\r\n"},
        {"a folder", [] { fs::create_directory("t.dat"); },
         "Laufzeitfehler: Datei t.dat kann nicht geoeffnet werden: Is a directory.\r\n"},
    };
    for (const Case& c : cases) {
        // Clears what the case before left under this name. A link is removed itself, not its
        // target, so /dev/zero is not touched.
        fs::remove_all("t.dat");
        c.prepare();
        const std::string out = run_child([] {
            rt::open_data_file("t.dat");
            std::string_view line;
            while (rt::data().next_line(line) == rt::data_file::status::ok) {
            }
            // Reached when no fault was noticed. The child then still ends with status 0, and the
            // missing message makes the comparison fail.
            rt::stop();
        });
        EXPECT_EQ(out, c.message) << c.what;
    }
}

// -------------------------------------------------------- skip_comments

using SkipCommentsTest = InputTest;

// The line that the read after skip_comments gets.
std::string line_after_skip(const std::string& bytes) {
    spit("t.dat", bytes);
    rt::open_data_file("t.dat");
    skip_comments(rt::unit_data, rt::unit_listing);
    std::string title;
    // The title is read with length 8, so the expected texts are 8 characters long: "value" comes
    // back with three blanks.
    rt::read_title(rt::data(), title, 8);
    rt::data().close();
    return title;
}

TEST_F(SkipCommentsTest, PassesOverCommentAndBlankLines) {
    // 136 blanks put the x of the case below into column 137, so that line counts as blank. With
    // 135 blanks the x stands in column 136, the line is kept, and its first 8 characters are the
    // blanks expected there.
    const std::string blanks136(136, ' ');
    struct Case {
        std::string bytes;
        std::string next;
    };
    const Case cases[] = {
        {"value\n", "value   "},
        {"! comment\n\n   \r\n!\nvalue\n", "value   "},
        {blanks136 + "x\nvalue\n", "value   "},              // column 137 is not looked at
        {std::string(135, ' ') + "x\nvalue\n", "        "},   // column 136 is
        {"\t\t\nvalue\n", "\t\t      "},                      // a TAB is not blank
        {" !x\nvalue\n", " !x     "},                         // "!" only in column 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_after_skip(c.bytes), c.next) << testing::PrintToString(c.bytes);
    }
}

TEST_F(SkipCommentsTest, EndOfFileAndReadErrorsStopWithTheirMessage) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // The unit that skip_comments is told to write its message to. The texts for listing and
        // console below are compared in each case, so a message on the wrong unit fails twice.
        std::int32_t msg_unit;
        const char* listing;
        const char* console;
    };
    // /proc/self/mem can be opened, but reading it from address 0 fails, which gives a read error
    // without a damaged disk. The missing file is made empty by open and therefore reports the end
    // of the file.
    const Case cases[] = {
        {"comments and blanks only", [] { spit("karvolin.dat", "! a\n\n  \n!b"); }, rt::unit_listing,
         "EOF erreicht beim Lesen von karvolin.dat\r\n", ""},
        {"a Ctrl-Z after the comments", [] { spit("karvolin.dat", "! a\n\x1a" "5\n"); },
         rt::unit_listing, "EOF erreicht beim Lesen von karvolin.dat\r\n", ""},
        {"a missing file", [] {}, rt::unit_console, "", "EOF erreicht beim Lesen von karvolin.dat\r\n"},
        {"a read error", [] { fs::create_symlink("/proc/self/mem", "karvolin.dat"); },
         rt::unit_listing, "Error beim Lesen von karvolin.dat\r\n", ""},
    };
    for (const Case& c : cases) {
        fs::remove_all("karvolin.dat");
        // Without this, the listing of the case before could pass for the one expected now.
        fs::remove_all("karvolin.ls");
        c.prepare();
        // Has to be noted before the child runs, because opening creates the file. symlink_status
        // looks at the link itself and does not follow it.
        const bool missing = !fs::exists(fs::symlink_status("karvolin.dat"));
        const std::int32_t unit = c.msg_unit;
        const std::string out = run_child([unit] {
            rt::open_data_file("karvolin.dat");
            rt::open_listing("karvolin.ls");
            skip_comments(rt::unit_data, unit);
            // Reached when skip_comments returns although it should have stopped; the extra text
            // then spoils the console comparison.
            rt::error_stop("not stopped");
        });
        EXPECT_EQ(slurp("karvolin.ls"), c.listing) << c.what;
        EXPECT_EQ(out, c.console) << c.what;
        if (missing) {
            EXPECT_EQ(fs::file_size("karvolin.dat"), 0u) << "left behind empty";
        }
    }
}

// ---------------------------------------------------------- title read

using TitleTest = InputTest;

TEST_F(TitleTest, TakesTheLineCutOrPaddedToItsLength) {
    // Three lines for a length of 10: "Sinus" gets five blanks, the second is cut after "Titel mit
    // ", and the third shows that TAB, comma and slash are plain characters in a title, while the
    // CR before the LF is gone.
    spit("t.dat", "Sinus\nTitel mit mehr als zehn Zeichen\n\t, / 1\r\n");
    rt::data_file f;
    f.open("t.dat");
    std::string text;
    rt::read_title(f, text, 10);
    EXPECT_EQ(text, "Sinus     ");
    rt::read_title(f, text, 10);
    EXPECT_EQ(text, "Titel mit ");
    rt::read_title(f, text, 10);
    EXPECT_EQ(text, "\t, / 1    ");
}

// ------------------------------------------------------- free-form read

using FreeFormTest = InputTest;

constexpr std::int32_t keep = -777;  // a value no case reads

TEST_F(FreeFormTest, ReadsIntegersWithRepeatsNullsAndSlash) {
    struct Case {
        std::string bytes;
        std::vector<std::int32_t> first;   // the items of the first read
        std::int32_t second;               // one item read next, or keep
    };
    const Case cases[] = {
        {"2*7\n", {7, 7}, keep},
        {"2*\n5\n", {keep, keep}, 5},                 // r* at a line end: null values
        {"2*, 3\n", {keep, keep, 3}, keep},
        {"3*1 2\n", {1, 1, 1, 2}, keep},
        {"1, ,3\n", {1, keep, 3}, keep},
        {",,5\n", {keep, keep, 5}, keep},
        {"1,,3\n", {1, keep, 3}, keep},
        {"10 20 30\n40\n", {10, 20}, 40},            // 30 is lost
        {"1\t2,\n\n \t\n3\n", {1, 2, 3}, keep},       // line ends separate like blanks
        {"1\n,2\n", {1, keep, 2}, keep},              // a line that begins with a comma
        {"1 / 2 3\n4\n", {1, keep, keep}, 4},         // "/" ends the read
        {"1/2\n", {1, keep}, keep},
        {"/\n", {keep}, keep},
        {"4*5 / 6\n", {5, 5, 5}, keep},               // the rest of a repeat is dropped
        {"+12 -0 007 -2147483648 2147483647\n", {12, 0, 7, INT32_MIN, INT32_MAX}, keep},
        {"\t\t\n9\n", {9}, keep},                     // a line of TABs is passed over
        {"1 2)\n", {1, 2}, keep},                     // ")" ends a value
    };
    for (const Case& c : cases) {
        spit("t.dat", c.bytes);
        rt::data_file f;
        f.open("t.dat");
        // The items start as keep, and a null value must leave its item alone, so keep in the
        // result means "not assigned". The length of the vector sets how many items the read asks
        // for.
        std::vector<std::int32_t> items(c.first.size(), keep);
        rt::read(f, std::span<std::int32_t>(items));
        EXPECT_EQ(items, c.first) << testing::PrintToString(c.bytes);
        std::int32_t second = keep;
        // keep as second marks a case without a second read. Otherwise this read shows on which
        // line the first one left the file.
        if (c.second != keep) rt::read(f, second);
        EXPECT_EQ(second, c.second) << testing::PrintToString(c.bytes);
    }
}

TEST_F(FreeFormTest, ReadsMixedItemsInOneStatement) {
    spit("t.dat", "3, 2.5 , T\n  1.0 2*-1.5D0\n\n");
    rt::data_file f;
    f.open("t.dat");
    std::int32_t d = 0;
    double y = 0.0;
    bool flag = false;
    std::array<double, 3> e{};
    rt::read(f, d, y, flag, std::span(e));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(y, 2.5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(e, (std::array<double, 3>{1.0, -1.5, -1.5}));
}

TEST_F(FreeFormTest, AStatementWithoutItemsUsesUpOneLine) {
    spit("t.dat", "1 2\n3\n");
    rt::data_file f;
    f.open("t.dat");
    // An empty span asks for no items but still uses up the line "1 2", so the next read has to
    // deliver 3.
    std::array<double, 0> none{};
    rt::read(f, std::span<double>(none));
    std::int32_t k = 0;
    rt::read(f, k);
    EXPECT_EQ(k, 3);
}

TEST_F(FreeFormTest, ReadsDoublesInEveryNumberForm) {
    struct Case {
        const char* text;
        double value;
    };
    // The results are compared exactly, not within a tolerance, so a value one bit off fails. In
    // "123456789012345678901234" the first 20 digits are kept and the other 4 count as a factor
    // 10^4, which gives the e23 of the expected value.
    const Case cases[] = {
        {"1", 1.0},
        {"-2", -2.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"+.25", 0.25},
        {"1.5E3", 1.5e3},
        {"1.5e-3", 1.5e-3},
        {"1.5D3", 1.5e3},
        {"1.5d+3", 1.5e3},
        {"1.5Q3", 1.5e3},
        {"1.5q-3", 1.5e-3},
        {"1.5-3", 1.5e-3},          // a sign directly followed by digits
        {"1.5+3", 1.5e3},
        {"-7-1", -0.7},
        {"0.1", 0.1},
        {"1e-320", 1e-320},        // subnormal
        {"1e-400", 0.0},           // underflows to zero without notice
        {"-1e-99999999999", -0.0},
        {"0e99999", 0.0},
        {"1.7976931348623157e308", DBL_MAX},
        {"-1.7976931348623157E+308", -DBL_MAX},
        {"4.9e-324", 4.9e-324},
        {"0.000000000000000000000000000123", 1.23e-28},
        // only the first 20 significant digits take part: the full value
        // lies above the midpoint 1 + 2^-53, its first 20 digits below it
        {"1.00000000000000011103", 1.0},
        {"1.0000000000000001110", 1.0},
        {"1.0000000000000001111", 1.0000000000000002},
        // later digits before the point still count for the magnitude
        {"123456789012345678901234", 1.2345678901234567890e23},
        {"12345678901234567890999.5e-3", 1.2345678901234567890e19},
    };
    rt::arm_fp_traps();  // huge and tiny values must not trip them
    for (const Case& c : cases) {
        spit("t.dat", std::string(c.text) + "\n");
        rt::data_file f;
        f.open("t.dat");
        // None of the cases expects -99, so a read that leaves x alone is noticed.
        double x = -99.0;
        rt::read(f, x);
        EXPECT_EQ(x, c.value) << c.text;
        // -0.0 and 0.0 compare equal, so the sign of a negative value that underflows needs a
        // check of its own.
        EXPECT_EQ(std::signbit(x), std::signbit(c.value)) << c.text;
    }
    // The traps hold for the whole process and would otherwise stay armed for the tests that
    // follow.
    rt::disarm_fp_traps();
}

TEST_F(FreeFormTest, ReadsLogicalsByTheirFirstLetter) {
    // Ten values from nine entries, as 2*T counts twice. The comma after .f is a separator, and
    // the last entry ends at the ")", so the x behind it is not read as a value.
    spit("t.dat", ".true. Tango F .F. t .f, fx 2*T .T)x\n");
    rt::data_file f;
    f.open("t.dat");
    const std::array<bool, 10> expected{true, true, false, false, true, false, false, true, true, true};
    std::array<bool, 10> v{};
    // Each element starts as the opposite of what is expected, so one that the read passes over
    // makes the test fail.
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = !expected[k];
    rt::read(f, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    EXPECT_EQ(v, expected);
}

TEST_F(FreeFormTest, FaultyValuesStopWithTheirLineAndText) {
    enum kind { integer, real, logical };
    struct Case {
        std::string bytes;
        kind item;
        int items;  // read in one statement
        std::string message;
    };
    const std::string at1 = "Laufzeitfehler: t.dat, Zeile 1: ";
    // The quoted text is the value as far as its separator, so "(1.0,2.0)" is reported as "(1.0".
    // Long texts are cut after 64 characters and marked with "...", and a control character
    // appears as its code, such as <13>. At the end of the file the message names the last line
    // that was read, 0 for an empty file.
    const Case cases[] = {
        {"3.0\n", integer, 1, at1 + "\"3.0\" ist keine ganze Zahl."},
        {"1e3\n", integer, 1, at1 + "\"1e3\" ist keine ganze Zahl."},
        {"x\n", integer, 1, at1 + "\"x\" ist keine ganze Zahl."},
        {"x\n", real, 1, at1 + "\"x\" ist keine Zahl."},
        {"x\n", logical, 1, at1 + "\"x\" ist kein logischer Wert."},
        {"1\n", logical, 1, at1 + "\"1\" ist kein logischer Wert."},
        {"T\n", real, 1, at1 + "\"T\" ist keine Zahl."},
        {".t.\n", integer, 1, at1 + "\".t.\" ist keine ganze Zahl."},
        {"2147483648\n", integer, 1, at1 + "\"2147483648\" liegt ausserhalb des 32-Bit-Bereichs."},
        {"-2147483649\n", integer, 1, at1 + "\"-2147483649\" liegt ausserhalb des 32-Bit-Bereichs."},
        {"99999999999999999999999\n", integer, 1,
         at1 + "\"99999999999999999999999\" liegt ausserhalb des 32-Bit-Bereichs."},
        {"1e999\n", real, 1, at1 + "\"1e999\" liegt ausserhalb des Gleitkommabereichs."},
        {"-1.8D308\n", real, 1, at1 + "\"-1.8D308\" liegt ausserhalb des Gleitkommabereichs."},
        {"1.7976931348623159e308\n", real, 1,
         at1 + "\"1.7976931348623159e308\" liegt ausserhalb des Gleitkommabereichs."},
        {"1.5E\n", real, 1, at1 + "\"1.5E\" ist keine Zahl."},
        {"1.5e+\n", real, 1, at1 + "\"1.5e+\" ist keine Zahl."},
        {"1.5x\n", real, 1, at1 + "\"1.5x\" ist keine Zahl."},
        {"1..5\n", real, 1, at1 + "\"1..5\" ist keine Zahl."},
        {".\n", real, 1, at1 + "\".\" ist keine Zahl."},
        {"-\n", real, 1, at1 + "\"-\" ist keine Zahl."},
        {"(1.0,2.0)\n", real, 1, at1 + "\"(1.0\" ist keine Zahl."},
        {")\n", real, 1, at1 + "\")\" ist keine Zahl."},
        {"'abc'\n", real, 1, at1 + "\"'abc'\" ist keine Zahl."},
        {"0*5\n", integer, 1, at1 + "\"0*5\" hat eine ungueltige Wiederholungszahl."},
        {"-2*5\n", integer, 1, at1 + "\"-2*5\" hat eine ungueltige Wiederholungszahl."},
        {"2*x\n", real, 2, at1 + "\"2*x\" ist keine Zahl."},
        {"1.5\r", real, 1, at1 + "\"1.5<13>\" ist keine Zahl."},  // no LF: the CR is a character
        {std::string(70, '7') + "x\n", integer, 1, at1 + "\"" + std::string(64, '7') + "...\" ist keine ganze Zahl."},
        {"1\n! comment\n", integer, 2, "Laufzeitfehler: t.dat, Zeile 2: \"!\" ist keine ganze Zahl."},
        {"\t\t\n!c\n", real, 1, "Laufzeitfehler: t.dat, Zeile 2: \"!c\" ist keine Zahl."},
        {"1 2\n\n", integer, 3, "Laufzeitfehler: Dateiende in t.dat nach Zeile 2."},
        {"", real, 1, "Laufzeitfehler: Dateiende in t.dat nach Zeile 0."},
    };
    for (const Case& c : cases) {
        spit("t.dat", c.bytes);
        const Case* cp = &c;
        const std::string out = run_child([cp] {
            rt::start_program();  // the traps armed, as in the programs
            rt::open_data_file("t.dat");
            // Room for 4 items of each kind; the cases ask for 3 at most, and a larger count would
            // make the spans below run past the array.
            std::array<std::int32_t, 4> i{};
            std::array<double, 4> x{};
            std::array<bool, 4> l{};
            const auto n = static_cast<std::size_t>(cp->items);
            if (cp->item == integer) rt::read(rt::data(), std::span(i.data(), n));
            if (cp->item == real) rt::read(rt::data(), std::span(x.data(), n));
            if (cp->item == logical) rt::read(rt::data(), l[0]);
            rt::stop();
        });
        // The whole output is compared, so further text before or after the message fails as well.
        EXPECT_EQ(out, c.message + "\r\n") << testing::PrintToString(c.bytes);
    }
}

TEST_F(FreeFormTest, EndOfFileInATitleReadStops) {
    spit("t.dat", "! only a comment\n");
    const std::string out = run_child([] {
        rt::open_data_file("t.dat");
        std::string_view comment;
        rt::data().next_line(comment);
        std::string text;
        rt::read_title(rt::data(), text, 72);
        rt::stop();
    });
    EXPECT_EQ(out, "Laufzeitfehler: Dateiende in t.dat nach Zeile 1.\r\n");
}

}  // namespace
