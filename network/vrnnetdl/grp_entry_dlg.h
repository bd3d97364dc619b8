// CGrpEntryDlg: adding, changing, deleting, initialising and ordering the groups of the open
// data file. Everything happens on a working copy with a state per entry; OK carries it into
// the data file (group_commit.h), Cancel leaves the file as it was.
#pragma once

#include "network/vrnnetdl/group_form_dialog.h"
#include "network/vrnnetdl/group_registration.h"
#include "network/vrnnetdl/grp_entry_list.h"

class CGrpEntryDlg : public CGroupFormDialog {
 public:
  CGrpEntryDlg(CWnd* parent, bool connected);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  int MakeColorButton() const override;
  void OnSelectionChange();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnInitialise();
  void OnMoveUp();
  void OnMoveDown();
  void OnMakeColorButton();
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void ResetForm();
  void ShowEntry(const DivisionInf& entry);
  void ApplyFormToEntry(DivisionInf& entry, const char name[32]);
  void UpdateMoveButtons();
  void RemoveEntry(bool initialise);
  // The entry of the selected item; null with no selection, or after the message and with the
  // dialog disabled when the item has no entry.
  DivisionInf* SelectedEntry(int* item);
  void Disable();
  void SetEnabled(std::initializer_list<int> controls, bool on);
  void MoveItem(int from, int to);

  CGrpEntryList list_;
  GroupRegistration registration_;
  bool editable_ = false;
  DWORD nextSerial_ = 0;
};
