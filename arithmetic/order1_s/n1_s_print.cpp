/*
 * Walks the column-major matrix along its rows, taking A[i + j * n] with i fixed. Each row has its
 * own cursor, finished before the next row begins.
 */
#include "arithmetic/order1_s/n1_s_print.hpp"

#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

void n1_s_print_matrix(std::int32_t unit, std::int32_t n, const double* A) {
    rt::out_stream& out = rt::output_unit(unit);
    const rt::line_layout& layout = rt::line_layout::cached(n1_s_binding::layout);
    for (std::int32_t i = 0; i < n; ++i) {
        rt::layout_cursor row(out, layout);
        for (std::int32_t j = 0; j < n; ++j) row.put(A[i + j * n]);
        row.finish();
    }
}
