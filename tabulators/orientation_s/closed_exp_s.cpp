/*
 * Evaluates the closed-form exponential; the full form calls the periodic one and then scales all
 * three components by e^a0.
 */
#include "tabulators/orientation_s/closed_exp_s.hpp"

#include <cmath>

void n1_s_closed_exp_periodic(const double* a, double* b) {
    const double a_1 = a[0];
    const double a1 = a[2];
    const double D = a1 - a_1;
    // sin D / D tends to 1 as D goes to 0, so the outer components pass through unchanged and the
    // division by zero is avoided.
    if (D == 0.0) {
        b[2] = a1;
        b[1] = 1.0;
        b[0] = a_1;
        return;
    }
    const double S = std::sin(D);
    const double Cs = std::cos(D);
    b[2] = (S * a1) / D;
    b[1] = Cs;
    b[0] = b[2] - S;  // a_1 sin D / D, from the b1 just stored
}

void n1_s_closed_exp(const double* a, double* b) {
    n1_s_closed_exp_periodic(a, b);
    const double w = std::exp(a[1]);
    b[0] = w * b[0];
    b[1] = w * b[1];
    b[2] = w * b[2];
}
