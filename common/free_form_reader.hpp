#pragma once
// The free-form (list-directed) read: one read statement at a time, each
// starting on the next line of the data file. Items are references; a null
// value or a "/" leaves an item as it was. Every fault (a value of the wrong
// kind, unreadable text, end of file inside the read) is a run-time error
// stop with a message on standard output naming the file, the line and the
// faulty text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/data_file.hpp"

namespace rt {

class free_form_reader {
public:
    explicit free_form_reader(data_file& in);
    free_form_reader(const free_form_reader&) = delete;
    free_form_reader& operator=(const free_form_reader&) = delete;

    void get(std::int32_t& item);
    void get(double& item);
    void get(bool& item);  // a logical
    void get(std::span<std::int32_t> items);
    void get(std::span<double> items);
    template <std::size_t N> void get(std::span<std::int32_t, N> items) { get(std::span<std::int32_t>(items)); }
    template <std::size_t N> void get(std::span<double, N> items) { get(std::span<double>(items)); }
    template <class T> void get(T&) = delete;

    // Ends the statement: a statement that took no value still uses up
    // its line.
    void finish();

private:
    // The text of the next value, or false for a null value (the item
    // keeps what it had).
    bool next_value(std::string_view& value);
    // Passes over blanks and TABs, reading further lines as needed; end of
    // file inside the statement is a run-time error stop.
    void skip_to_value();
    void read_line();
    [[noreturn]] void fail(std::string_view value, std::string_view problem) const;

    data_file& in_;
    std::string_view line_;
    std::size_t pos_ = 0;
    bool have_line_ = false;
    bool ended_ = false;            // "/" seen
    std::int64_t repeat_left_ = 0;  // further items of an r*v or r*
    bool repeat_null_ = false;      // r* without a value
    bool any_line_ = false;         // the statement has read a line
    std::string pending_;           // v of r*v
    std::string token_;             // the value as written, for messages
};

namespace detail {
template <class T> struct is_span_item : std::false_type {};
template <std::size_t N> struct is_span_item<std::span<double, N>> : std::true_type {};
template <std::size_t N> struct is_span_item<std::span<std::int32_t, N>> : std::true_type {};
}  // namespace detail

// One read statement of the given items, in order. Scalars are read into
// the variables passed; a span stands for its elements.
template <class... Items>
void read(data_file& in, Items&&... items) {
    static_assert(((std::is_lvalue_reference_v<Items> ||
                    detail::is_span_item<std::remove_cvref_t<Items>>::value) && ...),
                  "read into variables or spans");
    free_form_reader r(in);
    (r.get(items), ...);
    r.finish();
}

// The title read "(A)": the next line whole into a text of n characters,
// padded with blanks or cut. End of file is a run-time error stop.
void read_title(data_file& in, std::string& text, std::size_t n);

}  // namespace rt
