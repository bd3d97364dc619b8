#include "schedule/view/group_combos.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/view/group_access.h"
#include "schedule/view/locked_block.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

namespace {

template <typename Entry, typename Visit>
void ForEachEntry(HGLOBAL table, uint16_t count, Visit visit) {
  LockedBlock block(table);
  const auto* entries = static_cast<const Entry*>(block.data());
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
  const uint32_t selected = GetGroupAt(GetCurSel());
  return ConfirmGroupAccess(ViewFrameWindow(), selected, previous) ? selected : 0;
}

CLocalGroupCombo::CLocalGroupCombo() { m_serverId = int(SendMessageA(ViewFrameWindow(), WM_MAIN_GETSERVERID, 0, 0)); }

void CLocalGroupCombo::Fill() {
  ResetContent();
  SetItemData(AddString("ﾛｰｶﾙ"), 0);
  if (const DataPrefs* prefs = Prefs()) {
    ForEachEntry<ServerInf>(prefs->servers, prefs->serverCount, [this](const ServerInf& server) {
      // A server never synchronised has no time of its last synchronisation.
      if (server.state != 0 || server.number == 0 || server.lastSync == 0) return;
      std::string name(server.name, strnlen(server.name, sizeof server.name));
      name = name.substr(0, name.find('~'));
      int line = AddString(name.c_str());
      if (line >= 0) SetItemData(line, DWORD_PTR(server.number));
    });
  }
  SetCurSel(0);
  EnableWindow(GetCount() > 1);
}

int CLocalGroupCombo::GetSelectedGroup() {
  const int line = GetCurSel();
  m_selectedTarget = line >= 0 ? int(GetItemData(line)) : 0;
  return m_selectedTarget;
}
