// Reference workload for gavelorn: the escape counts of every pixel of an
// order-2 Mandelbrot image, with the same block arithmetic in the same order,
// and nothing else (no bitmap, no listing, no histogram).
//   gavelorn_kernel iPow iPixels iT_MAX
// Xmin = -2, Xmax = 1, Ymin = -1, Ymax = 1, EPS = 4, y = 1, e = (1, 0),
// iMode = 1 with Cr = Ci = 0.05, yy = (1, 0), ee0 = (1, 0), ee1 = (0, 0).
#include <cstdio>
#include <cstdlib>

namespace {

// Read at run time, as the program reads them.
volatile double param[12] = {1.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 4.0, 0.05, 0.05};

struct par {
    double y, e0, e1, yy[2], ee0[2], ee1[2];
};

// r = a.b in order 1
[[gnu::always_inline]] inline void m1(const par& q, const double* a, const double* b, double* r) {
    r[0] = a[0] * b[0] - (q.e0 * a[1]) * b[1];
    r[1] = ((a[0] - q.e1 * a[1]) * b[1] + a[1] * b[0]) * q.y;
}

// block entries (1,1), (2,1), (1,2), (2,2) at 0, 2, 4, 6
[[gnu::always_inline]] inline void bmul(const par& q, const double* A, const double* B, double* C) {
    double s[2], t[2];
    m1(q, A + 0, B + 0, s); m1(q, A + 4, B + 2, t); C[0] = s[0] + t[0]; C[1] = s[1] + t[1];
    m1(q, A + 0, B + 4, s); m1(q, A + 4, B + 6, t); C[4] = s[0] + t[0]; C[5] = s[1] + t[1];
    m1(q, A + 2, B + 0, s); m1(q, A + 6, B + 2, t); C[2] = s[0] + t[0]; C[3] = s[1] + t[1];
    m1(q, A + 2, B + 4, s); m1(q, A + 6, B + 6, t); C[6] = s[0] + t[0]; C[7] = s[1] + t[1];
}

[[gnu::always_inline]] inline void bvec(const par& q, const double* M, const double* Z, double* W) {
    double s[2], t[2];
    m1(q, M + 0, Z + 0, s); m1(q, M + 4, Z + 2, t); W[0] = s[0] + t[0]; W[1] = s[1] + t[1];
    m1(q, M + 2, Z + 0, s); m1(q, M + 6, Z + 2, t); W[2] = s[0] + t[0]; W[3] = s[1] + t[1];
}

[[gnu::always_inline]] inline void copy(double* D, const double* S) {
    for (int i = 0; i < 8; ++i) D[i] = S[i];
}

[[gnu::always_inline]] inline void power(const par& q, int p, const double* Z, double* W) {
    double M[8], P[8], Q[8], R[8], T[2], U[2];
    M[0] = Z[0];
    M[1] = Z[1];
    m1(q, Z + 2, q.ee0, T);
    M[4] = -T[0];
    M[5] = -T[1];
    m1(q, q.yy, Z + 2, M + 2);
    m1(q, Z + 2, q.ee1, T);
    U[0] = Z[0] - T[0];
    U[1] = Z[1] - T[1];
    m1(q, q.yy, U, M + 6);
    switch (p) {
        case 2: bvec(q, M, Z, W); return;
        case 3: bmul(q, M, M, Q); bvec(q, Q, Z, W); return;
        case 4: bmul(q, M, M, P); bmul(q, P, M, Q); bvec(q, Q, Z, W); return;
        case 5: bmul(q, M, M, P); bmul(q, P, P, Q); bvec(q, Q, Z, W); return;
        default: break;
    }
    int n = p - 1;
    bmul(q, M, M, P);
    int b = n % 2;
    if (b == 0) {
        const double I[8] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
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
            bmul(q, P, P, Q);
            copy(P, Q);
        }
        if (b == 1) {
            bmul(q, P, R, Q);
            copy(R, Q);
        }
    }
    bvec(q, R, Z, W);
}

long long run(int p, int pixels, int tmax) {
    const par q{param[0], param[1], param[2], {param[3], param[4]},
                {param[5], param[6]}, {param[7], param[8]}};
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
                power(q, p, Z, W);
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
