#include "scanners/number_theory/powmod_add.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "scanners/number_theory/exact_mod.hpp"

namespace {

const scan::exact_modulus mod_2(2.0);

// Whole and finite. Every double from 2^53 on is whole; below it the
// conversion cannot trap.
bool is_whole(double x) {
    const double ax = std::fabs(x);
    if (ax < 9007199254740992.0) return static_cast<double>(static_cast<std::int64_t>(ax)) == ax;
    return ax <= std::numeric_limits<double>::max();
}

// Whole operands whose remainders mod M multiply below 2^52, as the double
// steps do in their exact range.
bool whole_in_range(double A, double E, double M) {
    const double am = std::fabs(M);
    return am >= 1.0 && am <= 67108864.0 && is_whole(M) && is_whole(A) && is_whole(E);
}

// The lowest bit of e, and e without it halved. In doubles both are exact
// for every whole e, also beyond 2^64; an integer e is much faster.
double low_bit(double e) { return mod_2(e); }
double drop_bit(double e, double bit) { return (e - bit) * 0.5; }
std::uint64_t low_bit(std::uint64_t e) { return e & 1U; }
std::uint64_t drop_bit(std::uint64_t e, std::uint64_t) { return e >> 1U; }

// Square-and-multiply from the lowest bit of e; s is the first square,
// times(x, y) the reduced product.
template <class Exponent, class Residue, class Times>
Residue square_and_multiply(Exponent e, Residue s, Residue base, Times times) {
    Exponent bit = low_bit(e);
    Residue acc = bit == 0 ? Residue{1} : base;
    bool first_pass = true;
    for (;;) {
        e = drop_bit(e, bit);
        if (e == 0) break;
        bit = low_bit(e);
        if (first_pass)
            first_pass = false;
        else
            s = times(s, s);
        if (bit != 0) acc = times(s, acc);
    }
    return acc;
}

// The steps with every product exact, for whole A, E and M, |E| >= 2 and
// 1 <= |M| <= 2^26. A truncated remainder depends only on the magnitudes of
// its operands and takes the dividend's sign, so the steps run on
// magnitudes: |A| is reduced mod |M| first, a negative E steps through the
// bits of |E|. s = A*A and its squares are never negative, so acc keeps the
// sign of its start value, a zero included.
double power_in_integers(double A, double E, double M, const scan::exact_modulus& mod_m) {
    const auto m = static_cast<std::uint64_t>(std::fabs(M));
    const auto a = static_cast<std::uint64_t>(std::fabs(mod_m(A)));
    const auto times = [m](std::uint64_t x, std::uint64_t y) { return x * y % m; };
    const double e = std::fabs(E);
    std::uint64_t acc = 0;
    bool odd = false;
    if (e < 9223372036854775808.0) {
        const auto u = static_cast<std::uint64_t>(static_cast<std::int64_t>(e));
        acc = square_and_multiply(u, times(a, a), a, times);
        odd = (u & 1U) != 0;
    } else {
        acc = square_and_multiply(e, times(a, a), a, times);  // every such e is even
    }
    return std::copysign(static_cast<double>(static_cast<std::int64_t>(acc)), odd ? A : 1.0);
}

}  // namespace

void powmod_add(double A, double E, double C, double M, double& RES) {
    const scan::exact_modulus mod_m(M);
    double acc = 0.0;
    if (!whole_in_range(A, E, M))
        acc = square_and_multiply(E, A * A, A,
                                  [&mod_m](double x, double y) { return mod_m(x * y); });
    else if (std::fabs(E) < 2.0)
        acc = E == 0.0 ? 1.0 : A;  // no product is formed: the unreduced start value
    else
        acc = power_in_integers(A, E, M, mod_m);
    RES = mod_m(acc + C);
}
