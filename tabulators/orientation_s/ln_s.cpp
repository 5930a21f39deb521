/*
 * Recovers the angle from an exponential through the arcsine. n1_s_ln reads the outer components
 * alone and so gives the principal value; n1_s_ln_factor also looks at the cosine and returns the
 * factor that stretches it to the full angle.
 */
#include "tabulators/orientation_s/ln_s.hpp"

#include <cmath>

#include "tabulators/orientation_s/angle_constants.hpp"

namespace {

// Keeps the arcsine inside its domain; the sine difference of an exact
// exponential can pass +-1 by rounding.
double clamp_sine(double s) {
    if (s < -1.0) s = -1.0;
    if (s > 1.0) s = 1.0;
    return s;
}

}  // namespace

void n1_s_ln(const double* b, double* C) {
    const double b_1 = b[0];
    const double b1 = b[2];
    const double D = b1 - b_1;
    // Equal outer components are their own logarithm here, the limit of asin(D) / D; dividing
    // would give 0 / 0.
    if (D == 0.0) {
        C[2] = b1;
        C[1] = 0.0;
        C[0] = b_1;
        return;
    }
    const double T = std::asin(clamp_sine(D));
    C[2] = (T * b1) / D;  // the unclamped D
    C[1] = 0.0;
    C[0] = C[2] - T;
}

// In the general branches F is the full angle T over the arcsine A. For 135 degrees A = 45 and T =
// 180 - 45, so F = 3; for 300 degrees A = -60 and T = 300, so F = -5.
void n1_s_ln_factor(double& F, const double* b) {
    const double b_1 = b[0];
    const double b1 = b[2];
    const double c = b[1];
    const double s = clamp_sine(b1 - b_1);
    const bool P = !(c < 0.0);
    const bool Q = !(s < 0.0);
    // Near a cosine of +-1 the arcsine is close to zero and so are the divisors below, hence the
    // fixed large factor there.
    const bool near_one = std::fabs(c) >= 1.0 - n1_s_eps;

    if (std::fabs(b_1) > std::fabs(b1)) {  // negative angle
        if (P && !Q) {
            F = 1.0;
        } else if (near_one) {
            // The sign is opposite to that of the arcsine, so that the product stays a negative
            // angle.
            F = Q ? -n1_s_big : n1_s_big;
        } else if (!P) {
            const double A = std::asin(s);
            const double X = -single_pi;
            const double T = X - A;
            F = T / (X - T);
        } else {
            const double A = std::asin(s);
            const double T = A - single_two_pi;
            F = -(T / (-single_two_pi - T));
        }
    } else {
        if (P && Q) {
            F = 1.0;
        } else if (near_one) {
            F = Q ? n1_s_big : -n1_s_big;
        } else if (!P) {
            const double A = std::asin(s);
            const double T = single_pi - A;
            F = T / (single_pi - T);
        } else {
            const double A = std::asin(s);
            const double T = A + single_two_pi;
            F = -(T / (single_two_pi - T));
        }
    }
}
