#pragma once

// RES = (A^E + C) mod M by square-and-multiply from the lowest bit of E, in
// doubles; the first product uses the unreduced A*A and the unreduced start
// value, every later product is reduced. RES keeps the sign of the last
// remainder, so callers test only RES = 0. Exact while |A|^3 < 2^53 and
// M^2 < 2^53; outside that range the doubles round as they must.
void powmod_add(double A, double E, double C, double M, double& RES);
