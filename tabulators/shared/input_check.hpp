#pragma once
// The check of one input value: when it fails, one free-form record on the
// listing, the text naming the value, the value and the tail, then the stop.
// The value keeps its own type, so an integer prints in the integer form.
#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace tab {

inline constexpr const char* not_allowed = " nicht erlaubt.";

template <class T>
void check(bool bad, const char* text, T value, const char* tail = not_allowed) {
    if (!bad) return;
    rt::write_free(rt::listing(), text, value, tail);
    rt::stop();
}

}  // namespace tab
