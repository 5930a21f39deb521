#pragma once
// Test helper of the listing writers: what a body writes to the listing.
#include <string>

#include "common/test_support.hpp"
#include "common/units.hpp"

template <class Body>
std::string listing_of(Body body) {
    const std::string path = rt_test::temp_path("ls");
    rt::listing().open_file(path);
    body();
    rt::listing().close();
    return rt_test::read_file(path);
}
