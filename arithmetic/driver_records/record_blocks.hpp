#pragma once
// The record blocks the arithmetic test drivers share. A block is a label
// record, the operation that forms the block's result, and the records that
// list it. The label goes first, so that a floating-point stop inside the
// operation leaves the listing ending with the label of the block it hit;
// the few results a listing forms before naming them are marked
// label_order::after_operation.
//
// The blocks take the numbers of their driver, a struct whose members list
// in the driver's layout:
//   list(x)          one number
//   list_matrix(M)   a multiplication matrix: its rows, an empty record
// and the operation, a callable returning the result to list; the
// operations of quotient and inverse blocks take the iERR they set.
#include <concepts>
#include <cstdint>

#include "arithmetic/driver_records/driver_records.hpp"

enum class label_order { before_operation, after_operation };

// The label record and the operation, in the given order; the operation's
// result.
template <class Operation, class... Arguments>
decltype(auto) labelled(const char* label, label_order order, Operation&& operation,
                        Arguments&... arguments) {
    if (order == label_order::after_operation) {
        decltype(auto) result = operation(arguments...);
        text_record(label);
        return result;
    }
    text_record(label);
    return operation(arguments...);
}

// label, [x], empty
template <class Numbers, std::invocable Operation>
void number_block(const Numbers& numbers, const char* label, Operation&& operation,
                  label_order order = label_order::before_operation) {
    numbers.list(labelled(label, order, operation));
    empty_record();
}

// label, [x], empty, for a number at hand
template <class Numbers>
void number_block(const Numbers& numbers, const char* label, const double* x) {
    number_block(numbers, label, [x] { return x; });
}

// label, [x] or the iERR record, empty
template <class Numbers, class Operation>
void quotient_block(const Numbers& numbers, const char* label, Operation&& operation) {
    std::int32_t iERR = 0;
    const double* x = labelled(label, label_order::before_operation, operation, iERR);
    if (iERR == 0)
        numbers.list(x);
    else
        ierr_record(iERR);
    empty_record();
}

// label, [M]
template <class Numbers, class Operation>
void matrix_block(const Numbers& numbers, const char* label, Operation&& operation,
                  label_order order = label_order::before_operation) {
    numbers.list_matrix(labelled(label, order, operation));
}

// label, then [Mi] or, when the inversion failed, the iERR record alone;
// returns the inversion's iERR.
template <class Numbers, class Operation>
std::int32_t inverse_block(const Numbers& numbers, const char* label, Operation&& operation,
                           label_order order = label_order::before_operation) {
    std::int32_t iERR = 0;
    const double* Mi = labelled(label, order, operation, iERR);
    if (iERR == 0)
        numbers.list_matrix(Mi);
    else
        ierr_record(iERR);
    return iERR;
}
