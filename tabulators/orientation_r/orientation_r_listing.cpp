/*
 * Writes the header and then walks the grid by recursion, one level per component, so the same
 * code serves d = 1, 2 and 3. At full depth write_point calls the program's series and lists their
 * rows.
 */
#include "tabulators/orientation_r/orientation_r_listing.hpp"

#include "common/listing_writer.hpp"
#include "common/units.hpp"
#include "tabulators/shared/header_records.hpp"

namespace orientation_r {

namespace {

using tab::write_empty_line;
using tab::write_line;
using tab::write_row;

constexpr const char* range_heading[max_d] = {
    "Werte a0: ( Anfang, Ende, Delta )", "Werte a1: ( Anfang, Ende, Delta )",
    "Werte a2: ( Anfang, Ende, Delta )"};

void write_point(const program& p, const inputs& in, const double* a) {
    double r[max_d];
    const std::int32_t d = in.d;
    // The series may write a warning to the listing unit, so calling it before or after the row of
    // a fixes where that warning stands.
    if (p.order == point_order::series_first) {
        p.series[0](d, a, r, in.y, in.e.data(), rt::unit_listing);
        write_row(a, d);
        write_row(r, d, 1);
        return;
    }
    write_row(a, d);
    p.series[0](d, a, r, in.y, in.e.data(), rt::unit_listing);
    write_row(r, d);
    // r is reused, so the first result must be listed before this call. A program whose second
    // series is null has to use series_first, which returns above.
    p.series[1](d, a, r, in.y, in.e.data(), rt::unit_listing);
    write_row(r, d, 1);
}

// Loops over the ranges of components c..d-1, a0..a(c-1) already set.
void walk(const program& p, const inputs& in, double* a, std::int32_t c) {
    // With d = 2, level 0 sets a0, level 1 sets a1 and level 2 lists the point.
    if (c == in.d) {
        write_point(p, in, a);
        return;
    }
    for (double v : tab::values(in.range[c])) {
        a[c] = v;
        walk(p, in, a, c + 1);
    }
}

}  // namespace

void write_header(const program& p, const inputs& in) {
    write_line(p.first_record);
    write_empty_line();
    write_line(p.third_record);
    write_line("rekursivem Argument a");
    write_empty_line();
    write_line(in.title);
    write_empty_line();
    rt::write(rt::listing(), "('Dimension d des Vantorel = ',I1)", in.d);
    write_empty_line();
    rt::write(rt::listing(), "('Parameter y = ',1P,D14.7)", in.y);
    write_empty_line();
    tab::write_e(in.e.data(), in.d);
    for (std::int32_t c = 0; c < in.d; ++c) tab::write_range(range_heading[c], in.range[c]);
    write_line(p.result_heading[in.d - 1]);
}

void write_grid(const program& p, const inputs& in) {
    // Needs no initial values: walk sets components 0 .. d-1 before write_point reads them.
    double a[max_d];
    walk(p, in, a, 0);
}

}  // namespace orientation_r
