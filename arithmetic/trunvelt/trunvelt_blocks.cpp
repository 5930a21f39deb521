/*
 * Writes labelled blocks of order-1 numbers and matrices to the listing, with the dimension d
 * passed on each call that needs it and the binding r fixed for the whole file. The blocks for
 * quotients and inverses put the iERR record in place of the values when the code is not zero.
 * sqrt_block also computes the root and checks it by squaring.
 */
#include "arithmetic/trunvelt/trunvelt_blocks.hpp"

#include "arithmetic/order1/n1_arithmetic.hpp"
#include "arithmetic/order1/n1_r_binding.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

using r = n1_r_binding;

void text_record(std::string_view text) { rt::write_free(rt::listing(), text); }

void empty_record() { rt::write_free(rt::listing()); }

void ierr_record(std::int32_t iERR) { rt::write_free(rt::listing(), "iERR = ", iERR); }

void number_block(std::int32_t d, const char* label, const double* x) {
    text_record(label);
    n1_print_vector<r>(rt::unit_listing, d, x);
    empty_record();
}

void matrix_block(std::int32_t d, const char* label, const double* M) {
    text_record(label);
    n1_print_matrix<r>(rt::unit_listing, d, M);
}

// Neither branch adds an empty record here; after a failure the iERR record ends the block.
void inverse_block(std::int32_t d, const char* label, const double* Mi, std::int32_t iERR) {
    text_record(label);
    if (iERR == 0)
        n1_print_matrix<r>(rt::unit_listing, d, Mi);
    else
        ierr_record(iERR);
}

void quotient_block(std::int32_t d, const char* label, const double* x, std::int32_t iERR) {
    text_record(label);
    if (iERR == 0)
        n1_print_vector<r>(rt::unit_listing, d, x);
    else
        ierr_record(iERR);
    empty_record();
}

void sqrt_block(std::int32_t d, const sqrt_texts& texts, const double* x) {
    // Each buffer has four components, so d must not exceed 4.
    static double c[4], cc[4], delta[4];
    std::int32_t iERR = 0;
    text_record(texts.label);
    n1_sqr<r>(d, c, x, iERR);
    // Codes 1 to 9 list no root; another nonzero code only adds a warning, and c is still listed
    // and probed.
    if (iERR > 0 && iERR < 10) {  // a failed division
        text_record(texts.division_error);
        ierr_record(iERR);
    } else {
        if (iERR != 0) {
            text_record("Achtung max. Anzahl Iterationen erreicht");
            ierr_record(iERR);
        }
        n1_print_vector<r>(rt::unit_listing, d, c);
        text_record(texts.probe);
        n1_mul<r>(d, cc, c, c);
        n1_print_vector<r>(rt::unit_listing, d, cc);
        text_record(texts.delta);
        // An exact root gives zero; after the iteration limit delta shows the remaining error.
        n1_sub(d, delta, x, cc);
        n1_print_vector<r>(rt::unit_listing, d, delta);
    }
    // Written on both paths, so the next block is set apart after an error too.
    empty_record();
}
