/*
 * Fills a fixed 1024-byte buffer column by column and hands each completed record to an output
 * stream. With a layout, a single item first drives advance() to the next data form, is then
 * edited straight into the columns that field() reserves, and is counted by taken(), so
 * form_for_item() and taken() must come in pairs. Position, scale factor, repeat count and open
 * groups live on between items, and ending a record resets only column and length. Free-form
 * output keeps just a length.
 */
#include "common/listing_writer.hpp"

#include <cstring>
#include <iterator>
#include <string>

#include "common/number_edit.hpp"
#include "common/stop.hpp"

namespace rt {

namespace {

[[noreturn]] void record_too_long() {
    // The 1024 in the message is spelled out, so it has to change together with record_length.
    error_stop("Laufzeitfehler: Datensatz laenger als 1024 Zeichen.");
}

char form_letter(const line_layout::element& form) {
    switch (form.kind) {
        case line_layout::op::edit_e: return form.letter;
        case line_layout::op::edit_i: return 'I';
        case line_layout::op::edit_l: return 'L';
        default: return 'A';
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Laid-out records

using op = line_layout::op;

// Up to 16 nested groups are counted in an array inside the cursor; only a deeper layout costs an
// allocation. The layout is held by reference and must outlive the cursor.
layout_cursor::layout_cursor(out_stream& out, const line_layout& layout)
    : out_(out), layout_(layout), elements_(layout.elements().data()), group_left_(shallow_groups_) {
    if (layout.depth() > static_cast<std::int32_t>(std::size(shallow_groups_))) {
        deep_groups_ = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(layout.depth()));
        group_left_ = deep_groups_.get();
    }
}

layout_cursor::~layout_cursor() {
    if (!finished_) finish();
}

const line_layout::element* layout_cursor::advance(bool item_waiting) {
    for (;;) {
        const element& e = elements_[pc_];
        switch (e.kind) {
            case op::text:
                text(e.str.data(), e.str.size());
                ++pc_;
                break;
            // The column is capped at 1025, so repeated skips cannot overflow it and the next text
            // or field with columns to write stops with an error.
            case op::skip:
                // nothing is written: the columns become blanks only if
                // something follows them in this record
                column_ = e.n > record_length - column_ ? record_length + 1 : column_ + e.n;
                ++pc_;
                break;
            case op::scale:
                scale_ = e.n;
                ++pc_;
                break;
            case op::slash:
                end_record();
                ++pc_;
                break;
            case op::group_begin:
                group_left_[depth_++] = e.repeat;
                ++pc_;
                break;
            case op::group_end:
                // With 2(...) the count goes 2, 1, 0: the first pass jumps behind the group_begin,
                // since meeting it again would open the group a second time, and the second pass
                // leaves.
                if (--group_left_[depth_ - 1] > 0) {
                    pc_ = e.target + 1;
                } else {
                    --depth_;
                    ++pc_;
                }
                break;
            case op::end:
                if (!item_waiting) return nullptr;
                // Without this check a layout like ('a = ') would go round for ever, putting one
                // record per turn. It comes before end_record(), so the failing record is not
                // written.
                if (!layout_.reversion_has_data_form())
                    error_stop("Laufzeitfehler: Kein Datenfeld fuer weitere Elemente im Zeilenformat " +
                               layout_.text() + ".");
                end_record();
                // A group resumed here loads its repeat count afresh, while scale_ keeps its last
                // value.
                pc_ = layout_.reversion();
                break;
            default:  // a data form
                if (!item_waiting) return nullptr;
                // Zero means the form is newly reached; amid 5E14.6 the count is kept and the same
                // form returned.
                if (repeat_left_ == 0) repeat_left_ = e.repeat;
                return &e;
        }
    }
}

void layout_cursor::taken() {
    if (--repeat_left_ == 0) ++pc_;
}

char* layout_cursor::field(int w) {
    if (w > record_length - column_) record_too_long();
    if (w == 0) return record_ + column_;  // an empty text writes no column
    // Only written columns move length_: in (1X,I8) the gap from 0 to 1 is blanked when the I8
    // arrives, and a trailing 3X never reaches the record.
    if (column_ > length_) std::memset(record_ + length_, ' ', static_cast<std::size_t>(column_ - length_));
    char* p = record_ + column_;
    column_ += w;
    length_ = column_;
    return p;
}

void layout_cursor::text(const char* s, std::size_t n) {
    if (n == 0) return;
    // Checked on the size_t, before the cast to int could cut off a huge length.
    if (n > static_cast<std::size_t>(record_length)) record_too_long();
    std::memcpy(field(static_cast<int>(n)), s, n);
}

void layout_cursor::bytes_as_text(const element& form, const void* p, std::size_t n) {
    const std::string_view bytes(static_cast<const char*>(p), n);
    // Plain A takes the size of the item itself, so a 32-bit integer fills 4 columns.
    const int w = form.w < 0 ? static_cast<int>(n) : form.w;
    edit_text(field(w), bytes, form.w);
}

void layout_cursor::wrong_kind(const element& form, const char* item_kind) const {
    error_stop(std::string("Laufzeitfehler: ") + item_kind + " fuer Feld " + form_letter(form) +
               " im Zeilenformat " + layout_.text() + ".");
}

void layout_cursor::end_record() {
    out_.put_record(std::string_view(record_, static_cast<std::size_t>(length_)));
    column_ = 0;
    length_ = 0;
}

void layout_cursor::put(double v) {
    const element& f = form_for_item();
    if (f.kind == op::edit_e)
        edit_exponent(field(f.w), v, f.w, f.d, scale_, f.letter, f.e);
    else if (f.kind == op::edit_a)
        bytes_as_text(f, &v, sizeof v);
    else
        wrong_kind(f, "Gleitkommazahl");
    taken();
}

void layout_cursor::put(std::int32_t v) {
    const element& f = form_for_item();
    if (f.kind == op::edit_i)
        edit_integer(field(f.w), v, f.w, f.d);
    else if (f.kind == op::edit_a)
        bytes_as_text(f, &v, sizeof v);
    else
        wrong_kind(f, "Ganze Zahl");
    taken();
}

void layout_cursor::put(bool v) {
    const element& f = form_for_item();
    if (f.kind == op::edit_l) {
        edit_logical(field(f.w), v, f.w);
    } else if (f.kind == op::edit_a) {
        const std::int32_t stored = v ? 1 : 0;  // a logical is stored as a 32-bit integer
        bytes_as_text(f, &stored, sizeof stored);
    } else {
        wrong_kind(f, "Logischer Wert");
    }
    taken();
}

void layout_cursor::put(std::string_view v) {
    const element& f = form_for_item();
    if (f.kind != op::edit_a) wrong_kind(f, "Text");
    if (f.w < 0 && v.size() > static_cast<std::size_t>(record_length)) record_too_long();
    const int w = f.w < 0 ? static_cast<int>(v.size()) : f.w;
    edit_text(field(w), v, f.w);
    taken();
}

void layout_cursor::put(std::span<const double> v) {
    for (const double x : v) put(x);
}

void layout_cursor::put(std::span<const std::int32_t> v) {
    for (const std::int32_t x : v) put(x);
}

void layout_cursor::finish() {
    if (finished_) return;
    // Set before the work, so that the destructor or a second call does not end another record.
    finished_ = true;
    // Texts, skips and slashes after the last item still take effect, up to an unused data form or
    // the closing parenthesis.
    advance(false);
    end_record();
}

// ---------------------------------------------------------------------------
// List-directed records

free_form_record::free_form_record(out_stream& out) : out_(out) {}

free_form_record::~free_form_record() {
    if (!finished_) finish();
}

char* free_form_record::field(int w) {
    // A number is never split: after 40 doubles of 25 columns the 41st would end at 1025 and so
    // opens a new record.
    if (w > record_length - length_) {
        out_.put_record(std::string_view(record_, static_cast<std::size_t>(length_)));
        length_ = 0;
    }
    char* p = record_ + length_;
    length_ += w;
    return p;
}

void free_form_record::put(double v) { edit_free_form(field(free_form_double_width), v); }

void free_form_record::put(std::int32_t v) { edit_free_form(field(free_form_integer_width), v); }

void free_form_record::put(bool v) { edit_free_form_logical(field(free_form_logical_width), v); }

void free_form_record::put(std::string_view v) {
    // a text is broken wherever the record is full, with nothing added
    while (!v.empty()) {
        // A full record is put only when more text follows, so exactly 1024 characters give one
        // record and no empty one after it.
        if (length_ == record_length) {
            out_.put_record(std::string_view(record_, static_cast<std::size_t>(length_)));
            length_ = 0;
        }
        const std::size_t room = static_cast<std::size_t>(record_length - length_);
        const std::size_t n = v.size() < room ? v.size() : room;
        std::memcpy(record_ + length_, v.data(), n);
        length_ += static_cast<int>(n);
        v.remove_prefix(n);
    }
}

void free_form_record::put(std::span<const double> v) {
    for (const double x : v) put(x);
}

void free_form_record::put(std::span<const std::int32_t> v) {
    for (const std::int32_t x : v) put(x);
}

void free_form_record::finish() {
    if (finished_) return;
    finished_ = true;
    // Written even at length 0, so a statement without items gives an empty record.
    out_.put_record(std::string_view(record_, static_cast<std::size_t>(length_)));
    length_ = 0;
}

}  // namespace rt
