// CGrpPasswordReleaseDlg: which groups may be written without their update password for the
// rest of the session. Releasing a group needs its update password; OK hands the working copy
// with the released flags to the preferences.
#pragma once

#include "network/vrnnetdl/group_list_dialog.h"

class CGrpPasswordReleaseDlg : public CGroupListDialog {
 public:
  explicit CGrpPasswordReleaseDlg(CWnd* owner);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD_PTR ItemData(const DivisionInf& entry, int index) const override;
  int EntryIndexOf(int item) const override;
  void ShowGroup(const DivisionInf& entry) override;
  DWORD HelpContext() const override { return 8780; }
  const DWORD* HelpPairs() const override;

  void OnListDoubleClick() { SetReleased(kToggle); }
  void OnWritable() { SetReleased(kWritable); }
  void OnReadOnly() { SetReleased(kReadOnly); }
  void OnSelectionChange() { ShowSelectedGroup(); }
  DECLARE_MESSAGE_MAP()

 private:
  enum { kToggle = 0, kWritable = 1, kReadOnly = 2 };
  void SetReleased(int mode);
};
