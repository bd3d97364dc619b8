// CGrpSelectDlg: whose data the program shows. The shown flags and the order of the groups
// change in a working copy of the division list, which OK hands to the preferences; showing a
// group with a connection password needs that password.
#pragma once

#include "network/vrnnetdl/group_list_dialog.h"

class CGrpSelectDlg : public CGroupListDialog {
 public:
  explicit CGrpSelectDlg(CWnd* owner);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD_PTR ItemData(const DivisionInf& entry, int index) const override;
  int EntryIndexOf(int item) const override;
  void ShowGroup(const DivisionInf& entry) override;
  DWORD HelpContext() const override { return 8770; }
  const DWORD* HelpPairs() const override;

  void OnListDoubleClick() { SetShown(kToggle); }
  void OnShow() { SetShown(kShow); }
  void OnHide() { SetShown(kHide); }
  void OnSelectionChange();
  void OnMoveUp() { Move(-1); }
  void OnMoveDown() { Move(1); }
  DECLARE_MESSAGE_MAP()

 private:
  enum { kToggle = 0, kShow = 1, kHide = 2 };
  void SetShown(int mode);
  void Move(int step);
  void UpdateMoveButtons();
};
