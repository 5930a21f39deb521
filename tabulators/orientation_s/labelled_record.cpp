/*
 * Writes one labelled record; x must point to at least three doubles.
 */
#include "tabulators/orientation_s/labelled_record.hpp"

#include <span>

#include "common/listing_writer.hpp"
#include "common/units.hpp"

void write_labelled(std::string_view label, const double* x) {
    rt::write(rt::listing(), "(1X,A1,1X,1P,3D14.6)", label, std::span<const double>(x, 3));
}
