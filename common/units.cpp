#include "common/units.hpp"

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

void close_all_streams() {
    bitmap_stream.close();
    listing_stream.close();
    console_stream.flush();
    data_stream.close();
}

}  // namespace rt
