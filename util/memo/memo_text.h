// A memo's rich text as plain text.
#pragma once

#include "platform/base/types.h"

// When the memo's text is rich text (both bytes at 58 are 0) and not empty, replaces it in the
// record by its plain text, which never runs past where the rich text ended; TRUE then. FALSE
// for a memo of plain text, an empty one, and rich text the reader refuses (left as it was).
VRN_API BOOL U_GetTextFromMemo(void* memo);
