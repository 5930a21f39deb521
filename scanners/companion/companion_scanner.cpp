/*
 * Scans every second N of a range read from the data file and lists the selected ones. Each N is
 * classified, then tested for selection; a selected N goes to companion_test, which raises a
 * companion matrix to a power for each base and compares the result with the expected pattern. The
 * counters gather results over the whole scan and are written at the end, before the listing is
 * closed.
 */
#include "scanners/companion/companion_scanner.hpp"

#include <span>
#include <string>
#include <string_view>

#include "common/line_layout.hpp"
#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "scanners/companion/n_class.hpp"
#include "scanners/companion/power_apply_3x3.hpp"
#include "scanners/companion/scanner_input.hpp"
#include "scanners/companion/scanner_listing.hpp"
#include "scanners/number_theory/neg_sym_residue.hpp"

namespace scan {

namespace {

// Records of the block of a selected N, parsed once for the whole scan.
struct block_layouts {
    // One format pass holds 50 factors: five in the first record and five in each of up to nine
    // more.
    rt::line_layout factors{"(2X,5I8,9(/,2X,5I8))"};
    rt::line_layout n_line{"(1X,I7,1X,A,3I8,'   b = ',I5)"};
    rt::line_layout residues{"(1X,I9,3I8)"};
};

// One object serves the whole scan, so the layouts and the fixed matrix rows are set up once. It
// keeps references to the variant and the input, which must outlive it.
class companion_test {
public:
    companion_test(const companion_variant& variant, const scanner_input& in)
        : variant_(variant), in_(in) {
        init_companion(M_, V_);
    }

    // The block of one selected N: factors, one N-line per base with its
    // residue lines and the power matrix, the closing empty record.
    void run(const n_class& c, std::int32_t ISQ, scan_counters& counters) {
        auto& ls = rt::listing();
        if (!c.prime) {
            rt::write_free(ls, "Teiler N:");
            rt::write(ls, layouts_.factors, std::span<const std::int32_t>(c.F.data(), c.NF));
            rt::write_free(ls);
        }
        const std::int32_t one_modulus[1] = {ISQ};
        // Selection kind 4 tests just the one modulus ISQ supplied by the selection; other kinds
        // go through the first NU entries of U.
        const std::span<const std::int32_t> moduli =
            in_.iST_KZ == 4 ? std::span<const std::int32_t>(one_modulus)
                            : std::span<const std::int32_t>(c.U.data(), c.NU);
        bool T = false;
        bool NT = false;
        const std::string_view saved_letter(&c.letter, 1);
        // Counting in doubles is exact here for whole bounds, as the step is 1.0. With b_anf above
        // b_end no base is tested.
        for (double b = in_.b_anf; b <= in_.b_end; b += 1.0) {
            const auto ib = static_cast<std::int32_t>(b);
            if (ib == 0 && !variant_.tests_base_zero) continue;
            const double t = set_companion_base(variant_.matrix, b, M_, V_);
            std::int32_t x = 0, y = 0, z = 0;
            power_apply_3x3(M_, V_, c.N, x, y, z, c.N);
            // Taken anew for each base, so a failed pattern marks its own N-line only, while NT
            // remembers the failure for the count of N.
            std::string_view letter = saved_letter;
            if (companion_pattern_ok(variant_.matrix, c.N, x, y, z, ib, t) == 0) {
                NT = true;
                letter = "T";
            }
            rt::write(ls, layouts_.n_line, c.N, letter, x, y, z, ib);
            // residue_line stands left of the ||, so its record is written even when T is already
            // true.
            if (!c.prime)
                for (const std::int32_t p : moduli) T = residue_line(p, x, y, z) || T;
            if (in_.LMOD) print_matrix(power_matrix_block::R, rt::unit_listing, "(4X,5E14.7)", 3, 3, 0, 0);
        }
        if (T) counters.T_COUNT += 1;
        if (NT) counters.NT_COUNT += 1;
        // Keeps the latest selected N for which no base exposed a factor. A prime N gets no
        // residue lines, so T stays false and it is recorded too.
        if (!T) counters.NNT = c.N;
        rt::write_free(ls);
    }

private:
    // Writes the residues of (x, y, z) for modulus p; true when one of them
    // exposes p: p | x, y = 1 (mod p) or p | z, each for a component above 1.
    bool residue_line(std::int32_t p, std::int32_t x, std::int32_t y, std::int32_t z) {
        std::int32_t xr = 0, yr = 0, zr = 0;
        neg_sym_residue(xr, x, p);
        neg_sym_residue(yr, y, p);
        neg_sym_residue(zr, z, p);
        rt::write(rt::listing(), layouts_.residues, p, xr, yr, zr);
        // The residues are of the negated values, so y = 6 with p = 5 gives -1. Components of 1 or
        // less are left out because x = 0 or y = 1 would meet the condition for every p and tell
        // nothing.
        return (x > 1 && xr == 0) || (y > 1 && yr == -1) || (z > 1 && zr == 0);
    }

    const companion_variant& variant_;
    const scanner_input& in_;
    block_layouts layouts_;
    // The constructor fills the fixed part; each base replaces the last row and V(3), so the other
    // entries must stay unchanged between bases.
    double M_[9];
    double V_[3];
};

}  // namespace

void run_companion_scanner(const companion_variant& variant) {
    rt::start_program();
    const std::string program(variant.program);
    rt::open_data_file(program + ".dat");
    rt::open_listing(program + ".ls");
    const scanner_input in = read_scanner_input(variant);
    rt::data().close();

    write_scanner_header(variant, in);
    scan_counters counters;
    n_class c;
    companion_test test(variant, in);
    const double basis = static_cast<double>(in.IBASIS);
    // Na = 3 and Ne = 9 give 8 / 2 = 4 passes: 3, 5, 7, 9. With Ne = 8 the division truncates to 3
    // passes, and 9 is not reached.
    const std::int32_t passes = (in.Ne - in.Na + 2) / 2;
    std::int32_t N = in.Na;
    for (std::int32_t pass = 0; pass < passes; ++pass, N += 2) {
        // Has to precede is_selected, which decides from the refreshed c and hands back ISQ for
        // the test.
        classify(N, basis, c, counters);
        std::int32_t ISQ = 0;
        if (is_selected(in.iST_KZ, c, ISQ)) test.run(c, ISQ, counters);
    }
    write_scanner_counters(in, counters);

    rt::listing().close();
    rt::stop();
}

}  // namespace scan
