/*
 * Builds the to-do panel from a dialog template, lays its controls out by hand and routes their
 * input. OnInitDialog subclasses the template's children and must run before OnSize does any work.
 * OnSize then places the buttons by the room left, records whether the month buttons fit, and
 * sizes both forms, while ShowForm picks the visible one from the shared preferences. Button
 * clicks travel to the frame as commands instead of being handled here. The column widths and
 * scroll offset live in the panel, which repaints the header and list whenever they change.
 */
#include "schedule/todo/todo_panel.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"
#include "schedule/view/view_host.h"

namespace {

constexpr COLORREF kCaptionBlue = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr char kCaption[] = "To-Do";
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 1000;
constexpr UINT kChangeToDoCommand = 32894;
constexpr UINT kToDoOptionsCommand = 32899;
constexpr int kLineStep = 10;

struct ButtonText {
  UINT id;
  const char* caption;
  const char* tip;
  int icon = 0;
};
constexpr ButtonText kKindButtons[3] = {
    {IDC_ONE_TIME_TODOS, "一回", "1回のTo-Do"},
    {IDC_REPEATING_TODOS, "繰り返し", "繰り返しのTo-Do"},
    {IDC_ALL_TODOS, "全て", "全てのTo-Do"},
};
constexpr ButtonText kFormButtons[2] = {
    {IDC_LIST_FORM, "一覧", "To-Doの一覧"},
    {IDC_TABLE_FORM, "表", "To-Doの表"},
};
constexpr ButtonText kNavigationButtons[5] = {
    {IDC_TABLE_PREVIOUS_YEAR, "", "前年", kFarBackIcon}, {IDC_TABLE_PREVIOUS_MONTH, "", "前月", kBackIcon},
    {IDC_TABLE_THIS_MONTH, "", "当月", kTodayIcon},      {IDC_TABLE_NEXT_MONTH, "", "翌月", kForwardIcon},
    {IDC_TABLE_NEXT_YEAR, "", "翌年", kFarForwardIcon},
};
// The widths add up to the group width below (20 + 12 + 19 + 12 + 20 = 83), which OnSize uses to
// place the list and table buttons after the group, so the two constants must change together.
constexpr int kNavigationWidths[5] = {20, 12, 19, 12, 20};
constexpr int kNavigationGroupWidth = 83;

// May be null, so callers test the result and fall back to defaults.
const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }
int ToDoForm() {
  const DataPrefs* prefs = Prefs();
  // Without preferences, or with a stored value other than 1, the list form is chosen.
  return prefs != nullptr && prefs->todoListSettings[0] == 1 ? 1 : 0;
}

HFONT CaptionFont() {
  LOGFONTA face{};
  // 26 points at 96 dots per inch: 26 * 96 / 72 gives 34 in whole numbers, and the minus sign asks
  // for character height rather than cell height.
  face.lfHeight = -(26 * 96 / 72);
  face.lfWeight = FW_BOLD;
  face.lfCharSet = SHIFTJIS_CHARSET;
  // Copying one byte less than the field holds leaves the zero from the initialiser at its end, so
  // the face name stays terminated.
  if (const DataPrefs* prefs = Prefs()) std::memcpy(face.lfFaceName, prefs->scheduleFonts[5].faceName, sizeof face.lfFaceName - 1);
  // The caller owns the font and must delete it after selecting it out of its device context.
  return CreateFontIndirectA(&face);
}

// The positions here serve until OnSize moves the controls. The list boxes combine owner drawing
// with LBS_HASSTRINGS and LBS_SORT, so a row's string can act as its sort key while the drawing is
// left to the code.
const DialogTemplate kTemplate = {
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SETFONT,
    0,
    0,
    300,
    200,
    "",
    {
        {int(IDC_TODO_CATEGORY), "ComboBox", "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 0, 0, 60, 80, 0, true},
        {int(IDC_ONE_TIME_TODOS), "Button", "一回", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 20, 10},
        {int(IDC_REPEATING_TODOS), "Button", "繰り返し", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 20, 10},
        {int(IDC_ALL_TODOS), "Button", "全て", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 20, 10},
        {int(IDC_LIST_FORM), "Button", "一覧", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 20, 10},
        {int(IDC_TABLE_FORM), "Button", "表", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 20, 10},
        {int(IDC_TABLE_PREVIOUS_YEAR), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 10, 10},
        {int(IDC_TABLE_PREVIOUS_MONTH), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 10, 10},
        {int(IDC_TABLE_THIS_MONTH), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 10, 10},
        {int(IDC_TABLE_NEXT_MONTH), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 10, 10},
        {int(IDC_TABLE_NEXT_YEAR), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 10, 10},
        {int(IDC_TODO_LIST), "ListBox", "",
         LBS_SORT | LBS_EXTENDEDSEL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
             LBS_DISABLENOSCROLL | WS_VSCROLL | WS_TABSTOP,
         0, 30, 300, 150},
        {int(IDC_TODO_HEADER), "Static", "", SS_LEFT, 0, 20, 300, 10},
        {int(IDC_TODO_SCROLL), "ScrollBar", "", SBS_HORZ, 0, 190, 300, 10},
        {int(IDC_TODO_TABLE), "ListBox", "",
         LBS_SORT | LBS_EXTENDEDSEL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
         0, 20, 300, 180, 0, true},
    },
    "ＭＳ Ｐゴシック",
    9};

const ModuleResources kResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_TODO_PANEL)), &kTemplate, DWORD(sizeof kTemplate)},
});

}  // namespace

const DialogTemplate* ToDoPanelTemplate() { return &kTemplate; }

bool CToDoChoiceButton::IsTicked() const {
  // The control id doubles as the command id, so the button can ask the panel about itself without
  // storing which choice it stands for. Before SetPanel it counts as not ticked.
  return m_panel != nullptr && m_panel->IsCurrentChoice(UINT(::GetDlgCtrlID(m_hWnd)));
}

BEGIN_MESSAGE_MAP(CToDoPanel, CPanelDialog)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_SHOWWINDOW()
  ON_WM_TIMER()
  ON_WM_HSCROLL()
  ON_CBN_SELCHANGE(IDC_TODO_CATEGORY, OnCategoryChange)
END_MESSAGE_MAP()

CToDoPanel::CToDoPanel() { SetMenuKind(3); }

BOOL CToDoPanel::OnInitDialog() {
  CPanelDialog::OnInitDialog();
  m_scrollBar.SubclassDlgItem(IDC_TODO_SCROLL, this);
  m_header.SubclassDlgItem(IDC_TODO_HEADER, this);
  m_list.SubclassDlgItem(IDC_TODO_LIST, this);
  m_table.SubclassDlgItem(IDC_TODO_TABLE, this);
  m_categories.SubclassDlgItem(IDC_TODO_CATEGORY, this);
  // The tooltip window has to exist before tools are added to it, by the line below and by the
  // attach lambda.
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_categories, "分類");
  auto attach = [&](CPanelButton& button, const ButtonText& text) {
    // A tip is registered just for a button whose subclassing succeeded, because the tool needs a
    // real window behind it.
    if (button.SubclassDlgItem(text.id, this)) m_toolTip.AddTool(&button, text.tip);
  };
  for (int i = 0; i < 3; ++i) m_kindButtons[i].SetPanel(this), attach(m_kindButtons[i], kKindButtons[i]);
  for (int i = 0; i < 2; ++i) m_formButtons[i].SetPanel(this), attach(m_formButtons[i], kFormButtons[i]);
  for (int i = 0; i < 5; ++i) {
    m_navigationButtons[i].SetIcon(kNavigationButtons[i].icon);
    attach(m_navigationButtons[i], kNavigationButtons[i]);
  }
  m_toolTip.Activate(TRUE);
  // OnSize returns at once while this is 0, which keeps size messages that arrive during creation
  // from moving controls that are not subclassed yet.
  m_initialised = 1;
  m_list.SetPanel(this);
  m_header.SetPanel(this);
  // The table opens on this month.
  CTime today = CTime(LocalMidnightOf(LocalDateOf(ClockSeconds())));
  m_table.SetToday(today);
  m_table.SetMonth(CTime(LocalMidnightOf(today.GetYear(), today.GetMonth(), 1)));
  m_categories.Refill();
  return TRUE;
}

BOOL CToDoPanel::PreTranslateMessage(MSG* msg) {
  // The tooltip sees mouse messages only if they are relayed to it before they are dispatched.
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(msg);
  return CPanelDialog::PreTranslateMessage(msg);
}

BOOL CToDoPanel::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Only the buttons' own clicks go on: the frame passes its commands down to the panel again.
  UINT id = LOWORD(wParam);
  bool button = false;
  for (const ButtonText& text : kKindButtons) button = button || text.id == id;
  for (const ButtonText& text : kFormButtons) button = button || text.id == id;
  for (const ButtonText& text : kNavigationButtons) button = button || text.id == id;
  // A control's notification carries its window in lParam, while the command sent to the frame
  // carries 0. When the frame hands that command back, this test fails and the base class gets it,
  // so the message cannot go round in a circle.
  if (button && lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
    ::SendMessageA(ViewFrameWindow(), WM_COMMAND, id, 0);
    return TRUE;
  }
  return CPanelDialog::OnCommand(wParam, lParam);
}

void CToDoPanel::OnOK() {
  HWND focus = ::GetFocus();
  UINT command = kChangeToDoCommand;
  for (const ButtonText& kind : kKindButtons) {
    // The test for a null focus matters because GetDlgItem also returns null for a child that does
    // not exist, and two nulls would compare as equal.
    if (focus != 0 && focus == ::GetDlgItem(m_hWnd, int(kind.id))) command = kind.id;
  }
  ::SendMessageA(ViewFrameWindow(), WM_COMMAND, command, 0);
}

bool CToDoPanel::IsCurrentChoice(UINT id) const {
  const DataPrefs* prefs = Prefs();
  // With no preferences the kind is 0, so the "all" button shows as ticked.
  int kind = prefs != nullptr ? prefs->todoListSettings[2] : 0;
  switch (id) {
    case IDC_ONE_TIME_TODOS: return kind == 1;
    case IDC_REPEATING_TODOS: return kind == 2;
    case IDC_ALL_TODOS: return kind == 0;
    case IDC_LIST_FORM: return ToDoForm() == 0;
    case IDC_TABLE_FORM: return ToDoForm() == 1;
    default: return false;
  }
}

// Measures the caption with the same font and the same 2 pixels of slack as OnPaint, so that
// OnSize starts the controls to the right of the drawn text. A change to one has to be made in the
// other.
int CToDoPanel::CaptionTextWidth() {
  CClientDC dc(this);
  HFONT font = CaptionFont();
  HGDIOBJ previous = SelectObject(dc.m_hDC, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc.m_hDC, kCaption, int(std::strlen(kCaption)), &extent);
  // The old font goes back first, since a font that is still selected cannot be deleted properly.
  SelectObject(dc.m_hDC, previous);
  DeleteObject(font);
  return extent.cx + 2;
}

void CToDoPanel::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  RECT bar{0, 0, client.right, kToDoCaptionHeight};
  dc.FillSolidRect(&bar, kCaptionBlue);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kWhite);
  HFONT font = CaptionFont();
  HGDIOBJ previous = SelectObject(dc.m_hDC, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc.m_hDC, kCaption, int(std::strlen(kCaption)), &extent);
  int width = extent.cx + 2;
  // Cleared first, so that a panel too narrow for the caption is left with an empty caption
  // rectangle instead of the one from an earlier paint.
  SetCaptionRect(RECT{});
  if (width < client.right) {
    RECT caption{0, 0, width, kToDoCaptionHeight};
    dc.DrawText(kCaption, -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetCaptionRect(caption);
  }
  SelectObject(dc.m_hDC, previous);
  DeleteObject(font);
  // Painting applies the form preference again, so repainting the panel is enough to switch
  // between list and table.
  ShowForm();
}

void CToDoPanel::ShowForm() {
  bool table = ToDoForm() == 1;
  m_list.ShowWindow(table ? SW_HIDE : SW_SHOW);
  m_header.ShowWindow(table ? SW_HIDE : SW_SHOW);
  m_scrollBar.ShowWindow(table ? SW_HIDE : SW_SHOW);
  m_table.ShowWindow(table ? SW_SHOW : SW_HIDE);
  for (CPanelButton& button : m_navigationButtons) {
    // The month buttons need both the table form and the room that OnSize found for them.
    button.ShowWindow(table && m_navigationRoom != 0 ? SW_SHOW : SW_HIDE);
  }
}

void CToDoPanel::OnSize(UINT, int cx, int cy) {
  if (m_initialised == 0) return;
  int x = CaptionTextWidth() + 7;
  if (cx > 200) {
    // The height of a drop-down combo box includes its opened list, hence 120 for a control that
    // looks much lower.
    m_categories.MoveWindow(x, 8, 90, 120);
    m_categories.ShowWindow(SW_SHOW);
    x += 90;
  } else {
    m_categories.ShowWindow(SW_HIDE);
  }
  // The text buttons fit their captions in the panel's font.
  SIZE sizes[5];
  {
    CClientDC dc(this);
    HGDIOBJ previous = SelectObject(dc.m_hDC, HFONT(SendMessage(WM_GETFONT)));
    const ButtonText* texts[5] = {&kKindButtons[0], &kKindButtons[1], &kKindButtons[2], &kFormButtons[0], &kFormButtons[1]};
    for (int i = 0; i < 5; ++i) {
      SIZE extent{};
      GetTextExtentPoint32A(dc.m_hDC, texts[i]->caption, int(std::strlen(texts[i]->caption)), &extent);
      // Width and height follow the text: a caption 24 by 12 pixels gives a button of 41 by 15, as
      // 15 is the least height.
      sizes[i] = {extent.cx + 17, std::max<int>(extent.cy + 2, 15)};
    }
    SelectObject(dc.m_hDC, previous);
  }
  auto place = [](CWnd& button, int left, const SIZE& size) {
    // Buttons line up on their bottom edge at y 32, 2 pixels above the end of the 34 pixel caption
    // bar.
    button.MoveWindow(left, 32 - size.cy, size.cx, size.cy);
    button.ShowWindow(SW_SHOW);
  };
  int kindsWidth = sizes[0].cx + sizes[1].cx + sizes[2].cx;
  m_navigationRoom = 0;
  if (x + kindsWidth < cx) {
    // The kind buttons sit flush with the right edge; what remains between x and them is the free
    // room shared out below.
    int left = cx - kindsWidth;
    for (int i = 0; i < 3; ++i) {
      place(m_kindButtons[i], left, sizes[i]);
      left += sizes[i].cx;
    }
    int list = sizes[3].cx;
    int table = sizes[4].cx;
    int total = x + kindsWidth + list + table;
    int free = cx - kindsWidth - x;
    // The 89 pixels are the 83 of the month buttons and 6 to spare. With x 200, kinds 150, list
    // 45, table 33 and cx 700, the total is 428 and 517 < 700, so they fit.
    if (total + 89 < cx) {
      m_navigationRoom = 1;
      int half = free / 2;
      int groupLeft, listLeft;
      if (half < list + table + 26 || half < kNavigationGroupWidth) {
        // Tight layout: the month group and the form buttons stand side by side, centred as one
        // block. With 200 free pixels and the widths above, half is 100 < 104, and the inset is
        // (200 - 78 - 89) / 2 = 16.
        int inset = (free - list - table - 89) / 2;
        groupLeft = x + inset;
        listLeft = x + inset + kNavigationGroupWidth;
      } else {
        // Wide layout: the gap between the month group and the list button is at most 14 and
        // shrinks so that the table button still ends within the free room. With 350 free pixels
        // half is 175, the gap 14, the group runs from x + 112 to x + 195 and the list button
        // starts at x + 209.
        int gap = std::min(14, half - list - table - 26);
        groupLeft = x + half - 63;
        listLeft = x + half + gap + 20;
      }
      int left = groupLeft;
      for (int i = 0; i < 5; ++i) {
        m_navigationButtons[i].MoveWindow(left, 13, kNavigationWidths[i], 17);
        left += kNavigationWidths[i];
      }
      place(m_formButtons[0], listLeft, sizes[3]);
      place(m_formButtons[1], listLeft + list + (half < list + table + 26 || half < kNavigationGroupWidth ? 0 : 6), sizes[4]);
    } else if (total + 6 < cx) {
      int left = x + (free - list - table - 6) / 2;
      place(m_formButtons[0], left, sizes[3]);
      place(m_formButtons[1], left + list, sizes[4]);
    } else {
      m_formButtons[0].ShowWindow(SW_HIDE);
      m_formButtons[1].ShowWindow(SW_HIDE);
    }
  } else {
    for (CToDoChoiceButton& button : m_kindButtons) button.ShowWindow(SW_HIDE);
    for (CToDoChoiceButton& button : m_formButtons) button.ShowWindow(SW_HIDE);
  }
  for (CPanelButton& button : m_navigationButtons) {
    // Hides them when there is no room; showing them is left to ShowForm below, which also looks
    // at the form.
    if (m_navigationRoom == 0) button.ShowWindow(SW_HIDE);
  }
  m_totalWidth = ShownToDoColumnsWidth(CurrentToDoColumnWidths(), ShownToDoColumns());
  int hs = GetSystemMetrics(SM_CYHSCROLL);
  int vs = GetSystemMetrics(SM_CXVSCROLL);
  // Must be set before SetTotalColumnWidth, which compares it with the total width to decide
  // whether the list scrolls.
  m_visibleWidth = cx - vs - 1;
  SetTotalColumnWidth(0);
  m_list.MoveWindow(0, kToDoCaptionHeight + hs, cx - 1, cy - 2 * hs - kToDoCaptionHeight - 1);
  m_header.MoveWindow(0, kToDoCaptionHeight, cx - vs - 1, hs);
  m_scrollBar.MoveWindow(0, cy - hs, cx - vs - 1, hs);
  // Both forms are sized, including the hidden one, so a later switch needs no new layout.
  m_table.MoveWindow(0, kToDoCaptionHeight, cx, cy - kToDoCaptionHeight);
  ShowForm();
}

void CToDoPanel::SetTotalColumnWidth(int width) {
  // Zero keeps the stored width, which makes the call a plain refresh of the scroll bar and the
  // two windows.
  if (width != 0) m_totalWidth = width;
  if (m_visibleWidth < m_totalWidth) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, m_totalWidth, UINT(std::max(m_visibleWidth, 0)),
                    m_scrollOffset, 0};
    m_scrollBar.SetScrollInfo(&info);
    m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
  } else {
    // Once the columns fit, an old offset would leave them shifted with no working bar to bring
    // them back.
    m_scrollOffset = 0;
    m_scrollBar.SetScrollPos(0);
    m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
  }
  for (CWnd* window : {static_cast<CWnd*>(&m_header), static_cast<CWnd*>(&m_list)}) {
    // RDW_UPDATENOW paints header and list before returning, so they move together while the thumb
    // is dragged.
    if (::IsWindow(window->m_hWnd)) ::RedrawWindow(window->m_hWnd, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CToDoPanel::OnHScroll(UINT code, UINT position, CWnd*) {
  // The furthest the list scrolls: its last page ends at the last column.
  int limit = std::max(0, m_totalWidth - m_visibleWidth);
  int offset = m_scrollOffset;
  switch (code) {
    case SB_LINELEFT: offset -= kLineStep; break;
    case SB_LINERIGHT: offset += kLineStep; break;
    case SB_PAGELEFT: offset -= m_visibleWidth; break;
    case SB_PAGERIGHT: offset += m_visibleWidth; break;
    case SB_LEFT: offset = 0; break;
    case SB_RIGHT: offset = limit; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: offset = int(position); break;
    // Other codes, such as the end of scrolling, change nothing and skip the repaint.
    default: return;
  }
  // With 900 pixels of columns and 600 visible, the offset stays within 0 to 300, wherever paging
  // or the thumb would take it.
  m_scrollOffset = std::clamp(offset, 0, limit);
  m_scrollBar.SetScrollPos(m_scrollOffset);
  SetTotalColumnWidth(0);
}

void CToDoPanel::OnShowWindow(BOOL show, UINT) {
  if (show) {
    // The one-second timer runs only while the panel is shown; OnTimer passes its ticks to both
    // forms.
    SetTimer(kClockTimer, kClockMs, nullptr);
  } else {
    KillTimer(kClockTimer);
  }
}

void CToDoPanel::OnTimer(UINT_PTR id) {
  m_list.SendMessage(WM_TIMER, id);
  m_table.SendMessage(WM_TIMER, id);
}

void CToDoPanel::OnCategoryChange() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  // The category has to be stored before the command is sent, because SendMessage returns after
  // the form has handled it. The table answers by reloading with the current filter.
  if (prefs != nullptr) prefs->todoSetting = m_categories.SelectedCategory();
  (ToDoForm() == 0 ? static_cast<CWnd&>(m_list) : static_cast<CWnd&>(m_table)).SendMessage(WM_COMMAND, kToDoOptionsCommand, 0);
}
