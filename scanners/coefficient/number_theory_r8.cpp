/*
 * Adapts the integer routines to values held as doubles, truncating toward zero before the calls.
 */
#include "scanners/coefficient/number_theory_r8.hpp"

#include "scanners/number_theory/neg_sym_residue.hpp"

void factorize_korselt_r8(double RN, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS) {
    scan::factor_list_of(static_cast<std::int32_t>(RN), F, NF);
    // The factor list is filled first, because the flag is worked out from F and NF.
    KORS = scan::korselt_flag(static_cast<std::int64_t>(RN + (-1.0)), F, NF);
}

void neg_sym_residue_r8(std::int32_t& OUT, double X, std::int32_t& PO, std::int32_t P, std::int32_t& OK) {
    if (P <= 1) {
        OUT = 0;
        PO = 0;
        OK = 0;
        return;
    }
    OK = 1;
    PO = P;
    neg_sym_residue(OUT, static_cast<std::int32_t>(X), P);
}
