/*
 * Runs a failing input check in a child process, since the check ends the program, and compares
 * the listing the child leaves behind with the one record expected.
 */
#include "tabulators/shared/input_check.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/test_support.hpp"
#include "common/units.hpp"

namespace {

using records = std::vector<std::string>;

// A passing check before the failing one leaves no record of its own.
TEST(InputCheckDeathTest, FailingCheckWritesItsRecordAndStops) {
    struct Case {
        std::function<void()> failing;
        std::string record;
    };
    // Negative zero must print without its sign, and the integer zero in the integer form; the
    // second case also passes its own tail, without the full stop of the default.
    const Case cases[] = {
        {[] { tab::check(true, "y = ", -0.0); }, "y =        0.0000000000000000 nicht erlaubt."},
        {[] { tab::check(true, "k_delta = ", std::int32_t{0}, " nicht erlaubt"); },
         "k_delta =            0 nicht erlaubt"},
    };
    for (const Case& c : cases) {
        const std::string path = rt_test::temp_path("ls");
        rt_test::console_of_stopped_child([&] {
            rt::open_listing(path);
            tab::check(false, "y = ", 1.0);
            c.failing();
        });
        EXPECT_EQ(rt_test::records_of(rt_test::read_file(path)), records{c.record});
    }
}

}  // namespace
