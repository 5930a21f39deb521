#pragma once
// Bad data files made deterministically from a good one.
#include <optional>
#include <string>
#include <vector>

namespace robustness {

struct variant {
    std::string name;
    std::optional<std::string> content;  // nullopt: no data file at all
};

// Every variant of the data file `good`: cut after each line and inside
// each line, missing and empty, each value line (its first value, and the
// whole line) replaced by values of other kinds and extremes, emptied or turned into a comment,
// over-long lines, other line ends, binary bytes and a Ctrl-Z.
std::vector<variant> make_corpus(const std::string& good);

}  // namespace robustness
