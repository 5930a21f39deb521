#include "common/stop.hpp"

#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "common/units.hpp"

namespace rt {

namespace {

constexpr int trapped = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

// Set once a stop has begun: a fault while the streams are being written
// out must not start another stop.
volatile sig_atomic_t stopping = 0;

const char* fault_text(int code) {
    switch (code) {
        case FPE_FLTOVF: return "Laufzeitfehler: Gleitkomma-Ueberlauf.";
        case FPE_FLTDIV: return "Laufzeitfehler: Gleitkomma-Division durch Null.";
        case FPE_FLTINV: return "Laufzeitfehler: Ungueltige Gleitkomma-Operation.";
        case FPE_INTDIV: return "Laufzeitfehler: Ganzzahl-Division durch Null.";
        case FPE_INTOVF: return "Laufzeitfehler: Ganzzahl-Ueberlauf.";
        default: return "Laufzeitfehler: Gleitkomma-Fehler.";
    }
}

// The trap ends the program from where the fault happened; the streams own
// their buffers, so they are written out here like at any other stop.
void on_fp_fault(int, siginfo_t* info, void*) {
    error_stop(fault_text(info != nullptr ? info->si_code : 0));
}

}  // namespace

void arm_fp_traps() {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(trapped);
}

void disarm_fp_traps() {
    fedisableexcept(trapped);
    feclearexcept(FE_ALL_EXCEPT);
}

void start_program() {
    console();
    struct sigaction sa {};
    sa.sa_sigaction = on_fp_fault;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGFPE, &sa, nullptr);
    arm_fp_traps();
}

void stop() {
    if (stopping) _exit(0);
    stopping = 1;
    close_all_streams();
    _exit(0);
}

void error_stop(std::string_view message) {
    disarm_fp_traps();
    if (stopping) _exit(0);
    stopping = 1;
    console().put_record(message);
    close_all_streams();
    _exit(0);
}

}  // namespace rt
