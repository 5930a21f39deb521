#pragma once
// The data file (unit 19): read line by line. A line ends at LF, a CR right
// before the LF is dropped, a Ctrl-Z ends the file; a line over 1024
// characters is a run-time error stop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class data_file {
public:
    enum class status { ok, end_of_file, error };

    // Opened by name for reading and writing, created empty when missing,
    // never changed. A file that cannot be opened is a run-time error stop.
    void open(std::string_view name);
    void close();
    bool is_open() const { return open_; }
    const std::string& name() const { return name_; }

    // The next line (valid until the next call), or end of file / error.
    status next_line(std::string_view& line);
    // The next next_line() returns the line last returned again.
    void back_one_line();

private:
    std::string name_;
    std::vector<char> text_;      // the whole file up to its end or Ctrl-Z
    std::size_t pos_ = 0;         // start of the next line
    std::size_t last_start_ = 0;  // start of the line last returned
    bool open_ = false;
    bool read_error_ = false;
};

}  // namespace rt
