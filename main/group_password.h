// The group-password check that the frame makes before a module changes a record of a group
// division (WM_MAIN_CONFIRMGROUP).
#pragma once

#include <cstdint>

#include "platform/base/types.h"

struct DataPrefs;

// The group dialogs' password questions, as the group-dialog library answers them: non-zero
// when the user gave the right password.
using PasswordConfirmProc = int (*)(HWND owner, int32_t group, int32_t mode);
using PasswordConfirm2Proc = int (*)(HWND owner, int32_t groupA, int32_t groupB);
struct GroupPasswordDialogs {
  PasswordConfirmProc confirm = nullptr;
  PasswordConfirm2Proc confirmTwo = nullptr;
};

// Asks for the passwords that the newly chosen group A and the previous group B (0: none)
// need: 1 when neither needs one, else the answer of the password question. Fails closed: a
// cancelled or failed question, or no group-dialog library to ask it, refuses the change (0).
LRESULT ConfirmGroupPasswords(const DataPrefs* dataPrefs, int32_t groupA, int32_t groupB,
                              const GroupPasswordDialogs& dialogs);
// The password questions of the group-dialog library (vrnnetdl), loaded by name; empty when
// it is not installed.
GroupPasswordDialogs LoadGroupPasswordDialogs();
