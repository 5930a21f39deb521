/*
 * Prints packed order-2 data by components: a record takes the same component from elements lying
 * side by side. Both public writers choose a start and a stride and leave the formatting to
 * print_row.
 */
#include "arithmetic/order2/n2_print.hpp"

#include "arithmetic/order2/n2_number.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace {

constexpr const char* layout_text = "(1X,3(1P,D14.6,3X))";

// One record of n values, value l at v[l * stride].
void print_row(rt::out_stream& out, const double* v, std::int32_t n, std::int32_t stride) {
    rt::layout_cursor row(out, rt::line_layout::cached(layout_text));
    for (std::int32_t l = 0; l < n; ++l) row.put(v[l * stride]);
    row.finish();
}

}  // namespace

void n2_print_number(std::int32_t iu, std::int32_t nr, std::int32_t nc, const double* X) {
    rt::out_stream& out = rt::output_unit(iu);
    for (std::int32_t i = 0; i < nr; ++i) print_row(out, X + i, nc, nr);
}

void n2_print_matrix(std::int32_t iu, std::int32_t d1, std::int32_t d2, const double* M) {
    rt::out_stream& out = rt::output_unit(iu);
    for (std::int32_t k = 1; k <= d2; ++k) {
        // The stride d1*d2 leads to the same component one matrix column further on. For d1 = 2,
        // d2 = 3 row 2 starts at 2 and reads 2, 8 and 14.
        for (std::int32_t i = 0; i < d1; ++i) print_row(out, M + n2_entry(d1, d2, k, 1) + i, d2, d1 * d2);
        rt::write_free(out);
    }
}
