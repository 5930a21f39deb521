#pragma once
// The listing record of one orientation-s number: a blank, a one-letter
// label, a blank and its components a_1, a0, a1 in the form 1PD14.6.
#include <string_view>

void write_labelled(std::string_view label, const double* x);
