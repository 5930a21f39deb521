#pragma once
// The reads of the tabulators: each on the next value line of the data
// file, skip_comments' messages on the listing.
#include <cstddef>
#include <string>
#include <utility>

#include "common/value_lines.hpp"
#include "tabulators/shared/value_range.hpp"

namespace tab {

inline constexpr std::size_t title_length = 72;

// One free-form read statement of the items.
template <class... Items>
void read_next(Items&&... items) {
    rt::read_value_line(rt::unit_listing, std::forward<Items>(items)...);
}

inline void read_title(std::string& title) { rt::read_title_line(rt::unit_listing, title, title_length); }

// Anfang, Ende and Delta in one read.
inline void read_range(value_range& r) { read_next(r.anfang, r.ende, r.delta); }

}  // namespace tab
