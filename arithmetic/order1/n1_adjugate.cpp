/*
 * Inverts small matrices as cofactors over the determinant, with the cofactor of entry (j, i)
 * landing at (i, j). The threshold is absolute, so scaling a matrix can change the outcome:
 * diag(1e-5, 1e-5) has determinant 1e-10.
 */
#include "arithmetic/order1/n1_adjugate.hpp"

#include <cmath>

// Column-major: entry (i, j) of an n x n matrix is element (i-1) + (j-1) n.

bool n1_adjugate_inverse_2(const double* M, double* Mi, double threshold) {
    const double m11 = M[0], m21 = M[1], m12 = M[2], m22 = M[3];
    const double det = m11 * m22 - m12 * m21;
    if (!(std::fabs(det) > threshold)) {  // a NaN det fails too
        // The zeros matter to n1_div, which multiplies by the inverse without looking at iERR and
        // so returns the zero number after a failure.
        for (int i = 0; i < 4; ++i) Mi[i] = 0.0;
        return false;
    }
    Mi[0] = m22 / det;     // (1,1)
    // Rows (1, 2) and (3, 4) have det = -2, so this entry is -(3 / -2) = 1.5.
    Mi[1] = -(m21 / det);  // (2,1)
    Mi[2] = -(m12 / det);  // (1,2)
    Mi[3] = m11 / det;     // (2,2)
    return true;
}

bool n1_adjugate_inverse_3(const double* M, double* Mi, double threshold) {
    const double m11 = M[0], m21 = M[1], m31 = M[2];
    const double m12 = M[3], m22 = M[4], m32 = M[5];
    const double m13 = M[6], m23 = M[7], m33 = M[8];
    const double det = ((((m11 * m22 * m33 + m12 * m23 * m31) + m13 * m21 * m32) -
                         m13 * m22 * m31) -
                        m11 * m23 * m32) -
                       m12 * m21 * m33;
    if (!(std::fabs(det) > threshold)) {
        for (int i = 0; i < 9; ++i) Mi[i] = 0.0;
        return false;
    }
    Mi[0] = (m22 * m33 - m23 * m32) / det;  // column 1
    // The cofactor's minus sign is absorbed by swapping the two products.
    Mi[1] = (m23 * m31 - m21 * m33) / det;
    Mi[2] = (m21 * m32 - m22 * m31) / det;
    Mi[3] = (m13 * m32 - m12 * m33) / det;  // column 2
    Mi[4] = (m11 * m33 - m13 * m31) / det;
    Mi[5] = (m12 * m31 - m11 * m32) / det;
    Mi[6] = (m12 * m23 - m13 * m22) / det;  // column 3
    Mi[7] = (m13 * m21 - m11 * m23) / det;
    Mi[8] = (m11 * m22 - m12 * m21) / det;
    return true;
}
