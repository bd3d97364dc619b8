// The group dialogs' library: each call opens its dialog modally over `parent` (which may be
// null) and returns TRUE when the dialog was closed with OK.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// Adds, changes, deletes, initialises and orders the groups; asks `parent` first whether the
// program is logged in to a group server. FALSE also when the changes could not be stored.
VRN_API BOOL NetDlgGrpEntry(HWND parent);
// Whose data is shown, and the order of the groups.
VRN_API BOOL NetDlgGrpSelect(HWND parent);
// Which groups may be written without their update password.
VRN_API BOOL NetDlgGrpPassword(HWND parent);
// The password of the group with the division key: kind 1 its connection password, any other
// its update password. TRUE at once when the group needs none; FALSE when it is not there.
VRN_API BOOL NetDlgGrpPasswordConfirm(HWND parent, int32_t divisionKey, int32_t kind);
// The update passwords of the group a record goes to and of the one it leaves.
VRN_API BOOL NetDlgGrpPasswordConfirm2(HWND parent, int32_t afterKey, int32_t beforeKey);
