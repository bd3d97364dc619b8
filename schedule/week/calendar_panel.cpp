#include "schedule/week/calendar_panel.h"

#include <algorithm>
#include <iterator>

#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/week/day_list_pane.h"

namespace {

constexpr UINT_PTR kMinuteTimer = 1;
constexpr UINT kMinuteTimerMs = 1000;
constexpr UINT kChangeCommand = 32824;
constexpr UINT kBodyId = 1013;
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 17;
constexpr int kToggleBottom = 32;
constexpr int kToggleMinimumHeight = 15;
const char* const kToggleTips[CCalendarPanel::kToggles] = {"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "To-Do"};

}  // namespace

BEGIN_MESSAGE_MAP(CCalendarPanel, CPanelDialog)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_SHOWWINDOW()
  ON_WM_TIMER()
  ON_WM_CTLCOLOR()
  ON_CONTROL(LBN_SETFOCUS, kBodyId, OnBodyFocus)
  ON_COMMAND_RANGE(kPreviousWeek, kShowToDosCommand, OnButtonCommand)
  ON_COMMAND_RANGE(kTodayCommand, kTodayCommand, OnButtonCommand)
END_MESSAGE_MAP()

CPanelButton& CCalendarPanel::Button(UINT id) {
  for (int i = 0; i < kNavigationButtons; ++i) {
    if (m_navigation[i].id == id) return m_buttons[i];
  }
  for (int i = 0; i < kToggles; ++i) {
    if (kToggleCommands[i] == id) return m_buttons[kNavigationButtons + i];
  }
  return m_buttons[0];
}

BOOL CCalendarPanel::OnInitDialog() {
  CPanelDialog::OnInitDialog();
  m_windowBrush.CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  m_toolTip.Create(this);
  for (int i = 0; i < kNavigationButtons; ++i) {
    if (!m_buttons[i].SubclassDlgItem(m_navigation[i].id, this)) continue;
    m_buttons[i].SetIcon(m_navigation[i].icon);
    m_toolTip.AddTool(&m_buttons[i], m_navigation[i].tip);
  }
  for (int i = 0; i < kToggles; ++i) {
    CPanelButton& toggle = m_buttons[kNavigationButtons + i];
    if (!toggle.SubclassDlgItem(kToggleCommands[i], this)) continue;
    toggle.SetToggle(m_firstShowSwitch + i);
    m_toolTip.AddTool(&toggle, kToggleTips[i]);
  }
  m_toolTip.Activate(TRUE);
  m_initialised = TRUE;
  return TRUE;
}

BOOL CCalendarPanel::PreTranslateMessage(MSG* msg) {
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(msg);
  return CPanelDialog::PreTranslateMessage(msg);
}

void CCalendarPanel::SendToFrame(UINT command, HWND list) {
  ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, command, LPARAM(list));
}

void CCalendarPanel::FocusFirstLine(CDayListPane* pane) {
  if (pane == nullptr || pane->m_hWnd == 0 || !pane->IsWindowEnabled() || pane->GetCount() == 0) return;
  pane->SetFocus();
  pane->SendMessage(LB_SETCARETINDEX, 0, FALSE);
  if (pane->GetItemData(0) != 0) pane->SetSel(0, TRUE);
}

void CCalendarPanel::OnOK() {
  HWND focus = ::GetFocus();
  if (focus == 0) return;
  for (const CPanelButton& button : m_buttons) {
    if (button.m_hWnd == focus) {
      SendToFrame(UINT(::GetDlgCtrlID(focus)));
      return;
    }
  }
  CListBox& body = Body();
  if (focus == body.m_hWnd) {
    if (body.GetCurSel() >= 0) {
      SendToFrame(kChangeCommand);
      return;
    }
    FocusFirstLine(PaneOfDate(SchedApp().GetCurrentDate()));
    return;
  }
  if (::IsChild(body.m_hWnd, focus)) SendToFrame(kChangeCommand);
}

void CCalendarPanel::OnCancel() {
  HWND focus = ::GetFocus();
  if (focus != 0 && ::IsChild(Body().m_hWnd, focus)) Body().SetFocus();
}

void CCalendarPanel::OnButtonCommand(UINT) {
  // A click of a button goes to the frame, which moves the date or switches the kind and
  // sends the command back to the panel and the windows inside it.
  const MSG* message = GetCurrentMessage();
  if (message == nullptr || message->lParam == 0) return;
  for (const CPanelButton& button : m_buttons) {
    if (HWND(message->lParam) == button.m_hWnd) ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, LOWORD(message->wParam), 0);
  }
}

void CCalendarPanel::OnBodyFocus() { Body().SendMessageToDescendants(LB_SETSEL, FALSE, -1, FALSE, FALSE); }

void CCalendarPanel::OnShowWindow(BOOL show, UINT) {
  if (show) {
    SetTimer(kMinuteTimer, kMinuteTimerMs, nullptr);
    return;
  }
  KillTimer(kMinuteTimer);
  // The panes exist while the screen shows; print preview keeps them for its pages.
  if (SchedApp().m_printPreview == 0) DestroyPanes();
}

void CCalendarPanel::OnTimer(UINT_PTR id) { Body().SendMessageToDescendants(WM_TIMER, id, 0, TRUE, FALSE); }

HBRUSH CCalendarPanel::OnCtlColor(CDC*, CWnd* window, UINT) {
  return window == this ? HBRUSH(m_windowBrush.m_hObject) : HBRUSH(0);
}

void CCalendarPanel::OnSize(UINT, int cx, int cy) {
  if (m_initialised) LayOut(cx, cy);
}

void CCalendarPanel::LayOut(int cx, int cy) {
  const int centre = cx / 2;
  for (int i = 0; i < kNavigationButtons; ++i) {
    if (m_buttons[i].m_hWnd != 0) {
      m_buttons[i].MoveWindow(centre + m_navigation[i].offset, kButtonTop, m_navigation[i].width, kButtonHeight);
    }
  }
  // The toggles take their captions' size and stand side by side up to the right edge.
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ previous = SelectObject(dc, HFONT(SendMessage(WM_GETFONT)));
  int right = cx;
  for (int i = kToggles - 1; i >= 0; --i) {
    CPanelButton& toggle = m_buttons[kNavigationButtons + i];
    if (toggle.m_hWnd == 0) continue;
    CString caption;
    toggle.GetWindowText(caption);
    SIZE size{};
    GetTextExtentPoint32A(dc, caption, caption.GetLength(), &size);
    int width = size.cx + 17;
    int height = std::max(int(size.cy) + 2, kToggleMinimumHeight);
    toggle.MoveWindow(right - width, kToggleBottom - height, width, height);
    right -= width;
  }
  SelectObject(dc, previous);
  ::ReleaseDC(m_hWnd, dc);
  Body().MoveWindow(0, kTitleBandHeight, cx, std::max(0, cy - kTitleBandHeight));
}

void CCalendarPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  RECT band = {0, 0, client.right, kTitleBandHeight};
  HBRUSH brush = CreateSolidBrush(kTitleBandColour);
  FillRect(dc, &band, brush);
  DeleteObject(brush);
  SetCaptionRect(PaintTitle(dc, client.right));
  EndPaint(m_hWnd, &paint);
}
