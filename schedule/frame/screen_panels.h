// The panels of the schedule screens (the to-do screen's is in schedule/todo/): modeless child dialogs of the host frame, one per screen,
// created with the frame object and only shown and hidden afterwards. The initial screen's
// panel has its own header; the others hold the views of their screens.
#pragma once

#include "schedule/view/panel_dialog.h"

// Dialog templates of the panels.
inline constexpr UINT IDD_INITIAL_PANEL = 134;
inline constexpr UINT IDD_DAY_PANEL = 129;
inline constexpr UINT IDD_WEEK_PANEL = 130;
inline constexpr UINT IDD_MONTH_PANEL = 152;

// A screen's panel: Enter and Escape do not end it; a click on its title opens the jump
// dialog and a right click the background menu (the panel base).
class CScreenPanel : public CPanelDialog {
 public:
  explicit CScreenPanel(UINT templateId) : m_templateId(templateId) {}
  BOOL CreatePanel(CWnd* host) { return Create(m_templateId, host); }
  void OnOK() override {}
  void OnCancel() override {}

 private:
  UINT m_templateId;
};

