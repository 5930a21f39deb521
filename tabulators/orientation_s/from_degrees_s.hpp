#pragma once
// An orientation-s number from whole degrees x and whole turns k:
// a = (360k + max(-x, 0), 0, 360k + max(x, 0)) degrees in radians, so that
// a1 - a_1 is x in radians.
#include <cstdint>

// The degree factor, written with 15 significant digits (not the double
// nearest pi/180).
inline constexpr double n1_s_degree = 0.0174532925199432;

void n1_s_from_degrees(std::int32_t x, std::int32_t k, double* a);
