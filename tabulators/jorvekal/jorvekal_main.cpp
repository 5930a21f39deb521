// jorvekal: the Selvrik function over a grid of (a0, a1),
//   wq(a0, a1) = ( exp[ps2](0, a0, a1) + exp[ps3](-a1, a0, 0) ) / 2,
// each exponential by the power series under its fixed parameter set.
#include <cstdint>
#include <string>

#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_s/series_exp_s.hpp"
#include "tabulators/shared/data_reads.hpp"
#include "tabulators/shared/header_records.hpp"
#include "tabulators/shared/value_range.hpp"

namespace {

using tab::write_empty_line;
using tab::write_line;

constexpr std::int32_t d = 3;

// The parameter texts in write_header repeat these values as literals, so a change here has to be
// made there as well.
constexpr double ps2_y = 1.0;
constexpr double ps2_e[2] = {-1.0, 0.0};
constexpr double ps3_y = -1.0;
constexpr double ps3_e[2] = {1.0, 0.0};

// Echoes the title and both ranges, which must already be read. The two parameter records are
// layouts made of literal text, with no value passed.
void write_header(const std::string& title, const tab::value_range& r0, const tab::value_range& r1) {
    write_line("Programm: jorvekal.exe");
    write_empty_line();
    write_line("Selvrik-Funktion wq( a0, a1 )");
    write_empty_line();
    rt::write(rt::listing(), "('Dimension d = ',I1)", d);
    rt::write(rt::listing(), "('Parametersatz ps2:  y =  1, e0 = -1, e1 = 0')");
    rt::write(rt::listing(), "('Parametersatz ps3:  y = -1, e0 =  1, e1 = 0')");
    write_empty_line();
    write_line("wq = ( exp[ps2](0,a0,a1) + exp[ps3](-a1,a0,0) ) / 2");
    write_empty_line();
    write_line(title);
    write_empty_line();
    tab::write_range("Werte a0: ( Anfang, Ende, Delta )", r0);
    tab::write_range("Werte a1: ( Anfang, Ende, Delta )", r1);
    write_line("Ergebnis: wq( a0, a1 ) = ( b + c ) / 2");
    write_empty_line();
}

// Lists one block: the grid point, both exponentials and their mean. For a0 = 1 and a1 = 2 the
// first series gets (0, 1, 2) under ps2 and the second (-2, 1, 0) under ps3; wq is then the mean
// taken component by component.
void write_point(double a0, double a1) {
    const double grid_point[2] = {a0, a1};
    // The grid point has two components, hence 1, 2 here against 1, 3 below; the layout has room
    // for three values and serves both.
    print_matrix(grid_point, rt::unit_listing, "(1X,'a : ',1P,3E14.6)", 1, 2, 0, 0);

    const double a2[3] = {0.0, a0, a1};
    double b[3];
    // Each series runs just before its own record, so anything it writes to the listing unit
    // appears between the rows it belongs to.
    n1_s_series_exp_dim3(a2, b, ps2_y, ps2_e, rt::unit_listing);
    print_matrix(b, rt::unit_listing, "(1X,'b : ',1P,3E14.6)", 1, 3, 0, 0);

    const double a3[3] = {-a1, a0, 0.0};
    double c[3];
    n1_s_series_exp_dim3(a3, c, ps3_y, ps3_e, rt::unit_listing);
    print_matrix(c, rt::unit_listing, "(1X,'c : ',1P,3E14.6)", 1, 3, 0, 0);

    double wq[3];
    for (int i = 0; i < 3; ++i) wq[i] = (b[i] + c[i]) * 0.5;
    print_matrix(wq, rt::unit_listing, "(1X,'wq: ',1P,3E14.6)", 1, 3, 0, 0);
    write_empty_line();
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("jorvekal.dat");
    rt::open_listing("jorvekal.ls");

    std::string title;
    tab::value_range r0;
    tab::value_range r1;
    // These reads follow the order of the data file: title, range of a0, range of a1. Both ranges
    // are of the same type, so swapping them would go unnoticed by the compiler.
    tab::read_title(title);
    tab::read_range(r0);
    tab::read_range(r1);
    rt::data().close();

    write_header(title, r0, r1);
    // a0 is the outer loop, so the listing runs through all a1 values before a0 moves on.
    for (double a0 : tab::values(r0))
        for (double a1 : tab::values(r1)) write_point(a0, a1);

    rt::listing().close();
    rt::stop();
}
