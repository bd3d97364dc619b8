// Every template of the main program's dialogs.
#include "main/resources/main_dialog_tables.h"

std::vector<ResourceEntry> MainDialogResources() {
  std::vector<ResourceEntry> entries;
  for (auto part : {PasswordDialogResources(), PrefsDialogResources(), ConvertDialogResources(), UserInfoDialogResources(),
                    RangeAndVersionDialogResources(), JumpDialogResources(), ButtonOrderDialogResources(),
                    NetworkDialogResources(), ServerConnectDialogResources(), HolidayImportDialogResources(),
                    DeskMailDialogResources(), SyncDialogResources()}) {
    for (ResourceEntry& entry : part) entries.push_back(std::move(entry));
  }
  return entries;
}
