#pragma once
// Character routines on blank-padded texts. Positions are 1-based, as are
// the bounds I1..I2; the routines trust their bounds to lie inside S.
// C is a text whose first character is the one compared.
#include <cstdint>
#include <string>
#include <string_view>

// IPOS = first p in I1..I2 with S(p) = C(1), else 0.
void find_char(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
               std::int32_t& IPOS);
// IPOS = last p in I1..I2 with S(p) /= C(1), else 0.
void find_not_char_back(const std::string& S, std::int32_t I1, std::int32_t I2,
                        std::string_view C, std::int32_t& IPOS);
// Removes every blank from S(1:N), closing up the rest and blank-filling
// the tail.
void squeeze_blanks(std::string& S, std::int32_t N);
bool is_letter(std::string_view C);  // ASCII A-Z, a-z
bool is_digit(std::string_view C);   // ASCII 0-9

// The same family, kept for callers to come.
void to_upper(std::string& S, std::int32_t N);
void replace_marker_by_blank(std::string& S, std::int32_t N);
// Position of the last non-blank of S(1:N); 1 when there is none.
std::int32_t last_nonblank(const std::string& S, std::int32_t N);
// IPOS = last p in I1..I2 with S(p) = C(1), else 0.
void find_char_back(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
                    std::int32_t& IPOS);
// IPOS = first p in I1..I2 with S(p) /= C(1), else 0.
void find_not_char(const std::string& S, std::int32_t I1, std::int32_t I2, std::string_view C,
                   std::int32_t& IPOS);
// S1(I1+m) = S2(J1+m) for m = 0 .. I2-I1, ascending, one character at a time.
void copy_chars(std::string& S1, std::int32_t I1, std::int32_t I2, const std::string& S2,
                std::int32_t J1);
