// The names of the group servers of the open data file, as the dialogs show them.
#pragma once

#include "platform/afx/control_classes.h"
#include "platform/base/types.h"

// Empties the combo box and lists "ﾛｰｶﾙ" (item data 0) and "ｻｰﾊﾞ：" with the name of every
// server of the data-file preferences that is not left out of lists (item data its id); with
// `onlyOne` 1 only the server `serverId`.
VRN_API void U_SetServerNameList(CComboBox* combo, int onlyOne, int serverId);
// Cuts a stored server name at its last "~" when exactly 8 characters follow it.
VRN_API void U_GetServerName(char* name);
