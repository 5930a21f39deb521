#pragma once
// The escape-time iteration Z -> Z^p + c of one pixel over order-2 numbers,
// starting at the pixel's start tuple S; c is S for a Mandelbrot set and the
// constant C for a Julia set.
#include <cstdint>

#include "renderers/gavelorn/n2_power.hpp"
#include "renderers/gavelorn/render_block_n2.hpp"
#include "renderers/gavelorn/start_tuple.hpp"

struct n2_iteration {
    n2_parameters par;
    double EPS;
    std::int32_t iT_MAX;
    bool lJulia;
    double C[4];
    double Cr, Ci;
    std::int32_t iMode;

    static n2_iteration of(const render_block_n2& b) {
        return {{b.y, b.e0, b.e1, {b.yy[0], b.yy[1]}, {b.ee[0][0], b.ee[0][1]},
                 {b.ee[1][0], b.ee[1][1]}, b.iPow},
                b.EPS, b.iT_MAX, b.lJulia, {b.C[0], b.C[1], b.C[2], b.C[3]}, b.Cr, b.Ci, b.iMode};
    }
};

// The step in which the squared norm first exceeds EPS, or iT_MAX.
[[gnu::always_inline]] inline std::int32_t n2_escape_count(const n2_iteration& it, double xr,
                                                           double yi) {
    double S[4];
    start_tuple(it.iMode, xr, yi, it.Cr, it.Ci, S);
    const double* c = it.lJulia ? it.C : S;
    const double c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
    const double EPS = it.EPS;
    const n2_parameters par = it.par;  // a local copy the compiler keeps in registers
    double Z[4] = {S[0], S[1], S[2], S[3]};
    double W[4];
    for (std::int32_t k = 1; k <= it.iT_MAX; ++k) {
        n2_power(Z, W, par);
        Z[0] = W[0] + c0;
        Z[1] = W[1] + c1;
        Z[2] = W[2] + c2;
        Z[3] = W[3] + c3;
        const double s = (Z[0] * Z[0] + Z[1] * Z[1]) + (Z[2] * Z[2] + Z[3] * Z[3]);
        if (s > EPS) return k;
    }
    return it.iT_MAX;
}
