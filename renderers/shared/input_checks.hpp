#pragma once
// Bounds of the values a renderer reads, and the checks of its colour
// ranges. Each predicate is true when the value is allowed.
#include <cstdint>

bool ipow_allowed(std::int32_t iPow);       // 2 to 128
bool eps_allowed(double EPS);               // the single-precision 0.1 to 100
bool y_allowed(double y);                   // |y| >= 0.001
bool ascending(double lo, double hi);       // lo < hi
bool gitter_allowed(std::int32_t iGitter, std::int32_t max_gitter);  // 0 to max
bool pixels_allowed(std::int32_t iPixels);  // 4 to 16384
bool it_max_allowed(std::int32_t iT_MAX);   // 2 to 256
bool anzc_allowed(std::int32_t iAnzC);      // 2 to 256

// The next multiple of 4 from n (0 < n <= 16384).
std::int32_t round_up_to_4(std::int32_t n);

// The first failed check of n colour ranges, in the order they are made:
// the ranges must split 1..256 into ascending runs, each colour 0 to 255.
enum class palette_fault {
    none,
    first_not_1,       // iFindex(1,1) /= 1
    last_not_256,      // iFindex(2,n) /= 256
    end_before_start,  // a range ends before it starts
    gap,               // a range does not start right after the one before
    red,
    green,
    blue
};
palette_fault check_palette(std::int32_t n, const std::int32_t iFindex[][2],
                            const std::int32_t iRGB[][3]);

// Each colour value v of the n ranges becomes 255 - v.
void convert_to_cmy(std::int32_t n, std::int32_t iRGB[][3]);
