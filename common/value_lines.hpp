#pragma once
// The read step of every program: pass over the comment and blank lines of
// the data file, with skip_comments' messages on msg_unit, then read the
// next value line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "common/free_form_reader.hpp"
#include "common/skip_comments.hpp"
#include "common/units.hpp"

namespace rt {

// One free-form read statement of the items.
template <class... Items>
void read_value_line(std::int32_t msg_unit, Items&&... items) {
    skip_comments(unit_data, msg_unit);
    read(data(), std::forward<Items>(items)...);
}

// The title read "(A)" into a text of n characters.
inline void read_title_line(std::int32_t msg_unit, std::string& title, std::size_t n) {
    skip_comments(unit_data, msg_unit);
    read_title(data(), title, n);
}

}  // namespace rt
