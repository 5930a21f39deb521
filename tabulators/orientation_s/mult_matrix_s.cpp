/*
 * Writes out the nine entries of the multiplication matrix in closed form, without loops or
 * branches.
 */
#include "tabulators/orientation_s/mult_matrix_s.hpp"

void mult_matrix_s(const double* a, double* M, double y, const double* e) {
    // All inputs are copied before the first write, so the entries stay right even if M overlaps a
    // or e.
    const double a_1 = a[0];
    const double a0 = a[1];
    const double a1 = a[2];
    const double e0 = e[0];
    const double e1 = e[1];

    M[0] = (a0 - (e1 * a_1) / e0) / y;  // (1,1)
    M[1] = a1 - a_1 / e0;                // (2,1)
    M[2] = 0.0;                          // (3,1)
    M[3] = a_1 / y;                      // (1,2)
    M[4] = a0;                           // (2,2)
    M[5] = y * a1;                       // (3,2)
    M[6] = 0.0;                          // (1,3)
    M[7] = a_1 - e0 * a1;                // (2,3)
    M[8] = (a0 - e1 * a1) * y;           // (3,3)
}
