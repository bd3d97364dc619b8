/*
 * Holds categories twice: m_stored is the whole table, and the list lines own heap copies of the
 * entries of one registration target. Load fills the store and Refill rebuilds the lines from it.
 * The line methods and the store methods each change only their own side, so a caller must change
 * both or call Refill, which discards edits made to the lines alone. With m_listKind at 0 or
 * below, Load adds plain names and leaves the store alone.
 */
#include "schedule/view/category_list_box.h"

#include <algorithm>
#include <cstring>

#include "data/settings/prefs_handles.h"
#include "schedule/view/category_table.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

namespace {

// A category's registration target lives in the top byte of its id.
int TargetOf(uint32_t id) { return int(id >> 24); }

}  // namespace

CCategoryListBox::CCategoryListBox() {
  m_serverId = int(SendMessageA(ViewFrameWindow(), WM_MAIN_GETSERVERID, 0, 0));
}

CCategoryListBox::~CCategoryListBox() {
  // The window may outlive the object: its lines let go of the entries now.
  if (m_hWnd != 0 && IsWindow(m_hWnd)) {
    for (int i = 0; i < GetCount(); ++i) {
      delete reinterpret_cast<CategoryEntry*>(GetItemData(i));
      // Zeroed so that a later delete message for this line carries no pointer to the freed entry.
      SetItemData(i, 0);
    }
  }
}

void CCategoryListBox::PreSubclassWindow() { Load(); }

void CCategoryListBox::FitLineHeight() {
  CClientDC dc(this);
  HGDIOBJ old = dc.SelectObject(HGDIOBJ(GetFont()));
  TEXTMETRICA metrics{};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(old);
  if (metrics.tmHeight > 0) SetItemHeight(0, UINT(metrics.tmHeight));
}

void CCategoryListBox::Load() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return;
  if (m_listKind <= 0) {
    for (const std::string& name : ReadPersonTable()) AddString(name.c_str());
    if (GetCount() > 0) FitLineHeight();
    return;
  }
  const int kind = m_listKind == 1 || m_listKind == 2 ? m_listKind : 3;
  m_lastLocalId = CategoryCounter(kind);
  // Grouped by registration target in ascending order, each target's in table order. Every
  // entry stays, whatever the file's highest server id says: the dialog writes the store back
  // whole, and an entry left out would be deleted.
  m_stored = ReadCategoryTable(kind);
  // The sort must be stable to keep table order within a target: keys 0x01000002, 3, 0x01000001
  // become 3, 0x01000002, 0x01000001.
  std::stable_sort(m_stored.begin(), m_stored.end(),
                   [](const CategoryEntry& a, const CategoryEntry& b) { return TargetOf(a.key) < TargetOf(b.key); });
  Refill();
}

void CCategoryListBox::Refill() {
  if (m_listKind <= 0) return;
  SetRedraw(FALSE);
  // Emptying the list frees the old copies through DeleteItem, so pointers obtained from GetEntry
  // are invalid after a refill.
  ResetContent();
  for (const CategoryEntry& entry : m_stored) {
    if (TargetOf(entry.key) != m_registrationTarget) continue;
    InsertEntry(-1, new CategoryEntry(entry));
  }
  FitLineHeight();
  SetRedraw(TRUE);
  Invalidate();
}

CategoryEntry* CCategoryListBox::GetEntry(int line) {
  if (m_listKind <= 0 || line < 0 || line >= GetCount()) return nullptr;
  return reinterpret_cast<CategoryEntry*>(GetItemData(line));
}

// Takes ownership of the entry, which must come from new: the line frees it later, or it is
// deleted here when the insertion fails. Line -1 appends.
void CCategoryListBox::InsertEntry(int line, CategoryEntry* entry) {
  if (entry == nullptr) return;
  int at = InsertString(line, CString(entry->name, int(strnlen(entry->name, sizeof entry->name))));
  if (at < 0) {
    delete entry;
    return;
  }
  SetItemData(at, DWORD_PTR(entry));
}

void CCategoryListBox::DeleteEntry(int line) {
  // The entry is freed by DeleteItem, which the list box calls for the removed line; deleting it
  // here too would free it twice.
  if (line >= 0 && line < GetCount()) DeleteString(UINT(line));
}

void CCategoryListBox::DeleteItem(LPDELETEITEMSTRUCT item) {
  if (m_listKind > 0) delete reinterpret_cast<CategoryEntry*>(item->itemData);
}

// Stores a copy in front of the entry with the given id: with 5 and 7 stored, id 7 gives 5, new,
// 7. Without an id, or with an empty store, the copy goes to the end; an id not found stores
// nothing. Appending may break the grouping by target, but Refill filters by target and needs only
// the order within one.
void CCategoryListBox::SetEntry(const CategoryEntry* entry, const uint32_t* id) {
  if (entry == nullptr) return;
  if (id == nullptr || m_stored.empty()) {
    m_stored.push_back(*entry);
    return;
  }
  int at = IndexOfEntry(id);
  if (at >= 0) m_stored.insert(m_stored.begin() + at, *entry);
}

// The entry is found by its own key, so this can change the name or colour but not the id.
void CCategoryListBox::UpdateEntry(const CategoryEntry* entry) {
  if (entry == nullptr) return;
  int at = IndexOfEntry(&entry->key);
  if (at >= 0) m_stored[size_t(at)] = *entry;
}

void CCategoryListBox::RemoveEntry(const uint32_t* id) {
  int at = IndexOfEntry(id);
  if (at >= 0) m_stored.erase(m_stored.begin() + at);
}

// Returns the first match, and -1 for a null id, so RemoveEntry and SwapEntries do nothing when
// given null.
int CCategoryListBox::IndexOfEntry(const uint32_t* id) const {
  if (id == nullptr) return -1;
  for (size_t i = 0; i < m_stored.size(); ++i)
    if (m_stored[i].key == *id) return int(i);
  return -1;
}

void CCategoryListBox::SwapEntries(const uint32_t* id1, const uint32_t* id2) {
  int first = IndexOfEntry(id1);
  int second = IndexOfEntry(id2);
  if (first >= 0 && second >= 0) std::swap(m_stored[size_t(first)], m_stored[size_t(second)]);
}

void CCategoryListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
  dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  // An empty list still gets drawn to show the focus; there is no line to read then, so background
  // and focus rectangle are all it gets.
  if (item->itemID == UINT(-1) || GetCount() == 0) return;
  RECT text = item->rcItem;
  // Item data is a pointer only in a category list. Name lists, and a line whose entry is not set
  // yet, take the text from the list box and show no colour box.
  const auto* entry = m_listKind > 0 ? reinterpret_cast<const CategoryEntry*>(item->itemData) : nullptr;
  CString name;
  if (entry != nullptr) {
    CBrush fill(entry->colour);
    CBrush* old = dc->SelectObject(&fill);
    dc->Rectangle(item->rcItem.left + 1, item->rcItem.top + 1, 32, item->rcItem.bottom - 1);
    dc->SelectObject(old);
    text.left += 33;
    name = CString(entry->name, int(strnlen(entry->name, sizeof entry->name)));
  } else {
    text.left += 1;
    GetText(int(item->itemID), name);
  }
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(name, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
