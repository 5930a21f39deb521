#pragma once
// A line layout such as "(1X,1P,5E14.6)" parsed once into a flat list of
// elements; groups become jumps, so the cursor of listing_writer.hpp walks
// it without recursion.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class line_layout {
public:
    // A text that breaks the grammar is a run-time error stop.
    explicit line_layout(std::string_view text);

    // The parsed layout of a text handed over at run time, parsed on its
    // first use only.
    static const line_layout& cached(std::string_view text);

    const std::string& text() const { return text_; }

    // Implementation detail, public for the cursor.
    enum class op : std::uint8_t {
        text,         // quoted text: str
        skip,         // nX: n
        scale,        // kP: n
        edit_e,       // Ew.d[Ee] / Dw.d: w, d, e, letter
        edit_i,       // Iw[.m]: w, d = m
        edit_l,       // Lw: w
        edit_a,       // A[w]: w (-1 without width)
        slash,        // "/"
        group_begin,  // r(: n = r, target = matching group_end
        group_end,    // ): target = matching group_begin
        end           // the closing ")"
    };
    struct element {
        op kind;
        char letter = 'E';
        std::int32_t n = 0;
        std::int32_t w = 0;
        std::int32_t d = 0;
        std::int32_t e = 0;
        std::int32_t repeat = 1;  // repeat count of a data form
        std::int32_t target = 0;
        std::string str;
    };
    const std::vector<element>& elements() const { return elements_; }
    // Index where reversion resumes (the last top-level group, or 0).
    std::int32_t reversion() const { return reversion_; }
    bool has_data_form() const { return has_data_form_; }

private:
    std::string text_;
    std::vector<element> elements_;
    std::int32_t reversion_ = 0;
    bool has_data_form_ = false;
};

}  // namespace rt
