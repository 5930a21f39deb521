#pragma once
// The records of karvolin's listing: the header, the records of one (y, e0)
// pass for each d, and the counters at the end.
#include <cstdint>
#include <span>

#include "scanners/karvolin/karvolin_input.hpp"

namespace karvolin {

struct counters {
    std::int32_t N_COUNT = 0;
    std::int32_t PRIM_COUNT = 0;
    std::int32_t PSP_COUNT = 0;
    std::int32_t APSP_COUNT = 0;
    std::int32_t T_COUNT = 0;
    std::int32_t NT_COUNT = 0;
    std::int32_t NNT = 0;  // first selected composite N that never set T
};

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

void write_counters(const input& in, const counters& c);

}  // namespace karvolin
