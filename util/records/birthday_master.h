// The schedule master an address's birthday is kept in: a yearly repeat of schedules whose
// subject ends in the birthday word. Other masters an address may be linked to are no birthday.
#pragma once

#include <vector>

#include "platform/base/types.h"

VRN_SHARED bool IsBirthdayMaster(const std::vector<char>& master);
