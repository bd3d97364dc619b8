/*
 * Sets the state of a pop-up's command items by asking the target's update handlers.
 * UpdateMenuCommands points a fresh CCmdUI at one item after another and sends it through
 * OnCmdMsg; the handler calls back into Enable, SetCheck or SetText, which change the item by
 * position. IsCommandEnabled asks the same handlers with no menu attached.
 */
#include "platform/afx/cmdui.h"

#include "platform/afx/cmenu.h"

namespace {

// Asks an update handler without any menu: only what it enables counts.
class ProbeCmdUI : public CCmdUI {
 public:
  // Starts TRUE, so a command without an update handler counts as enabled.
  BOOL enabled = TRUE;
  void Enable(BOOL on) override { enabled = on; }
};

}  // namespace

void CCmdUI::Enable(BOOL on) {
  if (m_pMenu != nullptr) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu != nullptr) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(LPCSTR text) {
  if (m_pMenu == nullptr || text == nullptr) return;
  UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
  if (state == UINT(-1) || (state & (MF_POPUP | MF_OWNERDRAW | MF_SEPARATOR))) return;
  // ModifyMenu sets the item's flags anew, so the grey and check bits read above are passed again
  // or they would be lost.
  m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                      m_nID, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target) {
  if (target == nullptr) return FALSE;
  return target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
}

void UpdateMenuCommands(CCmdTarget& target, HMENU popup) {
  CMenu* menu = CMenu::FromHandle(popup);
  if (menu == nullptr) return;
  // A handler may change the menu: the count is read again for every item.
  for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
    UINT id = menu->GetMenuItemID(i);
    if (id == 0 || id == UINT(-1)) continue;  // separators and sub-menus
    CCmdUI ui;
    ui.m_nID = id;
    ui.m_nIndex = UINT(i);
    ui.m_pMenu = menu;
    ui.DoUpdate(&target);
  }
}

BOOL IsCommandEnabled(CCmdTarget& target, UINT id) {
  ProbeCmdUI probe;
  probe.m_nID = id;
  probe.DoUpdate(&target);
  return probe.enabled;
}
