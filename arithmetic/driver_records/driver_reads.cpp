/*
 * Skips comment lines before reading a title, and passes n values to read_next as one span, hence
 * one read.
 */
#include "arithmetic/driver_records/driver_reads.hpp"

#include <span>

#include "common/skip_comments.hpp"

void next_value_line() { skip_comments(rt::unit_data, rt::unit_listing); }

void read_title(std::string& title) {
    next_value_line();
    rt::read_title(rt::data(), title, 72);
}

void read_values(double* v, std::int32_t n) {
    read_next(std::span<double>(v, static_cast<std::size_t>(n)));
}
