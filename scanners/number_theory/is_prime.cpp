#include "scanners/number_theory/is_prime.hpp"

#include <cmath>
#include <cstdlib>

std::int32_t is_prime(std::int32_t N, std::int32_t& IDIV) {
    IDIV = 1;
    if (N == 2) return 1;
    if (N % 2 == 0) {
        IDIV = 2;
        return 0;
    }
    // N is odd here, so |N| cannot overflow.
    const auto L = static_cast<std::int32_t>(std::sqrt(static_cast<double>(std::abs(N))) + 0.1);
    for (std::int32_t d = 3; d <= L; d += 2) {
        if (N % d == 0) {
            IDIV = d;
            return 0;
        }
    }
    return 1;
}
