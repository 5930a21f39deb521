#pragma once
// The free-form (list-directed) read: one read statement at a time, each
// starting on the next line of the data file. Items are references; a null
// value or a "/" leaves an item as it was. Every fault (a value of the wrong
// kind, unreadable text, end of file inside the read) is a run-time error
// stop with a message on standard output.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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
    template <class T> void get(T&) = delete;

private:
    data_file& in_;
    // implementation state: current line, position, pending repeat count,
    // "/" seen
    std::string_view line_;
    std::size_t pos_ = 0;
    bool have_line_ = false;
    bool ended_ = false;
    std::int64_t repeat_left_ = 0;
    bool repeat_null_ = false;
    std::string pending_;
};

// One read statement of the given items, in order.
template <class... Items>
void read(data_file& in, Items&... items) {
    free_form_reader r(in);
    (r.get(items), ...);
}

// The title read "(A)": the next line whole into a text of n characters,
// padded with blanks or cut. End of file is a run-time error stop.
void read_title(data_file& in, std::string& text, std::size_t n);

}  // namespace rt
