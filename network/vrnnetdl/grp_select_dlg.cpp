#include "network/vrnnetdl/grp_select_dlg.h"

#include <cstring>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/password_confirm_dlg.h"
#include "network/vrnnetdl/server_name.h"
#include "platform/base/global_memory.h"

namespace {

DWORD ItemData(uint8_t shown, int index) { return (DWORD(shown) << 16) + DWORD(index); }

}  // namespace

BEGIN_MESSAGE_MAP(CGrpSelectDlg, CDialog)
  ON_LBN_DBLCLK(IDC_GRP_LIST, OnListDoubleClick)
  ON_LBN_SELCHANGE(IDC_GRP_LIST, OnSelectionChange)
  ON_BN_CLICKED(IDC_GRP_SHOW, OnShow)
  ON_BN_CLICKED(IDC_GRP_HIDE, OnHide)
  ON_BN_CLICKED(IDC_GRP_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_GRP_MOVE_DOWN, OnMoveDown)
END_MESSAGE_MAP()

CGrpSelectDlg::CGrpSelectDlg(CWnd* owner) : CDialog(IDD_GRP_SELECT, owner) {}

CGrpSelectDlg::~CGrpSelectDlg() { FreeCopy(); }

BOOL CGrpSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  list_.SubclassDlgItem(IDC_GRP_LIST, this);
  list_.SetMode(CGrpListBox::Mode::kSelect);
  FitListToItems(&list_);
  if (LoadDivisionList(&lastKey_, &count_, &copy_) != 0) {
    ShowReadError(this);
    Disable();
    return TRUE;
  }
  bool added = false;
  if (count_ != 0) {
    DivisionInf* entries = Lock();
    if (entries == nullptr) {
      ShowReadError(this);
      Disable();
      return TRUE;
    }
    list_.ResetContent();
    int first = -1;
    for (int i = 0; i < count_; ++i) {
      if (entries[i].state != kLiveMark) continue;
      int item = list_.AddString(entries[i].name);
      list_.SetItemData(item, ItemData(entries[i].onServer, i));
      if (first < 0) first = i;
    }
    added = first >= 0;
    if (added) ShowGroup(entries[first]);
    Unlock();
    list_.SetCurSel(0);
  }
  if (!added) {
    CheckDlgButton(IDC_GRP_SHOW, BST_UNCHECKED);
    CheckDlgButton(IDC_GRP_HIDE, BST_UNCHECKED);
    GetDlgItem(IDC_GRP_SHOW)->EnableWindow(FALSE);
    GetDlgItem(IDC_GRP_HIDE)->EnableWindow(FALSE);
  }
  UpdateMoveButtons();
  return TRUE;
}

DivisionInf* CGrpSelectDlg::Lock() {
  return copy_ != 0 ? static_cast<DivisionInf*>(GlobalLock(copy_)) : nullptr;
}

void CGrpSelectDlg::Unlock() {
  if (copy_ != 0) GlobalUnlock(copy_);
}

DivisionInf* CGrpSelectDlg::SelectedEntry(int* item) {
  *item = list_.GetCurSel();
  if (*item < 0) return nullptr;
  int index = LOWORD(list_.GetItemData(*item));
  DivisionInf* entries = Lock();
  if (entries == nullptr || index >= count_) {
    if (entries != nullptr) Unlock();
    ShowReadError(this);
    Disable();
    return nullptr;
  }
  return &entries[index];
}

void CGrpSelectDlg::ShowGroup(const DivisionInf& entry) {
  BOOL any = list_.GetCount() > 0;
  GetDlgItem(IDC_GRP_SHOW)->EnableWindow(any);
  GetDlgItem(IDC_GRP_HIDE)->EnableWindow(any);
  CheckDlgButton(IDC_GRP_SHOW, entry.onServer != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_HIDE, entry.onServer != 0 ? BST_UNCHECKED : BST_CHECKED);
  SetDlgItemText(IDC_GRP_WHERE, RegistrationText(entry.serverNumber).c_str());
}

void CGrpSelectDlg::SetShown(int mode) {
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  bool shown = entry->onServer != 0;
  if (mode == kToggle || (mode == kShow) != shown) {
    if (shown) {
      entry->onServer = 0;
    } else if (entry->value46 != 0) {
      // The password dialog runs its own loop: the entry is copied out and the copy unlocked.
      DivisionInf asked = *entry;
      Unlock();
      CGrpPasswordConfirmDlg confirm(this, asked.text48, asked.name);
      bool right = confirm.DoModal() == IDOK;
      explicit_bzero(&asked, sizeof asked);
      entry = SelectedEntry(&item);
      if (entry == nullptr) return;
      if (right) entry->onServer = 1;
    } else {
      entry->onServer = 1;
    }
  }
  list_.SetItemData(item, ItemData(entry->onServer, LOWORD(list_.GetItemData(item))));
  list_.Invalidate();
  ShowGroup(*entry);
  Unlock();
}

void CGrpSelectDlg::OnSelectionChange() {
  UpdateMoveButtons();
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  ShowGroup(*entry);
  Unlock();
}

void CGrpSelectDlg::Move(int step) {
  int item = list_.GetCurSel();
  int other = item + step;
  if (item < 0 || other < 0 || other >= list_.GetCount()) return;
  CString text;
  list_.GetText(item, text);
  DWORD_PTR data = list_.GetItemData(item);
  list_.DeleteString(item);
  list_.InsertString(other, text);
  list_.SetItemData(other, data);
  list_.SetCurSel(other);
  UpdateMoveButtons();
}

void CGrpSelectDlg::UpdateMoveButtons() {
  int items = list_.GetCount();
  int selected = list_.GetCurSel();
  GetDlgItem(IDC_GRP_MOVE_UP)->EnableWindow(items >= 2 && selected != 0);
  GetDlgItem(IDC_GRP_MOVE_DOWN)->EnableWindow(items >= 2 && selected != items - 1);
}

void CGrpSelectDlg::OnOK() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  std::vector<DivisionInf> stored;
  const DivisionInf* entries = count_ != 0 ? Lock() : nullptr;
  if (prefs == nullptr || (count_ != 0 && entries == nullptr)) {
    ShowWriteError(this);
    // Nothing was stored: the caller must not act as if it had been.
    EndDialog(IDCANCEL);
    return;
  }
  for (int i = 0; i < list_.GetCount(); ++i) {
    int index = LOWORD(list_.GetItemData(i));
    if (index < count_) stored.push_back(entries[index]);
  }
  Unlock();
  // Groups the list does not show (deleted, or initialised and waiting for their records to
  // go) keep their entries, in their order.
  if (prefs->divisionCount != 0 && prefs->divisions != 0 &&
      GlobalSize(prefs->divisions) >= SIZE_T(prefs->divisionCount) * sizeof(DivisionInf)) {
    if (const auto* own = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions)); own != nullptr) {
      for (uint16_t i = 0; i < prefs->divisionCount && stored.size() < count_; ++i) {
        if (own[i].state != kLiveMark) stored.push_back(own[i]);
      }
      GlobalUnlock(prefs->divisions);
    }
  }
  HGLOBAL block = 0;
  if (!stored.empty()) {
    block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, stored.size() * sizeof(DivisionInf));
    void* bytes = block != 0 ? GlobalLock(block) : nullptr;
    if (bytes == nullptr) {
      if (block != 0) GlobalFree(block);
      ShowWriteError(this);
      EndDialog(IDCANCEL);
      return;
    }
    std::memcpy(bytes, stored.data(), stored.size() * sizeof(DivisionInf));
    GlobalUnlock(block);
  }
  ReplaceDivisionList(lastKey_, uint16_t(stored.size()), block);
  FreeCopy();
  EndDialog(IDOK);
}

void CGrpSelectDlg::OnCancel() {
  FreeCopy();
  CDialog::OnCancel();
}

void CGrpSelectDlg::Disable() {
  FreeCopy();
  for (int control : {IDOK, IDHELP, IDC_GRP_SHOW, IDC_GRP_HIDE}) {
    if (CWnd* item = GetDlgItem(control); item != nullptr) item->EnableWindow(FALSE);
  }
}

void CGrpSelectDlg::FreeCopy() {
  if (copy_ != 0) GlobalFree(copy_);
  copy_ = 0;
  count_ = 0;
}
