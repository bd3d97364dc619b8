// The fixed-width text fields of records live with the records library, which the printing
// library shares.
#pragma once

#include "util/records/field_text.h"
