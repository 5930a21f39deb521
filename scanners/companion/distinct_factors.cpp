#include "scanners/companion/distinct_factors.hpp"

namespace scan {

namespace {

// Replaces the first repeat found; false when there is none.
bool drop_first_repeat(factor_list& U, std::int32_t& NU) {
    for (std::int32_t i = 1; i <= NU - 1; ++i)
        for (std::int32_t j = i + 1; j <= NU; ++j)
            if (U[i - 1] == U[j - 1]) {
                U[j - 1] = U[NU - 1];
                NU = NU - 1;
                return true;
            }
    return false;
}

}  // namespace

void distinct_factors(const factor_list& F, std::int32_t NF, factor_list& U, std::int32_t& NU) {
    U = F;
    NU = NF;
    while (drop_first_repeat(U, NU)) {
    }
}

}  // namespace scan
