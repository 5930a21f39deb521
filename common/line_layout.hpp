#pragma once
// A line layout such as "(1X,1P,5E14.6)" parsed once into a flat list of
// elements; groups become jumps, so the cursor of listing_writer.hpp walks
// it without recursion.
//
// Blanks outside quoted text are ignored and letters may be lower case.
// Commas separate the elements; one may be left out where nothing is
// ambiguous (1PE14.6, 2X/). A text that breaks the grammar is a run-time
// error stop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class line_layout {
public:
    explicit line_layout(std::string_view text);

    // The parsed layout of a text, parsed on its first use only. Repeated
    // lookups of the same text object are cheap.
    static const line_layout& cached(std::string_view text);

    const std::string& text() const { return text_; }

    // Implementation detail, public for the cursor.
    enum class op : std::uint8_t {
        text,         // quoted text: str
        skip,         // nX: n
        scale,        // kP: n
        edit_e,       // rEw.d[Ee] / rDw.d: w, d, e (0: none), letter
        edit_i,       // rIw[.m]: w, d = m
        edit_l,       // rLw: w
        edit_a,       // rA[w]: w (-1 without width)
        slash,        // "/"
        group_begin,  // r(: repeat, target = its group_end
        group_end,    // ): target = its group_begin
        end           // the closing ")"
    };
    struct element {
        op kind = op::end;
        char letter = 'E';
        std::int32_t n = 0;
        std::int32_t w = 0;
        std::int32_t d = 0;
        std::int32_t e = 0;
        std::int32_t repeat = 1;  // repeat count of a data form or a group
        std::int32_t target = 0;
        std::string str{};
    };
    const std::vector<element>& elements() const { return elements_; }
    // Index where reversion resumes (the last top-level group, or 0).
    std::int32_t reversion() const { return reversion_; }
    bool has_data_form() const { return has_data_form_; }
    // Whether the part from the reversion point to the end holds a data
    // form; without one, items left at the closing ")" cannot be written.
    bool reversion_has_data_form() const { return reversion_has_data_form_; }
    // Deepest group nesting.
    std::int32_t depth() const { return depth_; }

    static bool is_data_form(op kind) { return kind >= op::edit_e && kind <= op::edit_a; }

private:
    class parser;
    std::string text_;
    std::vector<element> elements_;
    std::int32_t reversion_ = 0;
    std::int32_t depth_ = 0;
    bool has_data_form_ = false;
    bool reversion_has_data_form_ = false;
};

}  // namespace rt
