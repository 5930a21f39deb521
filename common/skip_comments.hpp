#pragma once
#include <cstdint>

// Passes over comment lines ("!" in column 1) and blank lines of the input
// unit, so that the next read begins on a value line. At end of file or on a
// read error its message goes to the message unit and the program stops.
void skip_comments(std::int32_t in_unit, std::int32_t msg_unit);
