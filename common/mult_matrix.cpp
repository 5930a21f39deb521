#include "common/mult_matrix.hpp"

// Entries in column-major order; each formula is evaluated exactly as
// parenthesised, so that every program rounds the product the same way.
void mult_matrix(std::int32_t d, const double* a, double* m, double y, const double* e) {
    switch (d) {
        case 1:
            m[0] = a[0];
            break;
        case 2:
            m[0] = a[0];
            m[1] = y * a[1];
            m[2] = -(e[0] * a[1]);
            m[3] = (a[0] - e[1] * a[1]) * y;
            break;
        case 3: {
            const double t1 = e[0] * a[2];
            const double t2 = e[1] * a[2];
            const double t3 = e[2] * a[2];
            const double y2 = y * y;
            m[0] = a[0];
            m[1] = y * a[1];
            m[2] = y2 * a[2];
            m[3] = -t1;
            m[4] = (a[0] - t2) * y;
            m[5] = (a[1] - t3) * y2;
            m[6] = e[2] * t1 - e[0] * a[1];
            m[7] = ((-(e[1] * a[1]) - t1) + e[2] * t2) * y;
            m[8] = (((a[0] - e[2] * a[1]) - t2) + e[2] * t3) * y2;
            break;
        }
        default:
            break;  // callers reject every other d before the first call
    }
}
