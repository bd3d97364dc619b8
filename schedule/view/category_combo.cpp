/*
 * Fills the combo from the category tables in the preferences and paints its lines. Fill copies
 * name and colour into the combo and the ids into m_ids, so drawing and FindCategory work without
 * the table; a later change to the table shows after another Fill.
 */
#include "schedule/view/category_combo.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"

namespace {

// The local categories' ids lie below this; a server category carries its server in the top byte.
constexpr uint32_t kFirstServerCategory = 0x1000000;

}  // namespace

void CCategoryCombo::PreSubclassWindow() {
  Fill(m_kind, 0, 0);
  CClientDC dc(this);
  HGDIOBJ old = dc.SelectObject(HGDIOBJ(GetFont()));
  TEXTMETRICA own{};
  dc.GetTextMetrics(&own);
  dc.SelectStockObject(SYSTEM_FONT);
  TEXTMETRICA standard{};
  dc.GetTextMetrics(&standard);
  dc.SelectObject(old);
  const int height = GetItemHeight(-1);
  // Index -1 is the selection field, not a list line. It grows by what the combo's font exceeds
  // the system font: height 18 with fonts of 20 and 16 gives 22.
  if (height > 0 && own.tmHeight > standard.tmHeight) SetItemHeight(-1, UINT(height + own.tmHeight - standard.tmHeight));
}

void CCategoryCombo::Fill(int kind, int mode, int group) {
  m_mode = mode;
  ResetContent();
  m_ids.clear();
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return;
  HGLOBAL table = kind == 1 ? prefs->scheduleCategories : kind == 2 ? prefs->periodCategories : prefs->todoCategories;
  uint16_t count = kind == 1 ? prefs->scheduleCategoryCount : kind == 2 ? prefs->periodCategoryCount : prefs->todoCategoryCount;
  LockedBlock block(table);
  const auto* entries = static_cast<const CategoryEntry*>(block.data());
  // The stored count is capped by what the block can hold: a count of 10 on a block of 8 entries
  // reads 8, and a null block reads none.
  const size_t n = entries != nullptr ? std::min<size_t>(count, block.size() / sizeof(CategoryEntry)) : 0;
  for (size_t i = 0; i < n; ++i) {
    const CategoryEntry& entry = entries[i];
    // Key 0x02000005 has top byte 2, so mode 1 lists it for group 2 and mode 0 leaves it out. Key
    // 5 is listed in mode 0 but not in mode 1, even for group 0.
    bool included = mode == 1   ? int(entry.key >> 24) == group && entry.key >= kFirstServerCategory
                    : mode == 0 ? entry.key < kFirstServerCategory
                                : true;
    if (!included) continue;
    int line = AddString(CString(entry.name, int(strnlen(entry.name, sizeof entry.name))));
    if (line < 0) continue;
    SetItemData(line, DWORD_PTR(entry.colour));
    // Added only once the line is in, so a refused line leaves no gap between line numbers and
    // m_ids. The match also needs AddString to append, which a sorted combo would not do.
    m_ids.push_back(entry.key);
  }
}

int CCategoryCombo::FindCategory(uint32_t id) const {
  auto found = std::find(m_ids.begin(), m_ids.end(), id);
  return found != m_ids.end() ? int(found - m_ids.begin()) : -1;
}

void CCategoryCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  if (item->itemID == UINT(-1)) return;
  CString name;
  GetLBText(int(item->itemID), name);
  if (name.IsEmpty()) return;
  CBrush fill(COLORREF(item->itemData));
  CBrush* old = dc->SelectObject(&fill);
  dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, 32, item->rcItem.bottom - 1);
  dc->SelectObject(old);
  RECT text = item->rcItem;
  text.left += 33;
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(name, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
