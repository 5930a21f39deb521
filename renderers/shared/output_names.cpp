/*
 * Cuts the base name out of the title line, checks it and builds the two file names from it. The
 * checks run from empty to too long to wrong characters, and the first that fails sets iERR and
 * returns before either output name is touched. NAME has already been squeezed by then, so it
 * changes on failure too.
 */
#include "renderers/shared/output_names.hpp"

#include "renderers/shared/char_utils.hpp"

namespace {

constexpr std::int32_t name_length = 132;
constexpr std::int32_t max_base = 72;
constexpr std::size_t out_length = 80;

std::string with_suffix(const std::string& NAME, std::int32_t L, const char* suffix) {
    // At most 72 + 4 = 76 characters, so the resize to 80 pads and does not cut.
    std::string s = NAME.substr(0, static_cast<std::size_t>(L)) + suffix;
    s.resize(out_length, ' ');
    return s;
}

}  // namespace

void make_output_names(std::string& NAME, std::string& LSNAME, std::string& BMPNAME,
                       std::int32_t& iERR) {
    std::int32_t p = 0;
    find_char(NAME, 1, name_length, "!", p);
    std::int32_t L = p > 0 ? p - 1 : name_length;
    squeeze_blanks(NAME, L);
    // For "pic ! x" the mark is at 5, so L starts at 4; this step drops the blank before the mark
    // and leaves L = 3.
    find_not_char_back(NAME, 1, L, " ", L);

    if (L == 0) {
        iERR = 1;
        return;
    }
    if (L > max_base) {
        iERR = 2;
        return;
    }
    if (!is_letter(NAME)) {
        iERR = 3;
        return;
    }
    for (std::int32_t i = 2; i <= L; ++i) {
        const std::string_view c = std::string_view(NAME).substr(static_cast<std::size_t>(i - 1), 1);
        if (c[0] == '_' || c[0] == '-' || is_letter(c) || is_digit(c)) continue;
        iERR = 4;
        return;
    }
    iERR = 0;
    LSNAME = with_suffix(NAME, L, ".ls");
    BMPNAME = with_suffix(NAME, L, ".bmp");
}
