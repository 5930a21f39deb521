// drenvast: sums, products, multiplication matrices, inverses, quotients and
// square roots of two orientation-s numbers; the closed-form division
// arithmetic for y = 1, e = (1, 0), the general one for any other
// parameter set.
#include <cstdint>
#include <span>
#include <string>

#include "arithmetic/drenvast/drenvast_numbers.hpp"
#include "arithmetic/driver_records/driver_reads.hpp"
#include "arithmetic/driver_records/driver_records.hpp"
#include "arithmetic/driver_records/record_blocks.hpp"
#include "arithmetic/driver_records/sqrt_block.hpp"
#include "arithmetic/order1_s/n1_s_arithmetic.hpp"
#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace {

using s = n1_s_binding;
constexpr std::int32_t n = 3;

std::string title;
double a[3], b[3], c[3], p[3], j[3], ab[3];
double ma[9], mb[9], mc[9], mai[9], mbi[9];
std::int32_t iERR = 0;

// The roots pass no division's code on, so no division-error text.
constexpr sqrt_texts sqrt_of_a = {"c = sqrt( a )", nullptr, "Keine Konvergenz f\xFCr sqrt(a)",
                                  "Probe: c*c = a ?", "Delta: a - c*c"};
constexpr sqrt_texts sqrt_of_b = {"c = sqrt( b )", nullptr, "Keine Konvergenz f\xFCr sqrt(b)",
                                  "Probe: c*c = b ?", "Delta: b - c*c"};

const drenvast_numbers numbers{};

void vector_record(const double* v, std::int32_t components) {
    n1_print_vector<s>(rt::unit_listing, components, v);
}

// Laid out, and only when the code is not 0.
void nonzero_ierr_record(std::int32_t code) {
    if (code != 0) rt::write(rt::listing(), "(1X,'iERR = ',I1)", code);
}

void read_data() {
    n1_s_parameters& par = n1_s_param_block;
    read_title(title);
    read_next(par.y);
    read_next(par.e0, par.e1);
    read_next(std::span<double>(a));
    read_next(std::span<double>(b));
    rt::data().close();
}

void write_header() {
    const double e[2] = {n1_s_param_block.e0, n1_s_param_block.e1};
    text_record("Programm: drenvast.exe");
    empty_record();
    text_record("Arithmetische Operationen mit sym. rek. Zahlen");
    text_record("Ordnung n = 1, Orientierung o = s, Grad g = 1");
    empty_record();
    text_record(title);
    empty_record();
    text_record("Ordnung n = 1, Dimension d1 = 3");
    empty_record();
    text_record("n1-Parameter y:");
    vector_record(&n1_s_param_block.y, 1);
    empty_record();
    text_record("n1-Parameter e: ( e0, e1 )");
    vector_record(e, 2);
    empty_record();
    number_block(numbers, "a=( a_1, a0, a1 )", a);
    number_block(numbers, "b=( b_1, b0, b1 )", b);
}

// The inverse is formed before its label; the [iERR] record and the rows
// of the block's result follow the label.
template <class Result>
void inverse_block(const char* label, const double* X, double* Xi, Result result) {
    const auto invert = [=] {
        n1_s_mat_inv(n, X, Xi, iERR);
        return iERR;
    };
    nonzero_ierr_record(labelled(label, label_order::after_operation, invert));
    numbers.list_matrix(result());
}

// The quotients x / d of both arithmetics, ab = a*b; the special one also
// lists the matrix of its division where a test label is given.
struct quotient {
    const char* label;
    const double* x;
    const double* d;
    double* M;
    const char* test;
};
const quotient quotients[] = {
    {"1 / a =: 1/a * j", j, a, mai, "Test: mai aus n1_s_div"},
    {"1 / b =: 1/b * j", j, b, mbi, "Test: mbi aus n1_s_div"},
    {"a / b =: 1/b * j * a", a, b, mbi, nullptr},
    {"b / a =: 1/a * j * b", b, a, mai, nullptr},
    {"(a * b) / a", ab, a, mai, nullptr},
};

// divide(q) sets c = q.x / q.d and iERR.
template <class Divide>
void quotient_blocks(Divide divide, bool list_matrices) {
    number_block(numbers, "j=( 0, 1, 0 )", [] {
        n1_s_unit(n, j);
        return j;
    });
    n1_mul<s>(n, ab, a, b);  // as under "a * b", so it cannot stop the run here
    for (const quotient& q : quotients) {
        nonzero_ierr_record(labelled(q.label, label_order::before_operation, [&] {
            divide(q);
            return iERR;
        }));
        numbers.list(c);
        if (list_matrices && q.test != nullptr) {
            text_record(q.test);
            numbers.list_matrix(q.M);  // its empty record ends the block
        } else {
            empty_record();
        }
    }
}

void sqrt_blocks(const drenvast_numbers& with_root) {
    sqrt_block(with_root, sqrt_of_a, a);
    empty_record();
    sqrt_block(with_root, sqrt_of_b, b);
    empty_record();
}

void write_special_arithmetic() {
    text_record("Ab hier spezielle Divisions-Arithmetik");
    text_record("f\xFCr dreidimensionale komplexe Zahlen");
    empty_record();
    quotient_blocks([](const quotient& q) { n1_s_div(c, q.x, q.d, q.M, iERR); }, true);
    sqrt_blocks({n1_s_sqr});
}

void write_general_arithmetic() {
    quotient_blocks([](const quotient& q) { n1_s_div_general(n, c, q.x, q.d, iERR); }, false);
    sqrt_blocks({[](double* r, const double* x, std::int32_t& e) {
        n1_s_sqr_general(n, r, x, e);
    }});
}

bool special_parameter_set() {
    const n1_s_parameters& par = n1_s_param_block;
    return par.y == 1.0 && par.e0 == 1.0 && par.e1 == 0.0;
}

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("drenvast.dat");
    rt::open_listing("drenvast.ls");
    read_data();
    write_header();

    // The operations of the blocks: c = x op y, M = m(x), mc = X Y.
    const auto number = [](auto op, const double* x, const double* y) {
        return [=] {
            op(n, c, x, y);
            return c;
        };
    };
    const auto matrix_of = [](const double* x, double* M) {
        return [=] {
            n1_s_mult_matrix(n, x, M);
            return M;
        };
    };
    const auto product = [](const double* X, const double* Y) {
        return [=] {
            n1_mat_mul<s>(n, mc, X, Y);
            return mc;
        };
    };

    number_block(numbers, "a + b", number(n1_add, a, b));
    number_block(numbers, "a - b", number(n1_sub, a, b));
    number_block(numbers, "a * a", [] {
        n1_mul<s>(n, p, a, a);
        return p;
    });
    number_block(numbers, "a * a * a", number(n1_mul<s>, p, a));
    number_block(numbers, "a * b", number(n1_mul<s>, a, b));
    number_block(numbers, "b * a", number(n1_mul<s>, b, a));

    matrix_block(numbers, "ma = m(y,e,a)", matrix_of(a, ma));
    matrix_block(numbers, "mb = m(y,e,b)", matrix_of(b, mb));
    matrix_block(numbers, "ma * ma", product(ma, ma));
    matrix_block(numbers, "ma * mb", product(ma, mb));
    matrix_block(numbers, "mb * ma", product(mb, ma));
    inverse_block("mai = ma^(-1) aus n1_div", ma, mai, [] { return mai; });
    inverse_block("mbi = mb^(-1) aus n1_div", mb, mbi, [] { return mbi; });
    inverse_block("ma * mai", ma, mai, product(ma, mai));
    inverse_block("mb * mbi", mb, mbi, product(mb, mbi));

    if (special_parameter_set())
        write_special_arithmetic();
    else
        write_general_arithmetic();

    rt::listing().close();
    rt::stop();
}
