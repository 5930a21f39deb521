#pragma once
// Pieces of the renderers' listings (unit 22), in the order they are
// written.
#include <cstdint>
#include <string_view>

#include "renderers/shared/render_block.hpp"

// Opens the listing by LSNAME (trailing blanks dropped) and writes LSNAME
// whole, then an empty record.
void open_renderer_listing(const output_name_block& names);

// iPower, iT_Max, EPS, the grid spacing, the pixel counts and the two ranges
// in the given layouts, each group followed by an empty record.
void list_image_parameters(const render_block& b, std::string_view real_layout,
                           std::string_view imag_layout);

// The pixel step and, for iGitter >= 2, the grid coordinates: the origin
// and the grid lines up to last_grid_number(..., max_lines).
void list_step_and_grid(const render_block& b, std::int32_t max_lines);
std::int32_t last_grid_number(std::int32_t iPixH, std::int32_t iPixV, std::int32_t iGitter,
                              std::int32_t max_lines);

// The colour ranges; with lCMY each range also as read from the data file.
void list_colour_ranges(const render_block& b, bool lCMY);

// The escape counts, eight to a row, up to iT_MAX rounded up to 8.
void list_iteration_table(const histogram& iHist, std::int32_t iT_MAX);

// Sum of k * iHist(k) over k = 1..iT_MAX, in that order.
double iteration_total(const histogram& iHist, std::int32_t iT_MAX);
// The total in total_layout, then the mean per pixel; closes the listing.
void list_totals(const render_block& b, const histogram& iHist, std::string_view total_layout);
