/*
 * Writes labelled blocks of order-2 numbers and matrices to the listing. quelmarn_dims stores the
 * dimensions that the later blocks use, so it must run first. sqrt_block also computes: it takes
 * the root, squares it and lists the difference from x.
 */
#include "arithmetic/quelmarn/quelmarn_blocks.hpp"

#include "arithmetic/order2/n2_arithmetic.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace {
std::int32_t d1 = 0, d2 = 0;
}

void quelmarn_dims(std::int32_t n1, std::int32_t n2) {
    d1 = n1;
    d2 = n2;
}

void text_record(std::string_view text) { rt::write_free(rt::listing(), text); }

void empty_record() { rt::write_free(rt::listing()); }

void ierr_record(std::int32_t iERR) { rt::write_free(rt::listing(), "iERR = ", iERR); }

void number_block(const char* label, const double* x) {
    text_record(label);
    n2_print_number(rt::unit_listing, d1, d2, x);
    empty_record();
}

// On a nonzero code x is not listed, so it need not hold a result.
void quotient_block(const char* label, const double* x, std::int32_t iERR) {
    text_record(label);
    if (iERR == 0)
        n2_print_number(rt::unit_listing, d1, d2, x);
    else
        ierr_record(iERR);
    empty_record();
}

void matrix_block(const char* label, const double* M) {
    text_record(label);
    n2_print_matrix(rt::unit_listing, d1, d2, M);
}

void sqrt_block(const sqrt_texts& texts, const double* x) {
    // Static, so successive calls share these buffers; each is refilled before it is listed.
    static n2_number<> c, cc, delta;
    std::int32_t iERR = 0;
    text_record(texts.label);
    n2_sqr(d1, d2, c.data(), x, iERR);
    // The block ends here without a probe, as there is no root to square.
    if (iERR > 0 && iERR < 10) {  // a failed division
        text_record(texts.division_error);
        ierr_record(iERR);
        return;
    }
    // At code 100 c holds the last iterate, so it is still listed and delta shows how far its
    // square is from x.
    if (iERR != 0) {
        text_record("Achtung max. Anzahl Iterationen erreicht");
        ierr_record(iERR);
    }
    n2_print_number(rt::unit_listing, d1, d2, c.data());
    text_record(texts.probe);
    n2_mul(d1, d2, cc.data(), c.data(), c.data());
    n2_print_number(rt::unit_listing, d1, d2, cc.data());
    text_record(texts.delta);
    n2_sub(d1, d2, delta.data(), x, cc.data());
    n2_print_number(rt::unit_listing, d1, d2, delta.data());
}
