// CGrpPasswordConfirmDlg asks for one group password, CGrpPasswordConfirm2Dlg for the update
// passwords of the group a record leaves and the one it goes to. Both compare what is typed
// with the derived fields of the division list; neither keeps the text.
#pragma once

#include <string>

#include "network/vrnnetdl/group_passwords.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

class CGrpPasswordConfirmDlg : public CHelpDialog {
 public:
  // Release: the group's password field and name.
  CGrpPasswordConfirmDlg(CWnd* owner, const char password[kGroupPasswordSize], const char* name);
  // Remove: the password of the form, asked before it is taken off.
  CGrpPasswordConfirmDlg(CWnd* owner, const char password[kGroupPasswordSize]);
  // Key: the password of the group with the division key; kind 1 the connection password,
  // any other the update password.
  CGrpPasswordConfirmDlg(CWnd* owner, DWORD divisionKey, int kind);
  ~CGrpPasswordConfirmDlg() override;

  // In key mode the group is looked up first: a group that needs no password gives IDOK and
  // one that is not there IDCANCEL, without the dialog.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  const DWORD* HelpPairs() const override;

 private:
  enum class Mode { kRelease, kRemove, kKey };
  Mode mode_;
  DWORD key_ = 0;
  int kind_ = 0;
  char password_[kGroupPasswordSize] = {};
  std::string name_;
};

class CGrpPasswordConfirm2Dlg : public CHelpDialog {
 public:
  CGrpPasswordConfirm2Dlg(CWnd* owner, DWORD afterKey, DWORD beforeKey);
  ~CGrpPasswordConfirm2Dlg() override;

  // Either group not found: IDCANCEL without the dialog.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  const DWORD* HelpPairs() const override;

 private:
  struct Group {
    std::string name;
    char password[kGroupPasswordSize] = {};
  };
  DWORD afterKey_;
  DWORD beforeKey_;
  Group after_;
  Group before_;
};

// The name and the update password field of the live group with the key; false (after the
// message the dialogs show) when the list cannot be read or has no such group, false without
// a message when the list is empty.
bool LookupGroup(DWORD divisionKey, std::string* name, char password[kGroupPasswordSize]);
