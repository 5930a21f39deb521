#pragma once
// Helpers of the run-time tests: scratch files and child processes that
// must end through one of the stops.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/stop.hpp"

namespace rt_test {

// A fresh folder for the files of one test executable, removed at its end
// (death-test children end with _exit and leave it alone).
struct temp_folder {
    std::string path;
    temp_folder() {
        char pattern[] = "/tmp/rt_test.XXXXXX";
        path = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    }
    ~temp_folder() {
        if (path == "/tmp") return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

inline std::string temp_path(const char* name) {
    static const temp_folder folder;
    static int serial = 0;
    return folder.path + "/" + std::to_string(++serial) + "." + name;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The records of a file; every record must end with CR LF.
inline std::vector<std::string> records_of(const std::string& text) {
    std::vector<std::string> records;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "record without CR LF: " << text.substr(at);
            break;
        }
        records.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return records;
}

// Runs body in a child process whose standard output goes to a file; the
// child must end with exit status 0. Returns its standard output.
template <class Body>
std::string console_of_stopped_child(Body body) {
    const std::string path = temp_path("console");
    EXPECT_EXIT(
        {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
            rt::start_program();
            body();
            std::_Exit(99);  // the body must stop the program
        },
        ::testing::ExitedWithCode(0), "");
    return read_file(path);
}

}  // namespace rt_test
