// Reference workload for zevandor: the escape counts of every pixel of a
// Mandelbrot image, with the same formulas and the same order of operations,
// and nothing else (no bitmap, no listing, no histogram).
//   zevandor_kernel iPow iPixels iT_MAX
// Xmin = -2, Xmax = 1, Ymin = -1, Ymax = 1, EPS = 4, y = 1, e = (1, 0).
#include <cstdio>
#include <cstdlib>

namespace {

// Read at run time, as the program reads them, so that the compiler cannot
// fold the products with 1 and 0 away.
volatile double param_y = 1.0, param_e0 = 1.0, param_e1 = 0.0, param_EPS = 4.0;

inline void mul(const double* A, const double* B, double* C) {
    C[0] = A[0] * B[0] + A[2] * B[1];
    C[1] = A[1] * B[0] + A[3] * B[1];
    C[2] = A[0] * B[2] + A[2] * B[3];
    C[3] = A[1] * B[2] + A[3] * B[3];
}

inline void vec(const double* A, const double* X, double* Y) {
    Y[0] = A[0] * X[0] + A[2] * X[1];
    Y[1] = A[1] * X[0] + A[3] * X[1];
}

inline void copy(double* D, const double* S) {
    for (int i = 0; i < 4; ++i) D[i] = S[i];
}

// W = M^(p-1).Z by the program's tree of products.
[[gnu::always_inline]] inline void power(int p, const double* Z, double* W, double y, double e0,
                                         double e1) {
    const double M[4] = {Z[0], y * Z[1], -(e0 * Z[1]), (Z[0] - e1 * Z[1]) * y};
    double P[4], Q[4], R[4];
    switch (p) {
        case 2: vec(M, Z, W); return;
        case 3: mul(M, M, Q); vec(Q, Z, W); return;
        case 4: mul(M, M, P); mul(P, M, Q); vec(Q, Z, W); return;
        case 5: mul(M, M, P); mul(P, P, Q); vec(Q, Z, W); return;
        default: break;
    }
    int n = p - 1;
    mul(M, M, P);
    int b = n % 2;
    if (b == 0) {
        const double I[4] = {1.0, 0.0, 0.0, 1.0};
        copy(R, I);
    } else {
        copy(R, M);
    }
    bool first = true;
    for (;;) {
        n = (n - b) / 2;
        if (n == 0) break;
        b = n % 2;
        if (first) {
            first = false;
        } else {
            mul(P, P, Q);
            copy(P, Q);
        }
        if (b == 1) {
            mul(P, R, Q);
            copy(R, Q);
        }
    }
    vec(R, Z, W);
}

template <bool square>
long long run(int p, int pixels, int tmax) {
    const double y = param_y, e0 = param_e0, e1 = param_e1, EPS = param_EPS;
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
                    power(p, Z, W, y, e0, e1);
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
