#include "network/vrnnetdl/password_release_dlg.h"

#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/netdl_ids.h"

namespace {

const DWORD kHelpPairs[] = {IDC_GRP_WRITABLE, 4051, IDC_GRP_READ_ONLY, 4052, IDC_GRP_LIST, 4050, 0, 0};

bool Writable(const DivisionInf& entry) { return entry.reserved77 != 0 || entry.value58 == 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CGrpPasswordReleaseDlg, CGroupListDialog)
  ON_LBN_DBLCLK(IDC_GRP_LIST, OnListDoubleClick)
  ON_LBN_SELCHANGE(IDC_GRP_LIST, OnSelectionChange)
  ON_BN_CLICKED(IDC_GRP_WRITABLE, OnWritable)
  ON_BN_CLICKED(IDC_GRP_READ_ONLY, OnReadOnly)
END_MESSAGE_MAP()

CGrpPasswordReleaseDlg::CGrpPasswordReleaseDlg(CWnd* owner)
    : CGroupListDialog(IDD_GRP_PASSWORD_RELEASE, owner, CGrpListBox::Mode::kRelease, IDC_GRP_WRITABLE,
                       IDC_GRP_READ_ONLY) {}

DWORD_PTR CGrpPasswordReleaseDlg::ItemData(const DivisionInf& entry, int) const { return entry.reserved77; }

int CGrpPasswordReleaseDlg::EntryIndexOf(int item) const {
  // The n-th item is the n-th live entry.
  const auto* entries = static_cast<const DivisionInf*>(copy_ != 0 ? GlobalLock(copy_) : nullptr);
  if (entries == nullptr) return -1;
  int found = -1;
  for (int i = 0, live = 0; i < count_; ++i) {
    if (entries[i].state != kLiveMark) continue;
    if (live++ == item) {
      found = i;
      break;
    }
  }
  GlobalUnlock(copy_);
  return found;
}

const DWORD* CGrpPasswordReleaseDlg::HelpPairs() const { return kHelpPairs; }

BOOL CGrpPasswordReleaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowGroups();
  return TRUE;
}

void CGrpPasswordReleaseDlg::ShowGroup(const DivisionInf& entry) {
  SetRadios(list_.GetCount() > 0 && entry.value58 != 0, Writable(entry));
  ShowWhere(entry);
}

void CGrpPasswordReleaseDlg::SetReleased(int mode) {
  static constexpr GuardedFlag kReleased{&DivisionInf::reserved77, &DivisionInf::value58, &DivisionInf::text60};
  int item = 0;
  DivisionInf* entry = ChangeGuardedFlag(kReleased, mode == kToggle, mode == kWritable, &item);
  if (entry == nullptr) return;
  // A group without update password is always writable, and its icon says so.
  list_.SetItemData(item, entry->reserved77 != 0 || entry->value58 == 0 ? 1 : 0);
  list_.Invalidate();
  ShowGroup(*entry);
  Unlock();
}

void CGrpPasswordReleaseDlg::OnOK() {
  if (!ReplaceDivisionList(lastKey_, count_, copy_)) {
    ShowWriteError(this);
    // Nothing was stored: the caller must not act as if it had been.
    FreeCopy();
    EndDialog(IDCANCEL);
    return;
  }
  // The preferences own the copy now.
  copy_ = 0;
  count_ = 0;
  EndDialog(IDOK);
}
