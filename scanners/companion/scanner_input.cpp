/*
 * Fills a scanner_input from the data unit, one group of values after another in the fixed order
 * of the file. Each range is checked directly after its read, so a refused N range stops the
 * program before the later lines are read.
 */
#include "scanners/companion/scanner_input.hpp"

#include "common/free_form_reader.hpp"
#include "common/listing_writer.hpp"
#include "common/skip_comments.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"

namespace scan {

namespace {

constexpr std::int32_t largest_Ne = 20000000;

void skip() { skip_comments(rt::unit_data, rt::unit_listing); }

}  // namespace

scanner_input read_scanner_input(const companion_variant& variant) {
    scanner_input in;
    skip();
    rt::read_title(rt::data(), in.title, 76);

    skip();
    rt::read(rt::data(), in.Na, in.Ne);
    if (in.Na < 3 || in.Ne > largest_Ne || in.Na > in.Ne) {
        rt::write_free(rt::console(), "Na = ", in.Na, " Ne = ", in.Ne, " nicht erlaubt.");
        rt::stop();
    }

    skip();
    rt::read(rt::data(), in.LMAT, in.LMOD);
    skip();
    // Taken as read: is_selected admits every N for a code outside 0 to 4.
    rt::read(rt::data(), in.iST_KZ);
    skip();
    rt::read(rt::data(), in.IBASIS);

    skip();
    rt::read(rt::data(), in.b_anf, in.b_end);
    if (in.b_anf < variant.b_anf_min || in.b_end > variant.b_end_max || in.b_anf > in.b_end) {
        rt::write_free(rt::console(), "b_anf = ", in.b_anf, " b_end = ", in.b_end, " nicht erlaubt.");
        rt::stop();
    }
    return in;
}

}  // namespace scan
