#pragma once
// A value range (Anfang, Ende, Delta) and the loop rule of the tabulators.
//
// A loop over a range computes its trip count when it is entered,
//     n = ((Ende + Delta*0.5 - Anfang) + Delta) / Delta, truncated toward zero,
// runs no pass when n <= 0, and otherwise starts at Anfang and grows the
// loop variable by repeated addition of Delta (never Anfang + j*Delta), so
// the values are exactly those of the original accumulating loop.
//
// Use it in a range-for; the count is computed where the loop begins, so
// an inner loop gets a fresh count on every pass of the outer one:
//
//     for (double a0 : values(r0))
//         for (double a1 : values(r1))
//             body(a0, a1);
//
// or, equivalently, with a callable:
//
//     for_each_value(r0, [&](double a0) { ... });
//
// Delta = 0 divides by zero in the trip count; with the floating-point
// traps armed that is the run-time error stop. A count above the 32-bit
// range is a run-time error stop as well.
#include <array>
#include <cstdint>

namespace tab {

struct value_range {
    double anfang = 0.0;
    double ende = 0.0;
    double delta = 0.0;
};

// The three values in the order they are read and listed.
inline std::array<double, 3> as_row(const value_range& r) { return {r.anfang, r.ende, r.delta}; }

// The trip count of one entry of a loop over r.
std::int32_t trip_count(const value_range& r);

// The values of one entry of a loop over r, for a range-for.
class range_values {
public:
    class iterator {
    public:
        double operator*() const { return v_; }
        // Delta is added after every pass, the last one included, so a
        // loop variable that leaves the double range stops the program
        // there, as the accumulating loop does.
        iterator& operator++() {
            v_ = v_ + delta_;
            --left_;
            return *this;
        }
        bool operator!=(const iterator& end) const { return left_ != end.left_; }

    private:
        friend class range_values;
        iterator(double v, double delta, std::int32_t left) : v_(v), delta_(delta), left_(left) {}
        double v_;
        double delta_;
        std::int32_t left_;
    };

    explicit range_values(const value_range& r) : r_(r), n_(trip_count(r)) {}
    iterator begin() const { return iterator(r_.anfang, r_.delta, n_ > 0 ? n_ : 0); }
    iterator end() const { return iterator(0.0, 0.0, 0); }
    std::int32_t count() const { return n_; }

private:
    value_range r_;
    std::int32_t n_;
};

inline range_values values(const value_range& r) { return range_values(r); }

template <class F>
void for_each_value(const value_range& r, F&& body) {
    for (double v : values(r)) body(v);
}

}  // namespace tab
