#pragma once
// The record blocks the arithmetic test drivers share. Each takes the
// numbers of its driver, a struct whose members list in the driver's
// layout:
//   list(x)          one number
//   list_matrix(M)   a multiplication matrix: its rows, an empty record
#include <cstdint>

#include "arithmetic/driver_records/driver_records.hpp"

// label, [x], empty
template <class Numbers>
void number_block(const Numbers& numbers, const char* label, const double* x) {
    text_record(label);
    numbers.list(x);
    empty_record();
}

// label, [x] or the iERR record, empty
template <class Numbers>
void quotient_block(const Numbers& numbers, const char* label, const double* x, std::int32_t iERR) {
    text_record(label);
    if (iERR == 0)
        numbers.list(x);
    else
        ierr_record(iERR);
    empty_record();
}

// label, [M]
template <class Numbers>
void matrix_block(const Numbers& numbers, const char* label, const double* M) {
    text_record(label);
    numbers.list_matrix(M);
}

// label, then [Mi] or, when the inversion failed, the iERR record alone
template <class Numbers>
void inverse_block(const Numbers& numbers, const char* label, const double* Mi, std::int32_t iERR) {
    text_record(label);
    if (iERR == 0)
        numbers.list_matrix(Mi);
    else
        ierr_record(iERR);
}
