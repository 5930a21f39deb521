/*
 * Holds the limits for input values and the consistency checks of the colour ranges. The
 * predicates only answer; what follows a refusal is left to the caller.
 */
#include "renderers/shared/input_checks.hpp"

#include <cmath>

bool ipow_allowed(std::int32_t iPow) { return iPow >= 2 && iPow <= 128; }

bool eps_allowed(double EPS) {
    // 0.1f is slightly above the double 0.1, so an EPS of exactly 0.1 in double precision is
    // refused. A NaN fails the comparisons and is refused too.
    constexpr double lowest = static_cast<double>(0.1f);
    return EPS >= lowest && EPS <= 100.0;
}

bool y_allowed(double y) { return std::fabs(y) >= 0.001; }

bool ascending(double lo, double hi) { return lo < hi; }

bool gitter_allowed(std::int32_t iGitter, std::int32_t max_gitter) {
    return iGitter >= 0 && iGitter <= max_gitter;
}

bool pixels_allowed(std::int32_t iPixels) { return iPixels >= 4 && iPixels <= 16384; }

bool it_max_allowed(std::int32_t iT_MAX) { return iT_MAX >= 2 && iT_MAX <= 256; }

bool anzc_allowed(std::int32_t iAnzC) { return iAnzC >= 2 && iAnzC <= 256; }

// A multiple of 4 stays as it is: 8 gives 11 - 3 = 8, while 5 gives 8 - 0 = 8.
std::int32_t round_up_to_4(std::int32_t n) { return (n + 3) - ((n + 3) % 4); }

// Needs n >= 1, because the last range is read at n - 1. Once the first four checks pass, the
// ranges cover 1..256 without gap or overlap, so each bound lies inside it.
palette_fault check_palette(std::int32_t n, const std::int32_t iFindex[][2],
                            const std::int32_t iRGB[][3]) {
    if (iFindex[0][0] != 1) return palette_fault::first_not_1;
    if (iFindex[n - 1][1] != 256) return palette_fault::last_not_256;
    for (std::int32_t k = 0; k < n; ++k)
        if (iFindex[k][1] < iFindex[k][0]) return palette_fault::end_before_start;
    // In 64 bits, so that an end of 2^31 - 1 cannot wrap onto a start and
    // let a range reach outside 1..256.
    for (std::int32_t k = 1; k < n; ++k)
        if (std::int64_t{iFindex[k - 1][1]} + 1 != iFindex[k][0]) return palette_fault::gap;
    const auto in_range = [](std::int32_t v) { return v >= 0 && v <= 255; };
    for (std::int32_t k = 0; k < n; ++k) {
        if (!in_range(iRGB[k][0])) return palette_fault::red;
        if (!in_range(iRGB[k][1])) return palette_fault::green;
        if (!in_range(iRGB[k][2])) return palette_fault::blue;
    }
    return palette_fault::none;
}

void convert_to_cmy(std::int32_t n, std::int32_t iRGB[][3]) {
    // Values of 0 to 255 stay in that range, and a second call restores them, so convert just
    // once.
    for (std::int32_t k = 0; k < n; ++k)
        for (std::int32_t& v : iRGB[k]) v = 255 - v;
}
