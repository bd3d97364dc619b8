// The choice of the groups a search is limited to: every group of the data file in a list, the
// caller's groups marked; the marked groups' keys come back in the order of the group list.
#pragma once

#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

inline constexpr int kGroupList = 1032;
inline constexpr int kSelectAllGroups = 1034;
inline constexpr int kClearAllGroups = 1035;

class CGroupSelectDlg : public CHelpDialog {
 public:
  explicit CGroupSelectDlg(CWnd* parent = nullptr);

  // The caller's block of int32 group keys (or none) and its count, -1 meaning every group
  // when there is no block. After IDOK the old block is freed and these hold the result, which
  // is the caller's; after a cancel they are untouched.
  HGLOBAL m_keys = 0;
  int m_count = -1;

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 8590; }
  const DWORD* HelpPairs() const override;

 private:
  void EnableOk();
  CListBox m_list;
};
