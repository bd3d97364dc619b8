/*
 * Fills the combo box when it is attached to its window and keeps the chosen colour in a member,
 * which both a selection from code and the painting of a selected line update. Each line's item
 * data carries its colour for the search and the swatch alike.
 */
#include "address/view/color_combo.h"

#include "platform/ui/gdi.h"
#include "platform/ui/rect.h"
#include "platform/ui/system_metrics.h"

namespace {

// COLORREF holds red in the low byte, so 0xFF0000 is blue and 0x0000FF is red. White, the value of
// kNoColour, is not among them.
constexpr COLORREF kColours[15] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFF00, 0x000080, 0x008000,
                                   0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080, 0x000000};
constexpr int kSearchedLines = 16;

}  // namespace

void CColorCombo::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  FillColors();
}

void CColorCombo::FillColors() {
  ResetContent();
  for (COLORREF colour : kColours) {
    const int line = AddString("");
    SetItemData(line, colour);
  }
  // The selection field grows by what the control's font is taller than the default one.
  CClientDC dc(this);
  TEXTMETRICA standard{};
  dc.GetTextMetrics(&standard);
  // Starts as a copy, so a control that reports no font adds nothing; heights of 20 against 16 add
  // 4 pixels.
  TEXTMETRICA own = standard;
  if (HFONT font = HFONT(SendMessage(WM_GETFONT))) {
    HGDIOBJ old = SelectObject(dc.m_hDC, font);
    dc.GetTextMetrics(&own);
    SelectObject(dc.m_hDC, old);
  }
  if (own.tmHeight > standard.tmHeight)
    SetItemHeight(-1, UINT(GetItemHeight(-1) + own.tmHeight - standard.tmHeight));
}

void CColorCombo::SelectColor(COLORREF colour) {
  const int lines = std::min(GetCount(), kSearchedLines);
  for (int line = 0; line < lines; ++line)
    if (COLORREF(GetItemData(line)) == colour) {
      SetCurSel(line);
      m_colour = colour;
      return;
    }
  SetCurSel(-1);
  m_colour = kNoColour;
}

void CColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  // An empty combo box can ask for item -1, which has no colour to draw.
  if (item == nullptr || int(item->itemID) < 0) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const COLORREF colour = COLORREF(item->itemData);
  if (selected) m_colour = colour;
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(item->hDC, &item->rcItem);
  RECT swatch = item->rcItem;
  // The one-pixel margin keeps the highlight and the focus rectangle visible around the swatch.
  InflateRect(&swatch, -1, -1);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(item->hDC, &swatch, brush);
  DeleteObject(brush);
}
