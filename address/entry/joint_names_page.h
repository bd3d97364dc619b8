// The joint-name tab of the address entry dialog: up to six further names of the address in a
// list, entered and changed through the joint-name dialog, and after the address's commit
// written, rewritten or deleted as the address's one joint-name record.
#pragma once

#include <cstdint>

#include "address/entry/entry_page.h"
#include "address/entry/joint_name_dlg.h"
#include "address/view/sort_list_ctrl.h"
#include "util/records/address_record.h"
#include "util/records/joint_name_record.h"

class CJointNamesPage : public CEntryPage {
 public:
  CJointNamesPage();

  // Set by the entry dialog before the page's window is made; only the key is read.
  void SetEntry(AddressRecord* record) { m_record = record; }

  // The staged record empty, naming the working address.
  void Clear();
  // The address's stored record staged (six names at most); nothing for a new address.
  void LoadRecord();
  // The list and the print-all box from the staged record.
  void FillList();
  int32_t IsModified() const { return m_modified; }
  // After a commit gave the address a new key: the record key stored under it. 1 when found.
  int32_t FetchStoredKey();
  // Writes the list after the address's commit: 1 saved or nothing to save, 0 failed (its
  // message shown), kJointNamesKept when the user kept a record the delete asked about.
  int32_t SaveRecord();

  const JointNameRecord& Staged() const { return m_staged; }
  CJointNameDlg& Dialog() { return m_dialog; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void CollectList();
  // The dialog's entry from the selected row: its index, -1 (none, or an add below six rows)
  // or -2 (six rows, none selected).
  int GetSelectedEntry(int mode);
  void PutRow(int index);
  void UpdateButtons();
  void OnAdd();
  void OnChange();
  void OnDelete();
  int SelectedRow() const;
  // The stored record of the address: whether there is one, and it.
  bool FindStored(JointNameRecord* stored, JointNameRead* read) const;

  AddressRecord* m_record = nullptr;
  JointNameRecord m_staged{};
  // The stored record held more than the page can show: it is rewritten only when changed.
  bool m_loadedCut = false;
  int32_t m_modified = 0;
  JointNameEntry m_current;
  CJointNameDlg m_dialog;
  CSortListCtrl m_list;
};
