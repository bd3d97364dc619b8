// The index groups of lists and refills: the reading a record is sorted by, whether it starts
// another group than a page's first record, and the group's character printed on the page.
#pragma once

#include <string>

#include "addressprint/job/print_job_record.h"
#include "util/records/address_record.h"

// The name reading (sort order 0) or the company reading, in half width, at most 40 bytes.
std::string IndexReading(const AddressRecord& record, const PrintJobRecord& job);
// One byte compared, so voiced kana share the group of the plain ones.
bool NewInitial(const std::string& reading, const std::string& pageReading);
// The page's group as one full-width character (empty without a reading).
std::string IndexCharacter(const std::string& pageReading);
