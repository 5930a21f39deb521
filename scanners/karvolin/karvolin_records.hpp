#pragma once
// The records of karvolin's listing: the header, the records of one (y, e0)
// pass for each d, and the counters at the end.
#include <cstdint>
#include <span>

#include "scanners/karvolin/karvolin_input.hpp"
#include "scanners/scan_listing/scan_counters.hpp"

namespace karvolin {

void write_header(const input& in);

// The value truncated toward zero; one beyond the 32-bit range is a
// run-time error stop, like any other invalid floating-point operation.
std::int32_t truncated(double v);

// (1X,'y = ',I4,'  e0 = ',I4, ...) with e1.. as many as d - 1.
void write_parameters(std::int32_t d, double y, double e0, const double* e);
// IA(1..d), then b(1..d).
void write_result(std::int32_t d, const std::int32_t* IA, const double* b);
// residue(1), modulus(1), ..., residue(d), modulus(d).
void write_residues(std::int32_t d, const std::int32_t* residue, const std::int32_t* modulus);

// NNT: the first selected composite N that never set T.
void write_counters(const input& in, const scan::scan_counters& c);

}  // namespace karvolin
