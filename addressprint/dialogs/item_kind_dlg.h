// "項目設定": the kind of an address item of a form and whether it is written vertically.
#pragma once

#include "util/dialogs/help_dialog.h"


inline constexpr int kItemKindCombo = 1060;
inline constexpr int kVerticalRadio = 1010;
inline constexpr int kHorizontalRadio = 1011;

class CItemKindDlg : public CHelpDialog {
 public:
  // `wide`: the paper takes vertical postal codes. On OK both values change.
  CItemKindDlg(CWnd* parent, int* kind, int* vertical, int wide);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 6280; }
  const DWORD* HelpPairs() const override;

 private:
  bool HorizontalOnly(int kind) const;
  int SelectedKind() const;
  void OnKindChanged();

  int* kind_;
  int* vertical_;
  int wide_;
};
