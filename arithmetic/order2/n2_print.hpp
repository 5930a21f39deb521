#pragma once
// Listing writers for order-2 numbers and matrices: records of the layout
// "(1X,3(1P,D14.6,3X))", at most three values each.
#include <cstdint>

// For each row i = 1 ... nr one record with X(i,1) ... X(i,nc), X nr x nc
// column-major: with (nr, nc) = (d1, d2) an order-2 number one element per
// column.
void n2_print_number(std::int32_t iu, std::int32_t nr, std::int32_t nc, const double* X);

// For each matrix row k: d1 records, record i holding component i of the
// entries (k,1) ... (k,d2); then an empty record.
void n2_print_matrix(std::int32_t iu, std::int32_t d1, std::int32_t d2, const double* M);
