/*
 * Loads a working copy of the division list into global memory and shows its live entries with a
 * pair of radios for the selected one. Handlers reach an entry through SelectedEntry, which
 * returns it with the copy locked, so a non-null result must be followed by Unlock. Derived
 * classes decide what the item data holds and how it leads back to an entry index. A failed read
 * or lock frees the copy and leaves only Cancel working.
 */
#include "network/vrnnetdl/group_list_dialog.h"

#include <string.h>

#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_help.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/password_confirm_dlg.h"
#include "network/vrnnetdl/server_name.h"
#include "platform/base/global_memory.h"

CGroupListDialog::CGroupListDialog(UINT templateId, CWnd* owner, CGrpListBox::Mode mode, int onRadio, int offRadio)
    : CHelpDialog(templateId, owner, ShowGroupHelp), mode_(mode), onRadio_(onRadio), offRadio_(offRadio) {}

CGroupListDialog::~CGroupListDialog() { FreeCopy(); }

bool CGroupListDialog::LoadGroups(int* first) {
  *first = -1;
  list_.SubclassDlgItem(IDC_GRP_LIST, this);
  list_.SetMode(mode_);
  FitListToItems(&list_);
  if (LoadDivisionList(&lastKey_, &count_, &copy_) != 0) {
    ShowReadError(this);
    return false;
  }
  // An empty list is a success with *first still -1, which ShowGroups answers by disabling the
  // radios.
  if (count_ == 0) return true;
  DivisionInf* entries = Lock();
  if (entries == nullptr) {
    ShowReadError(this);
    return false;
  }
  list_.ResetContent();
  for (int i = 0; i < count_; ++i) {
    // Skipped entries make row and entry index drift apart: with entries 0 and 2 live and 1 not,
    // rows 0 and 1 stand for entries 0 and 2. The item data carries the index for that reason.
    if (entries[i].state != kLiveMark) continue;
    int item = list_.AddString(entries[i].name);
    list_.SetItemData(item, ItemData(entries[i], i));
    if (*first < 0) *first = i;
  }
  Unlock();
  list_.SetCurSel(0);
  return true;
}

bool CGroupListDialog::ShowGroups() {
  int first = -1;
  if (!LoadGroups(&first)) {
    Disable();
    return false;
  }
  if (first < 0) {
    UncheckAndDisable();
  } else if (DivisionInf* entries = Lock(); entries != nullptr) {
    // LoadGroups selected row 0, and entries[first] is the entry behind that row.
    ShowGroup(entries[first]);
    Unlock();
  }
  return true;
}

void CGroupListDialog::ShowSelectedGroup() {
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  ShowGroup(*entry);
  Unlock();
}

DivisionInf* CGroupListDialog::Lock() {
  return copy_ != 0 ? static_cast<DivisionInf*>(GlobalLock(copy_)) : nullptr;
}

void CGroupListDialog::Unlock() {
  if (copy_ != 0) GlobalUnlock(copy_);
}

DivisionInf* CGroupListDialog::SelectedEntry(int* item) {
  *item = list_.GetCurSel();
  if (*item < 0) return nullptr;
  int index = EntryIndexOf(*item);
  DivisionInf* entries = Lock();
  // The index comes from item data, so it is checked against count_ before use. The lock is
  // released before the message box opens and before Disable frees the copy.
  if (entries == nullptr || index < 0 || index >= count_) {
    if (entries != nullptr) Unlock();
    ShowReadError(this);
    Disable();
    return nullptr;
  }
  return &entries[index];
}

DivisionInf* CGroupListDialog::ChangeGuardedFlag(const GuardedFlag& guarded, bool toggle, bool on, int* item) {
  DivisionInf* entry = SelectedEntry(item);
  if (entry == nullptr) return nullptr;
  bool set = entry->*guarded.flag != 0;
  if (!toggle && on == set) return entry;
  // From here the flag has to change. Clearing it, or setting it on a group without the password,
  // needs no question.
  if (set || entry->*guarded.hasPassword == 0) {
    entry->*guarded.flag = set ? 0 : 1;
    return entry;
  }
  // The password dialog runs its own loop: the entry is copied out and the copy unlocked.
  DivisionInf asked = *entry;
  Unlock();
  CGrpPasswordConfirmDlg confirm(this, asked.*guarded.password, asked.name);
  bool right = confirm.DoModal() == IDOK;
  explicit_bzero(&asked, sizeof asked);
  // The earlier pointer ended with the unlock, so the entry is looked up again. After a wrong or
  // cancelled password it comes back with its flag unchanged.
  entry = SelectedEntry(item);
  if (entry != nullptr && right) entry->*guarded.flag = 1;
  return entry;
}

void CGroupListDialog::SetRadios(bool enabled, bool onChecked) {
  GetDlgItem(onRadio_)->EnableWindow(enabled);
  GetDlgItem(offRadio_)->EnableWindow(enabled);
  CheckDlgButton(onRadio_, onChecked ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(offRadio_, onChecked ? BST_UNCHECKED : BST_CHECKED);
}

void CGroupListDialog::UncheckAndDisable() {
  for (int radio : {onRadio_, offRadio_}) {
    CheckDlgButton(radio, BST_UNCHECKED);
    GetDlgItem(radio)->EnableWindow(FALSE);
  }
}

void CGroupListDialog::ShowWhere(const DivisionInf& entry) {
  SetDlgItemText(IDC_GRP_WHERE, RegistrationText(entry.serverNumber).c_str());
}

void CGroupListDialog::OnCancel() {
  FreeCopy();
  CDialog::OnCancel();
}

void CGroupListDialog::Disable() {
  FreeCopy();
  for (int control : {IDOK, IDHELP, onRadio_, offRadio_}) GetDlgItem(control)->EnableWindow(FALSE);
}

// Zeroing the handle makes a second call harmless and Lock return null; the zero count makes every
// index fail the range check.
void CGroupListDialog::FreeCopy() {
  if (copy_ != 0) GlobalFree(copy_);
  copy_ = 0;
  count_ = 0;
}
