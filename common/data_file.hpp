#pragma once
// The data file (unit 19): read line by line. A line ends at LF, a CR right
// before the LF is dropped, a Ctrl-Z ends the file; a line over 1024
// characters is a run-time error stop.
//
// The file is read through a fixed buffer as the lines are asked for, so
// neither its size nor its contents (a binary file, a device) can make the
// reader grow without bound: at most one line of 1024 characters is held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

inline constexpr std::size_t max_line_length = 1024;

class data_file {
public:
    enum class status { ok, end_of_file, error };

    data_file() = default;
    data_file(const data_file&) = delete;
    data_file& operator=(const data_file&) = delete;
    ~data_file();

    // Opened by name for reading, created empty when missing, never
    // changed. A file that cannot be opened is a run-time error stop.
    void open(std::string_view name);
    void close();
    bool is_open() const { return fd_ >= 0; }
    const std::string& name() const { return name_; }

    // The next line (valid until the next call), or end of file / error.
    status next_line(std::string_view& line);
    // The next next_line() returns the line last returned again.
    void back_one_line();
    // Number of the line last returned, counted from 1 (0 before the first).
    std::int64_t line_number() const { return line_number_; }

    // The run-time error stop for a fault in the given line of this file:
    // "Laufzeitfehler: <name>, Zeile <line>: <problem>".
    [[noreturn]] void error_stop_at(std::int64_t line, std::string_view problem) const;

private:
    // Refills the input buffer; false at end of file or on an error.
    bool fill();

    std::string name_;
    int fd_ = -1;
    char buf_[1 << 16];
    std::size_t buf_pos_ = 0;
    std::size_t buf_end_ = 0;
    bool at_end_ = false;      // end of file or Ctrl-Z reached
    bool read_error_ = false;
    std::string line_;         // the line last returned
    bool have_line_ = false;   // line_ holds a line that back_one_line may repeat
    bool replay_ = false;      // the next next_line() returns line_ again
    std::int64_t line_number_ = 0;
};

}  // namespace rt
