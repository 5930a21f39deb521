#pragma once
// The record blocks of the quelmarn listing; numbers are listed by
// n2_print_number, matrices by n2_print_matrix. The dimensions are set once
// by quelmarn_dims before the first block.
#include <cstdint>
#include <string_view>

void quelmarn_dims(std::int32_t d1, std::int32_t d2);

void text_record(std::string_view text);
void empty_record();
void ierr_record(std::int32_t iERR);

// label, [x], empty
void number_block(const char* label, const double* x);
// label, [x] or the iERR record, empty
void quotient_block(const char* label, const double* x, std::int32_t iERR);
// label, [M] (each matrix row and an empty record)
void matrix_block(const char* label, const double* M);

// The texts of the square-root block of one number.
struct sqrt_texts {
    const char* label;
    const char* division_error;
    const char* probe;
    const char* delta;
};
// c = sqrt(x) with its check c*c and x - c*c, or the division error.
void sqrt_block(const sqrt_texts& texts, const double* x);
