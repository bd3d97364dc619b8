// The templates of the main program's dialogs, each group made by its own file.
#pragma once

#include <vector>

#include "main/resources/vornaprc_tables.h"

inline ResourceEntry DialogEntry(unsigned id, const DialogTemplate* dialog) {
  return {RT_DIALOG, MAKEINTRESOURCEA(int(id)), dialog, DWORD(sizeof *dialog)};
}

// The data-file password dialogs and the secret display's unlock.
std::vector<ResourceEntry> PasswordDialogResources();
// The user information dialog.
std::vector<ResourceEntry> UserInfoDialogResources();
// The measure and date conversion tool.
std::vector<ResourceEntry> ConvertDialogResources();
// The preferences sheet and its pages.
std::vector<ResourceEntry> PrefsDialogResources();
