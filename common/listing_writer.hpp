#pragma once
// The listing writer: laid-out and list-directed write statements on an
// output stream.
//
//   rt::write(rt::listing(), "(1X,'d = ',I1)", d);          // laid out
//   rt::write_free(rt::console(), "y = ", y, " nicht erlaubt.");  // free form
//
// A laid-out statement is a cursor over its parsed layout: each put() moves
// on to the next data form, handling texts, skips, scale factors, "/" and
// reversion on the way, and edits the item there; finish() (or the
// destructor) writes what stands before the next data form and ends the
// record. A record that would pass column 1024, and an item whose kind does
// not suit its form, are run-time error stops. A writes any item: a number
// or a logical as the bytes it is stored in.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/line_layout.hpp"
#include "common/out_stream.hpp"

namespace rt {

inline constexpr int record_length = 1024;

class layout_cursor {
public:
    layout_cursor(out_stream& out, const line_layout& layout);
    layout_cursor(const layout_cursor&) = delete;
    layout_cursor& operator=(const layout_cursor&) = delete;
    ~layout_cursor();

    void put(double v);
    void put(std::int32_t v);
    void put(bool v);  // a logical
    void put(std::string_view v);
    void put(const char* v) { put(std::string_view(v)); }
    void put(const std::string& v) { put(std::string_view(v)); }
    void put(std::span<const double> v);
    void put(std::span<const std::int32_t> v);
    template <class T> void put(T) = delete;

    void finish();

private:
    using element = line_layout::element;

    // Walks on to the next data form, writing texts and handling skips,
    // scale factors, "/", groups and, when an item waits, the reversion at
    // the closing ")". Returns the data form, or nullptr when the layout
    // ends first (only when no item waits).
    const element* advance(bool item_waiting);
    // The data form for the next item; the item is taken afterwards with
    // taken().
    const element& form_for_item() { return *advance(true); }
    void taken();
    // w columns at the current column, blanks filled in before them.
    char* field(int w);
    void text(const char* s, std::size_t n);
    void bytes_as_text(const element& form, const void* p, std::size_t n);
    [[noreturn]] void wrong_kind(const element& form, const char* item_kind) const;
    void end_record();

    out_stream& out_;
    const line_layout& layout_;
    const element* elements_;
    int column_ = 0;  // 0-based current column
    int length_ = 0;  // furthest column written
    int scale_ = 0;
    std::int32_t pc_ = 0;  // current element
    std::int32_t repeat_left_ = 0;
    // remaining passes of the open groups, innermost last
    std::int32_t* group_left_;
    std::int32_t depth_ = 0;
    std::int32_t shallow_groups_[16];
    std::unique_ptr<std::int32_t[]> deep_groups_;
    bool finished_ = false;
    char record_[record_length];
};

class free_form_record {
public:
    explicit free_form_record(out_stream& out);
    free_form_record(const free_form_record&) = delete;
    free_form_record& operator=(const free_form_record&) = delete;
    ~free_form_record();

    void put(double v);
    void put(std::int32_t v);
    void put(bool v);
    void put(std::string_view v);
    void put(const char* v) { put(std::string_view(v)); }
    void put(const std::string& v) { put(std::string_view(v)); }
    void put(std::span<const double> v);
    void put(std::span<const std::int32_t> v);
    template <class T> void put(T) = delete;

    void finish();

private:
    // room for a field of w characters, a new record begun when it would
    // pass column 1024
    char* field(int w);
    out_stream& out_;
    int length_ = 0;
    bool finished_ = false;
    char record_[record_length];
};

template <class... Items>
void write(out_stream& out, const line_layout& layout, const Items&... items) {
    layout_cursor c(out, layout);
    (c.put(items), ...);
    c.finish();
}

template <class... Items>
void write(out_stream& out, std::string_view layout_text, const Items&... items) {
    write(out, line_layout::cached(layout_text), items...);
}

template <class... Items>
void write_free(out_stream& out, const Items&... items) {
    free_form_record c(out);
    (c.put(items), ...);
    c.finish();
}

}  // namespace rt
