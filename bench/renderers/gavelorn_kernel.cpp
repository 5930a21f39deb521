// Reference workload for gavelorn: the escape counts of every pixel of an
// order-2 Mandelbrot image, with the program's own block power routine, in a
// plain loop that does nothing else (no bitmap, no listing, no histogram).
//   gavelorn_kernel iPow iPixels iT_MAX
// Xmin = -2, Xmax = 1, Ymin = -1, Ymax = 1, EPS = 4, y = 1, e = (1, 0),
// iMode = 1 with Cr = Ci = 0.05, yy = (1, 0), ee0 = (1, 0), ee1 = (0, 0).
#include <cstdio>
#include <cstdlib>

#include "renderers/gavelorn/n2_power.hpp"

namespace {

// Read at run time, as the program reads them.
volatile double param[12] = {1.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 4.0, 0.05, 0.05};

long long run(int p, int pixels, int tmax) {
    const n2_parameters q{param[0], param[1], param[2], {param[3], param[4]},
                          {param[5], param[6]}, {param[7], param[8]}, p};
    const double EPS = param[9], Cr = param[10], Ci = param[11];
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
            const double S[4] = {xr, yi, Cr, Ci};
            double Z[4] = {xr, yi, Cr, Ci}, W[4];
            int it = 1;
            for (; it <= tmax; ++it) {
                n2_power(Z, W, q);
                for (int k = 0; k < 4; ++k) Z[k] = W[k] + S[k];
                if ((Z[0] * Z[0] + Z[1] * Z[1]) + (Z[2] * Z[2] + Z[3] * Z[3]) > EPS) break;
            }
            sum += it > tmax ? tmax : it;
        }
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gavelorn_kernel iPow iPixels iT_MAX\n");
        return 2;
    }
    std::printf("%lld\n", run(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])));
}
