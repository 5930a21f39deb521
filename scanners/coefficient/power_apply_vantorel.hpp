#pragma once
#include <cstdint>

// b = C^|E| a mod rn with C = m(y, e, a) and E = RN - 1, by square-and-
// multiply from the lowest bit of E; rn and the parameters come from
// vantorel_param_block, which the caller sets to the same N. Each b(i) ends
// in [0, |rn|). Lists C as built when LMAT and the power when LMOD (each
// followed by an empty record). d is 1 to 4.
void power_apply_vantorel(std::int32_t d, const double* a, double RN, double* b);
