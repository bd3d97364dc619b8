#include "address/settings/phone_items_page.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "address/data/prefs_tables.h"
#include "address/settings/settings_ids.h"
#include "data/settings/tel_type_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kPage, 0, 0, 300, 160, "",
    {
        {kPhoneList, WC_LISTVIEWA, "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 6, 6, 200,
         100},
        {kTargetLabel, "Static", "登録先(&T)：", SS_LEFT, 6, 114, 50, 8},
        {kPhoneTarget, "ComboBox", "ﾛｰｶﾙ", kDropList, 58, 112, 148, 80},
        {20042, "Static", "項目名称(&N)：", SS_LEFT, 6, 130, 50, 8},
        {kPhoneEdit, "Edit", "", kEdit, 58, 128, 148, 12},
        {20043, "Static", "項目区分(&K)：", SS_LEFT, 6, 146, 50, 8},
        {kPhoneKind, "ComboBox", "", kDropList, 58, 144, 80, 120},
        {kPhoneAdd, "Button", "追加(&A)", kPush, 214, 6, 76, 14},
        {kPhoneChange, "Button", "変更(&C)", kPush, 214, 24, 76, 14},
        {kPhoneDelete, "Button", "削除(&D)", kPush, 214, 42, 76, 14},
        {kPhoneUp, "Button", "１つ上に(&U)", kPush, 214, 70, 76, 14},
        {kPhoneDown, "Button", "１つ下に(&W)", kPush, 214, 88, 76, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

constexpr NameSetControls kControls = {kPhoneList, kPhoneTarget, kTargetLabel, kPhoneEdit, kPhoneKind,
                                       kPhoneAdd,  kPhoneChange, kPhoneDelete, kPhoneUp,   kPhoneDown};
constexpr int kNameLimit = 11;

// Texts of the kinds, by kind number.
constexpr const char* kKindTexts[] = {"TEL", "携帯", "ﾎﾟｹﾍﾞﾙ", "FAX", "Nifty", "E-mail", "その他", "URL"};
// The kinds in the order the combo offers them.
constexpr int kKindOrder[] = {0, 1, 2, 3, 4, 5, 7, 6};

}  // namespace

const char* PhoneKindText(int kind) { return kind >= 0 && kind < int(std::size(kKindTexts)) ? kKindTexts[kind] : ""; }

CItemNamesPage::CItemNamesPage() : CNameSetPage(&kTemplate, kControls, kNameLimit) {
  m_emptyNameAdds = true;
  m_changeAlwaysStores = true;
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

void CItemNamesPage::ShowSecond(const TelTypeItem* entry) {
  const char* text = PhoneKindText(entry != nullptr ? entry->telType : 0);
  m_kind.SetCurSel(int(m_kind.SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text))));
}

bool CItemNamesPage::SecondValue(DWORD* value) {
  const int line = m_kind.GetCurSel();
  if (line >= 0) *value = DWORD(m_kind.GetItemData(line));
  return true;
}

void CItemNamesPage::AddColumns(int listWidth) {
  m_list.InsertColumn(0, "名称", LVCFMT_LEFT, listWidth / 2 - 2);
  m_list.InsertColumn(1, "区分", LVCFMT_LEFT, listWidth / 2 - 2);
}

void CItemNamesPage::FillRow(int row, const TelTypeItem& entry) { m_list.SetItemText(row, 1, PhoneKindText(entry.telType)); }

bool CItemNamesPage::RoomInTable() {
  if (m_sets.TotalCount() < size_t(kPhoneItemLimit)) return true;
  char text[96];
  std::snprintf(text, sizeof text, "電話番号の項目名称は全部で%d件までしか登録できません。", kPhoneItemLimit);
  MessageBox(text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CItemNamesPage::WriteTable(DataPrefs& prefs, const std::vector<TelTypeItem>& table, uint32_t counter) {
  prefs.telTypeLastKey = int32_t(counter);
  // A table that cannot be sized stays as it was.
  char* telTypePart = reinterpret_cast<char*>(&prefs) + offsetof(DataPrefs, addressDivisionFlags);
  if (Alloc_TelTypeTable(telTypePart, int(table.size())) != 0 || table.empty()) return;
  void* to = GlobalLock(prefs.telTypes);
  if (to == nullptr) return;
  std::memcpy(to, table.data(), table.size() * sizeof(TelTypeItem));
  GlobalUnlock(prefs.telTypes);
}
