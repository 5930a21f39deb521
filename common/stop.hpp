#pragma once
// Program start and the two stops. Both stops write every open stream out,
// close the files and end the process with exit status 0.
#include <string_view>

namespace rt {

// Console attached, floating-point traps armed (overflow, division by
// zero, invalid operation): a trapped fault becomes the run-time error stop.
void start_program();

// The normal stop: nothing is printed.
[[noreturn]] void stop();

// The run-time error stop: the message as one record on standard output.
[[noreturn]] void error_stop(std::string_view message);

// Floating-point traps off and on again around code that must compute
// with special values (for instance a test of the traps themselves).
void disarm_fp_traps();
void arm_fp_traps();

}  // namespace rt
