/*
 * Lists the groups from the preferences' division table, with the group's key as item data, and
 * passes a chosen group to ConfirmGroupAccess before a dialog may use it.
 */
#include "schedule/view/group_combos.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

namespace {

template <typename Entry, typename Visit>
void ForEachEntry(HGLOBAL table, uint16_t count, Visit visit) {
  LockedBlock block(table);
  const auto* entries = static_cast<const Entry*>(block.data());
  // Entries are visited only as far as both the count and the block's size allow, while the block
  // is locked; a visitor must not keep the reference.
  const size_t n = entries != nullptr ? std::min<size_t>(count, block.size() / sizeof(Entry)) : 0;
  for (size_t i = 0; i < n; ++i) visit(entries[i]);
}

const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

void CGroupCombo::PreSubclassWindow() {
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return;
  ForEachEntry<DivisionInf>(prefs->divisions, prefs->divisionCount, [this](const DivisionInf& division) {
    // In use (state 0) and shown.
    if (division.state != 0 || division.onServer == 0) return;
    // The name may fill its field without a terminating zero, so its length is bounded by the
    // field.
    int line = AddString(CString(division.name, int(strnlen(division.name, sizeof division.name))));
    if (line >= 0) SetItemData(line, DWORD_PTR(division.key));
  });
}

void CGroupCombo::SelectGroup(int group) {
  for (int i = 0; i < GetCount(); ++i) {
    if (int(GetItemData(i)) == group) {
      SetCurSel(i);
      return;
    }
  }
  SetCurSel(-1);
}

uint32_t CGroupCombo::GetGroupAt(int line) {
  return line >= 0 && line < GetCount() ? uint32_t(GetItemData(line)) : 0;
}

uint32_t CGroupCombo::ConfirmSelection(uint32_t previous) {
  // Without a selection GetCurSel gives -1 and GetGroupAt 0, so the result is 0 whatever the check
  // answers.
  const uint32_t selected = GetGroupAt(GetCurSel());
  return ConfirmGroupAccess(ViewFrameWindow(), selected, previous) ? selected : 0;
}
