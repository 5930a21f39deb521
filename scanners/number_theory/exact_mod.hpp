#pragma once
// x mod y, the remainder of truncating division (sign of the dividend),
// exact and equal bit for bit to std::fmod(x, y) for every operand.
//
// The scanners reduce integer-valued doubles millions of times, and
// std::fmod is slow for them. For an integer-valued divisor below 2^53 and
// an integer-valued dividend below 2^53 the quotient is taken from the
// divisor's reciprocal: it is then off by at most one (the relative error of
// x * (1/|y|) is below 2^-52, so its absolute error is below 2/3 for
// |y| >= 3 and zero for |y| = 1, 2 or any power of two), and one correction
// step in 64-bit integers makes the remainder of |x| exact; it then takes
// the sign of x. Every other operand (a fraction, a larger magnitude,
// y = 0) goes to std::fmod.
#include <cmath>
#include <cstdint>

namespace scan {

class exact_modulus {
public:
    explicit exact_modulus(double y) : divisor_(y) {
        const double a = std::fabs(y);
        if (a >= 1.0 && a < limit && static_cast<double>(static_cast<std::int64_t>(a)) == a) {
            size_ = static_cast<std::int64_t>(a);
            inverse_ = 1.0 / a;
        }
    }

    double divisor() const { return divisor_; }

    double operator()(double x) const {
        const double ax = std::fabs(x);
        if (size_ != 0 && ax < limit) {
            const auto xi = static_cast<std::int64_t>(ax);
            if (static_cast<double>(xi) == ax) return reduce(xi, ax, x);
        }
        return std::fmod(x, divisor_);
    }

private:
    static constexpr double limit = 9007199254740992.0;  // 2^53

    // |x| mod |y| from the estimated quotient, then the dividend's sign; a
    // zero remainder keeps it too, as std::fmod does. No branch on the
    // signs: they vary from entry to entry.
    double reduce(std::int64_t xi, double ax, double x) const {
        const auto q = static_cast<std::int64_t>(ax * inverse_);
        std::int64_t r = xi - q * size_;
        r = r < 0 ? r + size_ : r;
        r = r >= size_ ? r - size_ : r;
        return std::copysign(static_cast<double>(r), x);
    }

    double divisor_;
    std::int64_t size_ = 0;  // |y| when the fast path applies, else 0
    double inverse_ = 0.0;
};

inline double exact_mod(double x, double y) { return exact_modulus(y)(x); }

}  // namespace scan
