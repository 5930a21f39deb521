/*
 * Derives a fixed set of damaged data files from one good file, the same set on every call. The
 * good text is split into lines without their ends, and the variants are built by cutting,
 * replacing or inserting lines and joining them again. Line variants change one line and leave the
 * others as they were. Each variant's name tells the damage and, where it applies, the line
 * counted from 1.
 */
#include "tests/robustness/corpus.hpp"

#include <cstdint>

namespace robustness {

namespace {

// A CR is dropped only directly before an LF; elsewhere it stays in the line. A last line without
// an LF is kept, and a final LF adds no empty line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string join(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const auto& l : lines) text += l + end;
    return text;
}

// Only a '!' in the first column marks a comment line; one after blanks still counts as a value
// line.
bool is_value_line(const std::string& line) {
    if (!line.empty() && line[0] == '!') return false;
    return line.find_first_not_of(' ') != std::string::npos;
}

// The line with its first value replaced by `value`.
std::string replace_first_value(const std::string& line, const std::string& value) {
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos) return value;
    // The separator stays in place: "  2.5, 3" with the value abc becomes "  abc, 3".
    auto end = line.find_first_of(" \t,/", begin);
    if (end == std::string::npos) end = line.size();
    return line.substr(0, begin) + value + line.substr(end);
}

}  // namespace

std::vector<variant> make_corpus(const std::string& good) {
    const auto lines = split_lines(good);
    std::vector<variant> corpus;
    auto add = [&](std::string name, std::string content) {
        corpus.push_back({std::move(name), std::move(content)});
    };

    // Pushed directly because add always supplies content, and a missing file must stay distinct
    // from an empty one.
    corpus.push_back({"missing", std::nullopt});
    add("empty", "");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> head(lines.begin(), lines.begin() + i);
        add("cut-after-line-" + std::to_string(i), join(head));
        if (lines[i].size() >= 2)
            add("cut-inside-line-" + std::to_string(i + 1),
                join(head) + lines[i].substr(0, lines[i].size() / 2));
    }

    static const char* const replacements[][2] = {
        {"letters", "abc"},       {"real", "3.0"},       {"integer", "1"},
        {"logical", "T"},         {"huge", "1e308"},     {"tiny", "1e-320"},
        {"too-big", "99999999999"},
    };
    std::size_t long_lines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_value_line(lines[i])) continue;
        const std::string at = "-line-" + std::to_string(i + 1);
        auto with_line = [&](const std::string& replacement) {
            auto changed = lines;
            changed[i] = replacement;
            return join(changed);
        };
        for (const auto& r : replacements) {
            add(std::string(r[0]) + "-first" + at, with_line(replace_first_value(lines[i], r[1])));
            add(std::string(r[0]) + "-whole" + at, with_line(r[1]));
        }
        add("emptied" + at, with_line(""));
        add("comment" + at, with_line("! " + lines[i]));
        if (long_lines < 2) {
            ++long_lines;
            add("over-long" + at, with_line(lines[i] + std::string(1100, ' ') + "x"));
        }
    }

    add("crlf", join(lines, "\r\n"));
    add("lf", join(lines, "\n"));
    add("cr-only", join(lines, "\r"));

    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    auto middle = lines;
    // The inserted bytes include an LF, so this one entry reads back as two lines.
    middle.insert(middle.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2), bytes);
    add("binary-line", join(middle));
    std::string noise;
    std::uint32_t state = 12345u;
    for (int k = 0; k < 4096; ++k) {
        // The unsigned 32-bit state wraps by definition, and the fixed seed makes the noise the
        // same on every run. The top byte is taken because the low bits of such a generator repeat
        // after short periods.
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 24);
    }
    add("binary-file", noise);

    const std::string text = join(lines);
    add("ctrl-z", text.substr(0, text.size() / 2) + '\x1a' + text.substr(text.size() / 2));
    return corpus;
}

}  // namespace robustness
