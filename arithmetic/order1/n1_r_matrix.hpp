#pragma once
// The orientation-r product for d = 2, 3 and 4: its multiplication matrix by
// the closed formulas, parameters y and e = (e0, ..., e(d-1)) given, and the
// matrix-vector product that applies it. Bindings of orientation r are made
// of these two.
#include <cstdint>

// M = m(y,e,a), d x d column-major; for d outside 2 ... 4, M is not written.
void n1_r_mult_matrix(std::int32_t d, const double* a, double* M, double y, const double* e);

// c = M x, M d x d: row by row, each row's products summed left to right
// from the first (no +0.0 start); c distinct from x.
void n1_r_mat_vec(std::int32_t d, double* c, const double* M, const double* x);
