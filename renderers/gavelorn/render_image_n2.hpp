#pragma once
#include "renderers/gavelorn/render_block_n2.hpp"
#include "renderers/shared/render_block.hpp"

// The image into BMPNAME, then the listing into LSNAME.
void render_image_n2(const render_block_n2& b, const output_name_block& names, bool lCMY);

// The listing of a finished image.
void write_listing_n2(const render_block_n2& b, const output_name_block& names, bool lCMY,
                      const histogram& iHist);
