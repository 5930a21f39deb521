/*
 * Pins down the edge cases of the character routines: empty ranges, bounds that stop short of the
 * text's end, texts with nothing to change, and the use of only the first character of C. Each
 * test works on short literals whose 1-based positions can be counted by eye.
 */
#include "renderers/shared/char_utils.hpp"

#include <gtest/gtest.h>

TEST(CharUtils, FindCharScansForwardAndBackward) {
    const std::string s = "ab!cd!ef";
    // Starts at a value no search returns, so an IPOS left unset would be noticed.
    std::int32_t p = -1;
    find_char(s, 1, 8, "!", p);
    EXPECT_EQ(p, 3);
    find_char(s, 4, 8, "!x", p);  // only the first character of C counts
    EXPECT_EQ(p, 6);
    find_char(s, 1, 2, "!", p);
    EXPECT_EQ(p, 0);
    find_char(s, 5, 4, "c", p);  // I2 < I1
    EXPECT_EQ(p, 0);
    find_char_back(s, 1, 8, "!", p);
    EXPECT_EQ(p, 6);
    find_char_back(s, 1, 5, "!", p);
    EXPECT_EQ(p, 3);
    find_char_back(s, 4, 5, "!", p);
    EXPECT_EQ(p, 0);
}

TEST(CharUtils, FindNotCharBothWays) {
    const std::string s = "  ab  ";
    std::int32_t p = -1;
    find_not_char(s, 1, 6, " ", p);
    EXPECT_EQ(p, 3);
    find_not_char_back(s, 1, 6, " ", p);
    EXPECT_EQ(p, 4);
    find_not_char(s, 5, 6, " ", p);
    EXPECT_EQ(p, 0);
    find_not_char_back(s, 1, 2, " ", p);
    EXPECT_EQ(p, 0);
    // An empty range, as I2 < I1, gives 0 in the backward scan too.
    find_not_char_back(s, 3, 2, " ", p);
    EXPECT_EQ(p, 0);
}

TEST(CharUtils, SqueezeBlanksClosesUpWithinN) {
    std::string s = " a b  c X";
    squeeze_blanks(s, 7);  // "X" at 9 lies outside
    EXPECT_EQ(s, "abc     X");
    std::string blank = "    x";
    // Nothing is kept here, so the blank filling is skipped; in the next case nothing is removed
    // and it is skipped as well.
    squeeze_blanks(blank, 4);
    EXPECT_EQ(blank, "    x");
    std::string full = "abc";
    squeeze_blanks(full, 3);
    EXPECT_EQ(full, "abc");
    squeeze_blanks(full, 0);
    EXPECT_EQ(full, "abc");
}

TEST(CharUtils, LettersAndDigitsAreAsciiOnly) {
    for (const char* c : {"A", "Z", "a", "z", "q1"}) EXPECT_TRUE(is_letter(c)) << c;
    // '@', '[', '`' and '{' are the direct neighbours of the two letter ranges, so a bound off by
    // one would fail here. '/' and ':' do the same for the digits below.
    for (const char* c : {"@", "[", "`", "{", "0", "_", "-", " ", "\t", "\xE4"})
        EXPECT_FALSE(is_letter(c)) << c;
    for (const char* c : {"0", "9", "5a"}) EXPECT_TRUE(is_digit(c)) << c;
    for (const char* c : {"/", ":", "a", " ", "\xB9"}) EXPECT_FALSE(is_digit(c)) << c;
}

TEST(CharUtils, ToUpperOnlyWithinN) {
    std::string s = "ab-Z\xE4yz";
    // The y is character 6 and is changed; the z at 7 lies beyond N. The byte E4 is outside a-z
    // and stays.
    to_upper(s, 6);
    EXPECT_EQ(s, "AB-Z\xE4Yz");
}

TEST(CharUtils, ReplaceMarkerByBlankLeavesTextUnchanged) {
    std::string s = "<11> x<11>";
    replace_marker_by_blank(s, 10);
    // Even a full "<11>" in the text stays, because the comparison sees one character at a time.
    EXPECT_EQ(s, "<11> x<11>");
}

TEST(CharUtils, LastNonblankGivesOneWhenAllBlank) {
    EXPECT_EQ(last_nonblank("ab c  ", 6), 4);
    EXPECT_EQ(last_nonblank("ab c  ", 3), 2);
    // The c is at position 3, outside N = 2, so the scanned part counts as blank.
    EXPECT_EQ(last_nonblank("  c", 2), 1);
    EXPECT_EQ(last_nonblank("   ", 3), 1);
    EXPECT_EQ(last_nonblank("x  ", 0), 1);
}

TEST(CharUtils, CopyCharsAscendingOneAtATime) {
    std::string dst = "..........";
    copy_chars(dst, 3, 5, "abcdef", 2);
    EXPECT_EQ(dst, "..bcd.....");
    copy_chars(dst, 5, 4, "zzz", 1);  // I2 < I1: nothing
    EXPECT_EQ(dst, "..bcd.....");
    // overlapping copy within one text propagates, one character at a time
    std::string s = "abcdef";
    // Position 2 receives the a from 1, position 3 then reads that new a, and so on up to 5; the f
    // at 6 is not touched.
    copy_chars(s, 2, 5, s, 1);
    EXPECT_EQ(s, "aaaaaf");
}
