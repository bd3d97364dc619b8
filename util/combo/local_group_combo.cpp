/*
 * Offers the local target and the synchronised servers as combo lines whose item data is the
 * target number. Fill builds the list from the open preferences, and GetSelectedGroup reads the
 * choice back and keeps it in m_selectedTarget.
 */
#include "util/combo/local_group_combo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "util/module_messages.h"

CLocalGroupCombo::CLocalGroupCombo(HWND mainWindow) {
  // Asked once, at construction; without a main window the id is 0.
  m_serverId = mainWindow != 0 ? int(SendMessageA(mainWindow, WM_MAIN_GETSERVERID, 0, 0)) : 0;
}

void CLocalGroupCombo::Fill() {
  ResetContent();
  SetItemData(AddString("ﾛｰｶﾙ"), 0);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const auto* servers = prefs != nullptr && prefs->servers != 0 ? static_cast<const ServerInf*>(GlobalLock(prefs->servers)) : nullptr;
  if (servers != nullptr) {
    size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
    for (size_t i = 0; i < count; ++i) {
      const ServerInf& server = servers[i];
      // A server never synchronised has no time of its last synchronisation.
      if (server.state != 0 || server.number == 0 || server.lastSync == 0) continue;
      std::string name(server.name, strnlen(server.name, sizeof server.name));
      // Without a '~' find returns npos, and substr then keeps the whole name.
      name = name.substr(0, name.find('~'));
      int line = AddString(name.c_str());
      if (line >= 0) SetItemData(line, DWORD_PTR(server.number));
    }
    GlobalUnlock(prefs->servers);
  }
  SetCurSel(0);
  // The local line always counts as one, so a second line means there is a server to choose.
  EnableWindow(GetCount() > 1);
}

int CLocalGroupCombo::GetSelectedGroup() {
  const int line = GetCurSel();
  // Item data 0 is the local target, which is why Fill skips servers numbered 0.
  m_selectedTarget = line >= 0 ? int(GetItemData(line)) : 0;
  return m_selectedTarget;
}
