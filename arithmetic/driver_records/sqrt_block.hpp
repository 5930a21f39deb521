#pragma once
// The square-root block of the arithmetic test drivers, over the numbers of
// one driver: a struct with
//   list(x)                                       one number
//   mul(c, a, b), sub(c, a, b), sqr(c, a, iERR)   in its arithmetic
//   max_components                                the room of one number
#include <cstdint>

#include "arithmetic/driver_records/driver_records.hpp"

// The texts of the square-root block of one number.
struct sqrt_texts {
    const char* label;
    const char* division_error;
    const char* iteration_limit;
    const char* probe;
    const char* delta;
};

// c = sqrt(x) with its check c*c and x - c*c; a failed division
// (0 < iERR < 10) lists its text and code instead, a stop at the iteration
// limit its text and code before them.
template <class Numbers>
void sqrt_block(const Numbers& numbers, const sqrt_texts& texts, const double* x) {
    static double c[Numbers::max_components], cc[Numbers::max_components],
        delta[Numbers::max_components];
    std::int32_t iERR = 0;
    text_record(texts.label);
    numbers.sqr(c, x, iERR);
    if (iERR > 0 && iERR < 10) {
        text_record(texts.division_error);
        ierr_record(iERR);
        return;
    }
    if (iERR != 0) {
        text_record(texts.iteration_limit);
        ierr_record(iERR);
    }
    numbers.list(c);
    text_record(texts.probe);
    numbers.mul(cc, c, c);
    numbers.list(cc);
    text_record(texts.delta);
    numbers.sub(delta, x, cc);
    numbers.list(delta);
}
