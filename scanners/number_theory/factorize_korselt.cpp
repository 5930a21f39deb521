#include "scanners/number_theory/factorize_korselt.hpp"

#include "scanners/number_theory/is_prime.hpp"

namespace scan {

void factor_list_of(std::int32_t N, factor_list& F, std::int32_t& NF) {
    std::int32_t d = 1;
    if (is_prime(N, d) == 1) {
        NF = 1;
        F[0] = 1;
        return;
    }
    factor_list_from(N, d, F, NF);
}

void factor_list_from(std::int32_t N, std::int32_t IDIV, factor_list& F, std::int32_t& NF) {
    std::int32_t n = N;
    std::int32_t i = 1;
    std::int32_t d = IDIV;
    do {
        F[i - 1] = d;
        n = n / d;
        ++i;
    } while (is_prime(n, d) == 0);
    F[i - 1] = n;
    NF = i;
}

// N - 1 comes as a 64-bit value so that no N can overflow it. A list that
// reaches the divisions ascends strictly from 2 up, so F(j) - 1 >= 1.
std::int32_t korselt_flag(std::int64_t N_minus_1, const factor_list& F, std::int32_t NF) {
    if (NF < 3) return 0;
    for (std::int32_t j = 2; j <= NF; ++j)
        if (!(F[j - 1] > F[j - 2])) return 0;
    for (std::int32_t j = 1; j <= NF; ++j)
        if (N_minus_1 % (F[j - 1] - 1) != 0) return 0;
    return 1;
}

}  // namespace scan

void factorize_korselt(std::int32_t N, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS) {
    scan::factor_list_of(N, F, NF);
    KORS = scan::korselt_flag(static_cast<std::int64_t>(N) - 1, F, NF);
}

void factorize_korselt_from(std::int32_t N, std::int32_t IDIV, scan::factor_list& F, std::int32_t& NF,
                            std::int32_t& KORS) {
    scan::factor_list_from(N, IDIV, F, NF);
    KORS = scan::korselt_flag(static_cast<std::int64_t>(N) - 1, F, NF);
}
