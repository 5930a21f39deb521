/*
 * Turns the input, the values of a pass and the final counters into listing lines. The three
 * writers for a pass pick a layout by d - 1 from one table, so d must be 1 to 4, as read_input
 * enforces, and the number of values they send must fit that layout. The real parameters y, e0 and
 * e go through truncated before they reach an integer field.
 */
#include "scanners/karvolin/karvolin_records.hpp"

#include <string>

#include "common/line_layout.hpp"
#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "scanners/scan_listing/scan_records.hpp"

namespace karvolin {

using scan::write_empty_record;

namespace {

// The layouts of one pass, by d = 1 .. 4; parsed once.
struct pass_layouts {
    // Each layout takes d + 1 integers: y, e0 and the d - 1 values of e.
    rt::line_layout parameters[4] = {
        rt::line_layout("(1X,'y = ',I4,'  e0 = ',I4)"),
        rt::line_layout("(1X,'y = ',I4,'  e0 = ',I4,'  e1 = ',I4)"),
        rt::line_layout("(1X,'y = ',I4,'  e0 = ',I4,'  e1 = ',I4,'  e2 = ',I4)"),
        rt::line_layout("(1X,'y = ',I4,'  e0 = ',I4,'  e1 = ',I4,'  e2 = ',I3,'  e3 = ',I4)"),
    };
    rt::line_layout result[4] = {
        rt::line_layout("(1X,I8,1P,4E14.6)"),
        rt::line_layout("(1X,I8,I8,1P,4E14.6)"),
        rt::line_layout("(1X,I8,I8,I8,1P,4E14.6)"),
        rt::line_layout("(1X,I8,3I5,1P,4E14.6)"),
    };
    // The indent equals the width of the integers in the result line: 1 + 8 d for d up to 3, and 1
    // + 8 + 3 * 5 = 24 for d = 4. A residue and its modulus take 6 + 8 = 14 columns, so each pair
    // stands under one E14.6 value.
    rt::line_layout residues[4] = {
        rt::line_layout("(9X,4(I6,I8))"),
        rt::line_layout("(17X,4(I6,I8))"),
        rt::line_layout("(25X,4(I6,I8))"),
        rt::line_layout("(24X,4(I6,I8))"),
    };
};

const pass_layouts& layouts() {
    // A local static is built on the first call and lives to the end of the program, so the
    // references handed out stay valid.
    static const pass_layouts parsed;
    return parsed;
}

}  // namespace

std::int32_t truncated(double v) {
    // The bounds are open because the fraction is cut off: -2147483648.5 still becomes -2^31.
    // Negating the whole condition also catches NaN, for which both comparisons are false. Outside
    // this range the cast below would be undefined.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        rt::error_stop("Laufzeitfehler: Wert ausserhalb des Bereichs der ganzen Zahlen.");
    return static_cast<std::int32_t>(v);
}

void write_header(const input& in) {
    auto& ls = rt::listing();
    scan::write_opening("Programm: karvolin.exe", in.title);
    rt::write_free(ls, "Testen Zahlen N im Bereich N_anf bis N_end:");
    write_empty_record();
    rt::write_free(ls, "N_anf =", in.N_anf);
    write_empty_record();
    rt::write_free(ls, "N_end =", in.N_end);
    write_empty_record();
    rt::write(ls, "('Laenge d des Vantorel ist:',I3)", in.d);
    write_empty_record();
    scan::write_selection(in.iST_KZ, last_selection_code);
    write_empty_record();
    rt::write(ls, "('Basis psp-Kriterium =',I3)", in.IBASIS);
    write_empty_record();
    rt::write(ls, "('Drucken: Vantorel-Matrix =',L2,'    Modulo-Matrix =',L2)", in.LMAT, in.LMOD);
    write_empty_record();
    rt::write(ls, "('y_anf  =',1P,E14.6,'  y_end  =',1P,E14.6)", in.y_anf, in.y_end);
    write_empty_record();
    rt::write(ls, "('e0_anf =',1P,E14.6,'  e0_end =',1P,E14.6)", in.e0_anf, in.e0_end);
    write_empty_record();
    // d = 1 writes nothing here, but the empty record after the switch still follows, so the
    // listing has two in a row.
    switch (in.d) {
        case 2: rt::write(ls, "('e1     =',1P,E14.6)", in.e[0]); break;
        case 3: rt::write(ls, "('e1     =',1P,E14.6,'  e2     =',1P,E14.6)", in.e[0], in.e[1]); break;
        case 4: rt::write_free(ls, "e1 =", in.e[0], "  e2 =", in.e[1], "  e3 =", in.e[2]); break;
        default: break;  // d = 1 has no e value
    }
    write_empty_record();
    rt::write_free(ls, "Koeffizienten Vantorel a: ( a0, a1, a2, ... )");
    // Printed as one row of d columns; the entries of a past the first d were not read and are
    // left out.
    print_matrix(in.a, rt::unit_listing, "(4X,1P,5E14.6)", 1, in.d, 0, 0);
    write_empty_record();
}

void write_parameters(std::int32_t d, double y, double e0, const double* e) {
    const rt::line_layout& layout = layouts().parameters[d - 1];
    const std::int32_t iy = truncated(y), ie0 = truncated(e0);
    switch (d) {
        case 1: rt::write(rt::listing(), layout, iy, ie0); break;
        case 2: rt::write(rt::listing(), layout, iy, ie0, truncated(e[0])); break;
        case 3: rt::write(rt::listing(), layout, iy, ie0, truncated(e[0]), truncated(e[1])); break;
        default:
            rt::write(rt::listing(), layout, iy, ie0, truncated(e[0]), truncated(e[1]), truncated(e[2]));
            break;
    }
}

void write_result(std::int32_t d, const std::int32_t* IA, const double* b) {
    rt::write(rt::listing(), layouts().result[d - 1], std::span<const std::int32_t>(IA, d),
              std::span<const double>(b, d));
}

void write_residues(std::int32_t d, const std::int32_t* residue, const std::int32_t* modulus) {
    rt::layout_cursor record(rt::listing(), layouts().residues[d - 1]);
    for (std::int32_t i = 0; i < d; ++i) {
        record.put(residue[i]);
        // Residue and modulus alternate, so d = 2 puts four integers: residue 0, modulus 0,
        // residue 1, modulus 1.
        record.put(modulus[i]);
    }
    record.finish();
}

void write_counters(const input& in, const scan::scan_counters& c) {
    using scan::scan_counters;
    // the counter T_COUNT is given out of, by selection code 1 .. 3
    constexpr std::int32_t scan_counters::*selected[4] = {
        nullptr, &scan_counters::NT_COUNT, &scan_counters::PSP_COUNT, &scan_counters::APSP_COUNT};
    // The shortened output for code 0 depends on this order: N_COUNT and PRIM_COUNT must come
    // first. The T_COUNT record, whose partner is null for that code, is then not written; for
    // code 2 its partner is PSP_COUNT.
    const scan::counter_record records[] = {
        {"('   N_COUNT   =',I9)", &scan_counters::N_COUNT},
        {"('PRIM_COUNT   =',I9)", &scan_counters::PRIM_COUNT},
        {"(' PSP_COUNT   =',I9)", &scan_counters::PSP_COUNT},
        {"('APSP_COUNT   =',I9)", &scan_counters::APSP_COUNT},
        {"('   T_COUNT   =',I9,'  von',I9)", &scan_counters::T_COUNT, selected[in.iST_KZ]},
        {"('  NT_COUNT   =',I9)", &scan_counters::NT_COUNT},
        {"('       NNT   =',I9)", &scan_counters::NNT},
    };
    const std::span<const scan::counter_record> all(records);
    scan::write_counter_records(c, in.iST_KZ == 0 ? all.first(2) : all);
}

}  // namespace karvolin
