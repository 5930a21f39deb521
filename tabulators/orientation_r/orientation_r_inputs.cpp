#include "tabulators/orientation_r/orientation_r_inputs.hpp"

#include <cmath>
#include <span>

#include "common/free_form_reader.hpp"
#include "common/listing_writer.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace orientation_r {

namespace {

constexpr double max_parameter = 1000.0;

template <class T>
[[noreturn]] void reject(const char* text, T value) {
    rt::write_free(rt::listing(), text, value, " nicht erlaubt.");
    rt::stop();
}

void next_value_line() { skip_comments(rt::unit_data, rt::unit_listing); }

}  // namespace

void read_inputs(const program& p, inputs& in) {
    next_value_line();
    rt::read_title(rt::data(), in.title, title_length);

    next_value_line();
    rt::read(rt::data(), in.d);
    if (in.d < 1 || in.d > max_d) reject(p.d_message, in.d);

    next_value_line();
    rt::read(rt::data(), in.y);
    if (in.y == 0.0 || std::fabs(in.y) > max_parameter) reject("y = ", in.y);

    next_value_line();
    std::span<double> e(in.e.data(), static_cast<std::size_t>(in.d));
    rt::read(rt::data(), e);
    for (double ei : e)
        if (std::fabs(ei) > max_parameter) reject("Fe(.) = ", ei);

    for (std::int32_t c = 0; c < in.d; ++c) {
        next_value_line();
        tab::value_range& r = in.range[c];
        rt::read(rt::data(), r.anfang, r.ende, r.delta);
    }
}

}  // namespace orientation_r
