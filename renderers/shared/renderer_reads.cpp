/*
 * Reads the data file value by value into the render block and checks each group as soon as it is
 * read. A refused value prints its message and stops the program, so when a function returns, the
 * values it checks are within their limits. The calls must follow the order of the lines in the
 * data file, because each one takes the next value line.
 */
#include "renderers/shared/renderer_reads.hpp"

#include "common/listing_writer.hpp"
#include "renderers/shared/console_pause.hpp"
#include "renderers/shared/input_checks.hpp"
#include "renderers/shared/output_names.hpp"

namespace {

template <class... Items>
void say(const Items&... items) {
    rt::write_free(rt::console(), items...);
}

// Does not return, so callers need no error path of their own after it.
[[noreturn]] void fail(const message_records& m) {
    say(m.first);
    if (m.second != nullptr) say(m.second);
    pause_and_stop();
}

template <class Value>
[[noreturn]] void not_allowed(const char* what, Value v) {
    say(what, v, " nicht erlaubt.");
    pause_and_stop();
}

}  // namespace

void read_output_names(output_name_block& names) {
    skip_comments(rt::unit_data, rt::unit_console);
    rt::read_title(rt::data(), names.NAME, 132);
    std::int32_t iERR = 0;
    make_output_names(names.NAME, names.LSNAME, names.BMPNAME, iERR);
    // One message serves all four error codes, so the console does not tell which rule the name
    // broke.
    if (iERR != 0) fail({"Fehler im Dateinamen fuer: .LS, .BMP"});
}

void read_power(render_block& b) {
    read_next(b.iPow);
    if (!ipow_allowed(b.iPow)) not_allowed("iPow = ", b.iPow);
}

void read_eps(render_block& b) {
    read_next(b.EPS);
    if (!eps_allowed(b.EPS)) not_allowed("EPS = ", b.EPS);
}

void read_n1_parameters(render_block& b) {
    // All three values come from a single read; only y has a limit to meet.
    read_next(b.y, b.e0, b.e1);
    if (!y_allowed(b.y)) fail({"n1-Parameter Y kleiner .001 ."});
}

void read_x_range(render_block& b) {
    read_next(b.Xmin, b.Xmax);
    if (!ascending(b.Xmin, b.Xmax)) fail({"Reeller Zahlenbereich nicht aufsteigend."});
}

void read_y_range(render_block& b) {
    read_next(b.Ymin, b.Ymax);
    if (!ascending(b.Ymin, b.Ymax)) fail({"Imagin. Zahlenbereich nicht aufsteigend."});
}

// The caller sets the largest spacing, so the renderers can differ in it.
void read_gitter(render_block& b, std::int32_t max_gitter) {
    read_next(b.iGitter);
    if (!gitter_allowed(b.iGitter, max_gitter)) not_allowed("Gitter-Distanz = ", b.iGitter);
}

void read_pixels(render_block& b) {
    read_next(b.iPixels);
    if (!pixels_allowed(b.iPixels)) not_allowed("Anzahl Pixel = ", b.iPixels);
    // The limits are checked before rounding, which is enough because the upper limit 16384 is
    // itself a multiple of 4: 16383 becomes 16384 and no more. The warning goes out first so that
    // it shows the count as it was read.
    if (b.iPixels % 4 != 0) {
        say("Warning: Pixel = ", b.iPixels, " nicht 4 * k");
        b.iPixels = round_up_to_4(b.iPixels);
        return_key_pause();
    }
}

void read_it_max(render_block& b) {
    read_next(b.iT_MAX);
    if (!it_max_allowed(b.iT_MAX)) not_allowed("iT_MAX = ", b.iT_MAX);
}

void read_colour_ranges(render_block& b, bool lCMY, const palette_texts& texts) {
    read_next(b.iAnzC);
    // Has to come before the loop, which fills one row per range: the arrays have 256 rows, and a
    // larger count would write past them.
    if (!anzc_allowed(b.iAnzC)) {
        say(texts.anzc_heading);
        not_allowed("iAnzC = ", b.iAnzC);
    }
    // Comments are skipped once here; the loop then reads the ranges directly, so they must follow
    // one another without comment lines in between.
    skip_comments(rt::unit_data, rt::unit_console);
    for (std::int32_t k = 0; k < b.iAnzC; ++k) {
        std::int32_t* f = b.iFindex[k];
        std::int32_t* c = b.iRGB[k];
        rt::read(rt::data(), f[0], f[1], c[0], c[1], c[2]);
    }
    // The fault cases need no break, since fail does not return. All ranges are read before the
    // check, so a fault in an early range is reported only after the last one has been read.
    switch (check_palette(b.iAnzC, b.iFindex, b.iRGB)) {
        case palette_fault::none: break;
        case palette_fault::first_not_1: fail(texts.first_not_1);
        case palette_fault::last_not_256: fail(texts.last_not_256);
        case palette_fault::end_before_start: fail(texts.end_before_start);
        case palette_fault::gap: fail(texts.gap);
        case palette_fault::red: fail({"Farbe rot nicht zwischen 0 und 255."});
        case palette_fault::green: fail({"Farbe gruen nicht zwischen 0 und 255."});
        case palette_fault::blue: fail({"Farbe blau nicht zwischen 0 und 255."});
    }
    // Comes after the check, so the limits 0 to 255 apply to the colours as read. From here on
    // iRGB holds the converted values, which list_colour_ranges turns back for its listing.
    if (lCMY) convert_to_cmy(b.iAnzC, b.iRGB);
}
