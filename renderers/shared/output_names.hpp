#pragma once
// The output base name from the first line of a renderer's data file.
#include <cstdint>
#include <string>

// NAME (132 characters, in and out): blanks before the first "!" are
// squeezed out. On success (iERR = 0) LSNAME and BMPNAME become the base
// name followed by ".ls" and ".bmp", blank-padded to 80 characters; else
// they are left as they are and iERR is
//   1  no base name before the first "!",
//   2  more than 72 characters,
//   3  the first is not a letter,
//   4  a later one is not a letter, a digit, "_" or "-".
void make_output_names(std::string& NAME, std::string& LSNAME, std::string& BMPNAME,
                       std::int32_t& iERR);
