#pragma once
// What both renderers take from their data files, and the image geometry
// derived from it. Each program extends it with its own constants.
#include <array>
#include <cstdint>
#include <string>

struct render_block {
    std::int32_t iPixels = 0;  // pixels along the longer side, a multiple of 4
    std::int32_t iPixH = 0;    // image width, a multiple of 4
    std::int32_t iPixV = 0;    // image height
    std::int32_t iGitter = 0;  // grid spacing in pixels; 0: no grid
    double step = 0.0;         // pixel step along both axes
    double Xmin = 0.0, Xmax = 0.0;
    double Ymin = 0.0, Ymax = 0.0;
    std::int32_t iT_MAX = 0;
    std::int32_t iPow = 0;
    double EPS = 0.0;          // escape bound on the squared norm
    double y = 0.0, e0 = 0.0, e1 = 0.0;
    bool lJulia = false;
    std::int32_t iAnzC = 0;
    // colour range k (from 0): iFindex[k] = first, last palette index
    // counted from 1; iRGB[k] = red, green, blue as used
    std::int32_t iFindex[256][2] = {};
    std::int32_t iRGB[256][3] = {};
};

// The first line of the data file and the two output names built from it.
struct output_name_block {
    std::string NAME;     // 132 characters
    std::string LSNAME;   // 80 characters, blank-padded
    std::string BMPNAME;  // 80 characters, blank-padded
};

// iHist[k - 1]: number of pixels with escape count k.
using histogram = std::array<std::int32_t, 256>;
