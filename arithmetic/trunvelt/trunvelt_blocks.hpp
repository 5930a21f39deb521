#pragma once
// The record blocks of the trunvelt listing; numbers are listed by
// n1_print_vector, matrices by n1_print_matrix.
#include <cstdint>
#include <string_view>

void text_record(std::string_view text);
void empty_record();
void ierr_record(std::int32_t iERR);

// label, [x], empty
void number_block(std::int32_t d, const char* label, const double* x);
// label, [M] (its rows and an empty record)
void matrix_block(std::int32_t d, const char* label, const double* M);
// label, then [Mi] or, when the inversion failed, the iERR record alone
void inverse_block(std::int32_t d, const char* label, const double* Mi, std::int32_t iERR);
// label, [x] or the iERR record, empty
void quotient_block(std::int32_t d, const char* label, const double* x, std::int32_t iERR);

// The texts of the square-root block of one number.
struct sqrt_texts {
    const char* label;
    const char* division_error;
    const char* probe;
    const char* delta;
};
// c = sqrt(x) with its check c*c and x - c*c, or the division error; then
// an empty record.
void sqrt_block(std::int32_t d, const sqrt_texts& texts, const double* x);
