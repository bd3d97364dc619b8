// Which of a data file's two senders address printing uses. The flags come from the file, so
// any value may stand in them: every reader decides by this one rule, and the sender dialog
// writes them back so that exactly one is set.
#pragma once

#include "data/settings/data_prefs.h"
#include "platform/base/types.h"

// 1 when the second sender is the one used (its flag is 1 and the first's is 0), else 0.
VRN_SHARED int DefaultSenderIndex(const DataPrefs& prefs);
// Makes sender `index` (0 or 1) the one used: its flag 1, the other's 0.
VRN_SHARED void SetDefaultSender(DataPrefs& prefs, int index);
