/*
 * Supplies the telephone-item side of the set editing page: its controls, the combo of kinds, the
 * kind column and the way the finished table is stored. The constructor copies the table and loads
 * the sets, so edits touch only copies until WriteTable puts the result into the preferences. A
 * kind is a number throughout; its text is looked up for display, and the combo lines carry the
 * number with them.
 */
#include "address/settings/phone_items_page.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "address/settings/name_set_layout.h"
#include "address/settings/settings_ids.h"
#include "data/settings/tel_type_table.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr NameSetControls kControls = {kPhoneList, kPhoneTarget, kTargetLabel, kPhoneEdit, kPhoneKind,
                                       kPhoneAdd,  kPhoneChange, kPhoneDelete, kPhoneUp,   kPhoneDown};
const DialogTemplate kTemplate =
    NameSetTemplate(kControls, {"登録先(&T)：", 20042, "項目名称(&N)：", 20043, "項目区分(&K)：", 0, {}});
constexpr int kNameLimit = 11;

// Texts of the kinds, by kind number.
constexpr const char* kKindTexts[] = {"TEL", "携帯", "ﾎﾟｹﾍﾞﾙ", "FAX", "Nifty", "E-mail", "その他", "URL"};
// The kinds in the order the combo offers them.
constexpr int kKindOrder[] = {0, 1, 2, 3, 4, 5, 7, 6};

}  // namespace

// The kind is an index into the texts, and the bounds test covers numbers found in stored data: 7
// gives "URL", 8 an empty text.
const char* PhoneKindText(int kind) { return kind >= 0 && kind < int(std::size(kKindTexts)) ? kKindTexts[kind] : ""; }

CItemNamesPage::CItemNamesPage() : CNameSetPage(&kTemplate, kControls, kNameLimit) {
  m_emptyNameAdds = true;
  m_changeAlwaysStores = true;
  // Without preferences the page starts with an empty table. The server counter is the highest set
  // that can be edited; entries above it are held for the save.
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const TelTypeItem> table = TelTypeTable(*prefs);
    m_loadedTable.assign(table.begin(), table.end());
    m_sets.Load(m_loadedTable.data(), m_loadedTable.size(), int(prefs->serverCounter), uint32_t(prefs->telTypeLastKey));
  }
}

void CItemNamesPage::StartSecond() {
  m_kind.SubclassDlgItem(kPhoneKind, this);
  m_kind.ResetContent();
  for (int kind : kKindOrder) m_kind.SetItemData(m_kind.AddString(kKindTexts[kind]), DWORD_PTR(kind));
}

// Selects by text, so the line order does not matter. An empty set shows kind 0, "TEL".
void CItemNamesPage::ShowSecond(const TelTypeItem* entry) {
  const char* text = PhoneKindText(entry != nullptr ? entry->telType : 0);
  m_kind.SetCurSel(int(m_kind.SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text))));
}

// With no line selected the value stays as the caller set it, and the add is not stopped.
bool CItemNamesPage::SecondValue(DWORD* value) {
  const int line = m_kind.GetCurSel();
  if (line >= 0) *value = DWORD(m_kind.GetItemData(line));
  return true;
}

void CItemNamesPage::AddColumns(int listWidth) {
  // Two pixels are left free per column: a list 200 wide gets two columns of 98.
  m_list.InsertColumn(0, "名称", LVCFMT_LEFT, listWidth / 2 - 2);
  m_list.InsertColumn(1, "区分", LVCFMT_LEFT, listWidth / 2 - 2);
}

void CItemNamesPage::FillRow(int row, const TelTypeItem& entry) { m_list.SetItemText(row, 1, PhoneKindText(entry.telType)); }

bool CItemNamesPage::RoomInTable() {
  // The limit is for the whole table, so entries of all sets count, those held aside included.
  if (m_sets.TotalCount() < size_t(kPhoneItemLimit)) return true;
  char text[96];
  std::snprintf(text, sizeof text, "電話番号の項目名称は全部で%d件までしか登録できません。", kPhoneItemLimit);
  MessageBox(text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CItemNamesPage::WriteTable(DataPrefs& prefs, const std::vector<TelTypeItem>& table, uint32_t counter) {
  // The counter is stored even when the table cannot be sized, so serials already handed out are
  // not used again.
  prefs.telTypeLastKey = int32_t(counter);
  // A table that cannot be sized stays as it was.
  char* telTypePart = reinterpret_cast<char*>(&prefs) + offsetof(DataPrefs, addressDivisionFlags);
  if (Alloc_TelTypeTable(telTypePart, int(table.size())) != 0 || table.empty()) return;
  LockedBlock<TelTypeItem> to(prefs.telTypes, table.size());
  // Copied only when the locked block has room for the whole table.
  if (to.size() == table.size()) std::memcpy(to.begin(), table.data(), table.size() * sizeof(TelTypeItem));
}
