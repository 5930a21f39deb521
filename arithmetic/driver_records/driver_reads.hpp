#pragma once
// The reads of the arithmetic test drivers: each on the next value line of
// the data file, skip_comments' messages on the listing.
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "common/value_lines.hpp"

// One free-form read statement of the items.
template <class... Items>
void read_next(Items&&... items) {
    rt::read_value_line(rt::unit_listing, std::forward<Items>(items)...);
}

// The title line, 72 characters.
inline void read_title(std::string& title) { rt::read_title_line(rt::unit_listing, title, 72); }

// One read statement of the n values v(1) ... v(n).
inline void read_values(double* v, std::int32_t n) {
    read_next(std::span<double>(v, static_cast<std::size_t>(n)));
}
