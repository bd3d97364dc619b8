// The one gate of every write, rewrite and delete of an entry of a group division: the host
// asks for the group's password before the record changes.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// The first division key of a group; 1 personal and 2 company need no password.
inline constexpr uint32_t kFirstGroupDivision = 3;

// Whether a record of `previous` (0: a new record) may become or stay a record of `division`:
// TRUE without asking when neither is a group; otherwise the answer of the host's frame window
// `frame` to WM_MAIN_CONFIRMGROUP (lParam the previous division when it differs, else 0).
// Fails closed: no frame window to ask, or any answer of 0, refuses.
BOOL ConfirmGroupAccess(HWND frame, uint32_t division, uint32_t previous = 0);
