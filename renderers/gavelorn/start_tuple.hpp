#pragma once
// Where the pixel's coordinates (r, i) and the constants Cr, Ci go in the
// start tuple Z(1..4), for iMode = 1..8.
#include <cstdint>

inline void start_tuple(std::int32_t iMode, double xr, double yi, double Cr, double Ci,
                        double S[4]) {
    switch (iMode) {
        case 1: S[0] = xr; S[1] = yi; S[2] = Cr; S[3] = Ci; return;
        case 2: S[0] = Cr; S[1] = Ci; S[2] = xr; S[3] = yi; return;
        case 3: S[0] = xr; S[1] = yi; S[2] = xr; S[3] = yi; return;
        case 4: S[0] = xr; S[1] = xr; S[2] = yi; S[3] = yi; return;
        case 5: S[0] = xr; S[1] = Cr; S[2] = yi; S[3] = Ci; return;
        case 6: S[0] = xr; S[1] = Cr; S[2] = Ci; S[3] = yi; return;
        case 7: S[0] = Cr; S[1] = xr; S[2] = yi; S[3] = Ci; return;
        default: S[0] = Cr; S[1] = xr; S[2] = Ci; S[3] = yi; return;  // 8
    }
}

// The listing's name of each placement, index iMode - 1.
inline constexpr const char* start_tuple_text[8] = {
    "iMode = 1   A0=(r,i),  A1=(Cr,Ci)",
    "iMode = 2   A0=(Cr,Ci),  A1=(r,i)",
    "iMode = 3   A0=(r,i),  A1=(r,i)",
    "iMode = 4   A0=(r,r),  A1=(i,i)",
    "iMode = 5   A0=(r,Cr),  A1=(i,Ci)",
    "iMode = 6   A0=(r,Cr),  A1=(Ci,i)",
    "iMode = 7   A0=(Cr,r),  A1=(i,Ci)",
    "iMode = 8   A0=(Cr,r),  A1=(Ci,i)",
};
