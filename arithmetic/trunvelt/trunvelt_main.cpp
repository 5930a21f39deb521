// trunvelt: sums, products, multiplication matrices, inverses, quotients
// and square roots of two order-1 numbers of orientation r, d = 2, 3, 4.
#include <cstdint>
#include <string>

#include "arithmetic/driver_records/driver_reads.hpp"
#include "arithmetic/driver_records/driver_records.hpp"
#include "arithmetic/driver_records/record_blocks.hpp"
#include "arithmetic/driver_records/sqrt_block.hpp"
#include "arithmetic/order1/n1_arithmetic.hpp"
#include "arithmetic/order1/n1_r_binding.hpp"
#include "arithmetic/trunvelt/trunvelt_numbers.hpp"
#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace {

using r = n1_r_binding;

// Headings that name the components, by d = 2, 3, 4.
struct dimension_texts {
    const char* e;
    const char* a;
    const char* b;
};
// Row d - 2 belongs to dimension d, so d = 3 takes the middle row. The rows must keep this order,
// and main has to reject other values of d before it indexes.
constexpr dimension_texts headings[] = {
    {"Parameter e: ( e0, e1 )", "a = ( a0, a1 )", "b = ( b0, b1 )"},
    {"Parameter e: ( e0, e1, e2 )", "a = ( a0, a1, a2 )", "b = ( b0, b1, b2 )"},
    {"Parameter e: ( e0, e1, e2, e3)", "a = ( a0, a1, a2, a3)", "b = ( b0, b1, b2, b3)"},
};

constexpr const char* iteration_limit = "Achtung max. Anzahl Iterationen erreicht";
constexpr sqrt_texts sqrt_of_a = {"c = sqrt( a )", "Divisions-Fehler in n1_sqr(a)", iteration_limit,
                                  "Probe: c*c = a ?", "Delta: a - c*c"};
constexpr sqrt_texts sqrt_of_b = {"c = sqrt( b )", "Divisions-Fehler in n1_sqr(b)", iteration_limit,
                                  "Probe: c*c = b ?", "Delta: b - c*c"};

// Sized for the largest d: 4 components here, 4 x 4 entries in the matrices below. A smaller d is
// passed to the routines as an argument. c and mc take one result after another, so a block has to
// be listed before the next operation overwrites it.
double a[4], b[4], c[4], j[4], ai[4], aii[4], bi[4], bii[4], w[4], t[4];
double ma[16], mb[16], mc[16], mai[16], mbi[16];

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("trunvelt.dat");
    rt::open_listing("trunvelt.ls");

    std::string title;
    read_title(title);
    std::int32_t d = 0;
    read_next(d);
    if (d < 2 || d > 4) {
        rt::write_free(rt::listing(), "Laenge d1 = ", d, " nicht erlaubt.");
        rt::stop();
    }
    read_next(n1_param_block.y);
    read_values(n1_param_block.e, d);
    read_values(a, d);
    read_values(b, d);
    rt::data().close();

    const dimension_texts& names = headings[d - 2];
    const trunvelt_numbers numbers{d};
    text_record("Programm: trunvelt.exe");
    empty_record();
    text_record("Arithmetische Operationen mit rek. Zahlen");
    text_record("Ordnung n=1, Orientierung o=r, Dim. d=2,3,4");
    empty_record();
    text_record(title);
    empty_record();
    rt::write(rt::listing(), "('Dimension d = ',I1)", d);
    empty_record();
    text_record("Parameter y:");
    n1_print_vector<r>(rt::unit_listing, 1, &n1_param_block.y);
    empty_record();
    number_block(numbers, names.e, n1_param_block.e);
    number_block(numbers, names.a, a);
    number_block(numbers, names.b, b);

    // The operations of the blocks: c = x op y, M = m(x), mc = X Y,
    // Xi = X^(-1), q = x / y.
    const auto number = [d](auto op, const double* x, const double* y) {
        return [=] {
            op(d, c, x, y);
            return c;
        };
    };
    const auto matrix_of = [d](const double* x, double* M) {
        return [=] {
            n1_mult_matrix<r>(d, x, M);
            return M;
        };
    };
    const auto product = [d](const double* X, const double* Y) {
        return [=] {
            n1_mat_mul<r>(d, mc, X, Y);
            return mc;
        };
    };
    const auto inverse = [d](const double* X, double* Xi) {
        return [=](std::int32_t& iERR) {
            n1_mat_inv<r>(d, X, Xi, iERR);
            return Xi;
        };
    };
    const auto quotient = [d](double* q, const double* x, const double* y) {
        return [=](std::int32_t& iERR) {
            n1_div<r>(d, q, x, y, iERR);
            return q;
        };
    };

    number_block(numbers, "a + a = 2 (*) a", number(n1_add, a, a));
    number_block(numbers, "( 2, 0, ... ) * a", [d] {
        n1_unit(d, w);
        n1_scale(d, w, 2.0);
        n1_mul<r>(d, c, w, a);
        return c;
    });
    number_block(numbers, "a + b", number(n1_add, a, b));
    number_block(numbers, "a - b", number(n1_sub, a, b));
    number_block(numbers, "a * b", number(n1_mul<r>, a, b));
    number_block(numbers, "b * a", number(n1_mul<r>, b, a));

    matrix_block(numbers, "ma = m(y,e,a)", matrix_of(a, ma));
    matrix_block(numbers, "mb = m(y,e,b)", matrix_of(b, mb));
    matrix_block(numbers, "ma * mb", product(ma, mb));
    matrix_block(numbers, "mb * ma", product(mb, ma));

    inverse_block(numbers, "mai = ma^(-1), ma*mai=E", inverse(ma, mai));
    inverse_block(numbers, "mbi = mb^(-1), mb*mbi=E", inverse(mb, mbi));

    quotient_block(numbers, "1/a * a = mai * a  ( f/j )", quotient(c, a, a));
    quotient_block(numbers, "1/b * b = mbi * b  ( f/j )", quotient(c, b, b));
    number_block(numbers, "j = ( 1, 0, ... )", [d] {
        n1_unit(d, j);
        return j;
    });
    quotient_block(numbers, "ai = 1/a * j = mai * j", quotient(ai, j, a));
    quotient_block(numbers, "aii = 1/ai * a = a", quotient(aii, j, ai));
    quotient_block(numbers, "bi = 1/b *j = mbi * j", quotient(bi, j, b));
    quotient_block(numbers, "bii = 1/bi * b = b", quotient(bii, j, bi));
    // the division's iERR decides the branch
    quotient_block(numbers, "1/a * j * a = j", [=](std::int32_t& iERR) {
        quotient(ai, j, a)(iERR);
        n1_mul<r>(d, c, ai, a);
        return c;
    });
    quotient_block(numbers, "1/b * a * b = a", [=](std::int32_t& iERR) {
        n1_mul<r>(d, t, a, b);
        return quotient(c, t, b)(iERR);
    });

    sqrt_block(numbers, sqrt_of_a, a);
    empty_record();
    sqrt_block(numbers, sqrt_of_b, b);
    empty_record();

    rt::listing().close();
    rt::stop();
}
