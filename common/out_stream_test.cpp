/*
 * Checks the bytes that reach files and standard output, first through out_stream alone and then
 * through the unit streams across the two stops. The stream tests write a scratch file, close the
 * stream and compare the whole file. A stop ends the process, so the stop tests run their body in
 * a child process; the parent then compares the child's console text and, where there are any, the
 * files it left. Scratch names are made outside the body, so that both processes use the same
 * file.
 */
#include "common/out_stream.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/test_support.hpp"
#include "common/units.hpp"

namespace {

using rt_test::console_of_stopped_child;
using rt_test::read_file;
using rt_test::records_of;
using rt_test::temp_path;
using rt_test::write_file;

// ---------------------------------------------------------------------------
// Streams

TEST(OutStream, RecordsEndWithCrLfAndAMissingFileIsCreated) {
    // temp_path only makes up a new name, so the file does not exist when open_file runs.
    const std::string path = temp_path("ls");
    rt::out_stream out;
    out.open_file(path);
    out.put_record("abc  ");
    out.put_record("");
    out.close();
    EXPECT_EQ(read_file(path), "abc  \r\n\r\n");
}

TEST(OutStream, ListingWrittenAgainEndsAfterTheNewLastRecord) {
    const std::string path = temp_path("ls");
    write_file(path, std::string(200000, 'o') + "\r\n");  // longer than the buffer
    rt::out_stream out;
    out.open_file(path);
    out.put_record("second run");
    out.close();
    // The old file has 200002 bytes and the new record 12 with its CR LF; any old byte left behind
    // them would show here.
    EXPECT_EQ(read_file(path), "second run\r\n");
}

TEST(OutStream, OpeningAloneLeavesAFileAsItWas) {
    const std::string path = temp_path("ls");
    write_file(path, "old\r\n");
    rt::out_stream out;
    out.open_file(path);
    // Nothing was written, so close must not cut the file at position 0.
    out.close();
    EXPECT_EQ(read_file(path), "old\r\n");
}

TEST(OutStream, LongListingsReachTheFileWhole) {
    const std::string path = temp_path("ls");
    rt::out_stream out;
    out.open_file(path);
    std::string expected;
    // The records come to about a million bytes, more than fifteen fillings of the 65536-byte
    // buffer. Their lengths change from one to the next, so the buffer fills at different places
    // within a record.
    for (int i = 0; i < 20000; ++i) {
        const std::string record = std::to_string(i) + std::string(static_cast<std::size_t>(i % 90), '.');
        out.put_record(record);
        expected += record + "\r\n";
    }
    out.close();
    EXPECT_EQ(read_file(path), expected);
}

TEST(OutStream, BitmapBytesStandAsWritten) {
    const std::string path = temp_path("bmp");
    write_file(path, std::string(500000, 'o'));
    std::string row(70000, '\0');
    // 7 is odd, so every 256 bytes in a row take each byte value once, CR, LF and zero included.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<char>(i * 7);
    rt::out_stream out;
    out.open_file(path);
    out.put_bytes("BM", 2);
    out.put_bytes(row.data(), row.size());  // longer than a record and the buffer
    // The length is passed because the third byte is a zero; the expected string below needs its
    // length for the same reason.
    out.put_bytes("\r\n\0", 3);
    out.close();
    EXPECT_EQ(read_file(path), "BM" + row + std::string("\r\n\0", 3));
}

// ---------------------------------------------------------------------------
// Stops

TEST(StopDeathTest, StopWritesEveryStreamOutAndPrintsNothing) {
    const std::string ls = temp_path("ls");
    const std::string bmp = temp_path("bmp");
    write_file(ls, std::string(1000, 'o'));
    // The body closes neither stream, so both texts must get to their files through stop(). The
    // 1000 old bytes of the listing shrink to the six of "Ende" and its CR LF.
    const std::string console = console_of_stopped_child([&] {
        rt::open_listing(ls);
        rt::open_bitmap(bmp);
        rt::write_free(rt::listing(), "Ende");
        rt::bitmap().put_bytes("BM", 2);
        rt::stop();
    });
    EXPECT_EQ(console, "");
    EXPECT_EQ(read_file(ls), "Ende\r\n");
    EXPECT_EQ(read_file(bmp), "BM");
}

TEST(StopDeathTest, ConsoleRecordsComeInOrderBeforeTheErrorMessage) {
    const std::string console = console_of_stopped_child([] {
        rt::write_free(rt::console(), "erste Meldung");
        // 27 is the length of the prompt without the closing zero. No record mark follows it, so
        // the error message continues on the same console line.
        rt::console().put_bytes("Bitte Return-Taste druecken", 27);
        rt::error_stop("Laufzeitfehler: Test.");
    });
    EXPECT_EQ(console, "erste Meldung\r\nBitte Return-Taste druecken"
                       "Laufzeitfehler: Test.\r\n");
}

// These are volatile so that the arithmetic happens at run time in the child, where the traps are
// armed; a result worked out by the compiler would raise no fault. Storing into sink keeps the
// operation from being dropped.
volatile double big = 1.0e308;
volatile double zero = 0.0;
volatile double minus_one = -1.0;
volatile double tiny = 1.0e-308;
volatile double sink;

TEST(StopDeathTest, FloatingPointFaultsStopAndKeepTheRecordsWrittenBefore) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    const struct {
        const char* name;
        void (*fault)();
        const char* message;
    } cases[] = {
        {"overflow", [] { sink = big * 10.0; }, "Laufzeitfehler: Gleitkomma-Ueberlauf.\r\n"},
        {"nonzero by zero", [] { sink = 1.0 / zero; }, "Laufzeitfehler: Gleitkomma-Division durch Null.\r\n"},
        {"zero by zero", [] { sink = zero / zero; }, "Laufzeitfehler: Ungueltige Gleitkomma-Operation.\r\n"},
        {"root of a negative value", [] { sink = std::sqrt(minus_one); },
         "Laufzeitfehler: Ungueltige Gleitkomma-Operation.\r\n"},
        {"exponential beyond the range", [] { sink = std::exp(big); },
         "Laufzeitfehler: Gleitkomma-Ueberlauf.\r\n"},
        {"arcsine outside [-1, 1]", [] { sink = std::asin(big); },
         "Laufzeitfehler: Ungueltige Gleitkomma-Operation.\r\n"},
    };
    // A trapped fault ends its process, so each case gets its own child and its own listing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ls = temp_path("ls");
        const std::string console = console_of_stopped_child([&] {
            rt::open_listing(ls);
            for (std::int32_t i = 1; i <= 3; ++i) rt::write(rt::listing(), "(1X,'Zeile',I2)", i);
            // The child ends here. If it went on, the next write would add a fourth record and the
            // console would lack the message.
            c.fault();
            rt::write(rt::listing(), "('nach dem Fehler')");
            rt::stop();
        });
        EXPECT_EQ(console, c.message);
        EXPECT_EQ(read_file(ls), " Zeile 1\r\n Zeile 2\r\n Zeile 3\r\n");
    }
}

TEST(StopDeathTest, UnderflowPassesWithoutNotice) {
    const std::string ls = temp_path("ls");
    const std::string console = console_of_stopped_child([&] {
        rt::open_listing(ls);
        // Underflow is not among the armed traps. The second product, about 1e-616, is far below
        // the smallest subnormal of about 4.9e-324 and becomes zero, which is what the listing
        // shows.
        sink = tiny * 1.0e-10;  // a subnormal result
        sink = tiny * tiny;     // zero
        rt::write(rt::listing(), "(1P,E14.6)", sink);
        rt::stop();
    });
    EXPECT_EQ(console, "");
    EXPECT_EQ(read_file(ls), "  0.000000E+00\r\n");
}

TEST(StopDeathTest, WritingWithoutAnOpenListingIsARunTimeError) {
    const std::string console = console_of_stopped_child([] {
        // The other tests open the listing only inside their children, so it is still closed here
        // whatever ran before.
        rt::write_free(rt::listing(), "verloren");
    });
    EXPECT_EQ(console, "Laufzeitfehler: Ausgabe auf eine nicht geoeffnete Datei.\r\n");
}

TEST(StopDeathTest, AFailedWriteIsReportedAtTheStop) {
    const std::string console = console_of_stopped_child([] {
        // On Linux this device opens normally but refuses each write as if the disk were full. The
        // short record waits in the buffer, so the failure comes up only when stop() closes the
        // listing.
        rt::open_listing("/dev/full");
        rt::write_free(rt::listing(), "verloren");
        rt::stop();
    });
    EXPECT_EQ(console, "Laufzeitfehler: Fehler beim Schreiben von /dev/full.\r\n");
}

}  // namespace
