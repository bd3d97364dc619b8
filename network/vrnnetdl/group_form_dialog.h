// What the registration and new-group dialogs share: the form of one group (target, name,
// the two passwords in their derived form with their check boxes and Set buttons, the display
// colour) and the questions asked before a form is taken.
#pragma once

#include "network/vrnnetdl/group_passwords.h"
#include "network/vrnnetdl/grp_color_combo.h"
#include "network/vrnnetdl/grp_name_edit.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

struct FormPassword {
  char field[kGroupPasswordSize] = {};
  bool set = false;
};

class CGroupFormDialog : public CHelpDialog {
 public:
  CGroupFormDialog(UINT templateId, CWnd* owner, bool connected);
  ~CGroupFormDialog() override;

 protected:
  DWORD HelpContext() const override { return 8720; }
  const DWORD* HelpPairs() const override;

  // Subclasses the name field and the colour combo and limits the name.
  void AttachFormControls();
  void ClearPasswords();
  // The password questions before a form is taken: for a checked box without a password,
  // whether to set one now; false when the user stops.
  bool AskMissingPasswords();
  // The colour dialog, fully open from black; its colour heads the combo.
  void MakeColor();
  // The form's name, at most 31 bytes.
  void ReadName(char name[32]);

  void OnConnectionCheck() { PasswordCheck(1015, 1022, connection_); }
  void OnUpdateCheck() { PasswordCheck(1016, 1023, update_); }
  void OnConnectionSet();
  void OnUpdateSet();
  void OnColorCheck();
  virtual int MakeColorButton() const = 0;
  DECLARE_MESSAGE_MAP()

  bool connected_;
  FormPassword connection_;
  FormPassword update_;
  CGrpNameEdit name_;
  CGrpColorCombo colour_;

 private:
  void PasswordCheck(int check, int setButton, FormPassword& password);
  bool SetPassword(FormPassword& password, int kind);
};
