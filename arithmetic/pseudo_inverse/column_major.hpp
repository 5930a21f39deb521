#pragma once
// Element (i, j), counted from 1, of a column-major matrix with leading
// dimension ld.
#include <cstddef>

namespace pinv_detail {

inline double& el(double* A, int ld, int i, int j) {
    return A[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * ld];
}
inline double el(const double* A, int ld, int i, int j) {
    return A[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * ld];
}

}  // namespace pinv_detail
