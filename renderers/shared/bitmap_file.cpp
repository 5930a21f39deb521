/*
 * Builds the 1078 bytes in front of the pixel rows and sends headers and rows to the bitmap
 * stream. The stream is shared state behind rt::bitmap(), so a file must be opened before rows are
 * written and closed after the last one.
 */
#include "renderers/shared/bitmap_file.hpp"

#include <cstring>

#include "common/units.hpp"

namespace {

// Low byte first, as the bitmap format requires, whatever the byte order of the machine.
void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v & 0xFFFFu);
    put16(p + 2, v >> 16);
}

}  // namespace

void bitmap_headers(std::int32_t iPixH, std::int32_t iPixV, const std::uint8_t palette[1024],
                    std::uint8_t out[bitmap_row_offset]) {
    // Fields not set below, such as the compression, stay 0.
    std::memset(out, 0, bitmap_row_offset);
    // One byte per pixel and no row padding, so this is also the byte count of the rows: 4 x 3
    // gives 12, and a file size of 1090.
    const auto pixels = static_cast<std::uint32_t>(iPixH) * static_cast<std::uint32_t>(iPixV);
    out[0] = 'B';
    out[1] = 'M';
    put32(out + 2, pixels + bitmap_row_offset);
    put32(out + 10, bitmap_row_offset);
    put32(out + 14, 40);
    put32(out + 18, static_cast<std::uint32_t>(iPixH));
    put32(out + 22, static_cast<std::uint32_t>(iPixV));
    put16(out + 26, 1);
    put16(out + 28, 8);
    std::memcpy(out + 54, palette, 1024);
}

void open_bitmap_file(std::string_view BMPNAME, const std::uint8_t head[bitmap_row_offset]) {
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the name
    // passed on is empty.
    rt::open_bitmap(BMPNAME.substr(0, BMPNAME.find_last_not_of(' ') + 1));
    rt::out_stream& out = rt::bitmap();
    out.put_bytes(head, 14);
    out.put_bytes(head + 14, 40);
    out.put_bytes(head + 54, 1024);
}

void write_bitmap_row(std::span<const std::uint8_t> row) {
    rt::bitmap().put_bytes(row.data(), row.size());
}

void close_bitmap_file() { rt::bitmap().close(); }
