#pragma once
#include "renderers/shared/render_block.hpp"

// zevandor's parameters: the shared ones and the Julia constant.
struct render_block_n1 : render_block {
    double C[2] = {};
};
