#pragma once
// The 8-bit bitmap: 14 bytes of file header, 40 of information header, the
// 1024-byte palette, then the rows bottom row first, iPixH bytes each with
// no padding (iPixH is a multiple of 4).
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr std::int32_t bitmap_row_offset = 1078;

// The 1078 bytes before the rows of an iPixH x iPixV image.
void bitmap_headers(std::int32_t iPixH, std::int32_t iPixV, const std::uint8_t palette[1024],
                    std::uint8_t out[bitmap_row_offset]);

// Opens the bitmap (unit 20) by name, trailing blanks dropped, and writes
// the headers and the palette.
void open_bitmap_file(std::string_view BMPNAME, const std::uint8_t head[bitmap_row_offset]);
void write_bitmap_row(std::span<const std::uint8_t> row);
void close_bitmap_file();
