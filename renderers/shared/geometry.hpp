#pragma once
#include "renderers/shared/render_block.hpp"

// step, iPixH and iPixV from the ranges and iPixels: square pixels, the
// longer axis iPixels wide with its first and last pixel on the range ends,
// the width rounded up to a multiple of 4.
void image_geometry(render_block& b);
