// CJumpDlg: "ｼﾞｬﾝﾌﾟ", the modeless dialog that jumps to a date of the schedule, a To-Do
// category, a name of the address book or a memo title. The frame keeps one for its life and
// opens its window on demand; the jump goes through the frame to the target's module.
#pragma once

#include "main/dialogs/key_combo_box.h"
#include "util/datebox/date_box.h"
#include "util/dialogs/help_dialog.h"

class CMainWnd;

class CJumpDlg : public CHelpDialog {
 public:
  CJumpDlg();

  // Makes the window over the frame when there is none, shows it and activates it; an open
  // window keeps what it shows.
  void Open(CMainWnd* frame);

  BOOL OnInitDialog() override;
  // Jumps and closes when the input is valid.
  void OnOK() override;
  void OnCancel() override { DestroyWindow(); }

  // The target: the module type 1 schedule, 2 To-Do, 3 address book, 4 memo pad.
  int Target() const { return m_target; }

  CDateBox m_date;
  CKeyComboBox m_categories;

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnChooseTarget(UINT id);
  void OnJump();
  void OnInputChanged();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowInput();
  bool Validate();
  void Jump();

  CMainWnd* m_frame = nullptr;
  int m_target = 1;
  mutable DWORD m_helpPairs[22] = {};
};
