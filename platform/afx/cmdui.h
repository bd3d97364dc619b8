// CCmdUI: what an update handler (ON_UPDATE_COMMAND_UI) is given to set the state of one
// command's menu item as its pop-up opens.
#pragma once

#include "platform/afx/message_map.h"
#include "platform/ui/ui_types.h"

class CMenu;
class CWnd;

class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;  // the item's position in m_pMenu
  CMenu* m_pMenu = nullptr;
  CWnd* m_pOther = nullptr;

  virtual ~CCmdUI() = default;
  // Enables or greys the item.
  virtual void Enable(BOOL on = TRUE);
  // 0 clears the check mark, anything else sets it.
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  // Replaces the item's text, keeping its id and state.
  virtual void SetText(LPCSTR text);
  // Calls the update handler for m_nID that the target's routing finds; FALSE when none.
  BOOL DoUpdate(CCmdTarget* target);
};

// Runs the target's update handlers for every command item of a pop-up menu. Items without a
// handler keep their state.
void UpdateMenuCommands(CCmdTarget& target, HMENU popup);
// Whether the target's update handler for a command, when it has one, leaves it enabled: a
// command from a menu or a shortcut runs only then.
BOOL IsCommandEnabled(CCmdTarget& target, UINT id);
