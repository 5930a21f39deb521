// hulmaris: the exponential of orientation-s numbers over a grid of
// (a_1, a0, a1), by the power series for the parameters read, and in closed
// form beside it when they are y = 1, e = (1, 0).
#include <array>
#include <cstdint>
#include <string>

#include "common/free_form_reader.hpp"
#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_s/closed_exp_s.hpp"
#include "tabulators/orientation_s/labelled_record.hpp"
#include "tabulators/orientation_s/series_exp_s.hpp"
#include "tabulators/shared/value_range.hpp"

namespace {

constexpr std::int32_t d = 3;
constexpr const char* row_layout = "(1X,1P,5E14.6)";

struct inputs {
    std::string title;
    double y = 0.0;
    double e[2] = {0.0, 0.0};
    std::array<tab::value_range, 3> range{};  // of a_1, a0, a1
};

void next_value_line() { skip_comments(rt::unit_data, rt::unit_listing); }

void read_inputs(inputs& in) {
    next_value_line();
    rt::read_title(rt::data(), in.title, 72);

    next_value_line();
    rt::read(rt::data(), in.y);
    if (in.y == 0.0) {
        rt::write_free(rt::listing(), "y = ", in.y, " nicht erlaubt.");
        rt::stop();
    }

    next_value_line();
    rt::read(rt::data(), in.e[0], in.e[1]);

    for (tab::value_range& r : in.range) {
        next_value_line();
        rt::read(rt::data(), r.anfang, r.ende, r.delta);
    }
}

void write_range(const char* heading, const tab::value_range& r) {
    rt::write_free(rt::listing(), heading);
    const auto row = tab::as_row(r);
    print_matrix(row.data(), rt::unit_listing, row_layout, 1, 3, 0, 0);
    rt::write_free(rt::listing());
}

void write_header(const inputs& in) {
    rt::out_stream& ls = rt::listing();
    rt::write_free(ls, "Programm: hulmaris.exe");
    rt::write_free(ls);
    rt::write_free(ls, "Exponential-Funktion fuer verschiedene n1-Parameter.");
    rt::write_free(ls);
    rt::write_free(ls, in.title);
    rt::write_free(ls);
    rt::write(ls, "('Dimension d = ',I1)", d);
    rt::write_free(ls);
    rt::write(ls, "('Parameter y = ',1P,E14.6)", in.y);
    rt::write_free(ls);
    rt::write_free(ls, "Parameter e: ( e0, e1 )");
    print_matrix(in.e, rt::unit_listing, row_layout, 1, 2, 0, 0);
    rt::write_free(ls);
    write_range("Werte a_1: ( Anfang, Ende, Delta )", in.range[0]);
    write_range("Werte a0 : ( Anfang, Ende, Delta )", in.range[1]);
    write_range("Werte a1 : ( Anfang, Ende, Delta )", in.range[2]);
    rt::write_free(ls, "Ergebnis: a, b=exp(a), c=exp(a)");
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("hulmaris.dat");
    rt::open_listing("hulmaris.ls");

    inputs in;
    read_inputs(in);
    rt::data().close();

    write_header(in);
    // Only for these parameters is the closed form the exponential.
    const bool closed_form = in.y == 1.0 && in.e[0] == 1.0 && in.e[1] == 0.0;
    for (double a_1 : tab::values(in.range[0]))
        for (double a0 : tab::values(in.range[1]))
            for (double a1 : tab::values(in.range[2])) {
                const double a[3] = {a_1, a0, a1};
                write_labelled("a", a);
                if (closed_form) {
                    double b[3];
                    n1_s_closed_exp(a, b);
                    write_labelled("b", b);
                }
                double c[3];
                n1_s_series_exp(d, a, c, in.y, in.e, rt::unit_listing);
                write_labelled("c", c);
                rt::write_free(rt::listing());
            }

    rt::listing().close();
    rt::stop();
}
