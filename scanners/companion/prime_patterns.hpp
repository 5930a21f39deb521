#pragma once
#include <cstdint>

// The forms M^(N-2) V mod N takes for a prime N; OK = 1 when (X, Y, Z) meets
// one of them, else 0. An (X, Y, Z) = (0, 0, 0) never does.

// QTV matrix of base B: a (0, 1, 0); b N | B + 1, 2X + 3 = N, Y = 1, Z = 0;
// c Y = N - 1, Z = 2B mod N in [0, N).
void check_qtv_pattern(std::int32_t N, std::int32_t X, std::int32_t Y, std::int32_t Z,
                       std::int32_t B, std::int32_t& OK);

// Matrix of t = T: a (0, 1, 0); b (N - 3, 0, 1); c N | T^2 - 1 + X,
// N | Y + T, Z = 0.
void check_tirsange_pattern(std::int32_t N, std::int32_t X, std::int32_t Y, std::int32_t Z,
                            double T, std::int32_t& OK);
