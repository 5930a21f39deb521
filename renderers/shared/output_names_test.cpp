/*
 * Runs make_output_names on title lines padded or cut to 132 characters and compares the error
 * code, the two file names and, in the last test, the squeezed line itself. Failing cases also
 * check that the output names keep their old contents.
 */
#include "renderers/shared/output_names.hpp"

#include <gtest/gtest.h>

namespace {

// Gives the text the fixed length of a title line: anything past 132 characters is lost, shorter
// text is filled with blanks.
std::string line(const std::string& text) {
    std::string s = text.substr(0, 132);
    s.resize(132, ' ');
    return s;
}

std::string padded80(const std::string& s) {
    std::string r = s;
    r.resize(80, ' ');
    return r;
}

// base is the expected name without its suffix; it is not looked at when iERR is not 0.
struct names_case {
    const char* what;
    std::string first_line;
    std::int32_t iERR;
    std::string base;  // for iERR = 0
};

}  // namespace

TEST(MakeOutputNames, Cases) {
    const std::string n72(72, 'a');
    // Two cases depend on the cut in line(). After 132 x's the "!" is lost, so the whole line
    // counts as a name and is too long. With 60 x's and 72 blanks the line is already full, so
    // "yyyy" does not join the name.
    const names_case cases[] = {
        {"comment after blank", "pic ! a comment", 0, "pic"},
        {"blanks around and inside", "   my pic 1   ", 0, "mypic1"},
        {"only a comment", "   ! comment", 1, ""},
        {"all blank", "", 1, ""},
        {"72 characters", n72, 0, n72},
        {"73 characters", n72 + "b", 2, ""},
        {"73 with blanks between", "a " + std::string(72, 'b'), 2, ""},
        {"starts with a digit", "1pic", 3, ""},
        {"starts with an underscore", "_pic", 3, ""},
        {"starts with a hyphen", "-pic", 3, ""},
        {"period inside", "pic.1", 4, ""},
        {"TAB inside", "pic\t1", 4, ""},
        {"byte above 127", "pic\xFC", 4, ""},
        {"letters digits hyphens underscores", "a-_9Z-z0__", 0, "a-_9Z-z0__"},
        {"two comment marks", "ab!cd!", 0, "ab"},
        {"mark beyond 132 ignored", std::string(132, 'x') + "!", 2, ""},
        {"over 132 without mark", std::string(60, 'x') + std::string(72, ' ') + "yyyy", 0,
         std::string(60, 'x')},
        {"over 72 in the first 132", std::string(80, 'x') + std::string(60, 'y'), 2, ""},
    };
    for (const auto& c : cases) {
        std::string NAME = line(c.first_line);
        // Recognisable old values: if a failing call wrote to either name, the comparison below
        // would show it.
        std::string LS = "old-ls", BMP = "old-bmp";
        // Not a code the function returns, so a call that left iERR unset would fail the check.
        std::int32_t iERR = -1;
        make_output_names(NAME, LS, BMP, iERR);
        EXPECT_EQ(iERR, c.iERR) << c.what;
        if (c.iERR == 0) {
            EXPECT_EQ(LS, padded80(c.base + ".ls")) << c.what;
            EXPECT_EQ(BMP, padded80(c.base + ".bmp")) << c.what;
        } else {
            EXPECT_EQ(LS, "old-ls") << c.what;
            EXPECT_EQ(BMP, "old-bmp") << c.what;
        }
    }
}

TEST(MakeOutputNames, LongestNamesFitIn80) {
    std::string NAME = line(std::string(72, 'q'));
    std::string LS, BMP;
    std::int32_t iERR = -1;
    make_output_names(NAME, LS, BMP, iERR);
    ASSERT_EQ(iERR, 0);
    // 72 characters plus ".ls" make 75 and plus ".bmp" 76, which still leaves blanks at the end of
    // the 80.
    EXPECT_EQ(LS.find_last_not_of(' ') + 1, 75u);
    EXPECT_EQ(BMP.find_last_not_of(' ') + 1, 76u);
    EXPECT_EQ(BMP.size(), 80u);
}

TEST(MakeOutputNames, NameKeepsSqueezedFormUpToTheMark) {
    std::string NAME = line(" a b ! c d");
    std::string LS, BMP;
    std::int32_t iERR = -1;
    make_output_names(NAME, LS, BMP, iERR);
    EXPECT_EQ(iERR, 0);
    // Only the part before the mark is squeezed. The blanks taken out are put back in front of
    // "!", so the mark and the comment keep their columns.
    EXPECT_EQ(NAME, line("ab   ! c d"));
    NAME = line(" 1 2 ");
    make_output_names(NAME, LS, BMP, iERR);
    EXPECT_EQ(iERR, 3);
    // The line is squeezed before the first character is checked, so NAME is changed even though
    // the call reports error 3.
    EXPECT_EQ(NAME, line("12"));
}
