/*
 * Writes free-form records to the listing; ierr_record writes the code even when it is 0.
 */
#include "arithmetic/driver_records/driver_records.hpp"

#include "common/listing_writer.hpp"
#include "common/units.hpp"

void text_record(std::string_view text) { rt::write_free(rt::listing(), text); }

void empty_record() { rt::write_free(rt::listing()); }

void ierr_record(std::int32_t iERR) { rt::write_free(rt::listing(), "iERR = ", iERR); }
