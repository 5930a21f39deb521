#pragma once
// The escape-time iteration Z -> Z^p + c of one pixel over order-1 numbers
// of dimension 2, starting at Z = (xr, yi) for both kinds of set.
#include <cstdint>

#include "renderers/zevandor/n1_power.hpp"
#include "renderers/zevandor/render_block_n1.hpp"

struct n1_iteration {
    n1_parameters par;
    double EPS;
    std::int32_t iT_MAX;
    bool lJulia;
    double C[2];

    static n1_iteration of(const render_block_n1& b) {
        return {{b.y, b.e0, b.e1, b.iPow}, b.EPS, b.iT_MAX, b.lJulia, {b.C[0], b.C[1]}};
    }
};

// The step in which |Z|^2 first exceeds EPS, or iT_MAX when it never does.
// square: p = 2 by the inline square, which may differ from M.Z in the last
// bit; otherwise n1_power.
template <bool square>
[[gnu::always_inline]] inline std::int32_t n1_escape_count(const n1_iteration& it, double xr, double yi) {
    const n1_parameters par = it.par;  // a local copy the compiler keeps in registers
    const double y = par.y, e0 = par.e0, e1 = par.e1, EPS = it.EPS;
    const double cr = it.lJulia ? it.C[0] : xr;
    const double ci = it.lJulia ? it.C[1] : yi;
    double Z[2] = {xr, yi};
    double W[2];
    for (std::int32_t k = 1; k <= it.iT_MAX; ++k) {
        if constexpr (square) {
            W[0] = Z[0] * Z[0] - (e0 * Z[1]) * Z[1];
            W[1] = ((Z[0] * 2) * Z[1] - (e1 * Z[1]) * Z[1]) * y;
        } else {
            n1_power(Z, W, par);
        }
        Z[0] = W[0] + cr;
        Z[1] = W[1] + ci;
        const double s = Z[0] * Z[0] + Z[1] * Z[1];
        if (s > EPS) return k;
    }
    return it.iT_MAX;
}
