// Key lists, the replies of the messages that ask the module for records to send: a movable
// global-memory block of n record keys followed by one all-zero key, which the receiver owns
// and frees; 0 stands for an empty list.
#pragma once

#include <vector>

#include "data/core/rec_key.h"

HGLOBAL MakeKeyList(const std::vector<RecKey>& keys);
