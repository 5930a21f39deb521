#pragma once
// The two companion matrices of the scanners, 3 x 3 column-major, rows 1 and
// 2 fixed to (0, 1, 0) and (0, 0, 1), and their start vectors (1, 0, V(3)).
#include <cstdint>

namespace scan {

enum class companion_matrix {
    qtv,       // last row (b^3 + b^2, -(3b^2 + b), 3b), V(3) = -(3b^2 + b)
    tirsange,  // last row (1, -t, t), V(3) = -t, t = (b + 2)(b + 5)/2
};

// Rows 1 and 2 of M and V(1), V(2); the rest is left to set_companion_base.
void init_companion(double* M, double* V);

// The last row of M and V(3) for base b, in doubles, exact for the bases the
// scanners accept. Returns the t of the tirsange matrix (0 for QTV).
double set_companion_base(companion_matrix kind, double b, double* M, double* V);

// The prime-pattern check that belongs to the matrix: 1 or 0.
std::int32_t companion_pattern_ok(companion_matrix kind, std::int32_t N, std::int32_t x,
                                  std::int32_t y, std::int32_t z, std::int32_t b, double t);

}  // namespace scan
