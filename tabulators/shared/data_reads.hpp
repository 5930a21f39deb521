#pragma once
// The reads of the tabulators: every read statement starts on the next
// value line of the data file, the comment lines before it echoed to the
// listing.
#include <cstddef>
#include <string>
#include <utility>

#include "common/free_form_reader.hpp"
#include "common/units.hpp"
#include "tabulators/shared/value_range.hpp"

namespace tab {

inline constexpr std::size_t title_length = 72;

void next_value_line();

// One free-form read statement of the items, on the next value line.
template <class... Items>
void read_next(Items&&... items) {
    next_value_line();
    rt::read(rt::data(), std::forward<Items>(items)...);
}

void read_title(std::string& title);

// Anfang, Ende and Delta in one read.
void read_range(value_range& r);

}  // namespace tab
