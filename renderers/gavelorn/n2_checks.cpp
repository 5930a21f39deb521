/*
 * Tests values against inclusive bounds; yy is compared by its squared norm, which needs no root.
 */
#include "renderers/gavelorn/n2_checks.hpp"

bool imode_allowed(std::int32_t iMode) { return iMode >= 1 && iMode <= 8; }

bool yy_allowed(const double yy[2]) { return yy[0] * yy[0] + yy[1] * yy[1] >= 0.001; }
