/*
 * Writes the parts of a renderer's listing to the one stream that rt::listing() returns, so the
 * order of the calls is the order of the records. open_renderer_listing has to come first and
 * list_totals last, because it closes the stream. The functions in between only read the render
 * block and the histogram.
 */
#include "renderers/shared/renderer_listing.hpp"

#include <algorithm>
#include <span>

#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace {

template <class... Items>
void rec(const Items&... items) {
    rt::write_free(rt::listing(), items...);
}

template <class... Items>
void lay(std::string_view layout, const Items&... items) {
    rt::write(rt::listing(), layout, items...);
}

}  // namespace

void open_renderer_listing(const output_name_block& names) {
    const std::string_view name = names.LSNAME;
    // The file name must not carry the padding of LSNAME. For an all-blank name find_last_not_of
    // gives npos, and npos + 1 wraps to 0, which yields an empty name.
    rt::open_listing(name.substr(0, name.find_last_not_of(' ') + 1));
    rec(names.LSNAME);
    rec();
}

void list_image_parameters(const render_block& b, std::string_view real_layout,
                           std::string_view imag_layout) {
    lay("('iPower = ',I3)", b.iPow);
    rec();
    lay("('iT_Max = ',I3)", b.iT_MAX);
    rec();
    rec("Abbruchgroesse EPS = ", b.EPS);
    rec();
    rec("Distanz Gitterlinien = ", b.iGitter);
    rec();
    rec("Gewuenschte Anzahl Pixel = ", b.iPixels);
    rec("Anzahl Pixel horizontal  = ", b.iPixH);
    rec("Anzahl Pixel vertikal    = ", b.iPixV);
    rec();
    lay(real_layout, b.Xmin, b.Xmax);
    lay(imag_layout, b.Ymin, b.Ymax);
    rec();
}

// Largest multiple of iGitter that fits the longer side, capped at max_lines lines but never below
// one line. For 400 by 267 pixels, spacing 10 and 15 lines, 400 is cut to 150; for 8 by 4 and
// spacing 50 the multiple is 0 and is raised to 50. iGitter must not be 0, since it is the
// divisor.
std::int32_t last_grid_number(std::int32_t iPixH, std::int32_t iPixV, std::int32_t iGitter,
                              std::int32_t max_lines) {
    std::int32_t m = std::max(iPixH, iPixV);
    m = m - m % iGitter;
    m = std::min(m, max_lines * iGitter);
    if (m == 0) m = iGitter;
    return m;
}

void list_step_and_grid(const render_block& b, std::int32_t max_lines) {
    lay("('dX = dY = ',D22.15)", b.step);
    // Also keeps a spacing of 0 away from the division in last_grid_number and from the loop
    // below, which would not advance.
    if (b.iGitter < 2) return;
    constexpr std::string_view line = "(I6,2X,1P,D22.15,2X,1P,D22.15)";
    rec();
    rec("Gitter-Koordinaten:");
    lay("('Gitter                      Xr                      Xi')");
    lay(line, std::int32_t{0}, b.Xmin, b.Ymin);
    const std::int32_t m = last_grid_number(b.iPixH, b.iPixV, b.iGitter, max_lines);
    for (std::int32_t k = b.iGitter; k <= m; k += b.iGitter) {
        // from the product, not from the pixel loop's repeated addition
        const double t = (static_cast<double>(k) + -1.0) * b.step;
        lay(line, k, b.Xmin + t, b.Ymin + t);
    }
}

void list_colour_ranges(const render_block& b, bool lCMY) {
    constexpr std::string_view layout = "(I3,' - ',I3,':   ',3I4,3X,3I4)";
    rec();
    lay("('Anzahl Farbbereiche:',I4)", b.iAnzC);
    if (lCMY) rec("RGB-Werte in CMY gewandelt (negativ)");
    for (std::int32_t k = 0; k < b.iAnzC; ++k) {
        const std::int32_t* f = b.iFindex[k];
        const std::int32_t* c = b.iRGB[k];
        // With lCMY the block holds the converted colours, so 255 - c gives back the value read:
        // 10 was stored as 245, and 255 - 245 is 10 again. The values as read come first, those in
        // use second.
        if (lCMY)
            lay(layout, f[0], f[1], 255 - c[0], 255 - c[1], 255 - c[2], c[0], c[1], c[2]);
        else
            lay(layout, f[0], f[1], c[0], c[1], c[2]);
    }
}

void list_iteration_table(const histogram& iHist, std::int32_t iT_MAX) {
    rec();
    rec("Iterations-Tabelle:");
    // Rounds up to a full row of eight: iT_MAX = 100 gives 107 - 3 = 104, so the last row is 97 to
    // 104. With iT_MAX at most 256 the rows stay inside the 256 entries of iHist.
    const std::int32_t kTop = (iT_MAX + 7) - ((iT_MAX + 7) % 8);
    for (std::int32_t k = 1; k <= kTop - 7; k += 8)
        lay("(I3,'-',I3,':',8I8)", k, k + 7,
            std::span<const std::int32_t>(iHist.data() + (k - 1), 8));
    rec();
}

double iteration_total(const histogram& iHist, std::int32_t iT_MAX) {
    // With at most 2^28 pixels and counts up to 256 the sum stays within 2^36, so a double holds
    // every partial sum exactly.
    double total = 0.0;
    // k * iHist(k) reaches 2^36 on the largest images: form it in 64 bits
    for (std::int32_t k = 1; k <= iT_MAX; ++k)
        total = total + static_cast<double>(std::int64_t{k} * iHist[static_cast<std::size_t>(k - 1)]);
    return total;
}

void list_totals(const render_block& b, const histogram& iHist, std::string_view total_layout) {
    const double total = iteration_total(iHist, b.iT_MAX);
    // The product is formed in 32 bits, which is enough for the largest image: 16384 * 16384 is
    // 2^28.
    const double mean = total / static_cast<double>(b.iPixH * b.iPixV);
    lay(total_layout, total);
    lay("('Mittlere Anzahl Iterationen:',1P,D14.6)", mean);
    rt::listing().close();
}
