#include "network/vrnnetdl/grp_color_combo.h"

namespace {

struct NamedColor {
  const char* name;
  COLORREF colour;
};

constexpr int kStandardCount = 16;
const NamedColor kStandardColors[kStandardCount] = {
    {"青", 0xFF0000},       {"緑", 0x00FF00},     {"黄色", 0x00FFFF},     {"赤", 0x0000FF},
    {"ﾋﾟﾝｸ", 0xFF00FF},     {"水色", 0xFFFF00},   {"茶", 0x000080},       {"濃い緑", 0x008000},
    {"紺", 0x800000},       {"濃い黄色", 0x008080}, {"紫", 0x800080},       {"濃い水色", 0x808000},
    {"薄いｸﾞﾚｲ", 0xC0C0C0}, {"濃いｸﾞﾚｲ", 0x808080}, {"黒", 0x000000},       {"白", 0xFFFFFF},
};

int FontHeight(HDC dc, HFONT font) {
  HGDIOBJ old = ::SelectObject(dc, font != 0 ? HGDIOBJ(font) : ::GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace

void CGrpColorCombo::AddStandardColors() {
  for (const NamedColor& c : kStandardColors) {
    int item = AddString(c.name);
    if (item >= 0) SetItemData(item, DWORD_PTR(c.colour));
  }
}

void CGrpColorCombo::PreSubclassWindow() {
  AddStandardColors();
  CClientDC dc(this);
  int grow = FontHeight(dc.m_hDC, HFONT(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0))) - FontHeight(dc.m_hDC, 0);
  int height = GetItemHeight(-1);
  if (height > 0) SetItemHeight(-1, UINT(height + grow));
}

void CGrpColorCombo::SelectColor(COLORREF colour) {
  // Only the first 16 items count: with a custom colour first, the last standard one is not
  // looked at and is made the custom colour instead.
  for (int i = 0; i < kStandardCount && i < GetCount(); ++i) {
    if (COLORREF(GetItemData(i)) == colour) {
      SetCurSel(i);
      current_ = colour;
      return;
    }
  }
  SetCustomColor(colour);
  SetCurSel(0);
  current_ = colour;
}

void CGrpColorCombo::SetCustomColor(COLORREF colour) {
  ResetContent();
  int item = AddString("新規");
  if (item >= 0) SetItemData(item, DWORD_PTR(colour));
  AddStandardColors();
}

COLORREF CGrpColorCombo::CurrentColor() const {
  int item = GetCurSel();
  return item >= 0 ? COLORREF(GetItemData(item)) : current_;
}

void CGrpColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item->itemID == UINT(-1)) return;
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  CBrush fill(COLORREF(item->itemData));
  CBrush* old = dc->SelectObject(&fill);
  dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, item->rcItem.right - 1, item->rcItem.bottom - 1);
  dc->SelectObject(old);
}
