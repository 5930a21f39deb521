#pragma once
// The counters every scanner keeps over its range of N.
#include <cstdint>

namespace scan {

struct scan_counters {
    std::int32_t N_COUNT = 0;
    std::int32_t PRIM_COUNT = 0;
    std::int32_t PSP_COUNT = 0;
    std::int32_t APSP_COUNT = 0;
    std::int32_t T_COUNT = 0;
    std::int32_t NT_COUNT = 0;
    // A selected N whose test exposed no factor; which one (the last, or the
    // first composite) is each scanner's own.
    std::int32_t NNT = 0;
};

}  // namespace scan
