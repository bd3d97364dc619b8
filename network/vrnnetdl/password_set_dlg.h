// CGrpPasswordSetDlg sets a group password: the old one first when one is held, then the new
// one twice (CGrpPasswordReenterDlg). The target field only ever receives the derived form.
#pragma once

#include "network/vrnnetdl/group_passwords.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

inline constexpr int kConnectionPasswordKind = 0;
inline constexpr int kUpdatePasswordKind = 1;

class CGrpPasswordSetDlg : public CHelpDialog {
 public:
  // `target`: the 10-byte field, changed only on OK; `held`: whether it holds a password now.
  CGrpPasswordSetDlg(CWnd* owner, char target[kGroupPasswordSize], bool held, int kind);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;

 private:
  char* target_;
  bool held_;
  int kind_;
};

class CGrpPasswordReenterDlg : public CDialog {
 public:
  // `password`: the new password as typed; the dialog keeps only a pointer to it.
  CGrpPasswordReenterDlg(CWnd* owner, const char* password);

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  const char* password_;
};
