#include "scanners/number_theory/factorize_korselt.hpp"

#include "scanners/number_theory/is_prime.hpp"

void factorize_korselt(std::int32_t N, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS) {
    std::int32_t d = 1;
    if (is_prime(N, d) == 1) {
        KORS = 0;
        NF = 1;
        F[0] = 1;
        return;
    }
    factorize_korselt_from(N, d, F, NF, KORS);
}

void factorize_korselt_from(std::int32_t N, std::int32_t IDIV, scan::factor_list& F, std::int32_t& NF,
                            std::int32_t& KORS) {
    KORS = 0;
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

    if (NF < 3) return;
    for (std::int32_t j = 2; j <= NF; ++j)
        if (!(F[j - 1] > F[j - 2])) return;
    for (std::int32_t j = 1; j <= NF; ++j)
        if ((N - 1) % (F[j - 1] - 1) != 0) return;
    KORS = 1;
}
