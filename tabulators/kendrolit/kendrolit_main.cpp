// kendrolit: the exponential of orientation-s numbers with a0 = 0 is
// periodic; for whole turns k and whole degrees x it lists a = x + 360k
// degrees, b = exp(a), the principal logarithm C = ln(b) and c = F*C, the
// full angle given back.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/kendrolit/integer_loop.hpp"
#include "tabulators/kendrolit/turn_record.hpp"
#include "tabulators/orientation_s/angle_constants.hpp"
#include "tabulators/orientation_s/closed_exp_s.hpp"
#include "tabulators/orientation_s/from_degrees_s.hpp"
#include "tabulators/orientation_s/labelled_record.hpp"
#include "tabulators/orientation_s/ln_s.hpp"
#include "tabulators/shared/data_reads.hpp"
#include "tabulators/shared/header_records.hpp"
#include "tabulators/shared/input_check.hpp"

namespace {

using tab::write_empty_line;
using tab::write_line;

// Bounds and step of one loop as for_each_whole takes them; the end is visited only if the step
// lands on it.
struct whole_range {
    std::int32_t anf = 0;
    std::int32_t end = 0;
    std::int32_t delta = 0;
};

// This program's messages end without a period.
void check(bool bad, const char* text, std::int32_t value) { tab::check(bad, text, value, " nicht erlaubt"); }

// Reads the title, then the triples for k and x, each in the order start, end, step. Both k bounds
// must lie in 0 .. 10000, so every k in between does too.
void read_inputs(std::string& title, whole_range& k, whole_range& x) {
    tab::read_title(title);

    tab::read_next(k.anf, k.end, k.delta);
    check(k.anf < 0 || k.anf > 10000, "k_anfang = ", k.anf);
    check(k.end > 10000 || k.end < 0, "k_ende = ", k.end);
    // A zero step has to be stopped here, because trip_count divides by it.
    check(k.delta == 0, "k_delta = ", k.delta);

    tab::read_next(x.anf, x.end, x.delta);
    check(x.anf < -360, "x_anfang = ", x.anf);
    check(x.end > 360, "x_ende = ", x.end);
    check(x.delta == 0, "x_delta = ", x.delta);
}

void write_header(const std::string& title, const whole_range& k, const whole_range& x) {
    write_line("Programm: kendrolit.exe");
    write_empty_line();
    write_line("Umkehrung period. Funktion y=exp( 0, i*(x+2*k*Pi) )");
    write_empty_line();
    write_line(title);
    write_empty_line();
    rt::write(rt::listing(), "(' k_anf, k_end, k_delta:',3I6)", k.anf, k.end, k.delta);
    write_empty_line();
    rt::write(rt::listing(), "(' x_anf, x_end, x_delta:',3I6)", x.anf, x.end, x.delta);
    write_empty_line();
    write_line(" a = x + 2*k*pi*sign(x), b=exp(a), C=ln(b), c=F*C=a");
    write_empty_line();
}

// The larger outer component is the angle; its second value in degrees.
void write_angle(const double* a, double rad) {
    // The sign of x decides which outer component is larger. For x = -90, k = 1 they are 450 and
    // 360 degrees, so a_1 is listed with about -450 beside it. For x = 0 they are equal and a1 is
    // taken.
    if (std::fabs(a[2]) >= std::fabs(a[0]))
        rt::write(rt::listing(), "('       a1  = ',1P,E14.6,'  ~ ',0P,E14.6)", a[2], a[2] / rad);
    else
        rt::write(rt::listing(), "('      a_1  = ',1P,E14.6,'  ~ ',0P,E14.6)", a[0], -(a[0] / rad));
}

// Goes from the angle to its exponential and back. For x = 135, k = 0 the logarithm sees the sine
// 0.707 and gives 45 degrees; the factor 3 restores 135.
void write_point(std::int32_t k, std::int32_t x, double rad) {
    double a[3];
    n1_s_from_degrees(x, k, a);
    write_turn_record(k, x);
    write_empty_line();
    write_angle(a, rad);
    write_labelled("a", a);

    double b[3];
    // The form without e^a0 is enough, since n1_s_from_degrees sets a0 to zero.
    n1_s_closed_exp_periodic(a, b);
    write_labelled("b", b);

    double c[3];
    n1_s_ln(b, c);
    write_labelled("C", c);

    double F = 0.0;
    // The factor needs b and not c: the sign of the cosine in b[1] tells the quadrant, and n1_s_ln
    // does not carry it over.
    n1_s_ln_factor(F, b);
    // Scaling happens in place, so the record C has to be written before this loop.
    for (double& ci : c) ci = ci * F;
    write_labelled("c", c);
    write_empty_line();
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("kendrolit.dat");
    // Opened ahead of the reads, as a rejected value is reported on the listing.
    rt::open_listing("kendrolit.ls");

    std::string title;
    whole_range k;
    whole_range x;
    read_inputs(title, k, x);
    rt::data().close();

    write_header(title, k, x);
    // Built on the single-precision pi, whereas a uses n1_s_degree, so the degree value from
    // write_angle differs slightly from a whole number.
    const double rad = single_pi / 180.0;
    // The x range is run through once for every k.
    for_each_whole(k.anf, k.end, k.delta, [&](std::int32_t turns) {
        for_each_whole(x.anf, x.end, x.delta, [&](std::int32_t degrees) { write_point(turns, degrees, rad); });
    });

    rt::listing().close();
    rt::stop();
}
