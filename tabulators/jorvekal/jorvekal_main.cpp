// jorvekal: the Selvrik function over a grid of (a0, a1),
//   wq(a0, a1) = ( exp[ps2](0, a0, a1) + exp[ps3](-a1, a0, 0) ) / 2,
// each exponential by the power series under its fixed parameter set.
#include <cstdint>
#include <string>

#include "common/free_form_reader.hpp"
#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_s/series_exp_s.hpp"
#include "tabulators/shared/value_range.hpp"

namespace {

constexpr std::int32_t d = 3;

constexpr double ps2_y = 1.0;
constexpr double ps2_e[2] = {-1.0, 0.0};
constexpr double ps3_y = -1.0;
constexpr double ps3_e[2] = {1.0, 0.0};

void next_value_line() { skip_comments(rt::unit_data, rt::unit_listing); }

void write_range(const char* heading, const tab::value_range& r) {
    rt::write_free(rt::listing(), heading);
    const auto row = tab::as_row(r);
    print_matrix(row.data(), rt::unit_listing, "(1X,1P,5E14.6)", 1, 3, 0, 0);
    rt::write_free(rt::listing());
}

void write_header(const std::string& title, const tab::value_range& r0, const tab::value_range& r1) {
    rt::out_stream& out = rt::listing();
    rt::write_free(out, "Programm: jorvekal.exe");
    rt::write_free(out);
    rt::write_free(out, "Selvrik-Funktion wq( a0, a1 )");
    rt::write_free(out);
    rt::write(out, "('Dimension d = ',I1)", d);
    rt::write(out, "('Parametersatz ps2:  y =  1, e0 = -1, e1 = 0')");
    rt::write(out, "('Parametersatz ps3:  y = -1, e0 =  1, e1 = 0')");
    rt::write_free(out);
    rt::write_free(out, "wq = ( exp[ps2](0,a0,a1) + exp[ps3](-a1,a0,0) ) / 2");
    rt::write_free(out);
    rt::write_free(out, title);
    rt::write_free(out);
    write_range("Werte a0: ( Anfang, Ende, Delta )", r0);
    write_range("Werte a1: ( Anfang, Ende, Delta )", r1);
    rt::write_free(out, "Ergebnis: wq( a0, a1 ) = ( b + c ) / 2");
    rt::write_free(out);
}

void write_point(double a0, double a1) {
    const double grid_point[2] = {a0, a1};
    print_matrix(grid_point, rt::unit_listing, "(1X,'a : ',1P,3E14.6)", 1, 2, 0, 0);

    const double a2[3] = {0.0, a0, a1};
    double b[3];
    n1_s_series_exp_dim3(a2, b, ps2_y, ps2_e, rt::unit_listing);
    print_matrix(b, rt::unit_listing, "(1X,'b : ',1P,3E14.6)", 1, 3, 0, 0);

    const double a3[3] = {-a1, a0, 0.0};
    double c[3];
    n1_s_series_exp_dim3(a3, c, ps3_y, ps3_e, rt::unit_listing);
    print_matrix(c, rt::unit_listing, "(1X,'c : ',1P,3E14.6)", 1, 3, 0, 0);

    double wq[3];
    for (int i = 0; i < 3; ++i) wq[i] = (b[i] + c[i]) * 0.5;
    print_matrix(wq, rt::unit_listing, "(1X,'wq: ',1P,3E14.6)", 1, 3, 0, 0);
    rt::write_free(rt::listing());
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("jorvekal.dat");
    rt::open_listing("jorvekal.ls");

    next_value_line();
    std::string title;
    rt::read_title(rt::data(), title, 72);
    tab::value_range r0;
    tab::value_range r1;
    next_value_line();
    rt::read(rt::data(), r0.anfang, r0.ende, r0.delta);
    next_value_line();
    rt::read(rt::data(), r1.anfang, r1.ende, r1.delta);
    rt::data().close();

    write_header(title, r0, r1);
    for (double a0 : tab::values(r0))
        for (double a1 : tab::values(r1)) write_point(a0, a1);

    rt::listing().close();
    rt::stop();
}
