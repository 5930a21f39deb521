/*
 * Moves the data file on to a value line and fills a title or a range from it.
 */
#include "tabulators/shared/data_reads.hpp"

#include "common/skip_comments.hpp"

namespace tab {

void next_value_line() { skip_comments(rt::unit_data, rt::unit_listing); }

void read_title(std::string& title) {
    next_value_line();
    rt::read_title(rt::data(), title, title_length);
}

void read_range(value_range& r) { read_next(r.anfang, r.ende, r.delta); }

}  // namespace tab
