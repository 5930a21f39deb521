#pragma once
// The listing records the scanners share: the opening, the selection text
// and the counter records at the end. What differs between the programs
// (program record, title width, layouts, which counters) comes in as data.
#include <cstdint>
#include <span>
#include <string_view>

#include "scanners/scan_listing/scan_counters.hpp"

namespace scan {

void write_empty_record();

// The title up to its last non-blank; an all-blank title keeps one blank.
std::string_view trimmed_title(std::string_view title);

// The program record and the title, each followed by an empty record.
void write_opening(std::string_view program_record, std::string_view title);

// "<text of the code> untersucht." for a code 0 .. last_code; nothing for
// any other code.
void write_selection(std::int32_t iST_KZ, std::int32_t last_code);

// One counter record: a layout with an I form for the counter and, when
// `of` is set, one more for that counter.
struct counter_record {
    std::string_view layout;
    std::int32_t scan_counters::*count;
    std::int32_t scan_counters::*of = nullptr;
};

// Each record after an empty one.
void write_counter_records(const scan_counters& counters, std::span<const counter_record> records);

}  // namespace scan
