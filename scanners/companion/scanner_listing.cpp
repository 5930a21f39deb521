#include "scanners/companion/scanner_listing.hpp"

#include <string>
#include <string_view>

#include "common/listing_writer.hpp"
#include "common/print_matrix.hpp"
#include "common/units.hpp"

namespace scan {

namespace {

constexpr const char* selection_texts[] = {
    "iST_KZ = 0: Es werden nur prime N ",
    "iST_KZ = 1: Es werden alle teilbaren N ",
    "iST_KZ = 2: Es werden nur psp N ",
    "iST_KZ = 3: Es werden nur apsp N ",
    "iST_KZ = 4: Es werden nur quadr. N ",
};

// The title up to its last non-blank; an all-blank title keeps one blank.
std::string_view trimmed(std::string_view title) {
    const auto last = title.find_last_not_of(' ');
    return last == std::string_view::npos ? title.substr(0, 1) : title.substr(0, last + 1);
}

void empty() { rt::write_free(rt::listing()); }

}  // namespace

void write_scanner_header(const companion_variant& variant, const scanner_input& in) {
    auto& ls = rt::listing();
    rt::write_free(ls, std::string("Programm:  ") + variant.program + ".exe");
    empty();
    rt::write_free(ls, trimmed(in.title));
    empty();
    rt::write_free(ls, "Test fuer N im Bereich Na bis Ne.");
    empty();
    rt::write(ls, "('Na = ',I7,'   Ne = ',I7,/)", in.Na, in.Ne);
    rt::write_free(ls, "LMAT      = ", in.LMAT);
    rt::write_free(ls, "LMOD      = ", in.LMOD);
    empty();
    if (in.iST_KZ >= 0 && in.iST_KZ <= 4) rt::write_free(ls, selection_texts[in.iST_KZ], "untersucht.");
    empty();
    rt::write_free(ls, "Basis psp-Kriterium = ", in.IBASIS);
    empty();
    rt::write_free(ls, "Basis-Zahlen fuer QTV-Matrizen:");
    rt::write(ls, "('b_anf = ',I4,'     b_end = ',I4)", in.b_anf, in.b_end);
    empty();
    if (in.LMAT) {
        double M[9];
        double V[3];
        init_companion(M, V);
        for (std::int32_t b = in.b_anf; b <= in.b_end; ++b) {
            if (b == 0) continue;
            set_companion_base(variant.matrix, static_cast<double>(b), M, V);
            rt::write_free(ls, "b = ", b);
            print_matrix(M, rt::unit_listing, "(4X,5E14.7)", 3, 3, 0, 0);
        }
        empty();
    }
    rt::write_free(ls, "    N p/t/f/a    x       y       z");
    empty();
}

void write_scanner_counters(const scanner_input& in, const scan_counters& counters) {
    auto& ls = rt::listing();
    empty();
    rt::write_free(ls, "     N_COUNT   = ", counters.N_COUNT);
    empty();
    rt::write_free(ls, "  PRIM_COUNT   = ", counters.PRIM_COUNT);
    empty();
    rt::write_free(ls, "   PSP_COUNT   = ", counters.PSP_COUNT);
    empty();
    rt::write_free(ls, "  APSP_COUNT   = ", counters.APSP_COUNT);
    empty();
    rt::write_free(ls, "     T_COUNT   = ", counters.T_COUNT);
    empty();
    rt::write_free(ls, "    NT_COUNT   = ", counters.NT_COUNT);
    if (in.iST_KZ != 0) {
        empty();
        rt::write_free(ls, "         NNT   = ", counters.NNT);
    }
}

}  // namespace scan
