// The texts of an address record that came from a file or another program, made safe to use.
#pragma once

#include "util/records/address_record.h"

// Ends every text field within its width (for the foreign form the parts of the name and of
// both addresses), cut at a character boundary.
VRN_SHARED void TerminateAddressTexts(AddressRecord* record);
