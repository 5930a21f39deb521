#pragma once
// karvolin's variants of the factorisation and the residue, on N as a double.
#include <cstdint>

#include "scanners/number_theory/factorize_korselt.hpp"

// factorize_korselt of RN truncated to an integer, with N - 1 taken as
// RN + (-1.0) truncated; RN is an integer within the 32-bit range and not 0.
// For a negative composite N the last factor comes out negative, and KORS
// is 0.
void factorize_korselt_r8(double RN, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS);

// P <= 1: OUT = PO = OK = 0. Else OK = 1, PO = P and OUT = neg_sym_residue
// of X truncated (X >= 0).
void neg_sym_residue_r8(std::int32_t& OUT, double X, std::int32_t& PO, std::int32_t P, std::int32_t& OK);
