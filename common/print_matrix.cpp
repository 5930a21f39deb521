/*
 * Prints a column-major matrix by rows: element (i, j) lies at i + m * j, so with m = 3 the first
 * row takes elements 0, 3 and 6.
 */
#include "common/print_matrix.hpp"

#include <cstddef>

#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace {

void write_separators(rt::out_stream& out, std::int32_t count) {
    for (std::int32_t k = 0; k < count; ++k) rt::write(out, "('  ')");
}

}  // namespace

void print_matrix(const double* A, std::int32_t unit, std::string_view layout,
                  std::int32_t m, std::int32_t n, std::int32_t nb, std::int32_t na) {
    rt::out_stream& out = rt::output_unit(unit);
    write_separators(out, nb);
    const rt::line_layout& row_layout = rt::line_layout::cached(layout);
    for (std::int32_t i = 0; i < m; ++i) {
        // A new cursor per row starts the layout from its beginning; finish() ends the record even
        // when n is 0 and no value was put.
        rt::layout_cursor row(out, row_layout);
        for (std::int32_t j = 0; j < n; ++j)
            row.put(A[static_cast<std::ptrdiff_t>(i) + static_cast<std::ptrdiff_t>(m) * j]);
        row.finish();
    }
    write_separators(out, na);
}
