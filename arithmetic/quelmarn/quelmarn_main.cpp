// quelmarn: sums, products, quotients, multiplication matrices, the inverse
// and square roots of two order-2 numbers over order-1 numbers of
// orientation r, d1, d2 = 2 or 3.
#include <cstdint>
#include <string>

#include "arithmetic/driver_records/driver_reads.hpp"
#include "arithmetic/driver_records/driver_records.hpp"
#include "arithmetic/driver_records/record_blocks.hpp"
#include "arithmetic/driver_records/sqrt_block.hpp"
#include "arithmetic/order2/n2_arithmetic.hpp"
#include "arithmetic/quelmarn/quelmarn_numbers.hpp"
#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace {

// Headings that name the components, by d1 and by d2 = 2, 3.
constexpr const char* e_heading[] = {"n1-Parameter e: ( e0, e1 )", "n1-Parameter e: ( e0, e1, e2 )"};
// Indexed by d2 - 2, so entry 1, for d2 = 3, names three components. Only 2 and 3 have an entry,
// and the dimension must be checked before the lookup.
constexpr const char* ee_heading[] = {"n2-Parameter ee: ( ee0, ee1 )",
                                      "n2-Parameter ee: ( ee0, ee1, ee2 )"};
constexpr const char* a_heading[] = {"a=( a0, a1 )", "a=( a0, a1, a2 )"};
constexpr const char* b_heading[] = {"b=( b0, b1 )", "b=( b0, b1, b2 )"};

constexpr const char* iteration_limit = "Achtung max. Anzahl Iterationen erreicht";
// The five texts are positional: label, division error, iteration limit, probe, delta.
constexpr sqrt_texts sqrt_of_a = {"c = sqrt( a )", "Divisions-Fehler in n2_sqr(a)", iteration_limit,
                                  "Probe: c*c = a ?", "Delta: a - c*c"};
constexpr sqrt_texts sqrt_of_b = {"c = sqrt( b )", "Divisions-Fehler in n2_sqr(b)", iteration_limit,
                                  "Probe: c*c = b ?", "Delta: b - c*c"};

// c takes one result after another and is overwritten by the next; t and u keep a product that is
// then divided by a.
n2_number<> a, b, c, j, t, u;
n2_matrix<> ma, mb, mai, mc;

// d outside 2 ... 3: the one record of the listing, then the stop.
void check_dimension(const char* name, std::int32_t d) {
    // The range also guards the heading tables, which are indexed with d - 2.
    if (d >= 2 && d <= 3) return;
    rt::write_free(rt::listing(), name, d, " nicht erlaubt.");
    rt::stop();
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("quelmarn.dat");
    rt::open_listing("quelmarn.ls");

    std::string title;
    read_title(title);
    std::int32_t d1 = 0, d2 = 0;
    read_next(d1);
    check_dimension("Laenge d1 = ", d1);
    read_next(d2);
    check_dimension("Laenge d2 = ", d2);
    n2_parameters& p = n2_param_block;
    read_next(p.y);
    read_values(p.e, d1);
    read_values(p.yy, d1);
    read_values(p.ee, d1 * d2);
    read_values(a.data(), d1 * d2);
    read_values(b.data(), d1 * d2);
    rt::data().close();
    const quelmarn_numbers numbers{d1, d2};

    text_record("Programm: quelmarn.exe");
    empty_record();
    text_record("Arithmetische Operationen mit rekursiven Zahlen");
    text_record("Ordnung: n=2, Orientierung: o1=r, o2=r");
    empty_record();
    text_record("n2-Elemente werden spaltenweise ausgegeben");
    text_record("z. B. :  a = ( a0, a1 ) als");
    text_record("         a0_0      a1_0");
    text_record("         a0_1      a1_1");
    empty_record();
    text_record(title);
    empty_record();
    rt::write(rt::listing(), "('Ordnung n=1, Dimension d1 = ',I1)", d1);
    empty_record();
    rt::write(rt::listing(), "('Ordnung n=2, Dimension d2 = ',I1)", d2);
    empty_record();
    text_record("n1-Parameter y:");
    n2_print_number(rt::unit_listing, 1, 1, &p.y);
    empty_record();
    text_record(e_heading[d1 - 2]);
    n2_print_number(rt::unit_listing, 1, d1, p.e);
    empty_record();
    text_record("n2-Parameter yy:");
    n2_print_number(rt::unit_listing, d1, 1, p.yy);
    empty_record();
    number_block(numbers, ee_heading[d2 - 2], p.ee);
    number_block(numbers, a_heading[d2 - 2], a.data());
    number_block(numbers, b_heading[d2 - 2], b.data());

    // The operations of the blocks: c = x op y, c = x / y, mc = X Y, M = m(x).
    const auto number = [=](auto op, const n2_number<>& x, const n2_number<>& y) {
        return [=, &x, &y] {
            op(d1, d2, c.data(), x.data(), y.data());
            return c.data();
        };
    };
    const auto quotient = [=](const n2_number<>& x, const n2_number<>& y) {
        return [=, &x, &y](std::int32_t& iERR) {
            n2_div(d1, d2, c.data(), x.data(), y.data(), iERR);
            return c.data();
        };
    };
    const auto product = [=](const n2_matrix<>& X, const n2_matrix<>& Y) {
        return [=, &X, &Y] {
            n2_mat_mul(d1, d2, mc.data(), X.data(), Y.data());
            return mc.data();
        };
    };
    const auto matrix_of = [=](const n2_number<>& x, n2_matrix<>& M) {
        return [=, &x, &M] {
            n2_mult_matrix(d1, d2, x.data(), M.data());
            return M.data();
        };
    };

    number_block(numbers, "a + b", number(n2_add, a, b));
    number_block(numbers, "a - b", number(n2_sub, a, b));
    number_block(numbers, "a * b", number(n2_mul, a, b));
    number_block(numbers, "b * a", number(n2_mul, b, a));

    quotient_block(numbers, "a / b = 1/b * a", quotient(a, b));
    quotient_block(numbers, "b / a = 1/a * b", quotient(b, a));

    matrix_block(numbers, "ma = m(y,e,yy,ee,a)", matrix_of(a, ma));
    matrix_block(numbers, "mb = m(y,e,yy,ee,b)", matrix_of(b, mb));
    matrix_block(numbers, "ma * mb", product(ma, mb));
    matrix_block(numbers, "mb * ma", product(mb, ma));

    // The inverse and its product with ma are formed before their labels.
    const auto inverse_of_ma = [=](std::int32_t& iERR) {
        n2_mat_inv(d1, d2, ma.data(), mai.data(), iERR);
        return mai.data();
    };
    if (inverse_block(numbers, "mai = ma^(-1)", inverse_of_ma, label_order::after_operation) == 0)
        matrix_block(numbers, "ma * mai", product(ma, mai), label_order::after_operation);

    quotient_block(numbers, "a / a = 1/a * a = (f/j)", quotient(a, a));
    const auto unit = [=] {
        n2_unit(d1, d2, j.data());
        return j.data();
    };
    number_block(numbers, "j = ( (1,0,...), (0,0,...), ... )", unit, label_order::after_operation);
    number_block(numbers, "a * j", number(n2_mul, a, j));
    quotient_block(numbers, " 1/a * j * a = 1/a * a * j = j", [=](std::int32_t& iERR) {
        n2_mul(d1, d2, t.data(), a.data(), j.data());
        return quotient(t, a)(iERR);
    });
    quotient_block(numbers, "1/a * b * a = 1/a * a * b = b", [=](std::int32_t& iERR) {
        n2_mul(d1, d2, u.data(), a.data(), b.data());
        return quotient(u, a)(iERR);
    });

    sqrt_block(numbers, sqrt_of_a, a.data());
    empty_record();
    sqrt_block(numbers, sqrt_of_b, b.data());

    rt::listing().close();
    rt::stop();
}
