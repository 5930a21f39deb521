#pragma once
// The companion-matrix scanner shared by bovelund and tirsange: the
// programs differ only in the data below.
#include <cstdint>

#include "scanners/companion/companion_matrix.hpp"

namespace scan {

struct companion_variant {
    companion_matrix matrix;
    const char* program;          // files <program>.dat and <program>.ls
    std::int32_t b_anf_min;       // accepted base range
    std::int32_t b_end_max;
    bool tests_base_zero;         // b = 0 in the base loop of the scan
};

// The whole program: reads, header, scan, counters, stop.
[[noreturn]] void run_companion_scanner(const companion_variant& variant);

}  // namespace scan
