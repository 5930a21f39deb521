#pragma once
#include <cstdint>
#include <string>

#include "scanners/companion/companion_scanner.hpp"

namespace scan {

struct scanner_input {
    std::string title;       // 76 characters
    std::int32_t Na = 0;
    std::int32_t Ne = 0;
    bool LMAT = false;
    bool LMOD = false;
    std::int32_t iST_KZ = 0;
    std::int32_t IBASIS = 0;
    std::int32_t b_anf = 0;
    std::int32_t b_end = 0;
};

// The six reads of the data file, each after skip_comments. An invalid N or
// base range gets its message on the console and stops the program.
scanner_input read_scanner_input(const companion_variant& variant);

}  // namespace scan
