#pragma once
// Bounds of the values only gavelorn reads.
#include <cstdint>

bool imode_allowed(std::int32_t iMode);    // 1 to 8
bool yy_allowed(const double yy[2]);       // squared norm at least 0.001
