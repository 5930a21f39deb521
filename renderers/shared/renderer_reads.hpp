#pragma once
// The reads of a renderer's data file that both renderers share, each after
// skip_comments and each with its check. A failed check writes its message
// records on the console and ends the run with the pause.
#include <cstdint>

#include "common/value_lines.hpp"
#include "renderers/shared/render_block.hpp"

// One list-directed read of the next value line, skip_comments' messages
// on the console.
template <class... Items>
void read_next(Items&... items) {
    rt::read_value_line(rt::unit_console, items...);
}

// A message of one record, or of two when second is given.
struct message_records {
    const char* first;
    const char* second = nullptr;
};

// The texts in which the two renderers' colour-range messages differ.
struct palette_texts {
    const char* anzc_heading;  // the record before "iAnzC = ..."
    message_records first_not_1;
    message_records last_not_256;
    message_records end_before_start;
    message_records gap;
};

void read_output_names(output_name_block& names);
void read_power(render_block& b);
void read_eps(render_block& b);
void read_n1_parameters(render_block& b);
void read_x_range(render_block& b);
void read_y_range(render_block& b);
void read_gitter(render_block& b, std::int32_t max_gitter);
// Rounds a count that is not a multiple of 4 up, with a warning and the
// pause.
void read_pixels(render_block& b);
void read_it_max(render_block& b);
// iAnzC, then its colour ranges (one skip_comments before the first only),
// checked, and turned into CMY when lCMY is true.
void read_colour_ranges(render_block& b, bool lCMY, const palette_texts& texts);
