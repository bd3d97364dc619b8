// The address book's answer to the frame's send-data request: the keys of the addresses a
// request kind means (all, the selected ones, the marked ones), in reading order, as a key list
// ended by a zero key, which the receiver frees. Other kinds answer nothing.
#pragma once

#include "platform/base/types.h"

// `scope` is the request kind of the record cursor (0 all, 1 selected, 3 marked).
HGLOBAL AddressSendData(LPARAM scope);
