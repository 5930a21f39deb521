#pragma once
#include "renderers/shared/render_block.hpp"
#include "renderers/zevandor/render_block_n1.hpp"

// The image into BMPNAME, then the listing into LSNAME.
void render_image_n1(const render_block_n1& b, const output_name_block& names, bool lCMY);

// The listing of a finished image.
void write_listing_n1(const render_block_n1& b, const output_name_block& names, bool lCMY,
                      const histogram& iHist);
