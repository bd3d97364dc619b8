/*
 * Turns the password state of two groups into at most one question and returns its answer;
 * LoadGroupPasswordDialogs supplies the functions that ask it.
 */
#include "main/group_password.h"

#include "main/group_table.h"
#include "platform/base/modules.h"

namespace {

constexpr char kGroupDialogLibrary[] = "vrnnetdl.dll";
constexpr int32_t kOneGroup = 2;

}  // namespace

LRESULT ConfirmGroupPasswords(const DataPrefs* dataPrefs, int32_t groupA, int32_t groupB,
                              const GroupPasswordDialogs& dialogs) {
  bool needsA = GroupNeedsPassword(dataPrefs, groupA);
  bool needsB = GroupNeedsPassword(dataPrefs, groupB);
  if (!needsA && !needsB) return 1;
  // One question covers both groups. Groups 5 and 7 both locked give confirmTwo(0, 5, 7); only 7
  // locked gives confirm(0, 7, 2) below.
  if (needsA && needsB) return dialogs.confirmTwo != nullptr ? dialogs.confirmTwo(0, groupA, groupB) : 0;
  if (dialogs.confirm == nullptr) return 0;
  return dialogs.confirm(0, needsA ? groupA : groupB, kOneGroup);
}

GroupPasswordDialogs LoadGroupPasswordDialogs() {
  GroupPasswordDialogs dialogs;
  // Loaded once and kept: the frame asks again for every change.
  static HMODULE library = LoadLibraryA(kGroupDialogLibrary);
  if (library == 0) return dialogs;
  // A missing export leaves its pointer null, which the check above treats as a refusal.
  dialogs.confirm = reinterpret_cast<PasswordConfirmProc>(GetProcAddress(library, "NetDlgGrpPasswordConfirm"));
  dialogs.confirmTwo = reinterpret_cast<PasswordConfirm2Proc>(GetProcAddress(library, "NetDlgGrpPasswordConfirm2"));
  return dialogs;
}
