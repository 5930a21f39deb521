#pragma once
// Records the tabulators share in their listings, the echo of the inputs
// above all.
#include <cstdint>
#include <string_view>

#include "tabulators/shared/value_range.hpp"

namespace tab {

void write_line(std::string_view text);
void write_empty_line();

// One row of n values in the form 1PE14.6, five to a record, with
// `after` blank records following.
void write_row(const double* x, std::int32_t n, std::int32_t after = 0);

// The range under its heading, then an empty record.
void write_range(std::string_view heading, const value_range& r);

// The n parameters e0..e(n-1) (n = 1, 2 or 3) under their heading, then
// an empty record.
void write_e(const double* e, std::int32_t n);

}  // namespace tab
