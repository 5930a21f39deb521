#pragma once
// The records of the drenvast listing, all on the listing unit.
#include <cstdint>
#include <string_view>

void text_record(std::string_view text);
void empty_record();
// One record of the n components of v, three to a line.
void vector_record(const double* v, std::int32_t n = 3);
// One record per row of the 3 x 3 matrix M.
void matrix_records(const double* M);
// " iERR = " and the code, written only when the code is not 0.
void ierr_record(std::int32_t iERR);

// The square-root block of one number: its texts, and the root to take.
struct sqrt_texts {
    const char* label;
    const char* no_convergence;
    const char* probe;
    const char* delta;
};
using sqrt_routine = void (*)(double* c, const double* a, std::int32_t& iERR);
void sqrt_block(const sqrt_texts& texts, const double* a, sqrt_routine root);
