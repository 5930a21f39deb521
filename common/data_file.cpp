/*
 * Hands out a text file line by line from a POSIX file descriptor. next_line takes characters from
 * a fixed buffer, calls fill when that is used up, and collects the line in line_, which may span
 * several refills. back_one_line just sets a flag, and the next call then returns line_ again
 * without reading. open begins with close, which resets buffer, flags and line count, so one
 * object can serve several files in turn. A failed open or an overlong line ends the program,
 * while a read error comes back as a status.
 */
#include "common/data_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/stop.hpp"

namespace rt {

namespace {
constexpr char line_feed = '\n';
constexpr char carriage_return = '\r';
constexpr char ctrl_z = '\x1a';
}  // namespace

data_file::~data_file() { close(); }

void data_file::open(std::string_view name) {
    close();
    name_ = std::string(name);
    // Read access is all the program needs; O_CREAT leaves an existing
    // file as it is and creates a missing one empty.
    fd_ = ::open(name_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ < 0)
        error_stop("Laufzeitfehler: Datei " + name_ + " kann nicht geoeffnet werden: " +
                   std::strerror(errno) + ".");
    line_.reserve(max_line_length + 1);
}

void data_file::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buf_pos_ = buf_end_ = 0;
    at_end_ = read_error_ = false;
    line_.clear();
    have_line_ = replay_ = false;
    line_number_ = 0;
}

// A read interrupted by a signal is tried again. Other failures set read_error_ besides at_end_,
// so that next_line can tell an error from the end of the file.
bool data_file::fill() {
    for (;;) {
        const ssize_t n = ::read(fd_, buf_, sizeof buf_);
        if (n > 0) {
            buf_pos_ = 0;
            buf_end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read_error_ = true;
        at_end_ = true;
        return false;
    }
}

data_file::status data_file::next_line(std::string_view& line) {
    if (replay_) {
        replay_ = false;
        ++line_number_;
        line = line_;
        return status::ok;
    }
    have_line_ = false;
    if (fd_ < 0 || read_error_) return status::error;
    line_.clear();
    bool ended_by_lf = false;
    while (!ended_by_lf) {
        if (buf_pos_ == buf_end_ && (at_end_ || !fill())) {
            if (read_error_) return status::error;
            if (line_.empty()) return status::end_of_file;
            break;  // the last line, without LF
        }
        const char* start = buf_ + buf_pos_;
        const std::size_t avail = buf_end_ - buf_pos_;
        std::size_t n = 0;
        while (n < avail && start[n] != line_feed && start[n] != ctrl_z) ++n;
        // One character more than the limit may be the CR of a CR LF.
        if (line_.size() + n > max_line_length + 1) {
            // Tested before the append, so input without line ends stops here instead of growing
            // line_. 1026 characters stop at once; 1025 wait for the CR check below.
            error_stop_at(line_number_ + 1, "Zeile laenger als 1024 Zeichen.");
        }
        line_.append(start, n);
        buf_pos_ += n;
        // No line end in this buffer: the part found stays in line_ and the loop refills.
        if (n == avail) continue;
        if (start[n] == ctrl_z) {
            // The rest of the buffer is dropped, so later calls report the end without reading on.
            at_end_ = true;
            buf_pos_ = buf_end_;
            if (line_.empty()) return status::end_of_file;
            break;
        }
        ++buf_pos_;  // the LF
        ended_by_lf = true;
    }
    if (ended_by_lf && !line_.empty() && line_.back() == carriage_return) line_.pop_back();
    if (line_.size() > max_line_length)
        error_stop_at(line_number_ + 1, "Zeile laenger als 1024 Zeichen.");
    ++line_number_;
    have_line_ = true;
    line = line_;
    return status::ok;
}

void data_file::back_one_line() {
    // One line is held, so a second step back in a row, or one before the first line, does
    // nothing.
    if (!have_line_ || replay_) return;
    replay_ = true;
    --line_number_;
}

void data_file::error_stop_at(std::int64_t line, std::string_view problem) const {
    error_stop("Laufzeitfehler: " + name_ + ", Zeile " + std::to_string(line) + ": " +
               std::string(problem));
}

}  // namespace rt
