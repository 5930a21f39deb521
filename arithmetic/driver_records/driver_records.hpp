#pragma once
// The plain records of the arithmetic test drivers, all on the listing unit.
#include <cstdint>
#include <string_view>

void text_record(std::string_view text);
void empty_record();
// "iERR = " and the code, free form.
void ierr_record(std::int32_t iERR);
