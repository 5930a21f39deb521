// Plain loop of is_prime over the N of the bovelund workload 3 .. 4000001.
#include <cstdint>
#include <cstdio>

#include "scanners/number_theory/is_prime.hpp"

int main() {
    std::int64_t primes = 0, divisors = 0;
    for (std::int32_t N = 3; N <= 4000001; N += 2) {
        std::int32_t divisor = 0;
        primes += is_prime(N, divisor);
        divisors += divisor;
    }
    std::printf("%lld %lld\n", static_cast<long long>(primes), static_cast<long long>(divisors));
}
