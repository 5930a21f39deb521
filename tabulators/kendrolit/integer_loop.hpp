#pragma once
// A counting loop over whole numbers from anf by delta (delta != 0) up to
// end: the trip count (end - anf + delta) / delta, truncated toward zero and
// computed when the loop is entered; a count of zero or less runs no pass.
// The count and the loop variable are 64-bit, so bounds anywhere in the
// 32-bit range neither wrap nor trap, and every value the body sees lies
// between anf and end.
#include <cstdint>

inline std::int64_t trip_count(std::int32_t anf, std::int32_t end, std::int32_t delta) {
    return (std::int64_t{end} - anf + delta) / delta;
}

template <class F>
void for_each_whole(std::int32_t anf, std::int32_t end, std::int32_t delta, F&& body) {
    const std::int64_t n = trip_count(anf, end, delta);
    std::int64_t v = anf;
    for (std::int64_t pass = 0; pass < n; ++pass, v += delta) body(static_cast<std::int32_t>(v));
}
