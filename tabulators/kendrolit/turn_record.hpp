#pragma once
// The record that opens each (k, x) block: k, x and the angle in degrees,
// x - 360k for negative x and x + 360k otherwise, with the mark .f. at a
// full turn and .p. at a half turn.
#include <cstdint>

void write_turn_record(std::int32_t k, std::int32_t x);
