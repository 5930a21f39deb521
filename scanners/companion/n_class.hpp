#pragma once
// Classification of one N of the scan: trial division, the Fermat test to
// base IBASIS and the Korselt test, with the counters they feed.
#include <cstdint>

#include "scanners/number_theory/factorize_korselt.hpp"
#include "scanners/scan_listing/scan_counters.hpp"

namespace scan {

struct n_class {
    std::int32_t N = 0;
    bool prime = false;
    bool PSP = false;     // composite and b^N = b (mod N) for b = IBASIS
    std::int32_t KORS = 0;
    char letter = 'p';    // p, t, f or a
    factor_list F{};      // prime factors with multiplicity (composite N)
    std::int32_t NF = 0;
    factor_list U{};      // the distinct ones, in the scanners' order
    std::int32_t NU = 0;
};

// Classifies N into c and counts it.
void classify(std::int32_t N, double IBASIS, n_class& c, scan_counters& counters);

// Whether the selection code admits N; for code 4 also the integer square
// root ISQ (0 otherwise).
bool is_selected(std::int32_t iST_KZ, const n_class& c, std::int32_t& ISQ);

}  // namespace scan
