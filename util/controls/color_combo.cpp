/*
 * Keeps each colour as the item data of its line and paints the lines from it, in a basic or a
 * named layout chosen at construction. AddColourLine is the one way lines are made, FindColor
 * searches them, and SelectColor and the drawing code both set the current colour. That colour
 * therefore follows the highlight as lines are redrawn, not just explicit selections.
 */
#include "util/controls/color_combo.h"

// COLORREF holds blue in the high byte and red in the low one, so 0xFF0000 is blue.
const COLORREF kBasicColours[kBasicColourCount] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
                                                   0xFFFF00, 0x000080, 0x008000, 0x800000, 0x008080,
                                                   0x800080, 0x808000, 0xC0C0C0, 0x808080, 0x000000};

// The last entry carries a marker instead of a colour; RGB leaves the top byte zero and so can
// never produce it.
const NamedColour kNamedColours[kNamedColourLines] = {
    {RGB(0, 0, 255), "青"},          {RGB(0, 255, 0), "緑"},       {RGB(255, 0, 0), "赤"},
    {RGB(255, 255, 0), "黄色"},      {RGB(255, 0, 255), "ピンク"}, {RGB(0, 255, 255), "水色"},
    {RGB(0, 0, 128), "紺"},          {RGB(0, 128, 128), "濃い水色"}, {RGB(0, 128, 0), "濃い緑"},
    {RGB(128, 0, 0), "茶"},          {RGB(128, 128, 0), "濃い黄色"}, {RGB(128, 0, 128), "紫"},
    {RGB(192, 192, 192), "薄いｸﾞﾚｲ"}, {RGB(128, 128, 128), "濃いｸﾞﾚｲ"}, {RGB(0, 0, 0), "黒"},
    {RGB(255, 255, 255), "白"},      {kOtherColour, "その他..."},
};

namespace {

constexpr char kOtherText[] = "その他...";
constexpr UINT kNamedLineHeight = 16;

// A null font measures the system font, which is what a fresh device context has selected. The
// previous font is put back before returning.
int FontHeight(HDC dc, HFONT font) {
  HGDIOBJ old = ::SelectObject(dc, font != 0 ? HGDIOBJ(font) : ::GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace

void CColorCombo::PreSubclassWindow() {
  if (m_named) {
    // A subclassed control was measured before it was ours: its lines take their height here.
    SetItemHeight(0, kNamedLineHeight);
    m_nUserChanged = 0;
    return;
  }
  for (COLORREF colour : kBasicColours) AddColourLine(-1, colour);
  FitSelectionField();
}

// InsertString does not sort, so lines stay where they are put even in a sorting combo.
int CColorCombo::AddColourLine(int at, COLORREF colour, const char* text) {
  const int line = InsertString(at, text);
  if (line >= 0) SetItemData(line, DWORD_PTR(colour));
  return line;
}

// The difference is added to the present height, so every call that finds a taller font grows the
// field again. With a font of 20 against 16, a field of 18 becomes 22.
void CColorCombo::FitSelectionField(bool mayShrink) {
  CClientDC dc(this);
  const int grow = FontHeight(dc.m_hDC, HFONT(SendMessage(WM_GETFONT))) - FontHeight(dc.m_hDC, 0);
  const int height = GetItemHeight(-1);
  if (height > 0 && (grow > 0 || (mayShrink && grow < 0 && height + grow > 0))) SetItemHeight(-1, UINT(height + grow));
}

int CColorCombo::FindColor(COLORREF colour) const {
  const int count = GetCount();
  // The limit is cut to the lines present: with 16 searched lines, a list of 10 is searched to 10
  // and a list of 20 to 16.
  const int lines = m_searchedLines == kEveryColourLine || m_searchedLines > count ? count : m_searchedLines;
  for (int line = 0; line < lines; ++line)
    if (COLORREF(GetItemData(line)) == colour) return line;
  return -1;
}

int CColorCombo::SelectColor(COLORREF colour) {
  const int line = FindColor(colour);
  SetCurSel(line);
  // kNoColour has the same value as white, so only the returned line tells a white selection from
  // none.
  m_color = line >= 0 ? colour : kNoColour;
  return line;
}

void CColorCombo::AddNamedColours() {
  // The text is for the list's own keyboard search and accessibility; the lines are drawn.
  for (const NamedColour& named : kNamedColours) AddColourLine(-1, named.colour, named.name);
}

int CColorCombo::AddUserColor(COLORREF colour) {
  // The marker is refused with -1. A colour already on a line, fixed or user, is just selected; a
  // new one goes in at index 0 and moves the others down.
  int line = colour == kOtherColour ? -1 : FindColor(colour);
  if (line < 0 && colour != kOtherColour) line = AddColourLine(0, colour);
  if (line >= 0) SelectColor(colour);
  return line;
}

int CColorCombo::UserColorCount() const {
  // Counts right only once the 17 fixed lines are in: 20 lines mean 3 user colours, while 2 lines
  // without the fixed ones give -15 and so 0.
  const int count = GetCount() - kNamedColourLines;
  return count > 0 ? count : 0;
}

void CColorCombo::MeasureItem(LPMEASUREITEMSTRUCT item) {
  if (m_named) {
    item->itemHeight = kNamedLineHeight;
    return;
  }
  CClientDC dc(this);
  item->itemHeight = UINT(FontHeight(dc.m_hDC, HFONT(SendMessage(WM_GETFONT))) + 2);
}

void CColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (m_named) {
    DrawNamedItem(dc, item);
    return;
  }
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // No line: the selection field of an empty choice.
  if (item->itemID == UINT(-1)) return;
  // Merely drawing a line as selected makes its colour current, so Color() can change while the
  // user moves through the open list.
  if (selected) m_color = COLORREF(item->itemData);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  CBrush fill(COLORREF(item->itemData));
  CBrush* old = dc->SelectObject(&fill);
  dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, item->rcItem.right - 1, item->rcItem.bottom - 1);
  // The brush must leave the device context before its destructor deletes it.
  dc->SelectObject(old);
}

void CColorCombo::DrawNamedItem(CDC* dc, LPDRAWITEMSTRUCT item) {
  dc->FillSolidRect(&item->rcItem, ::GetSysColor(COLOR_WINDOW));
  if (item->itemID == UINT(-1)) return;
  const COLORREF colour = COLORREF(item->itemData);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  // This includes the marker line, so Color() can return kOtherColour, which the owner must handle
  // before painting with it.
  if (selected) m_color = colour;
  CRect frame(item->rcItem);
  frame.DeflateRect(1, 1);
  CRect field(item->rcItem);
  field.DeflateRect(2, 2);
  if (colour == kOtherColour) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->DrawText(kOtherText, -1, &field, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (selected || (item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&frame);
    return;
  }
  // The selected colour is framed in its inverse, so that a black or white line still shows it.
  const COLORREF edge = selected ? RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour))
                                 : RGB(0, 0, 0);
  CBrush border(edge);
  dc->FrameRect(&frame, &border);
  dc->FillSolidRect(&field, colour);
}
