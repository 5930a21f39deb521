#pragma once
// The parameters of an orientation-r tabulator, read from its data file and
// checked value by value as they are read.
#include <array>
#include <cstdint>
#include <string>

#include "tabulators/orientation_r/orientation_r_program.hpp"
#include "tabulators/shared/value_range.hpp"

namespace orientation_r {

inline constexpr std::int32_t max_d = 3;

struct inputs {
    std::string title;
    std::int32_t d = 0;
    double y = 0.0;
    std::array<double, max_d> e{};             // e0..e(d-1)
    std::array<tab::value_range, max_d> range{};  // of a0..a(d-1)
};

// Reads title, d, y, e and the d ranges. A value that fails its check gets
// its message record on the listing, and the program stops.
void read_inputs(const program& p, inputs& in);

}  // namespace orientation_r
