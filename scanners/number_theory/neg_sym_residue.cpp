#include "scanners/number_theory/neg_sym_residue.hpp"

#include <cstdlib>

void neg_sym_residue(std::int32_t& OUT, std::int32_t IN, std::int32_t P) {
    if (P <= 1) {
        OUT = 0;
        return;
    }
    OUT = -(IN % P);
    if (std::abs(OUT) > P / 2) OUT = OUT + P;
}
