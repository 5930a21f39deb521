#pragma once
#include <cstdint>

// OUT = -IN mod P in the range -(P div 2) .. (P - 1) - (P div 2); 0 when
// P <= 1. Callers pass IN >= 0.
void neg_sym_residue(std::int32_t& OUT, std::int32_t IN, std::int32_t P);
