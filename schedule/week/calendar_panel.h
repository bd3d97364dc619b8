// What the week and month panels share: the dark title band with five navigation buttons
// centred on it and the three display toggles at its right end, the view below it, the
// one-second timer of the day panes while the panel shows, and Enter and Escape inside the
// view. The panel's own part paints the title texts and names the buttons.
#pragma once

#include "platform/afx/afx.h"
#include "platform/afx/control_classes.h"
#include "schedule/view/panel_button.h"
#include "schedule/view/panel_dialog.h"

class CDayListPane;

inline constexpr int kTitleBandHeight = 34;

// A navigation button of the title band: its command, left edge from the band's centre,
// width, icon and tip.
struct TitleButton {
  UINT id;
  int offset;
  int width;
  int icon;
  const char* tip;
};

class CCalendarPanel : public CPanelDialog {
 public:
  static constexpr int kNavigationButtons = 5;
  static constexpr int kToggles = 3;

  // `buttons`: the five navigation buttons; `firstShowSwitch`: the show switch (DataPrefs +118,
  // index) of the first toggle.
  CCalendarPanel(UINT templateId, const TitleButton* buttons, int firstShowSwitch)
      : m_templateId(templateId), m_navigation(buttons), m_firstShowSwitch(firstShowSwitch) {}
  BOOL CreatePanel(CWnd* host) { return Create(m_templateId, host); }
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter: the focused button's command; in the view, the change of its selected bar or the
  // focus to the pane of the current date; in a day pane, the change of its record.
  void OnOK() override;
  // Escape from inside the view gives the view the focus.
  void OnCancel() override;

  CPanelButton& Button(UINT id);
  CToolTipCtrl& ToolTip() { return m_toolTip; }

 protected:
  // The body below the title band (control 1013), and the pane of a date among its panes.
  virtual CListBox& Body() = 0;
  virtual CDayListPane* PaneOfDate(CTime date) = 0;
  virtual void DestroyPanes() = 0;
  // Paints the title texts on the band; the rectangle they take.
  virtual RECT PaintTitle(HDC dc, int width) = 0;
  // Gives a day pane the focus on its first line, selected when it holds a record; nothing for
  // a pane that is disabled or empty.
  static void FocusFirstLine(CDayListPane* pane);
  // Sends the module frame a command, as the panel's buttons and keys do; `list` names the list
  // whose selection it acts on when that list does not have the focus.
  void SendToFrame(UINT command, HWND list = 0);

  void OnPaint();
  void OnSize(UINT kind, int cx, int cy);
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  void OnBodyFocus();
  void OnButtonCommand(UINT id);
  DECLARE_MESSAGE_MAP()

  // Places the buttons and the body; the week panel adds its planner.
  virtual void LayOut(int cx, int cy);
  BOOL m_initialised = FALSE;

 private:
  UINT m_templateId;
  const TitleButton* m_navigation;
  int m_firstShowSwitch;
  CPanelButton m_buttons[kNavigationButtons + kToggles];
  CToolTipCtrl m_toolTip;
  CBrush m_windowBrush;
};

// The display toggles' commands, left to right.
inline constexpr UINT kToggleCommands[CCalendarPanel::kToggles] = {32834, 32835, 32836};
