#include "main/dialogs/key_combo_box.h"

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "util/records/field_text.h"

void CKeyComboBox::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  ResetContent();
  m_keys.clear();
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->todoCategoryCount == 0 || prefs->todoCategories == 0) return;
  size_t count = std::min<size_t>(prefs->todoCategoryCount, GlobalSize(prefs->todoCategories) / sizeof(CategoryEntry));
  const auto* entries = static_cast<const CategoryEntry*>(GlobalLock(prefs->todoCategories));
  if (entries == nullptr) return;
  for (size_t i = 0; i < count; ++i) {
    int row = AddString(FieldText(entries[i].name).c_str());
    SetItemData(row, entries[i].colour);
    m_keys.push_back(entries[i].key);
  }
  GlobalUnlock(prefs->todoCategories);
}

DWORD CKeyComboBox::KeyAt(int categoryRow) const {
  return categoryRow >= 0 && size_t(categoryRow) < m_keys.size() ? m_keys[size_t(categoryRow)] : 0;
}

void CKeyComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  RECT row = item->rcItem;
  FillRect(item->hDC, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item->itemState & ODS_FOCUS) DrawFocusRect(item->hDC, &row);
  RECT swatch{row.left + 1, row.top + 1, 32, row.bottom - 1};
  HBRUSH colour = CreateSolidBrush(COLORREF(item->itemData));
  FillRect(item->hDC, &swatch, colour);
  DeleteObject(colour);
  char text[64] = "";
  ::SendMessageA(m_hWnd, CB_GETLBTEXT, item->itemID, LPARAM(text));
  RECT label = row;
  label.left += 33;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextA(item->hDC, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
