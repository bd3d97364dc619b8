// CGrpSelectDlg: whose data the program shows. The shown flags and the order of the groups
// change in a working copy of the division list, which OK hands to the preferences; showing a
// group with a connection password needs that password.
#pragma once

#include <cstdint>

#include "data/settings/data_prefs.h"
#include "network/vrnnetdl/grp_list_box.h"
#include "platform/afx/afx.h"

class CGrpSelectDlg : public CDialog {
 public:
  explicit CGrpSelectDlg(CWnd* owner);
  ~CGrpSelectDlg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnListDoubleClick() { SetShown(kToggle); }
  void OnShow() { SetShown(kShow); }
  void OnHide() { SetShown(kHide); }
  void OnSelectionChange();
  void OnMoveUp() { Move(-1); }
  void OnMoveDown() { Move(1); }
  DECLARE_MESSAGE_MAP()

 private:
  enum { kToggle = 0, kShow = 1, kHide = 2 };
  DivisionInf* Lock();
  void Unlock();
  // The entry of the selected item, locked; null with no selection or after a failure.
  DivisionInf* SelectedEntry(int* item);
  void ShowGroup(const DivisionInf& entry);
  void SetShown(int mode);
  void Move(int step);
  void UpdateMoveButtons();
  void Disable();
  void FreeCopy();

  CGrpListBox list_;
  DWORD lastKey_ = 0;
  uint16_t count_ = 0;
  HGLOBAL copy_ = 0;
};
