#pragma once
// What sets the three orientation-r tabulators apart: their texts and the
// series they list per grid point. Everything else is one flow
// (orientation_r_tabulator.hpp).
#include <array>
#include <cstdint>

#include "tabulators/power_series/power_series.hpp"

namespace orientation_r {

using series_function = void (*)(std::int32_t d, const double* a, double* r, double y, const double* e,
                                 std::int32_t unit);

enum class point_order {
    a_first,       // a, then each function right after its series (warnings between the rows)
    series_first,  // the one series runs before a is listed (its warning stands before a)
};

struct program {
    const char* data_file;
    const char* listing;
    const char* d_message;
    const char* first_record;
    const char* third_record;
    std::array<const char*, 3> result_heading;  // by d = 1, 2, 3
    point_order order;
    std::array<series_function, 2> series;      // the second is absent for a single function
};

inline constexpr program melbrask{
    "melbrask.dat",
    "melbrask.ls",
    "Dimension d = ",
    "Programm: melbrask.exe",
    "Sinus- und Cosinus-Funktion mit",
    {"Ergebnis: a, sin(a), cos(a)", "Ergebnis: a, sin(a), cos(a)", "Ergebnis: a, sin(a), cos(a)"},
    point_order::a_first,
    {n1_sin, n1_cos},
};

inline constexpr program ostravik{
    "ostravik.dat",
    "ostravik.ls",
    "Laenge Vantorel = ",
    "Programm: ostravik.exe",
    "Sinh- und Cosh-Funktion mit",
    {"Ergebnis: a, sinh(a), cosh(a)", "Ergebnis: a, sinh(a), cosh(a)", "Ergebnis: a, sinh(a), cosh(a)"},
    point_order::a_first,
    {n1_sinh, n1_cosh},
};

inline constexpr program fendrull{
    "fendrull.dat",
    "fendrull.ls",
    "Laenge Vantorel = ",
    "Programm: fendrull.exe",
    "Exponentialfunktion mit",
    {"Ergebnis a : ( c0 )", "Ergebnis a : ( c0, c1 )", "Ergebnis a : ( c0, c1, c2 )"},
    point_order::series_first,
    {n1_exp, nullptr},
};

}  // namespace orientation_r
