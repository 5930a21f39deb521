/*
 * Writes the fixed text around a scan: the run's parameters ahead of it and the counter totals
 * behind it. Both functions take the selection code from the same scanner_input, and the order of
 * the records is simply the order of the calls here, empty records included.
 */
#include "scanners/companion/scanner_listing.hpp"

#include <string>

#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/units.hpp"
#include "scanners/scan_listing/scan_records.hpp"

namespace scan {

namespace {

// One more than karvolin has: code 4 selects the squares.
constexpr std::int32_t last_selection_code = 4;

// I12: the width of a free-form integer, as in the header records.
constexpr counter_record counter_records[] = {
    {"('     N_COUNT   = ',I12)", &scan_counters::N_COUNT},
    {"('  PRIM_COUNT   = ',I12)", &scan_counters::PRIM_COUNT},
    {"('   PSP_COUNT   = ',I12)", &scan_counters::PSP_COUNT},
    {"('  APSP_COUNT   = ',I12)", &scan_counters::APSP_COUNT},
    {"('     T_COUNT   = ',I12)", &scan_counters::T_COUNT},
    {"('    NT_COUNT   = ',I12)", &scan_counters::NT_COUNT},
    {"('         NNT   = ',I12)", &scan_counters::NNT},
};

}  // namespace

void write_scanner_header(const companion_variant& variant, const scanner_input& in) {
    auto& ls = rt::listing();
    write_opening(std::string("Programm:  ") + variant.program + ".exe", trimmed_title(in.title));
    rt::write_free(ls, "Test fuer N im Bereich Na bis Ne.");
    write_empty_record();
    rt::write(ls, "('Na = ',I7,'   Ne = ',I7,/)", in.Na, in.Ne);
    rt::write_free(ls, "LMAT      = ", in.LMAT);
    rt::write_free(ls, "LMOD      = ", in.LMOD);
    write_empty_record();
    write_selection(in.iST_KZ, last_selection_code);
    write_empty_record();
    rt::write_free(ls, "Basis psp-Kriterium = ", in.IBASIS);
    write_empty_record();
    rt::write_free(ls, "Basis-Zahlen fuer QTV-Matrizen:");
    rt::write(ls, "('b_anf = ',I4,'     b_end = ',I4)", in.b_anf, in.b_end);
    write_empty_record();
    if (in.LMAT) {
        double M[9];
        double V[3];
        // init_companion runs once, before the loop; set_companion_base then puts each b into the
        // same M and V, of which only M is printed.
        init_companion(M, V);
        for (std::int32_t b = in.b_anf; b <= in.b_end; ++b) {
            // b = 0 gets no matrix here, even for a variant whose tests_base_zero lets the scan
            // use it.
            if (b == 0) continue;
            set_companion_base(variant.matrix, static_cast<double>(b), M, V);
            rt::write_free(ls, "b = ", b);
            print_matrix(M, rt::unit_listing, "(4X,5E14.7)", 3, 3, 0, 0);
        }
        write_empty_record();
    }
    rt::write_free(ls, "    N p/t/f/a    x       y       z");
    write_empty_record();
}

void write_scanner_counters(const scanner_input& in, const scan_counters& counters) {
    const std::span<const counter_record> records(counter_records);
    // NNT has to stay the seventh and last record, since first(6) is what leaves it out for the
    // prime selection.
    write_counter_records(counters, in.iST_KZ == 0 ? records.first(6) : records);
}

}  // namespace scan
