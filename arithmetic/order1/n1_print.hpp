#pragma once
// Listing writers for order-1 numbers and their matrices, in the layout of
// a binding.
#include <cstdint>
#include <span>

#include "arithmetic/order1/n1_binding.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

// One record with v(1) ... v(n).
template <n1_listed P>
void n1_print_vector(std::int32_t iu, std::int32_t n, const double* v) {
    rt::write(rt::output_unit(iu), P::layout,
              std::span<const double>(v, n > 0 ? static_cast<std::size_t>(n) : 0));
}

// One record per row of the n x n matrix M.
template <n1_listed P>
void n1_print_rows(std::int32_t iu, std::int32_t n, const double* M) {
    rt::out_stream& out = rt::output_unit(iu);
    const rt::line_layout& layout = rt::line_layout::cached(P::layout);
    for (std::int32_t i = 0; i < n; ++i) {
        rt::layout_cursor row(out, layout);
        for (std::int32_t j = 0; j < n; ++j) row.put(M[i + j * n]);
        row.finish();
    }
}

// One record per row of the n x n matrix M, then an empty record.
template <n1_listed P>
void n1_print_matrix(std::int32_t iu, std::int32_t n, const double* M) {
    n1_print_rows<P>(iu, n, M);
    rt::write_free(rt::output_unit(iu));
}
