/*
 * Sorts one N into prime, plain composite, or composite passing the Fermat congruence with or
 * without the Korselt property, and decides whether a selection code admits it. classify must run
 * before is_selected, which reads only the stored result.
 */
#include "scanners/companion/n_class.hpp"

#include <cmath>

#include "scanners/companion/distinct_factors.hpp"
#include "scanners/number_theory/is_prime.hpp"
#include "scanners/number_theory/powmod_add.hpp"

namespace scan {

void classify(std::int32_t N, double IBASIS, n_class& c, scan_counters& counters) {
    counters.N_COUNT += 1;
    c.N = N;
    c.PSP = false;
    c.KORS = 0;
    std::int32_t divisor = 1;
    // Trial division hands back its divisor, from which the factorisation of a composite then
    // starts.
    c.prime = is_prime(N, divisor) == 1;
    if (c.prime) {
        c.letter = 'p';
        counters.PRIM_COUNT += 1;
        // F, NF, U and NU are not touched for a prime, so a reused c still holds those of an
        // earlier composite.
        return;
    }
    c.letter = 't';
    const double n = static_cast<double>(N);
    double RES = 0.0;
    powmod_add(IBASIS, n, -IBASIS, n, RES);
    factorize_korselt_from(N, divisor, c.F, c.NF, c.KORS);
    distinct_factors(c.F, c.NF, c.U, c.NU);
    if (RES == 0.0) {
        c.letter = 'f';
        c.PSP = true;
        if (c.KORS == 1) {
            c.letter = 'a';
            counters.APSP_COUNT += 1;
        } else {
            counters.PSP_COUNT += 1;
        }
    }
}

bool is_selected(std::int32_t iST_KZ, const n_class& c, std::int32_t& ISQ) {
    ISQ = 0;
    switch (iST_KZ) {
        case 0: return c.prime;
        case 1: return !c.prime;
        case 2: return !c.prime && c.PSP && c.KORS == 0;
        case 3: return c.KORS == 1;
        case 4:
            ISQ = static_cast<std::int32_t>(std::sqrt(static_cast<double>(c.N)));
            return static_cast<double>(ISQ * ISQ) == static_cast<double>(c.N);
        default: return true;
    }
}

}  // namespace scan
