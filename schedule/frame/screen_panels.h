// The panels of the schedule screens: modeless child dialogs of the host frame, one per screen,
// created with the frame object and only shown and hidden afterwards. The initial screen's
// panel has its own header; the others hold the views of their screens.
#pragma once

#include "platform/afx/cdialog.h"

// Dialog templates of the panels.
inline constexpr UINT IDD_INITIAL_PANEL = 134;
inline constexpr UINT IDD_DAY_PANEL = 129;
inline constexpr UINT IDD_WEEK_PANEL = 130;
inline constexpr UINT IDD_MONTH_PANEL = 152;
inline constexpr UINT IDD_YEAR_PANEL = 133;
inline constexpr UINT IDD_TODO_PANEL = 149;

// A screen's panel: Enter and Escape do not end it.
class CScreenPanel : public CDialog {
 public:
  explicit CScreenPanel(UINT templateId) : CDialog(templateId), m_templateId(templateId) {}
  BOOL CreatePanel(CWnd* host) { return Create(m_templateId, host); }
  void OnOK() override {}
  void OnCancel() override {}

 private:
  UINT m_templateId;
};

class CYearPanel : public CScreenPanel {
 public:
  CYearPanel() : CScreenPanel(IDD_YEAR_PANEL) {}
};

class CToDoPanel : public CScreenPanel {
 public:
  CToDoPanel() : CScreenPanel(IDD_TODO_PANEL) {}
};
