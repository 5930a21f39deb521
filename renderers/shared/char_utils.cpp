/*
 * Searches and edits texts in place by 1-based position. The searches set IPOS to 0 before
 * scanning, so an empty range (I2 < I1) and a failed search give the same answer. Nothing here
 * changes the length of a text, and no bound is checked, so callers must pass positions inside it.
 */
#include "renderers/shared/char_utils.hpp"

namespace {
// Turns a 1-based position into an index; p = 0 would wrap to a huge one.
char at(const std::string& S, std::int32_t p) { return S[static_cast<std::size_t>(p - 1)]; }
}  // namespace

void find_char(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
               std::int32_t& IPOS) {
    IPOS = 0;
    for (std::int32_t p = I1; p <= I2; ++p)
        if (at(S, p) == C[0]) {
            IPOS = p;
            return;
        }
}

void find_not_char_back(const std::string& S, std::int32_t I1, std::int32_t I2,
                        std::string_view C, std::int32_t& IPOS) {
    IPOS = 0;
    for (std::int32_t p = I2; p >= I1; --p)
        if (at(S, p) != C[0]) {
            IPOS = p;
            return;
        }
}

void squeeze_blanks(std::string& S, std::int32_t N) {
    std::int32_t j = 0;
    // j counts the characters kept and never passes i - 1 before the write, so no character is
    // overwritten before it is read.
    for (std::int32_t i = 1; i <= N; ++i)
        if (at(S, i) != ' ') S[static_cast<std::size_t>(j++)] = at(S, i);
    // With j = 0 the first N characters are already blank, and with j = N nothing was removed. For
    // " a b  c" and N = 7, j ends at 3 and four blanks are filled in.
    if (j > 0 && j < N)
        S.replace(static_cast<std::size_t>(j), static_cast<std::size_t>(N - j),
                  static_cast<std::size_t>(N - j), ' ');
}

// Reads C[0], so C must not be empty; the comparisons do not depend on the locale.
bool is_letter(std::string_view C) {
    const char c = C[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_digit(std::string_view C) { return C[0] >= '0' && C[0] <= '9'; }

void to_upper(std::string& S, std::int32_t N) {
    for (std::int32_t i = 1; i <= N; ++i) {
        char& c = S[static_cast<std::size_t>(i - 1)];
        // In ASCII a small letter lies 32 above its capital: 'a' is 97, 'A' is 65.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
}

// A single character, blank-padded to four, never equals the marker, so
// the text stays as it is.
void replace_marker_by_blank(std::string& S, std::int32_t N) {
    constexpr std::string_view marker = "<11>";
    for (std::int32_t i = 1; i <= N; ++i) {
        const std::string padded = std::string(1, at(S, i)) + "   ";
        if (padded == marker) S[static_cast<std::size_t>(i - 1)] = ' ';
    }
}

std::int32_t last_nonblank(const std::string& S, std::int32_t N) {
    for (std::int32_t p = N; p >= 1; --p)
        if (at(S, p) != ' ') return p;
    // Also the result for N = 0, so 1 does not prove that S(1) is non-blank.
    return 1;
}

void find_char_back(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
                    std::int32_t& IPOS) {
    IPOS = 0;
    for (std::int32_t p = I2; p >= I1; --p)
        if (at(S, p) == C[0]) {
            IPOS = p;
            return;
        }
}

void find_not_char(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
                   std::int32_t& IPOS) {
    IPOS = 0;
    for (std::int32_t p = I1; p <= I2; ++p)
        if (at(S, p) != C[0]) {
            IPOS = p;
            return;
        }
}

void copy_chars(std::string& S1, std::int32_t I1, std::int32_t I2, const std::string& S2,
                std::int32_t J1) {
    // When S1 and S2 are the same text and the target starts just after the source, later steps
    // read characters already written, so the first one spreads.
    for (std::int32_t m = 0; m <= I2 - I1; ++m)
        S1[static_cast<std::size_t>(I1 + m - 1)] = at(S2, J1 + m);
}
