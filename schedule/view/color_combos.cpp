#include "schedule/view/color_combos.h"

#include <algorithm>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"

const COLORREF kBasicColours[kBasicColourCount] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
                                                   0xFFFF00, 0x000080, 0x008000, 0x800000, 0x008080,
                                                   0x800080, 0x808000, 0xC0C0C0, 0x808080, 0x000000};

namespace {

bool IsBasic(COLORREF colour) {
  for (COLORREF basic : kBasicColours)
    if (basic == colour) return true;
  return false;
}

int FontHeight(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font != 0 ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace

int FindColourLine(CComboBox* combo, COLORREF colour) {
  for (int i = 0; i < combo->GetCount(); ++i)
    if (COLORREF(combo->GetItemData(i)) == colour) return i;
  return -1;
}

void CColorCombo::AddColourLine(int at, COLORREF colour) {
  int line = InsertString(at, "");
  if (line >= 0) SetItemData(line, DWORD_PTR(colour));
}

void CColorCombo::FitSelectionField() {
  CClientDC dc(this);
  const int grow = FontHeight(dc.m_hDC, GetFont()) - FontHeight(dc.m_hDC, 0);
  const int height = GetItemHeight(-1);
  if (height > 0 && grow > 0) SetItemHeight(-1, UINT(height + grow));
}

void CColorCombo::PreSubclassWindow() {
  for (COLORREF colour : kBasicColours) AddColourLine(-1, colour);
  FitSelectionField();
}

void CColorCombo::SetColor(COLORREF colour) {
  const int line = FindColourLine(this, colour);
  SetCurSel(line);
  m_color = line >= 0 ? colour : kNoColour;
}

void CColorCombo::MeasureItem(LPMEASUREITEMSTRUCT item) {
  CClientDC dc(this);
  item->itemHeight = UINT(FontHeight(dc.m_hDC, GetFont()) + 2);
}

void CColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item->itemID == UINT(-1)) return;
  if (selected) m_color = COLORREF(item->itemData);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  CBrush fill(COLORREF(item->itemData));
  CBrush* old = dc->SelectObject(&fill);
  dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, item->rcItem.right - 1, item->rcItem.bottom - 1);
  dc->SelectObject(old);
}

void CCategoryColorCombo::PreSubclassWindow() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  std::vector<COLORREF> used;
  if (prefs != nullptr) {
    // Copied out of the packed record before use.
    const std::pair<HGLOBAL, uint16_t> tables[] = {
        {HGLOBAL(prefs->scheduleCategories), uint16_t(prefs->scheduleCategoryCount)},
        {HGLOBAL(prefs->periodCategories), uint16_t(prefs->periodCategoryCount)},
        {HGLOBAL(prefs->todoCategories), uint16_t(prefs->todoCategoryCount)}};
    for (const auto& [table, count] : tables) {
      LockedBlock block(table);
      const auto* entries = static_cast<const CategoryEntry*>(block.data());
      const size_t n = entries != nullptr ? std::min<size_t>(count, block.size() / sizeof(CategoryEntry)) : 0;
      for (size_t i = 0; i < n; ++i) {
        COLORREF colour = entries[i].colour;
        if (!IsBasic(colour) && std::find(used.begin(), used.end(), colour) == used.end()) used.push_back(colour);
      }
    }
  }
  for (COLORREF colour : used) AddColourLine(-1, colour);
  for (COLORREF colour : kBasicColours) AddColourLine(-1, colour);
  FitSelectionField();
}

void CCategoryColorCombo::AddColor(COLORREF colour) {
  if (FindColourLine(this, colour) < 0) AddColourLine(0, colour);
}
