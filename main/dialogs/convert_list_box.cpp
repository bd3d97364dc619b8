#include "main/dialogs/convert_list_box.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/dialogs/dialog_ids.h"

namespace {

std::string AmountText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", value);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CConvertValueEdit, CEdit)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CConvertValueEdit::OnSetFocus(CWnd*) {
  Default();
  ShowWindow(SW_SHOW);
}

void CConvertValueEdit::OnKillFocus(CWnd*) {
  Default();
  ShowWindow(SW_HIDE);
}

void CConvertValueEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_RETURN) {
    ShowWindow(SW_HIDE);
    GetParent()->SetFocus();
    return;
  }
  Default();
}

BEGIN_MESSAGE_MAP(CConvertListBox, CListBox)
  ON_WM_LBUTTONDBLCLK()
  ON_CONTROL(EN_UPDATE, kEditorId, OnEditorUpdate)
END_MESSAGE_MAP()

CConvertListBox::~CConvertListBox() {
  if (m_boldFont != 0) DeleteObject(m_boldFont);
}

void CConvertListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  HFONT font = HFONT(SendMessage(WM_GETFONT));
  LOGFONTA bold{};
  if (font != 0 && GetObjectA(font, sizeof bold, &bold) != 0) {
    bold.lfWeight = FW_BOLD;
    m_boldFont = CreateFontIndirectA(&bold);
  }
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ previous = SelectObject(dc, m_boldFont != 0 ? HGDIOBJ(m_boldFont) : HGDIOBJ(font));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  ::ReleaseDC(m_hWnd, dc);
  SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(metrics.tmHeight + metrics.tmExternalLeading + 4, 0));
  m_nameWidth = 18 * metrics.tmAveCharWidth;
  if (m_boldFont != 0) SendMessage(WM_SETFONT, WPARAM(m_boldFont), TRUE);
  m_editor.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, CRect(0, 0, 10, 10), this, kEditorId);
  if (m_boldFont != 0) m_editor.SendMessage(WM_SETFONT, WPARAM(m_boldFont), FALSE);
}

void CConvertListBox::FillUnits(int category) {
  ResetContent();
  m_category = category;
  for (const UnitEntry& unit : UnitTables::Get().Category(category)) AddString(unit.name);
  SetCurSel(0);
  m_editor.ShowWindow(SW_HIDE);
  SetFocus();
}

void CConvertListBox::StartEdit() {
  int selected = GetCurSel();
  if (selected < 0) return;
  RECT row{};
  GetItemRect(selected, &row);
  m_editor.MoveWindow(m_nameWidth, row.top, row.right - m_nameWidth, row.bottom - row.top);
  m_editor.SetWindowText(AmountText(UnitTables::Get().Category(m_category)[size_t(selected)].value).c_str());
  m_editor.SetSel(0, -1);
  m_editor.SetFocus();
}

void CConvertListBox::OnLButtonDblClk(UINT, CPoint) {
  Default();
  StartEdit();
}

void CConvertListBox::OnEditorUpdate() {
  if (::GetFocus() != m_editor.m_hWnd) return;
  char text[64] = "";
  ::GetWindowTextA(m_editor.m_hWnd, text, sizeof text);
  // What the decimal reader takes: a leading number, the rest ignored; no number is 0.
  Convert(std::atof(text));
}

void CConvertListBox::Convert(double amount) {
  int selected = GetCurSel();
  if (selected < 0) return;
  UnitTables& tables = UnitTables::Get();
  if (m_category == kLengthCategory) {
    BOOL ok = FALSE;
    int resolution = int(GetParent()->GetDlgItemInt(IDC_RESOLUTION, &ok, FALSE));
    tables.SetResolution(resolution);  // a resolution below 1 is not taken
  }
  tables.Convert(m_category, selected, amount);
  Invalidate();
}

void CConvertListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  RECT row = item->rcItem;
  RECT fill = row;
  fill.bottom -= 1;
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  FillRect(item->hDC, &fill, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item->itemState & ODS_FOCUS) {
    RECT focus = fill;
    focus.left = row.left + m_nameWidth + 1;
    DrawFocusRect(item->hDC, &focus);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ previousPen = SelectObject(item->hDC, pen);
  MoveToEx(item->hDC, row.left, row.bottom - 1, nullptr);
  LineTo(item->hDC, row.right, row.bottom - 1);
  MoveToEx(item->hDC, row.left + m_nameWidth, row.top, nullptr);
  LineTo(item->hDC, row.left + m_nameWidth, row.bottom);
  SelectObject(item->hDC, previousPen);
  DeleteObject(pen);
  std::vector<UnitEntry>& units = UnitTables::Get().Category(m_category);
  if (item->itemID >= units.size()) return;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT name = row;
  name.left += 2;
  name.right = row.left + m_nameWidth;
  DrawTextA(item->hDC, units[item->itemID].name, -1, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RECT value = row;
  value.left = row.left + m_nameWidth + 3;
  std::string amount = AmountText(units[item->itemID].value);
  DrawTextA(item->hDC, amount.c_str(), -1, &value, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
