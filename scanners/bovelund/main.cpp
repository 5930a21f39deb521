// bovelund: scans N for primes and pseudoprimes with the QTV matrices of
// the bases -100 .. 100 (0 left out).
#include "scanners/companion/companion_scanner.hpp"

int main() {
    scan::run_companion_scanner({
        .matrix = scan::companion_matrix::qtv,
        .program = "bovelund",
        .b_anf_min = -100,
        .b_end_max = 100,
        .tests_base_zero = false,
    });
}
