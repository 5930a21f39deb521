#pragma once
// The per-pass checks of karvolin on a and b = a^N mod N.
#include <cstdint>

// Euclid's algorithm on doubles with truncating remainders; 0.0 when X or Y
// is zero. The result keeps the sign the remainders leave: gcd_r8(6, -3)
// is -3.
double gcd_r8(double X, double Y);

// T = 1 when some b(i) - a(i) or b(i) + a(i), other than 0 and RN, has a
// gcd with RN other than exactly 1.0; else T is left as it was.
void gcd_factor_check(double RN, std::int32_t d, const double* A, const double* B, std::int32_t& T);

// NT = 1 when some a(i) > 0 has b(i) != a(i), or some a(i) < 0 has
// b(i) != a(i) + RN; a(i) = 0 is passed over. Else NT is left as it was.
void fermat_vector_check(double RN, std::int32_t d, const double* A, const double* B, std::int32_t& NT);
