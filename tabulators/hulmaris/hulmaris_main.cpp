// hulmaris: the exponential of orientation-s numbers over a grid of
// (a_1, a0, a1), by the power series for the parameters read, and in closed
// form beside it when they are y = 1, e = (1, 0).
#include <array>
#include <cstdint>
#include <string>

#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_s/closed_exp_s.hpp"
#include "tabulators/orientation_s/labelled_record.hpp"
#include "tabulators/orientation_s/series_exp_s.hpp"
#include "tabulators/shared/data_reads.hpp"
#include "tabulators/shared/header_records.hpp"
#include "tabulators/shared/input_check.hpp"
#include "tabulators/shared/value_range.hpp"

namespace {

using tab::write_empty_line;
using tab::write_line;

// Both the header and the series call take the dimension from here; the arrays of three components
// below have to agree with it.
constexpr std::int32_t d = 3;

struct inputs {
    std::string title;
    double y = 0.0;
    double e[2] = {0.0, 0.0};
    std::array<tab::value_range, 3> range{};  // of a_1, a0, a1
};

// The order of the reads is the order of the values in the data file: title, y, the two e values,
// then the ranges of a_1, a0 and a1. y is checked before e is read, so a zero y is reported first.
void read_inputs(inputs& in) {
    tab::read_title(in.title);
    tab::read_next(in.y);
    tab::check(in.y == 0.0, "y = ", in.y);
    tab::read_next(in.e[0], in.e[1]);
    for (tab::value_range& r : in.range) tab::read_range(r);
}

void write_header(const inputs& in) {
    write_line("Programm: hulmaris.exe");
    write_empty_line();
    write_line("Exponential-Funktion fuer verschiedene n1-Parameter.");
    write_empty_line();
    write_line(in.title);
    write_empty_line();
    rt::write(rt::listing(), "('Dimension d = ',I1)", d);
    write_empty_line();
    rt::write(rt::listing(), "('Parameter y = ',1P,E14.6)", in.y);
    write_empty_line();
    tab::write_e(in.e, 2);
    tab::write_range("Werte a_1: ( Anfang, Ende, Delta )", in.range[0]);
    tab::write_range("Werte a0 : ( Anfang, Ende, Delta )", in.range[1]);
    tab::write_range("Werte a1 : ( Anfang, Ende, Delta )", in.range[2]);
    write_line("Ergebnis: a, b=exp(a), c=exp(a)");
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("hulmaris.dat");
    // The listing has to be open before read_inputs, because a failed check writes its message
    // there.
    rt::open_listing("hulmaris.ls");

    inputs in;
    read_inputs(in);
    rt::data().close();

    write_header(in);
    // Only for these parameters is the closed form the exponential.
    const bool closed_form = in.y == 1.0 && in.e[0] == 1.0 && in.e[1] == 0.0;
    // a_1 varies slowest and a1 fastest. Each grid point gives one block of records, closed by an
    // empty line.
    for (double a_1 : tab::values(in.range[0]))
        for (double a0 : tab::values(in.range[1]))
            for (double a1 : tab::values(in.range[2])) {
                // The component order (a_1, a0, a1) is shared by both exponentials and by
                // write_labelled; swapping entries would still compile but give other numbers.
                const double a[3] = {a_1, a0, a1};
                write_labelled("a", a);
                // Exact comparison is enough, since the parameters are taken as read and not
                // computed. With y = 1 and e = (1, 0) the block has the records a, b and c;
                // otherwise b is left out.
                if (closed_form) {
                    double b[3];
                    n1_s_closed_exp(a, b);
                    write_labelled("b", b);
                }
                double c[3];
                // The series is handed the listing unit and runs before its record is written, so
                // anything it puts on the listing stands ahead of c.
                n1_s_series_exp(d, a, c, in.y, in.e, rt::unit_listing);
                write_labelled("c", c);
                write_empty_line();
            }

    rt::listing().close();
    rt::stop();
}
