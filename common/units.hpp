#pragma once
// The unit table: the unit numbers that routines take as arguments map to
// the program's streams.
#include <cstdint>
#include <string_view>

#include "common/data_file.hpp"
#include "common/out_stream.hpp"

namespace rt {

inline constexpr std::int32_t unit_console = 6;
inline constexpr std::int32_t unit_data = 19;
inline constexpr std::int32_t unit_bitmap = 20;
inline constexpr std::int32_t unit_listing = 22;

out_stream& console();
out_stream& listing();
out_stream& bitmap();
data_file& data();

// The output stream of unit 6, 20 or 22; any other unit is a run-time error.
out_stream& output_unit(std::int32_t unit);
// The input stream of unit 19; any other unit is a run-time error.
data_file& input_unit(std::int32_t unit);

void open_data_file(std::string_view name);
void open_listing(std::string_view name);
void open_bitmap(std::string_view name);

// Every open output stream written out (used by the stops).
void flush_all_streams();
void close_all_streams();

}  // namespace rt
