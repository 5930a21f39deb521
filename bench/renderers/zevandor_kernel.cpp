// Reference workload for zevandor: the escape counts of every pixel of a
// Mandelbrot image, with the program's own power routine and the same
// formulas, in a plain loop that does nothing else (no bitmap, no listing,
// no histogram).
//   zevandor_kernel iPow iPixels iT_MAX
// Xmin = -2, Xmax = 1, Ymin = -1, Ymax = 1, EPS = 4, y = 1, e = (1, 0).
#include <cstdio>
#include <cstdlib>

#include "renderers/zevandor/n1_power.hpp"

namespace {

// Read at run time, as the program reads them, so that the compiler cannot
// fold the products with 1 and 0 away.
volatile double param_y = 1.0, param_e0 = 1.0, param_e1 = 0.0, param_EPS = 4.0;

template <bool square>
long long run(int p, int pixels, int tmax) {
    const double y = param_y, e0 = param_e0, e1 = param_e1, EPS = param_EPS;
    const n1_parameters par{y, e0, e1, p};
    const double Xmin = -2, Xmax = 1, Ymin = -1, Ymax = 1;
    const double step = (Xmax - Xmin) / (pixels - 1);
    const int ph = pixels;
    const int pv = static_cast<int>((step * 0.5 + (Ymax - Ymin)) / step) + 1;
    long long sum = 0;
    double yi = Ymin - step;
    for (int r = 0; r < pv; ++r) {
        yi = yi + step;
        double xr = Xmin - step;
        for (int c = 0; c < ph; ++c) {
            xr = xr + step;
            double Z[2] = {xr, yi}, W[2];
            int it = 1;
            for (; it <= tmax; ++it) {
                if (square) {
                    W[0] = Z[0] * Z[0] - (e0 * Z[1]) * Z[1];
                    W[1] = ((Z[0] * 2) * Z[1] - (e1 * Z[1]) * Z[1]) * y;
                } else {
                    n1_power(Z, W, par);
                }
                Z[0] = W[0] + xr;
                Z[1] = W[1] + yi;
                if (Z[0] * Z[0] + Z[1] * Z[1] > EPS) break;
            }
            sum += it > tmax ? tmax : it;
        }
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zevandor_kernel iPow iPixels iT_MAX\n");
        return 2;
    }
    const int p = std::atoi(argv[1]), pixels = std::atoi(argv[2]), tmax = std::atoi(argv[3]);
    const long long sum = p == 2 ? run<true>(p, pixels, tmax) : run<false>(p, pixels, tmax);
    std::printf("%lld\n", sum);
}
