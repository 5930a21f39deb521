/*
 * Reads the run parameters from the data unit and refuses bad ones with a message on the listing.
 * The order of the four read steps is that of the file, and it also matters in memory: d must be
 * checked before read_vantorel uses it as a length. Besides the returned struct, the print flags
 * and e1 to e3 go into global blocks, so a call also sets state that other code can read.
 */
#include "scanners/karvolin/karvolin_input.hpp"

#include <cmath>
#include <span>

#include "common/free_form_reader.hpp"
#include "common/listing_writer.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "scanners/coefficient/vantorel_blocks.hpp"

namespace karvolin {

namespace {

constexpr std::int32_t largest_N = 33554431;
constexpr double largest_y = 33554431.0;
constexpr double largest_e0 = 8019.0;

void skip() { skip_comments(rt::unit_data, rt::unit_listing); }

// The absolute value in 32-bit arithmetic: |-2^31| stays -2^31.
std::int32_t abs32(std::int32_t v) {
    // Negating as unsigned avoids the signed overflow that -v would be for -2^31.
    return v < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : v;
}

// Because this does not return, the checks can follow one another without an else, and each may
// rely on those before it.
template <class... Items>
[[noreturn]] void refuse(const Items&... message) {
    rt::write_free(rt::listing(), message...);
    rt::stop();
}

// Whether N_anf, N_anf + 2, ... up to N_end passes N = 0, where every
// remainder would divide by zero and the factorisation would not end.
bool reaches_zero(std::int32_t N_anf, std::int32_t N_end) { return N_anf < 0 && N_anf % 2 == 0 && N_end >= 0; }

void read_range(input& in) {
    skip();
    rt::read(rt::data(), in.N_anf, in.N_end);
    // -2^31 is caught here too, because abs32 leaves it negative and so below 3.
    if (abs32(in.N_anf) < 3) refuse("N_anf = ", in.N_anf, " abs. zu klein.");
    if (abs32(in.N_end) > largest_N) refuse("N_end = ", in.N_end, " abs. zu gross.");
    if (in.N_anf > in.N_end) refuse("N_anf groesser als N_end nicht erlaubt.");
    // Only a start below -largest_N gets here: the counterpart of the end check.
    if (abs32(in.N_anf) > largest_N) refuse("N_anf = ", in.N_anf, " abs. zu gross.");
    // -4 to 10 would run -4, -2, 0 and is refused; -5 to 10 steps from -1 to 1 and passes.
    if (reaches_zero(in.N_anf, in.N_end)) refuse("N = 0 im Bereich N_anf bis N_end nicht erlaubt.");
}

void read_codes(input& in) {
    skip();
    rt::read(rt::data(), in.d);
    if (in.d < 1 || in.d > 4) refuse("Laenge Vantorel = ", in.d, " nicht erlaubt.");
    skip();
    rt::read(rt::data(), in.iST_KZ);
    // write_counters later uses the code as an index into a table of four.
    if (in.iST_KZ < 0 || in.iST_KZ > last_selection_code) refuse("Steuer-Kz fuer Auswahl N = ", in.iST_KZ, " nicht erlaubt.");
    skip();
    rt::read(rt::data(), in.IBASIS);
    if (in.IBASIS < 2 || in.IBASIS > 1024) refuse("Basis psp-Kriterium = ", in.IBASIS, " nicht erlaubt.");
    skip();
    rt::read(rt::data(), in.LMAT, in.LMOD);
    print_flag_block::LMAT = in.LMAT ? 1 : 0;
    print_flag_block::LMOD = in.LMOD ? 1 : 0;
}

void read_parameter_ranges(input& in) {
    skip();
    rt::read(rt::data(), in.y_anf, in.y_end);
    if (std::fabs(in.y_anf) > largest_y) refuse("dY_anf = ", in.y_anf, " nicht erlaubt.");
    if (std::fabs(in.y_end) > largest_y) refuse("dY_end = ", in.y_end, " nicht erlaubt.");
    if (in.y_anf > in.y_end) refuse("dY_anf groesser dY_end nicht erlaubt.");
    skip();
    rt::read(rt::data(), in.e0_anf, in.e0_end);
    if (std::fabs(in.e0_anf) > largest_e0) refuse("dE0_anf = ", in.e0_anf, " nicht erlaubt.");
    if (std::fabs(in.e0_end) > largest_e0) refuse("dE0_end = ", in.e0_end, " nicht erlaubt.");
    if (in.e0_anf > in.e0_end) refuse("dE0_anf .groesser dE0_end nicht erlaubt.");
}

void read_vantorel(input& in) {
    skip();
    if (in.d == 1) {
        double unused = 0.0;  // d = 1 has no e value, but its line is read
        rt::read(rt::data(), unused);
    } else {
        // For d = 4 this fills all three places of e; a smaller d leaves the rest at 0, and those
        // zeros are copied into the block below.
        std::span<double> e(in.e, in.d - 1);
        rt::read(rt::data(), e);
    }
    vantorel_param_block::e1 = in.e[0];
    vantorel_param_block::e2 = in.e[1];
    vantorel_param_block::e3 = in.e[2];
    skip();
    std::span<double> a(in.a, in.d);
    rt::read(rt::data(), a);
    bool all_zero = true;
    // One nonzero coefficient is enough: (0, 0, 1) passes.
    for (double v : a) all_zero = all_zero && v == 0.0;
    if (all_zero) refuse("Vantorel a ist Null.");
}

}  // namespace

input read_input() {
    input in;
    skip();
    rt::read_title(rt::data(), in.title, 72);
    read_range(in);
    read_codes(in);
    read_parameter_ranges(in);
    read_vantorel(in);
    return in;
}

}  // namespace karvolin
