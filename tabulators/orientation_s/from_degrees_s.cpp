#include "tabulators/orientation_s/from_degrees_s.hpp"

void n1_s_from_degrees(std::int32_t x, std::int32_t k, double* a) {
    // 64-bit sums: exact for every 32-bit x and k, where 32-bit sums could
    // wrap for angles near the ends of the range.
    const std::int64_t p = x < 0 ? -std::int64_t{x} : 0;
    const std::int64_t q = x < 0 ? 0 : std::int64_t{x};
    const std::int64_t t = 360 * std::int64_t{k};
    a[0] = static_cast<double>(p + t) * n1_s_degree;
    a[1] = 0.0;
    a[2] = static_cast<double>(t + q) * n1_s_degree;
}
