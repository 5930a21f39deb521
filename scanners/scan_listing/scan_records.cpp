/*
 * Formats the shared text records onto the listing that rt::listing() returns; layouts, counters
 * and titles arrive as arguments, so no state is kept here between calls. Empty records come after
 * each of the two opening records but before each counter record.
 */
#include "scanners/scan_listing/scan_records.hpp"

#include <iterator>

#include "common/listing_writer.hpp"
#include "common/units.hpp"

namespace scan {

namespace {

constexpr std::string_view selection_texts[] = {
    "iST_KZ = 0: Es werden nur prime N ",
    "iST_KZ = 1: Es werden alle teilbaren N ",
    "iST_KZ = 2: Es werden nur psp N ",
    "iST_KZ = 3: Es werden nur apsp N ",
    "iST_KZ = 4: Es werden nur quadr. N ",
};

}  // namespace

void write_empty_record() { rt::write_free(rt::listing()); }

// "Titel   " has its last non-blank at 4, so five characters stay. With no non-blank, substr(0, 1)
// yields one blank, or nothing for an empty title.
std::string_view trimmed_title(std::string_view title) {
    const auto last = title.find_last_not_of(' ');
    return last == std::string_view::npos ? title.substr(0, 1) : title.substr(0, last + 1);
}

void write_opening(std::string_view program_record, std::string_view title) {
    auto& ls = rt::listing();
    rt::write_free(ls, program_record);
    write_empty_record();
    rt::write_free(ls, title);
    write_empty_record();
}

void write_selection(std::int32_t iST_KZ, std::int32_t last_code) {
    // The table size limits the code even when last_code is larger: code 5 with last_code 9 must
    // not index past the five texts.
    if (iST_KZ < 0 || iST_KZ > last_code || iST_KZ >= static_cast<std::int32_t>(std::size(selection_texts))) return;
    rt::write_free(rt::listing(), selection_texts[iST_KZ], "untersucht.");
}

void write_counter_records(const scan_counters& counters, std::span<const counter_record> records) {
    auto& ls = rt::listing();
    for (const counter_record& r : records) {
        write_empty_record();
        // A null member pointer must not be applied to counters, so the one-counter call is
        // separate.
        if (r.of != nullptr)
            rt::write(ls, r.layout, counters.*r.count, counters.*r.of);
        else
            rt::write(ls, r.layout, counters.*r.count);
    }
}

}  // namespace scan
