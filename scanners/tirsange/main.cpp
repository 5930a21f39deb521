// tirsange: the scanner of bovelund with the matrix of rows (0, 1, 0),
// (0, 0, 1), (1, -t, t), t = (b + 2)(b + 5)/2, for the bases -1 .. 200
// (0 included in the scan).
#include "scanners/companion/companion_scanner.hpp"

int main() {
    scan::run_companion_scanner({
        .matrix = scan::companion_matrix::tirsange,
        .program = "tirsange",
        .b_anf_min = -1,
        .b_end_max = 200,
        .tests_base_zero = true,
    });
}
