#pragma once

// RES = (A^E + C) mod M by square-and-multiply from the lowest bit of E; the
// first product uses the unreduced A*A and the unreduced start value (1 or
// A), every later product is reduced. Every mod truncates (sign of the
// dividend), so RES keeps the sign of the last remainder and callers test
// only RES = 0.
//
// For whole-number A, E and M with 1 <= |M| <= 2^26, RES is the value of
// these steps with every product exact, for every base and every exponent:
// A is reduced mod M before the first product, which leaves every remainder
// as it is, and a zero remainder keeps the sign of the start value. The
// steps in doubles give the same RES bit for bit whenever all their products
// are representable: always for |A| <= 9,742 (A^4 of the second pass), for
// 2 <= |E| <= 3 up to |A| = 208,063 (A^3), and for |E| <= 1, which forms no
// product. Other operands (fractions, M = 0, |M| > 2^26, infinities) take
// the steps in doubles, rounding as they must.
void powmod_add(double A, double E, double C, double M, double& RES);
