#pragma once
#include <cstdint>

// Primality by plain trial division, every call from the start: 1 when N
// counts as prime (1, -1 and 2 included), else 0. IDIV is the least prime
// factor of a composite N (2 for every even N, 0 included), else 1.
std::int32_t is_prime(std::int32_t N, std::int32_t& IDIV);
