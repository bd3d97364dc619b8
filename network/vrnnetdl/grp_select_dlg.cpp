#include "network/vrnnetdl/grp_select_dlg.h"

#include <cstring>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "platform/base/global_memory.h"

namespace {

DWORD ShownData(uint8_t shown, int index) { return (DWORD(shown) << 16) + DWORD(index); }

const DWORD kHelpPairs[] = {IDC_GRP_SHOW, 4031, IDC_GRP_HIDE, 4032, IDC_GRP_LIST, 4030, IDC_GRP_MOVE_UP, 4036, IDC_GRP_MOVE_DOWN, 4037, 0, 0};

}  // namespace

BEGIN_MESSAGE_MAP(CGrpSelectDlg, CGroupListDialog)
  ON_LBN_DBLCLK(IDC_GRP_LIST, OnListDoubleClick)
  ON_LBN_SELCHANGE(IDC_GRP_LIST, OnSelectionChange)
  ON_BN_CLICKED(IDC_GRP_SHOW, OnShow)
  ON_BN_CLICKED(IDC_GRP_HIDE, OnHide)
  ON_BN_CLICKED(IDC_GRP_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_GRP_MOVE_DOWN, OnMoveDown)
END_MESSAGE_MAP()

CGrpSelectDlg::CGrpSelectDlg(CWnd* owner)
    : CGroupListDialog(IDD_GRP_SELECT, owner, CGrpListBox::Mode::kSelect, IDC_GRP_SHOW, IDC_GRP_HIDE) {}

DWORD_PTR CGrpSelectDlg::ItemData(const DivisionInf& entry, int index) const {
  return ShownData(entry.onServer, index);
}

int CGrpSelectDlg::EntryIndexOf(int item) const { return LOWORD(list_.GetItemData(item)); }

const DWORD* CGrpSelectDlg::HelpPairs() const { return kHelpPairs; }

BOOL CGrpSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (ShowGroups()) UpdateMoveButtons();
  return TRUE;
}

void CGrpSelectDlg::ShowGroup(const DivisionInf& entry) {
  SetRadios(list_.GetCount() > 0, entry.onServer != 0);
  ShowWhere(entry);
}

void CGrpSelectDlg::SetShown(int mode) {
  static constexpr GuardedFlag kShown{&DivisionInf::onServer, &DivisionInf::value46, &DivisionInf::text48};
  int item = 0;
  DivisionInf* entry = ChangeGuardedFlag(kShown, mode == kToggle, mode == kShow, &item);
  if (entry == nullptr) return;
  list_.SetItemData(item, ShownData(entry->onServer, EntryIndexOf(item)));
  list_.Invalidate();
  ShowGroup(*entry);
  Unlock();
}

void CGrpSelectDlg::OnSelectionChange() {
  UpdateMoveButtons();
  ShowSelectedGroup();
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

