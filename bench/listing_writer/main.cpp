// Writes 10 million doubles as rows of five, once through the listing
// writer with "(1X,1P,5E14.6)" and once with snprintf "%14.6E", and prints
// both times and their ratio (listing writer / snprintf).
//
//   bench_listing_writer [folder]    (the two files are written there and
//                                     removed afterwards)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "common/listing_writer.hpp"
#include "common/out_stream.hpp"

namespace {

constexpr std::size_t value_count = 10'000'000;
// value_count has to be a multiple of per_row, because both loops take whole rows without looking
// for a rest: 10,000,000 / 5 = 2,000,000 rows. The 5 is also written into the listing format, so
// the two must change together.
constexpr std::size_t per_row = 5;

// Signed values with significands in [1, 10) and decimal exponents -30..30,
// from a fixed generator so that every run writes the same files.
std::vector<double> sample_values() {
    std::vector<double> v(value_count);
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    double scale[61];
    for (int e = -30; e <= 30; ++e) scale[e + 30] = std::stod("1e" + std::to_string(e));
    for (double& x : v) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The shift keeps the upper 53 bits and the divisor is 2^53, so the quotient lies in [0,
        // 1). A shifted value of 2^52 gives 0.5 and the significand 5.5.
        const double significand = 1.0 + 9.0 * static_cast<double>(state >> 11) / 9007199254740992.0;
        const double sign = (state & 1) != 0 ? -1.0 : 1.0;
        // The remainder 0 .. 60 indexes scale: 0 stands for 1e-30, 30 for 1 and 60 for 1e30. Bit 0
        // is shifted out because it has already set the sign.
        x = sign * significand * scale[(state >> 1) % 61];
    }
    return v;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double through_listing_writer(const std::vector<double>& v, const std::string& path) {
    // The time covers opening and closing too, so output still buffered at the end is counted, as
    // it is for snprintf.
    const auto start = std::chrono::steady_clock::now();
    rt::out_stream out;
    out.open_file(path);
    for (std::size_t i = 0; i < v.size(); i += per_row)
        rt::write(out, "(1X,1P,5E14.6)", std::span<const double>(v.data() + i, per_row));
    out.close();
    return seconds_since(start);
}

double through_snprintf(const std::vector<double>& v, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A negative time tells main that the file could not be opened.
    if (f == nullptr) return -1.0;
    // setvbuf must come before the first write and needs its buffer until fclose; static keeps the
    // 64 KiB off the stack.
    static char buffer[1 << 16];
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    // A row takes 1 + 5 * 14 + 2 = 73 bytes. The longest value, such as -1.234567E+30, has 13
    // characters and is padded to 14.
    char row[128];
    for (std::size_t i = 0; i < v.size(); i += per_row) {
        int n = 0;
        row[n++] = ' ';
        for (std::size_t j = 0; j < per_row; ++j)
            n += std::snprintf(row + n, sizeof row - static_cast<std::size_t>(n), "%14.6E", v[i + j]);
        row[n++] = '\r';
        row[n++] = '\n';
        std::fwrite(row, 1, static_cast<std::size_t>(n), f);
    }
    std::fclose(f);
    return seconds_since(start);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    const std::string listing_path = folder + "bench_listing_writer.ls";
    const std::string snprintf_path = folder + "bench_snprintf.txt";
    const std::vector<double> values = sample_values();

    const double listing_time = through_listing_writer(values, listing_path);
    const double snprintf_time = through_snprintf(values, snprintf_path);
    // Both files are removed before the failure check, so that the early return leaves nothing
    // behind.
    std::remove(listing_path.c_str());
    std::remove(snprintf_path.c_str());
    // Catches the -1.0 of a failed open and keeps a zero out of the division below.
    if (snprintf_time <= 0.0) {
        std::printf("cannot write %s\n", snprintf_path.c_str());
        return 1;
    }
    std::printf("%zu doubles, rows of %zu\n", values.size(), per_row);
    std::printf("listing writer (1X,1P,5E14.6): %8.3f s\n", listing_time);
    std::printf("snprintf %%14.6E:               %8.3f s\n", snprintf_time);
    std::printf("ratio listing writer / snprintf: %.3f\n", listing_time / snprintf_time);
    return 0;
}
