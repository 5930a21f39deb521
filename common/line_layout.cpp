/*
 * Turns a parenthesised line format such as (I5,2(A,I3)) into a flat vector of elements, and keeps
 * one parsed layout per distinct text for reuse. The constructor runs the parser, in which list,
 * element_at and group call each other for nested parentheses and append straight to the layout's
 * elements. Groups become begin and end markers that hold each other's index, so the nesting
 * survives in the flat vector. Text that does not parse ends in an error stop naming the position
 * reached.
 */
#include "common/line_layout.hpp"

#include <cstring>
#include <map>
#include <memory>

#include "common/stop.hpp"

namespace rt {

// Recursive descent over the text; blanks outside quoted text are skipped
// wherever a character is looked at.
class line_layout::parser {
public:
    explicit parser(line_layout& layout) : layout_(layout), s_(layout.text_) {}

    void run() {
        if (next() != '(') fail();
        ++pos_;
        list(0);
        if (next() != '\0') fail();  // nothing may follow the closing ")"
        add({op::end});
    }

private:
    static constexpr std::int32_t max_number = 1000000000;

    // Moves pos_ past blanks but not past the character returned, so callers step over it
    // themselves and may look at it repeatedly. The end of the text reads as '\0'.
    char next() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        return pos_ < s_.size() ? upper(s_[pos_]) : '\0';
    }
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    [[noreturn]] void fail() {
        error_stop("Laufzeitfehler: Ungueltiges Zeilenformat " + layout_.text_ + " bei Zeichen " +
                   std::to_string(pos_ + 1) + ".");
    }

    std::int32_t add(element e) {
        layout_.elements_.push_back(std::move(e));
        return static_cast<std::int32_t>(layout_.elements_.size() - 1);
    }

    // Blanks between digits are skipped too, so "1 2" reads as 12. The limit is tested after each
    // digit, which keeps v far inside 64 bits and lets the result be negated as an int32.
    std::int32_t unsigned_number() {
        if (!is_digit(next())) fail();
        std::int64_t v = 0;
        while (is_digit(next())) {
            v = v * 10 + (s_[pos_++] - '0');
            if (v > max_number) fail();
        }
        return static_cast<std::int32_t>(v);
    }

    std::int32_t positive_number() {
        const std::int32_t v = unsigned_number();
        if (v == 0) fail();
        return v;
    }

    // Elements up to and including the ")" that closes this list.
    void list(std::int32_t depth) {
        if (depth > layout_.depth_) layout_.depth_ = depth;
        if (next() == ')') {
            ++pos_;
            return;
        }
        for (;;) {
            element_at(depth);
            const char c = next();
            if (c == ')') {
                ++pos_;
                return;
            }
            // The comma is optional: after any other character the loop goes straight on to the
            // next element, so "1PE12.4" gives a scale and then an edit_e. A comma right before
            // ")" is refused.
            if (c == ',') {
                ++pos_;
                if (next() == ')') fail();
            } else if (c == '\0') {
                fail();
            }
        }
    }

    void element_at(std::int32_t depth) {
        const char c = next();
        if (c == '\'') return quoted_text();
        if (c == '/') {
            ++pos_;
            add({op::slash});
            return;
        }
        if (c == '(') return group(1, depth);
        if (c == '+' || c == '-') {
            ++pos_;
            const std::int32_t k = unsigned_number();
            if (next() != 'P') fail();
            ++pos_;
            add({.kind = op::scale, .n = c == '-' ? -k : k});
            return;
        }
        // A leading number is a scale factor before P, a count before X, and otherwise a repeat.
        // Zero is accepted only for P.
        if (is_digit(c)) {
            const std::int32_t n = unsigned_number();
            switch (next()) {
                case 'P':
                    ++pos_;
                    add({.kind = op::scale, .n = n});
                    return;
                case 'X':
                    if (n == 0) fail();
                    ++pos_;
                    add({.kind = op::skip, .n = n});
                    return;
                case '(':
                    if (n == 0) fail();
                    return group(n, depth);
                default:
                    if (n == 0) fail();
                    return data_form(n);
            }
        }
        data_form(1);
    }

    // Reads s_ directly instead of through next(), so blanks and lower case are kept. A doubled
    // quote stands for one: 'it''s' yields it's.
    void quoted_text() {
        ++pos_;
        std::string text;
        for (;;) {
            if (pos_ >= s_.size()) fail();
            const char c = s_[pos_++];
            if (c == '\'') {
                if (pos_ < s_.size() && s_[pos_] == '\'') {
                    text += '\'';
                    ++pos_;
                    continue;
                }
                break;
            }
            text += c;
        }
        add({.kind = op::text, .str = std::move(text)});
    }

    void group(std::int32_t repeat, std::int32_t depth) {
        ++pos_;  // the "("
        const std::int32_t begin = add({.kind = op::group_begin, .repeat = repeat});
        // Each group directly inside the outer parentheses overwrites this, so the last one
        // stands. In (I5,2(A,I3),/) it is index 1, the group_begin, whose target becomes 4.
        if (depth == 0) layout_.reversion_ = begin;
        list(depth + 1);
        const std::int32_t end = add({.kind = op::group_end, .target = begin});
        // The end index is known only now. The element is looked up again by index because the
        // adds in between may have moved the vector's storage.
        layout_.elements_[static_cast<std::size_t>(begin)].target = end;
    }

    void data_form(std::int32_t repeat) {
        element e{.kind = op::edit_a, .repeat = repeat};
        const char c = next();
        ++pos_;
        switch (c) {
            case 'E':
            case 'D':
                e.kind = op::edit_e;
                e.letter = c;
                e.w = positive_number();
                if (next() != '.') fail();
                ++pos_;
                e.d = unsigned_number();
                // An E directly after the decimals is always taken as the exponent width, as in
                // E12.4E3, so a following E form needs a comma before it.
                if (c == 'E' && next() == 'E') {
                    ++pos_;
                    e.e = positive_number();
                }
                break;
            case 'I':
                e.kind = op::edit_i;
                e.w = positive_number();
                // Without ".d" an integer gets d = 1, so I5 equals I5.1, while I5.0 stores 0.
                e.d = 1;
                if (next() == '.') {
                    ++pos_;
                    e.d = unsigned_number();
                }
                break;
            case 'L':
                e.kind = op::edit_l;
                e.w = positive_number();
                break;
            case 'A':
                e.w = is_digit(next()) ? positive_number() : -1;
                break;
            default:
                // Steps back so that the message points at the character that was refused.
                --pos_;
                fail();
        }
        layout_.has_data_form_ = true;
        add(std::move(e));
    }

    line_layout& layout_;
    std::string_view s_;
    std::size_t pos_ = 0;
};

line_layout::line_layout(std::string_view text) : text_(text) {
    parser(*this).run();
    // Runs after parsing, when reversion_ is final, and covers everything from there to the end,
    // including elements behind that group.
    for (std::size_t i = static_cast<std::size_t>(reversion_); i < elements_.size(); ++i)
        if (is_data_form(elements_[i].kind)) reversion_has_data_form_ = true;
}

const line_layout& line_layout::cached(std::string_view text) {
    // Programs hand over the same few texts millions of times, mostly the
    // same literal: a small table keyed by address and length answers those
    // after one comparison of the characters (a buffer reused for another
    // text of the same length is caught by it); the map keyed by content
    // parses each distinct text once.
    struct recent {
        const char* data = nullptr;
        std::size_t size = 0;
        const line_layout* layout = nullptr;
    };
    static recent slots[64];
    static std::map<std::string, std::unique_ptr<line_layout>, std::less<>> by_text;

    const auto address = reinterpret_cast<std::uintptr_t>(text.data());
    // Masking with 63 keeps the index within the 64 slots: address 0x1000 with length 8 gives
    // 0x1028, hence slot 40.
    recent& slot = slots[(address ^ (address >> 7) ^ text.size()) & 63];
    if (slot.layout != nullptr && slot.data == text.data() && slot.size == text.size() &&
        std::memcmp(slot.layout->text_.data(), text.data(), text.size()) == 0)
        return *slot.layout;

    auto it = by_text.find(text);
    if (it == by_text.end())
        it = by_text.emplace(std::string(text), std::make_unique<line_layout>(text)).first;
    // Overwrites whatever shared the slot. The displaced layout stays in the map, which never
    // drops an entry, so references handed out earlier remain valid.
    slot = {text.data(), text.size(), it->second.get()};
    return *it->second;
}

}  // namespace rt
