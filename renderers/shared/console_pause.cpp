/*
 * Prompts on the console and waits for a line feed, reading single bytes so that nothing after it
 * is consumed.
 */
#include "renderers/shared/console_pause.hpp"

#include <unistd.h>

#include <cerrno>

#include "common/stop.hpp"
#include "common/units.hpp"

void return_key_pause() {
    static constexpr char prompt[] = "Bitte Return-Taste druecken";
    rt::out_stream& con = rt::console();
    con.flush();
    con.put_bytes(prompt, sizeof prompt - 1);
    // The prompt has no line end, so it must be flushed before the read blocks.
    con.flush();
    for (;;) {
        char c = 0;
        const ssize_t k = ::read(STDIN_FILENO, &c, 1);
        // A signal that interrupts the read does not end the pause.
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0 || c == '\n') return;
    }
}

void pause_and_stop() {
    return_key_pause();
    rt::stop();
}
