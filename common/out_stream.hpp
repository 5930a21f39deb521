#pragma once
// Output streams of the listing writer: the listing, the console, the bitmap.
//
// A stream owns its buffer. Records and bytes collect there and reach the
// file when the buffer fills, at close, or when a stop writes every open
// stream out, which may happen from a floating-point trap; flush() therefore
// uses nothing but write(2) and ftruncate(2). The console is written through
// at every record, so a prompt shows before the program waits for input.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

class out_stream {
public:
    out_stream() = default;
    out_stream(const out_stream&) = delete;
    out_stream& operator=(const out_stream&) = delete;
    ~out_stream();

    // Opens (creating when missing) a file by name without shortening it;
    // once this run has written to it, the file ends after the last byte
    // written. A file that cannot be opened is a run-time error stop.
    void open_file(std::string_view name);
    // Standard output (unit 6).
    void attach_stdout();
    bool is_open() const { return fd_ >= 0; }
    const std::string& name() const { return name_; }
    // A write to the file failed (a full disk); what followed was lost.
    bool failed() const { return failed_; }

    // One record: the text as it stands, then CR LF. Writing on a stream
    // that is not open is a run-time error stop.
    void put_record(std::string_view text);
    // Bytes with no record mark (bitmap writes, the pause prompt).
    void put_bytes(const void* data, std::size_t n);

    void flush();
    void close();

private:
    void drain();
    void not_open() const;

    static constexpr std::size_t capacity = 1 << 16;
    char buf_[capacity];
    std::size_t used_ = 0;
    int fd_ = -1;
    bool is_file_ = false;
    bool write_through_ = false;  // the console
    bool written_ = false;        // this run has written to the file
    bool failed_ = false;
    long long position_ = 0;      // bytes handed to the file so far
    std::string name_;
};

}  // namespace rt
