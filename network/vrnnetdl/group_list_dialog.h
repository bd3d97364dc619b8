// What the select and release dialogs share: the working copy of the division list they load
// when they open, locked while a handler uses it, freed on Cancel, the list of live groups and
// the pair of radios that show the selected group's flag.
#pragma once

#include <cstdint>

#include "data/settings/data_prefs.h"
#include "platform/base/global_memory.h"
#include "network/vrnnetdl/group_passwords.h"
#include "network/vrnnetdl/grp_list_box.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

class CGroupListDialog : public CHelpDialog {
 public:
  // `onRadio` and `offRadio` show the flag the dialog changes.
  CGroupListDialog(UINT templateId, CWnd* owner, CGrpListBox::Mode mode, int onRadio, int offRadio);
  ~CGroupListDialog() override;

  void OnCancel() override;

 protected:
  // Fits the list to whole rows, loads the copy and lists its live groups in index order with
  // the item data ItemData gives, the first selected. The index of the first listed entry
  // (-1 for none) comes back; false (after the message) when the list cannot be read.
  bool LoadGroups(int* first);
  // Loads the groups and shows the first one, or unchecks and disables the radios when there
  // is none; false (the dialog disabled) when the list cannot be read.
  bool ShowGroups();
  // Shows the selected item's group; nothing without a selection.
  void ShowSelectedGroup();
  virtual DWORD_PTR ItemData(const DivisionInf& entry, int index) const = 0;
  // The entry index of a list item.
  virtual int EntryIndexOf(int item) const = 0;
  // The radios and the place of a group.
  virtual void ShowGroup(const DivisionInf& entry) = 0;
  // The entry of the selected item, locked; null with no selection, or after the message and
  // with the dialog disabled when the copy cannot be locked.
  DivisionInf* SelectedEntry(int* item);
  DivisionInf* Lock();
  void Unlock();
  void FreeCopy();
  // Frees the copy and disables OK, Help and the dialog's own controls, so that only Cancel
  // acts.
  void Disable();
  void SetRadios(bool enabled, bool onChecked);
  void UncheckAndDisable();
  // The text of where the group is registered.
  void ShowWhere(const DivisionInf& entry);

  // A flag of an entry that one of its passwords guards: the flag, the field saying the group
  // has that password, and the password's stored form.
  struct GuardedFlag {
    uint8_t DivisionInf::*flag;
    uint16_t DivisionInf::*hasPassword;
    char (DivisionInf::*password)[kGroupPasswordSize];
  };
  // Flips the selected entry's flag (toggle) or sets it to on; setting it on a group with that
  // password needs the password. The entry comes back locked with its item, or null as
  // SelectedEntry gives it.
  DivisionInf* ChangeGuardedFlag(const GuardedFlag& guarded, bool toggle, bool on, int* item);

  CGrpListBox list_;
  DWORD lastKey_ = 0;
  uint16_t count_ = 0;
  HGLOBAL copy_ = 0;

 private:
  CGrpListBox::Mode mode_;
  int onRadio_;
  int offRadio_;
};
