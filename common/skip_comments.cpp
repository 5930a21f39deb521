#include "common/skip_comments.hpp"

#include <string>
#include <string_view>

#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace {

// Only the first 136 characters of a line are looked at, as many as the
// line buffer holds; a shorter line counts as padded with blanks.
constexpr std::size_t line_buffer_length = 136;

bool is_value_line(std::string_view line) {
    const std::string_view buffer = line.substr(0, line_buffer_length);
    if (!buffer.empty() && buffer[0] == '!') return false;
    return buffer.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

void skip_comments(std::int32_t in_unit, std::int32_t msg_unit) {
    rt::data_file& in = rt::input_unit(in_unit);
    for (;;) {
        std::string_view line;
        switch (in.next_line(line)) {
            case rt::data_file::status::ok:
                if (!is_value_line(line)) continue;
                in.back_one_line();
                return;
            case rt::data_file::status::end_of_file:
                rt::write_free(rt::output_unit(msg_unit), "EOF erreicht beim Lesen von " + in.name());
                rt::stop();
            case rt::data_file::status::error:
                rt::write_free(rt::output_unit(msg_unit), "Error beim Lesen von " + in.name());
                rt::stop();
        }
    }
}
