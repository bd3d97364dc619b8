#include "util/controls/color_combo.h"

const COLORREF kBasicColours[kBasicColourCount] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
                                                   0xFFFF00, 0x000080, 0x008000, 0x800000, 0x008080,
                                                   0x800080, 0x808000, 0xC0C0C0, 0x808080, 0x000000};

namespace {

int FontHeight(HDC dc, HFONT font) {
  HGDIOBJ old = ::SelectObject(dc, font != 0 ? HGDIOBJ(font) : ::GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace

void CColorCombo::PreSubclassWindow() {
  for (COLORREF colour : kBasicColours) AddColourLine(-1, colour);
  FitSelectionField();
}

int CColorCombo::AddColourLine(int at, COLORREF colour, const char* text) {
  const int line = InsertString(at, text);
  if (line >= 0) SetItemData(line, DWORD_PTR(colour));
  return line;
}

void CColorCombo::FitSelectionField(bool mayShrink) {
  CClientDC dc(this);
  const int grow = FontHeight(dc.m_hDC, HFONT(SendMessage(WM_GETFONT))) - FontHeight(dc.m_hDC, 0);
  const int height = GetItemHeight(-1);
  if (height > 0 && (grow > 0 || (mayShrink && grow < 0 && height + grow > 0))) SetItemHeight(-1, UINT(height + grow));
}

int CColorCombo::FindColor(COLORREF colour) const {
  const int count = GetCount();
  const int lines = m_searchedLines == kEveryColourLine || m_searchedLines > count ? count : m_searchedLines;
  for (int line = 0; line < lines; ++line)
    if (COLORREF(GetItemData(line)) == colour) return line;
  return -1;
}

void CColorCombo::SelectColor(COLORREF colour) {
  const int line = FindColor(colour);
  SetCurSel(line);
  m_color = line >= 0 ? colour : kNoColour;
}

void CColorCombo::MeasureItem(LPMEASUREITEMSTRUCT item) {
  CClientDC dc(this);
  item->itemHeight = UINT(FontHeight(dc.m_hDC, HFONT(SendMessage(WM_GETFONT))) + 2);
}

void CColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // No line: the selection field of an empty choice.
  if (item->itemID == UINT(-1)) return;
  if (selected) m_color = COLORREF(item->itemData);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  CBrush fill(COLORREF(item->itemData));
  CBrush* old = dc->SelectObject(&fill);
  dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, item->rcItem.right - 1, item->rcItem.bottom - 1);
  dc->SelectObject(old);
}
