#include "tabulators/orientation_r/orientation_r_listing.hpp"

#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/units.hpp"

namespace orientation_r {

namespace {

constexpr const char* e_heading[max_d] = {
    "Parameter e: ( e0 )", "Parameter e: ( e0, e1 )", "Parameter e: ( e0, e1, e2 )"};
constexpr const char* range_heading[max_d] = {
    "Werte a0: ( Anfang, Ende, Delta )", "Werte a1: ( Anfang, Ende, Delta )",
    "Werte a2: ( Anfang, Ende, Delta )"};

// One row of n values, with blank-line records before and after.
void row(const double* x, std::int32_t n, std::int32_t before, std::int32_t after) {
    print_matrix(x, rt::unit_listing, "(1X,1P,5E14.6)", 1, n, before, after);
}

void line(const char* text) { rt::write_free(rt::listing(), text); }
void empty_line() { rt::write_free(rt::listing()); }

void write_point(const program& p, const inputs& in, const double* a) {
    double r[max_d];
    const std::int32_t d = in.d;
    if (p.order == point_order::series_first) {
        p.series[0](d, a, r, in.y, in.e.data(), rt::unit_listing);
        row(a, d, 0, 0);
        row(r, d, 0, 1);
        return;
    }
    row(a, d, 0, 0);
    p.series[0](d, a, r, in.y, in.e.data(), rt::unit_listing);
    row(r, d, 0, 0);
    p.series[1](d, a, r, in.y, in.e.data(), rt::unit_listing);
    row(r, d, 0, 1);
}

// Loops over the ranges of components c..d-1, a0..a(c-1) already set.
void walk(const program& p, const inputs& in, double* a, std::int32_t c) {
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
    line(p.first_record);
    empty_line();
    line(p.third_record);
    line("rekursivem Argument a");
    empty_line();
    rt::write_free(rt::listing(), in.title);
    empty_line();
    rt::write(rt::listing(), "('Dimension d des Vantorel = ',I1)", in.d);
    empty_line();
    rt::write(rt::listing(), "('Parameter y = ',1P,D14.7)", in.y);
    empty_line();
    line(e_heading[in.d - 1]);
    row(in.e.data(), in.d, 0, 0);
    empty_line();
    for (std::int32_t c = 0; c < in.d; ++c) {
        line(range_heading[c]);
        const std::array<double, 3> values = tab::as_row(in.range[c]);
        row(values.data(), 3, 0, 0);
        empty_line();
    }
    line(p.result_heading[in.d - 1]);
}

void write_grid(const program& p, const inputs& in) {
    double a[max_d];
    walk(p, in, a, 0);
}

}  // namespace orientation_r
