/*
 * Writes headings, rows of numbers and empty records to the listing, the larger routines being
 * built from the three small ones at the top.
 */
#include "tabulators/shared/header_records.hpp"

#include <array>

#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/units.hpp"

namespace tab {

namespace {

constexpr const char* e_heading[3] = {
    "Parameter e: ( e0 )", "Parameter e: ( e0, e1 )", "Parameter e: ( e0, e1, e2 )"};

}  // namespace

void write_line(std::string_view text) { rt::write_free(rt::listing(), text); }
void write_empty_line() { rt::write_free(rt::listing()); }

void write_row(const double* x, std::int32_t n, std::int32_t after) {
    print_matrix(x, rt::unit_listing, "(1X,1P,5E14.6)", 1, n, 0, after);
}

void write_range(std::string_view heading, const value_range& r) {
    write_line(heading);
    // Kept in a named array because write_row takes a pointer into it.
    const std::array<double, 3> row = as_row(r);
    write_row(row.data(), 3);
    write_empty_line();
}

void write_e(const double* e, std::int32_t n) {
    // n = 2 picks entry 1, the heading with e0 and e1; n outside 1 to 3 would read past the table.
    write_line(e_heading[n - 1]);
    write_row(e, n);
    write_empty_line();
}

}  // namespace tab
