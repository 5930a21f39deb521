#pragma once
#include "renderers/shared/render_block.hpp"

// gavelorn's parameters: the shared ones, the order-2 Julia constant, the
// two constants of the start tuple, the order-2 parameters and the placement
// of the start tuple.
struct render_block_n2 : render_block {
    double C[4] = {};
    double Cr = 0.0, Ci = 0.0;
    double yy[2] = {};     // one order-1 number
    double ee[2][2] = {};  // ee[0] = ee0, ee[1] = ee1
    std::int32_t iMode = 0;
};
