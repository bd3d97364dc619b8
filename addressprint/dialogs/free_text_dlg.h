// "ﾃｷｽﾄ設定": the text of a free-text item of a form and whether it is written vertically.
#pragma once

#include "util/dialogs/help_dialog.h"

inline constexpr int kFreeTextEdit = 1056;
inline constexpr int kFreeTextBytes = 256;  // the item's text field, NUL included

class CFreeTextDlg : public CHelpDialog {
 public:
  // `text` holds kFreeTextBytes bytes; on OK it and `vertical` change.
  CFreeTextDlg(CWnd* parent, char* text, int* vertical);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return 6290; }
  const DWORD* HelpPairs() const override;

 private:
  char* text_;
  int* vertical_;
};
