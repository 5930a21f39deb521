#include "tabulators/shared/value_range.hpp"

#include "common/stop.hpp"

namespace tab {

std::int32_t trip_count(const value_range& r) {
    const double padded_end = r.ende + r.delta * 0.5;
    const double n = ((padded_end - r.anfang) + r.delta) / r.delta;
    // A count of zero or less runs no pass, however far below zero it lies.
    if (n <= 0.0) return 0;
    if (!(n < 2147483648.0))
        rt::error_stop("Laufzeitfehler: Schleifenzahl ausserhalb des 32-Bit-Bereichs.");
    return static_cast<std::int32_t>(n);
}

}  // namespace tab
