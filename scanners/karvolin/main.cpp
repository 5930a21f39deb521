// karvolin: scans N for primes and pseudoprimes and tests each selected N
// with the power a^N mod N of a recursive number a (the Vantorel) under
// every parameter pair (y, e0) of two ranges.
#include "common/stop.hpp"
#include "common/units.hpp"
#include "scanners/karvolin/karvolin_input.hpp"
#include "scanners/karvolin/karvolin_records.hpp"
#include "scanners/karvolin/karvolin_scan.hpp"

int main() {
    rt::start_program();
    rt::open_data_file("karvolin.dat");
    rt::open_listing("karvolin.ls");
    const karvolin::input in = karvolin::read_input();
    rt::data().close();

    karvolin::write_header(in);
    scan::scan_counters counters;
    karvolin::scan_range(in, counters);
    karvolin::write_counters(in, counters);

    rt::listing().close();
    rt::stop();
}
