// The data file's list of job titles, which the title combos offer: a title saved with an
// address joins it unless it is there already.
#pragma once

#include <string>

enum class TitleRegistration { kKnown, kAdded, kNoMemory };

// Appends the title (at most 63 bytes are kept) unless the list holds it; a title of blanks
// only is not listed (kKnown). kNoMemory, with the list as it was, when the list cannot grow.
TitleRegistration RegisterJobTitle(const std::string& title);
