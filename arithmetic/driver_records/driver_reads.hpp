#pragma once
// The reads of the arithmetic test drivers: every read statement starts on
// the next value line of the data file, the comment lines before it echoed
// to the listing.
#include <cstdint>
#include <string>
#include <utility>

#include "common/free_form_reader.hpp"
#include "common/units.hpp"

void next_value_line();

// One free-form read statement of the items, on the next value line.
template <class... Items>
void read_next(Items&&... items) {
    next_value_line();
    rt::read(rt::data(), std::forward<Items>(items)...);
}

// The title line, 72 characters.
void read_title(std::string& title);

// One read statement of the n values v(1) ... v(n).
void read_values(double* v, std::int32_t n);
