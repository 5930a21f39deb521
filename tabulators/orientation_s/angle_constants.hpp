#pragma once
// The angle constants of orientation s. The period is built on pi rounded
// to single precision, so the full-angle factors and the degree conversion
// of the periodic tabulator carry its error on purpose.

inline constexpr double single_pi = static_cast<double>(3.14159265358979f);
static_assert(single_pi == 3.1415927410125732);

inline constexpr double single_two_pi = single_pi * 2.0;
static_assert(single_two_pi == 6.2831854820251465);
