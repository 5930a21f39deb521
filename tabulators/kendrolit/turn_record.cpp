/*
 * Chooses one of six layouts, by the sign of x and by whether x is a full turn, a half turn or
 * neither, and writes k, x and the combined angle with it.
 */
#include "tabulators/kendrolit/turn_record.hpp"

#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace {

// One set per sign of x; within a set the layouts differ only in the closing mark.
struct turn_layouts {
    const char* full;  // x = -360 or 360
    const char* half;  // x = -180 or 180
    const char* other;
};

constexpr turn_layouts negative{
    "(' K = ',I5,'   x = ',I4,'    x - k*360 = ',I8,' .f.')",
    "(' K = ',I5,'   x = ',I4,'    x - k*360 = ',I8,' .p.')",
    "(' K = ',I5,'   x = ',I4,'    x - k*360 = ',I8)",
};

constexpr turn_layouts positive{
    "(' K = ',I5,'   x = ',I4,'    x + k*360 = ',I8,' .f.')",
    "(' K = ',I5,'   x = ',I4,'    x + k*360 = ',I8,' .p.')",
    "(' K = ',I5,'   x = ',I4,'    x + k*360 = ',I8)",
};

// 32-bit two's-complement arithmetic without undefined behaviour; a value
// that wraps is far too wide for its I8 field either way.
std::int32_t wrap32(std::int64_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

// For k = 1, x = -180 the record shows -540 and .p.; for k = 1, x = 360 it shows 720 and .f. Zero
// counts as positive and gets no mark.
void write_turn_record(std::int32_t k, std::int32_t x) {
    // Widened before multiplying, so the product cannot overflow for any k.
    const std::int64_t turns = 360 * std::int64_t{k};
    const turn_layouts& layouts = x < 0 ? negative : positive;
    const std::int32_t degrees = x < 0 ? wrap32(x - turns) : wrap32(turns + x);
    const char* layout = x == 360 || x == -360   ? layouts.full
                         : x == 180 || x == -180 ? layouts.half
                                                 : layouts.other;
    rt::write(rt::listing(), layout, k, x, degrees);
}
