#include "common/free_form_reader.hpp"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/stop.hpp"

namespace rt {

namespace {

constexpr std::size_t significant_digits = 20;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_true_false(char c) { return c == 'T' || c == 't' || c == 'F' || c == 'f'; }

// A number value begins with a sign, a digit, or a "." not followed by T or F.
bool starts_number(std::string_view v) {
    const char c = v[0];
    if (is_sign(c) || is_digit(c)) return true;
    return c == '.' && !(v.size() > 1 && is_true_false(v[1]));
}

// A logical value begins with T or F, or with "." followed by T or F.
bool starts_logical(std::string_view v) {
    return is_true_false(v[0]) || (v[0] == '.' && v.size() > 1 && is_true_false(v[1]));
}

// Decimal digits from text[i] on, saturating at limit; false when there is
// no digit.
bool scan_digits(std::string_view text, std::size_t& i, std::int64_t limit, std::int64_t& value) {
    const std::size_t first = i;
    value = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) value = limit;
    }
    return i > first;
}

constexpr std::int64_t int32_magnitude_limit = std::int64_t{1} << 31;

bool parse_int32(std::string_view text, std::int32_t& value, bool& out_of_range) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && is_sign(text[i])) ++i;
    std::int64_t magnitude = 0;
    if (!scan_digits(text, i, int32_magnitude_limit + 1, magnitude) || i != text.size()) return false;
    out_of_range = magnitude > (negative ? int32_magnitude_limit : int32_magnitude_limit - 1);
    if (!out_of_range) value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// The first 20 significant digits m and the exponent x with |value| = m * 10^x;
// the digits after the 20th are dropped, those before the point still count
// for the magnitude.
bool parse_double(std::string_view text, double& value, bool& out_of_range) {
    constexpr std::int64_t exponent_limit = 1'000'000;
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && is_sign(text[i])) ++i;

    char digits[significant_digits];
    std::size_t n = 0;
    std::int64_t exponent = 0;
    bool any_digit = false;
    bool after_point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !after_point) {
            after_point = true;
            continue;
        }
        if (!is_digit(c)) break;
        any_digit = true;
        if (n == 0 && c == '0') {
            if (after_point) --exponent;
        } else if (n < significant_digits) {
            digits[n++] = c;
            if (after_point) --exponent;
        } else if (!after_point) {
            ++exponent;
        }
    }
    if (!any_digit) return false;

    if (i < text.size()) {
        // E, D or Q with an optionally signed integer, or a sign with digits.
        const char c = text[i];
        const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
        if (!letter && !is_sign(c)) return false;
        if (letter) ++i;
        const bool exponent_negative = i < text.size() && text[i] == '-';
        if (i < text.size() && is_sign(text[i])) ++i;
        std::int64_t written = 0;
        if (!scan_digits(text, i, exponent_limit, written) || i != text.size()) return false;
        exponent += exponent_negative ? -written : written;
    }

    out_of_range = false;
    if (n == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (exponent > exponent_limit) exponent = exponent_limit;
    if (exponent < -exponent_limit) exponent = -exponent_limit;
    std::string decimal(digits, n);
    decimal += 'e';
    decimal += std::to_string(exponent);

    // strtod rounds correctly; its overflow and underflow are signalled
    // through the flags, which must not reach the armed traps.
    std::fenv_t env;
    std::feholdexcept(&env);
    const double magnitude = std::strtod(decimal.c_str(), nullptr);
    out_of_range = std::isinf(magnitude);
    std::fesetenv(&env);
    if (!out_of_range) value = negative ? -magnitude : magnitude;
    return true;
}

// The faulty text as the message shows it: control characters by their
// code, so that a CR or a binary byte cannot garble the console line, and
// a long text cut short.
std::string shown(std::string_view text) {
    constexpr std::size_t longest = 64;
    std::string out;
    for (std::size_t k = 0; k < text.size() && k < longest; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c < 32 || c == 127)
            out += "<" + std::to_string(c) + ">";
        else
            out += text[k];
    }
    if (text.size() > longest) out += "...";
    return out;
}

// A read that finds no further line: end of file or a read error.
[[noreturn]] void stop_at_end(const data_file& in, data_file::status st) {
    const char* what = st == data_file::status::end_of_file ? "Dateiende" : "Lesefehler";
    error_stop("Laufzeitfehler: " + std::string(what) + " in " + in.name() + " nach Zeile " +
               std::to_string(in.line_number()) + ".");
}

}  // namespace

free_form_reader::free_form_reader(data_file& in) : in_(in) {}

void free_form_reader::read_line() {
    std::string_view line;
    const data_file::status st = in_.next_line(line);
    if (st != data_file::status::ok) stop_at_end(in_, st);
    line_ = line;
    pos_ = 0;
    have_line_ = true;
    any_line_ = true;
}

void free_form_reader::skip_to_value() {
    for (;;) {
        if (!have_line_) read_line();
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return;
        have_line_ = false;  // a line end separates like a blank
    }
}

bool free_form_reader::next_value(std::string_view& value) {
    if (ended_) return false;
    if (repeat_left_ > 0) {
        --repeat_left_;
        if (repeat_null_) return false;
        value = pending_;
        return true;
    }
    skip_to_value();
    if (line_[pos_] == ',') {
        ++pos_;
        return false;
    }
    if (line_[pos_] == '/') {
        ended_ = true;
        return false;
    }

    const auto ends_value = [](char c) { return is_blank(c) || c == ',' || c == '/' || c == ')'; };
    std::size_t end = pos_;
    while (end < line_.size() && !ends_value(line_[end])) ++end;
    if (end == pos_) ++end;  // a ")" where a value should start is a faulty value

    // A repeat count: an optionally signed integer followed by "*".
    std::size_t start = pos_;
    std::size_t i = pos_;
    if (is_sign(line_[i])) ++i;
    std::int64_t count = 0;
    const bool has_count = scan_digits(line_.substr(0, end), i, int32_magnitude_limit, count) &&
                           i < end && line_[i] == '*';
    const bool count_negative = line_[pos_] == '-';
    if (has_count) start = i + 1;

    // The rest of a logical is passed over up to a blank, TAB, comma or "/".
    if (start < end && starts_logical(line_.substr(start, end - start)))
        while (end < line_.size() && !(is_blank(line_[end]) || line_[end] == ',' || line_[end] == '/'))
            ++end;

    token_.assign(line_.substr(pos_, end - pos_));
    value = line_.substr(start, end - start);
    if (has_count && (count_negative || count == 0 || count >= int32_magnitude_limit))
        fail(token_, "hat eine ungueltige Wiederholungszahl.");

    pos_ = end;
    while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
    if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;

    if (!has_count) return true;
    repeat_left_ = count - 1;
    repeat_null_ = value.empty();
    pending_.assign(value);
    value = pending_;
    return !repeat_null_;
}

void free_form_reader::fail(std::string_view value, std::string_view problem) const {
    in_.error_stop_at(in_.line_number(), "\"" + shown(value) + "\" " + std::string(problem));
}

void free_form_reader::get(std::int32_t& item) {
    std::string_view v;
    if (!next_value(v)) return;
    bool out_of_range = false;
    std::int32_t x = 0;
    if (!starts_number(v) || !parse_int32(v, x, out_of_range)) fail(token_, "ist keine ganze Zahl.");
    if (out_of_range) fail(token_, "liegt ausserhalb des 32-Bit-Bereichs.");
    item = x;
}

void free_form_reader::get(double& item) {
    std::string_view v;
    if (!next_value(v)) return;
    bool out_of_range = false;
    double x = 0.0;
    if (!starts_number(v) || !parse_double(v, x, out_of_range)) fail(token_, "ist keine Zahl.");
    if (out_of_range) fail(token_, "liegt ausserhalb des Gleitkommabereichs.");
    item = x;
}

void free_form_reader::get(bool& item) {
    std::string_view v;
    if (!next_value(v)) return;
    if (!starts_logical(v)) fail(token_, "ist kein logischer Wert.");
    const char c = v[0] == '.' ? v[1] : v[0];
    item = c == 'T' || c == 't';
}

void free_form_reader::get(std::span<std::int32_t> items) {
    for (std::int32_t& x : items) get(x);
}

void free_form_reader::get(std::span<double> items) {
    for (double& x : items) get(x);
}

void free_form_reader::finish() {
    if (!any_line_) read_line();
}

void read_title(data_file& in, std::string& text, std::size_t n) {
    std::string_view line;
    const data_file::status st = in.next_line(line);
    if (st != data_file::status::ok) stop_at_end(in, st);
    text.assign(line.substr(0, n));
    text.resize(n, ' ');
}

}  // namespace rt
