/*
 * Holds the program's four streams and hands out references to them, by name or by unit number, so
 * all callers share the same objects and buffers. The console attaches itself at first use, while
 * the others must be opened by name before they are used. At a stop, close_all_streams brings the
 * buffered output out and reports failed files on the console.
 */
#include "common/units.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/stop.hpp"

namespace rt {

namespace {
out_stream console_stream;
out_stream listing_stream;
out_stream bitmap_stream;
data_file data_stream;
}  // namespace

out_stream& console() {
    if (!console_stream.is_open()) console_stream.attach_stdout();
    return console_stream;
}
out_stream& listing() { return listing_stream; }
out_stream& bitmap() { return bitmap_stream; }
data_file& data() { return data_stream; }

out_stream& output_unit(std::int32_t unit) {
    switch (unit) {
        case unit_console: return console();
        case unit_listing: return listing_stream;
        case unit_bitmap: return bitmap_stream;
        // error_stop does not return, so this branch needs no stream to give back.
        default: error_stop("Laufzeitfehler: Ausgabe-Einheit " + std::to_string(unit) + " nicht verbunden.");
    }
}

data_file& input_unit(std::int32_t unit) {
    if (unit != unit_data)
        error_stop("Laufzeitfehler: Eingabe-Einheit " + std::to_string(unit) + " nicht verbunden.");
    return data_stream;
}

void open_data_file(std::string_view name) { data_stream.open(name); }
void open_listing(std::string_view name) { listing_stream.open_file(name); }
void open_bitmap(std::string_view name) { bitmap_stream.open_file(name); }

void flush_all_streams() {
    bitmap_stream.flush();
    listing_stream.flush();
    console_stream.flush();
}

namespace {
// Runs in the stops, a floating-point trap included: no allocation.
void report_if_failed(const out_stream& s) {
    if (!s.failed()) return;
    char text[600];
    constexpr std::string_view head = "Laufzeitfehler: Fehler beim Schreiben von ";
    std::size_t n = head.size();
    std::memcpy(text, head.data(), n);
    // The name is cut to what fits: the head takes 42 of the 600 bytes and the full stop one,
    // leaving 557.
    const std::size_t name = std::min(s.name().size(), sizeof text - n - 1);
    std::memcpy(text + n, s.name().data(), name);
    n += name;
    text[n++] = '.';
    console().put_record(std::string_view(text, n));
}
}  // namespace

// The files are closed before they are checked, because the last buffer may be the one that fails.
// The console is flushed after the reports, which are written to it.
void close_all_streams() {
    bitmap_stream.close();
    listing_stream.close();
    report_if_failed(bitmap_stream);
    report_if_failed(listing_stream);
    console_stream.flush();
    data_stream.close();
}

}  // namespace rt
