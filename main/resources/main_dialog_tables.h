// The templates of the main program's dialogs, each group made by its own file.
#pragma once

#include <vector>

#include "main/resources/vornaprc_tables.h"

inline ResourceEntry DialogEntry(unsigned id, const DialogTemplate* dialog) {
  return {RT_DIALOG, MAKEINTRESOURCEA(int(id)), dialog, DWORD(sizeof *dialog)};
}

// The data-file password dialogs and the secret display's unlock.
std::vector<ResourceEntry> PasswordDialogResources();
// The version information and the date range of desk mail.
std::vector<ResourceEntry> RangeAndVersionDialogResources();
// The function-button order.
std::vector<ResourceEntry> ButtonOrderDialogResources();
// The jump dialog.
std::vector<ResourceEntry> JumpDialogResources();
// The user information dialog.
std::vector<ResourceEntry> UserInfoDialogResources();
// The measure and date conversion tool.
std::vector<ResourceEntry> ConvertDialogResources();
// The preferences sheet and its pages.
std::vector<ResourceEntry> PrefsDialogResources();
// The network settings and the server addresses.
std::vector<ResourceEntry> NetworkDialogResources();
// The server connection and the progress panel of a log-in.
std::vector<ResourceEntry> ServerConnectDialogResources();
// The holiday import options of a group server.
std::vector<ResourceEntry> HolidayImportDialogResources();
// The desk-mail send dialog.
std::vector<ResourceEntry> DeskMailDialogResources();
// The synchronisation information of the PDA links and its progress window.
std::vector<ResourceEntry> SyncDialogResources();
