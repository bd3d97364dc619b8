#include "schedule/todo/todo_category_combo.h"

#include <algorithm>
#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/gdi_classes.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "schedule/records/record_util.h"

namespace {

constexpr char kAllCategories[] = "全て";
// The commands after which the list is filled anew.
constexpr UINT kRefillCommands[] = {32900, 32942, 32790, 32791, 32792, 32789};

}  // namespace

void CToDoCategoryCombo::PreSubclassWindow() {
  // The selection field and the lines as high as the combo's own font.
  CClientDC dc(this);
  TEXTMETRICA standard{};
  GetTextMetricsA(dc.m_hDC, &standard);
  TEXTMETRICA own = standard;
  if (HFONT font = HFONT(SendMessage(WM_GETFONT)); font != 0) {
    HGDIOBJ previous = SelectObject(dc.m_hDC, font);
    GetTextMetricsA(dc.m_hDC, &own);
    SelectObject(dc.m_hDC, previous);
  }
  // The field height shifts by the difference between the two fonts: a field of 18 with a standard
  // height of 16 and an own height of 12 becomes 14. With no font set, both heights are equal and
  // the field keeps its size.
  int field = int(SendMessage(CB_GETITEMHEIGHT, WPARAM(-1)));
  SendMessage(CB_SETITEMHEIGHT, WPARAM(-1), field + own.tmHeight - standard.tmHeight);
  SendMessage(CB_SETITEMHEIGHT, 0, own.tmHeight);
}

void CToDoCategoryCombo::Refill() {
  ResetContent();
  SetItemData(AddString(kAllCategories), 0);
  SetCurSel(0);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->todoCategories == 0) return;
  const size_t room = GlobalSize(prefs->todoCategories) / sizeof(CategoryEntry);
  const auto* entries = static_cast<const CategoryEntry*>(GlobalLock(prefs->todoCategories));
  if (entries == nullptr) return;
  for (size_t i = 0; i < std::min<size_t>(prefs->todoCategoryCount, room); ++i) {
    // One byte longer than the stored name, so a name that fills its whole field still ends in a
    // zero.
    char name[sizeof entries[i].name + 1] = {};
    std::memcpy(name, entries[i].name, sizeof entries[i].name);
    int line = AddString(name);
    if (line < 0) continue;
    SetItemData(line, entries[i].colour);
    if (int32_t(entries[i].key) == prefs->todoSetting) SetCurSel(line);
  }
  GlobalUnlock(prefs->todoCategories);
}

int CToDoCategoryCombo::SelectedCategory() const {
  int line = GetCurSel();
  if (line <= 0) return -1;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->todoCategories == 0) return -1;
  const size_t room = GlobalSize(prefs->todoCategories) / sizeof(CategoryEntry);
  // The line is checked against the table as it is now, which can differ from the one Refill read.
  if (size_t(line - 1) >= std::min<size_t>(prefs->todoCategoryCount, room)) return -1;
  const auto* entries = static_cast<const CategoryEntry*>(GlobalLock(prefs->todoCategories));
  int id = entries != nullptr ? int(entries[line - 1].key) : -1;
  GlobalUnlock(prefs->todoCategories);
  return id;
}

void CToDoCategoryCombo::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CToDoCategoryCombo::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  RECT rect = item->rcItem;
  dc->FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
  // Item -1 means an empty combo: only the background and the focus frame are drawn.
  if (item->itemID != UINT(-1)) {
    char text[256] = {};
    SendMessage(CB_GETLBTEXT, item->itemID, LPARAM(text));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(COLORREF(item->itemData));
    RECT inner = rect;
    inner.left += 2;
    dc->DrawText(text, -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&rect);
}

BOOL CToDoCategoryCombo::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A refill command ends here and does not reach the base class.
  if (std::find(std::begin(kRefillCommands), std::end(kRefillCommands), LOWORD(wParam)) != std::end(kRefillCommands)) {
    Refill();
    return TRUE;
  }
  return CComboBox::OnCommand(wParam, lParam);
}
