#include "common/out_stream.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/stop.hpp"

namespace rt {

out_stream::~out_stream() { close(); }

void out_stream::open_file(std::string_view name) {
    close();
    name_.assign(name);
    fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT, 0666);
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd_ < 0) error_stop("Laufzeitfehler: Datei " + name_ + " kann nicht geoeffnet werden.");
    is_file_ = true;
    write_through_ = false;
    written_ = false;
    failed_ = false;
    position_ = 0;
    used_ = 0;
}

void out_stream::attach_stdout() {
    close();
    name_ = "Standardausgabe";
    fd_ = STDOUT_FILENO;
    is_file_ = false;
    write_through_ = true;
    failed_ = false;
    used_ = 0;
}

void out_stream::not_open() const {
    error_stop(name_.empty() ? std::string("Laufzeitfehler: Ausgabe auf eine nicht geoeffnete Datei.")
                             : "Laufzeitfehler: Ausgabe auf die geschlossene Datei " + name_ + ".");
}

void out_stream::put_record(std::string_view text) {
    if (fd_ < 0) not_open();
    written_ = true;
    if (text.size() + 2 > capacity - used_) {
        drain();
        if (text.size() + 2 > capacity) {
            put_bytes(text.data(), text.size());
            put_bytes("\r\n", 2);
            return;
        }
    }
    std::memcpy(buf_ + used_, text.data(), text.size());
    used_ += text.size();
    buf_[used_++] = '\r';
    buf_[used_++] = '\n';
    if (write_through_) drain();
}

void out_stream::put_bytes(const void* data, std::size_t n) {
    if (fd_ < 0) not_open();
    written_ = true;
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        if (used_ == capacity) drain();
        std::size_t part = capacity - used_;
        if (part > n) part = n;
        std::memcpy(buf_ + used_, p, part);
        used_ += part;
        p += part;
        n -= part;
    }
    if (write_through_) drain();
}

// Only write(2): this runs from the stops, a floating-point trap included.
// A failed write is remembered for the stop to report; the buffer is given
// up so that the program can still end in order.
void out_stream::drain() {
    std::size_t done = 0;
    while (done < used_ && !failed_) {
        const ssize_t k = ::write(fd_, buf_ + done, used_ - done);
        if (k < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            break;
        }
        done += static_cast<std::size_t>(k);
    }
    position_ += static_cast<long long>(done);
    used_ = 0;
}

void out_stream::flush() {
    if (fd_ < 0) return;
    drain();
    // The file ends after the last record of this run, also when an
    // earlier run left a longer one.
    if (is_file_ && written_ && !failed_) (void)::ftruncate(fd_, static_cast<off_t>(position_));
}

void out_stream::close() {
    if (fd_ < 0) return;
    flush();
    if (is_file_) ::close(fd_);
    fd_ = -1;
}

}  // namespace rt
