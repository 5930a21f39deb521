/*
 * Gives each of the five series a plain function that hands its arguments unchanged to sum_series
 * with its own table row. The pass count that sum_series returns is dropped, so a caller learns of
 * an unsettled series only from the warning record.
 */
#include "tabulators/power_series/power_series.hpp"

#include "tabulators/power_series/series_family.hpp"

using namespace power_series;

void n1_sin(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit) {
    sum_series(sin_series, d, a, r, y, e, unit);
}

void n1_cos(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit) {
    sum_series(cos_series, d, a, r, y, e, unit);
}

void n1_sinh(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit) {
    sum_series(sinh_series, d, a, r, y, e, unit);
}

void n1_cosh(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit) {
    sum_series(cosh_series, d, a, r, y, e, unit);
}

void n1_exp(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit) {
    sum_series(exp_series, d, a, r, y, e, unit);
}
