#include "scanners/number_theory/powmod_add.hpp"

#include <cmath>
#include <cstdint>

#include "scanners/number_theory/exact_mod.hpp"

namespace {

bool is_integer_below(double x, double limit) {
    return std::fabs(x) <= limit && static_cast<double>(static_cast<std::int64_t>(x)) == x;
}

// The largest product of the square-and-multiply is the unreduced A^4 of
// the second pass, or a reduced value times M or times A. With |A| <= 2^13,
// 1 <= |M| <= 2^26 and integer-valued operands all of them are integers
// below 2^53, so every double operation is exact.
bool exact_in_integers(double A, double E, double M) {
    return is_integer_below(A, 8192.0) && is_integer_below(M, 67108864.0) && M != 0.0 &&
           is_integer_below(E, 4503599627370496.0);
}

// The steps of the double algorithm below, in 64-bit integers: in the exact
// range they produce the same values, since % truncates like fmod. Only a
// zero loses its sign there; acc keeps the sign of its start value, because
// s = A*A and its reductions are never negative.
double power_in_integers(double A, double E, double M) {
    const auto a = static_cast<std::int64_t>(A);
    const auto m = static_cast<std::int64_t>(M);
    auto e = static_cast<std::int64_t>(E);
    std::int64_t s = a * a;
    std::int64_t bit = e % 2;
    std::int64_t acc = bit == 0 ? 1 : a;
    const double start = bit == 0 ? 1.0 : A;
    bool first_pass = true;
    for (;;) {
        e = (e - bit) / 2;
        if (e == 0) break;
        bit = e % 2;
        if (first_pass)
            first_pass = false;
        else
            s = s * s % m;
        if (bit != 0) acc = s * acc % m;
    }
    return acc != 0 ? static_cast<double>(acc) : std::copysign(0.0, start);
}

double power_in_doubles(double A, double E, double M) {
    const scan::exact_modulus mod_m(M);
    const scan::exact_modulus mod_2(2.0);
    double e = E;
    double s = A * A;
    double bit = mod_2(e);
    double acc = bit == 0.0 ? 1.0 : A;
    bool first_pass = true;
    for (;;) {
        e = (e - bit) * 0.5;
        if (e == 0.0) break;
        bit = mod_2(e);
        if (first_pass)
            first_pass = false;
        else
            s = mod_m(s * s);
        if (bit != 0.0) acc = mod_m(s * acc);
    }
    return acc;
}

}  // namespace

void powmod_add(double A, double E, double C, double M, double& RES) {
    const double acc = exact_in_integers(A, E, M) ? power_in_integers(A, E, M) : power_in_doubles(A, E, M);
    RES = scan::exact_mod(acc + C, M);
}
