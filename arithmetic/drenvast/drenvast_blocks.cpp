/*
 * Writes text, vectors, matrices and error codes to the listing, and lists a square root together
 * with its check. The check squares the root just taken and subtracts the square from a, so
 * differences near zero confirm it.
 */
#include "arithmetic/drenvast/drenvast_blocks.hpp"

#include "arithmetic/order1_s/n1_s_arithmetic.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

using s = n1_s_binding;

void text_record(std::string_view text) { rt::write_free(rt::listing(), text); }

void empty_record() { rt::write_free(rt::listing()); }

void vector_record(const double* v, std::int32_t n) { n1_print_vector<s>(rt::unit_listing, n, v); }

void matrix_records(const double* M) { n1_s_print_matrix(rt::unit_listing, 3, M); }

void ierr_record(std::int32_t iERR) {
    if (iERR != 0) rt::write(rt::listing(), "(1X,'iERR = ',I1)", iERR);
}

void sqrt_block(const sqrt_texts& texts, const double* a, sqrt_routine root) {
    double c[3], cc[3], delta[3];
    std::int32_t iERR = 0;
    text_record(texts.label);
    root(c, a, iERR);
    // A code above 10 only adds two records. The values in c are still listed and checked, so the
    // delta shows how far off they are.
    if (iERR > 10) {
        text_record(texts.no_convergence);
        rt::write_free(rt::listing(), "iERR = ", iERR);
    }
    vector_record(c);
    text_record(texts.probe);
    n1_mul<s>(3, cc, c, c);
    vector_record(cc);
    text_record(texts.delta);
    n1_sub(3, delta, a, cc);
    vector_record(delta);
    empty_record();
}
