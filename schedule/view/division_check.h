// The one check every write, rewrite and delete of a record goes through: the host's frame
// asks for the group password a division needs (WM_MAIN_CONFIRMGROUP).
#pragma once

#include <cstdint>

// Whether the host lets a record of `division` be changed (`previous`: the division it had
// before, 0 for none). Fails closed: without a frame window to ask, or when the frame
// refuses, the answer is false and nothing may be written.
bool ConfirmDivision(int32_t division, int32_t previous = 0);
