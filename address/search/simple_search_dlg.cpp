#include "address/search/simple_search_dlg.h"

#include <array>
#include <cstring>
#include <strings.h>

#include "address/data/locked_block.h"
#include "address/data/prefs_tables.h"
#include "address/search/group_select_dlg.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr int kTextLimit = 255;

// The fixed items in the order ItemIdFromLabel compares them.
struct FixedItem {
  const char* label;
  uint16_t id;
};
constexpr std::array<FixedItem, 23> kFixedItems = {{
    {"全て", kAllItemsId}, {"区分", kDivisionItemId}, {"氏名(社名・店名)", 0}, {"ﾌﾘｶﾞﾅ", 1},
    {"郵便番号", 4}, {"住所", 6}, {"生年月日", 56}, {"血液型", 57}, {"会社名", 27}, {"ｶﾅ会社名", 28},
    {"役職", 55}, {"所属", 54}, {"内線", 53}, {"敬称", 60}, {"宛先", 59}, {"会社郵便番号", 30},
    {"会社住所", 32}, {"分類１", 1041}, {"分類２", 1042}, {"分類３", 1043}, {"旧姓", 1044},
    {"備考", 58}, {"マーク", 77},
}};

constexpr std::array<const char*, 9> kComboItems = {"区分", "血液型", "役職", "敬称", "宛先",
                                                     "分類１", "分類２", "分類３", "マーク"};
constexpr std::array<const char*, 10> kJapaneseInputItems = {
    "全て", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "住所", "会社名", "ｶﾅ会社名", "旧姓", "会社住所", "所属", "備考"};
constexpr std::array<const char*, 4> kDivisionNames = {"個人", "会社", "ｸﾞﾙｰﾌﾟ", "社名・店名"};
constexpr std::array<const char*, 14> kHonorifics = {"様", "殿", "御中", "行", "宛", "先生", "係",
                                                     "君", "くん", "さん", "ちゃん", "各位", "大兄", "尊台"};

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 246, 86, "住所録の簡易検索",
    {
        {-1, "Static", "検索文字列：", SS_LEFT, 8, 10, 56, 8},
        {kSearchTextEdit, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 66, 8, 116, 12},
        {kSearchValueCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 66, 8, 116, 120, 0, true},
        {-1, "Static", "検索対象項目：", SS_LEFT, 8, 28, 56, 8},
        {kSearchItemCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 66, 26, 116, 160},
        {kSearchGroupButton, "Button", "ｸﾞﾙｰﾌﾟ指定(&G)", BS_PUSHBUTTON | WS_TABSTOP, 66, 44, 70, 14, 0, true},
        {kMoreConditions, "Button", "条件を詳しく(&O)...", BS_PUSHBUTTON | WS_TABSTOP, 8, 66, 80, 14},
        {kSimpleSearchButton, "Button", "検索(&F)", BS_DEFPUSHBUTTON | WS_TABSTOP, 190, 6, 50, 14},
        {kSimpleExtractButton, "Button", "抽出(&S)", BS_PUSHBUTTON | WS_TABSTOP, 190, 24, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 190, 42, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 190, 66, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

template <size_t N>
bool Among(const std::array<const char*, N>& labels, const std::string& label) {
  for (const char* l : labels)
    if (label == l) return true;
  return false;
}

std::string ComboText(const CComboBox& combo) {
  int line = combo.GetCurSel();
  if (line < 0) return {};
  int length = combo.GetLBTextLen(line);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  combo.GetLBText(line, text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

// The first line that begins with the text, letter case ignored; -1 for none.
int LineBeginningWith(const CComboBox& combo, const char* text) {
  size_t length = std::strlen(text);
  for (int line = 0; line < combo.GetCount(); ++line) {
    char buffer[kTextLimit + 1] = {};
    if (combo.GetLBTextLen(line) > kTextLimit) continue;
    combo.GetLBText(line, buffer);
    if (strncasecmp(buffer, text, length) == 0) return line;
  }
  return -1;
}

void CopyText(char* to, size_t size, const std::string& text) {
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(to, text.data(), n);
  to[n] = '\0';
}

// A new block of the keys of `source`; none when there are none.
HGLOBAL CopyGroupKeys(HGLOBAL source, int16_t count, int16_t* copiedCount) {
  *copiedCount = -1;
  if (source == 0 || count <= 0) return 0;
  SIZE_T size = GlobalSize(source);
  if (size < SIZE_T(count) * sizeof(int32_t)) return 0;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (copy == 0) return 0;
  const void* from = GlobalLock(source);
  void* to = GlobalLock(copy);
  if (from == nullptr || to == nullptr) {
    if (from != nullptr) GlobalUnlock(source);
    if (to != nullptr) GlobalUnlock(copy);
    GlobalFree(copy);
    return 0;
  }
  std::memcpy(to, from, size);
  GlobalUnlock(source);
  GlobalUnlock(copy);
  *copiedCount = count;
  return copy;
}

}  // namespace

CSimpleSearchDlg::CSimpleSearchDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

CSimpleSearchDlg::~CSimpleSearchDlg() { FreeGroupCopy(); }

uint16_t CSimpleSearchDlg::ItemIdFromLabel(const std::string& label) {
  for (const FixedItem& item : kFixedItems)
    if (label == item.label) return item.id;
  return label.compare(0, 4, "会社") == 0 ? 33 : 7;
}

bool CSimpleSearchDlg::IsComboItem(const std::string& label) { return Among(kComboItems, label); }

BOOL CSimpleSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_edit.SubclassDlgItem(kSearchTextEdit, this);
  m_valueCombo.SubclassDlgItem(kSearchValueCombo, this);
  m_itemCombo.SubclassDlgItem(kSearchItemCombo, this);
  if (m_conditions != nullptr)
    m_groupKeys = CopyGroupKeys(m_conditions->row1.groupKeys, m_conditions->row1.groupKeyCount, &m_groupKeyCount);
  FillItemCombo();
  RestoreCondition();
  m_edit.SendMessage(EM_LIMITTEXT, kTextLimit);
  m_valueCombo.SendMessage(CB_LIMITTEXT, kTextLimit);
  return TRUE;
}

void CSimpleSearchDlg::FillItemCombo() {
  m_itemCombo.ResetContent();
  for (const char* label : {"全て", "区分", "氏名(社名・店名)", "ﾌﾘｶﾞﾅ", "郵便番号", "住所"}) m_itemCombo.AddString(label);
  std::vector<std::string> phones;
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const TelTypeItem> types = TelTypeTable(*prefs);
    for (const TelTypeItem& type : types)
      if (type.key != 0) phones.emplace_back(type.name, strnlen(type.name, sizeof type.name));
  }
  for (const std::string& phone : phones) m_itemCombo.AddString(phone.c_str());
  for (const char* label : {"生年月日", "血液型", "会社名", "ｶﾅ会社名", "所属", "役職", "内線", "会社郵便番号", "会社住所"})
    m_itemCombo.AddString(label);
  for (const std::string& phone : phones) m_itemCombo.AddString(("会社" + phone).c_str());
  for (const char* label : {"分類１", "分類２", "分類３", "宛先", "敬称", "旧姓", "備考", "マーク"}) m_itemCombo.AddString(label);
  m_itemCombo.SetCurSel(0);
}

void CSimpleSearchDlg::RestoreCondition() {
  if (m_conditions == nullptr) return;
  const SearchConditionRow& row = m_conditions->row1;
  char label[sizeof row.itemLabel + 1] = {};
  std::memcpy(label, row.itemLabel, sizeof row.itemLabel);
  int line = label[0] == '\0' ? 0 : LineBeginningWith(m_itemCombo, label);
  m_itemCombo.SetCurSel(line < 0 ? 0 : line);
  ShowValueControl();
  char value[sizeof row.value + 1] = {};
  std::memcpy(value, row.value, sizeof row.value);
  if (IsComboItem(ComboText(m_itemCombo))) {
    int valueLine = LineBeginningWith(m_valueCombo, value);
    if (valueLine >= 0) m_valueCombo.SetCurSel(valueLine);
  } else {
    m_edit.SetWindowText(value);
  }
  GetDlgItem(kSearchGroupButton)->ShowWindow(IsGroupKindValue() ? SW_SHOW : SW_HIDE);
}

void CSimpleSearchDlg::ShowValueControl() {
  m_valueCombo.ResetContent();
  GetDlgItem(kSearchGroupButton)->ShowWindow(SW_HIDE);
  std::string item = ComboText(m_itemCombo);
  if (item == "区分") {
    for (const char* name : kDivisionNames) m_valueCombo.AddString(name);
    // The combinations in the order person, company, group, shop.
    static constexpr std::array<std::array<int, 4>, 11> kCombinations = {{
        {0, 1, -1, -1}, {0, 2, -1, -1}, {1, 2, -1, -1}, {0, 1, 2, -1}, {0, 3, -1, -1}, {1, 3, -1, -1},
        {0, 1, 3, -1}, {2, 3, -1, -1}, {0, 2, 3, -1}, {1, 2, 3, -1}, {0, 1, 2, 3},
    }};
    for (const auto& combination : kCombinations) {
      std::string line;
      for (int part : combination) {
        if (part < 0) break;
        if (!line.empty()) line += "+";
        line += kDivisionNames[size_t(part)];
      }
      m_valueCombo.AddString(line.c_str());
    }
  } else if (item == "血液型") {
    for (const char* type : {"A型", "B型", "O型", "AB型"}) m_valueCombo.AddString(type);
  } else if (item == "分類１" || item == "分類２" || item == "分類３") {
    FillClassValues();
  } else if (item == "役職") {
    if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
      LockedBlock<const JobTitleEntry> titles(prefs->jobTitles, prefs->jobTitleCount);
      for (const JobTitleEntry& title : titles)
        m_valueCombo.AddString(std::string(title.name, strnlen(title.name, sizeof title.name)).c_str());
    }
  } else if (item == "敬称") {
    for (const char* honorific : kHonorifics) m_valueCombo.AddString(honorific);
  } else if (item == "宛先") {
    for (const char* to : {"自宅", "勤務先"}) m_valueCombo.AddString(to);
  } else if (item == "マーク") {
    for (const char* mark : {"あり", "なし"}) m_valueCombo.AddString(mark);
  }
  bool combo = IsComboItem(item);
  m_valueCombo.ShowWindow(combo ? SW_SHOW : SW_HIDE);
  m_edit.ShowWindow(combo ? SW_HIDE : SW_SHOW);
  if (combo) {
    m_valueCombo.SetCurSel(0);
  } else {
    m_edit.SetInputMode(Among(kJapaneseInputItems, item) ? 1 : 0);
  }
}

void CSimpleSearchDlg::FillClassValues() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  LockedBlock<const ClassNameRecord> classes = ClassNameTable(*prefs);
  for (const ClassNameRecord& entry : classes)
    if (entry.id != 0) m_valueCombo.AddString(std::string(entry.name, strnlen(entry.name, sizeof entry.name)).c_str());
}

bool CSimpleSearchDlg::IsGroupKindValue() const {
  if (strcasecmp(ComboText(m_itemCombo).c_str(), "区分") != 0) return false;
  return ComboText(m_valueCombo).find("ｸﾞﾙｰﾌﾟ") != std::string::npos;
}

void CSimpleSearchDlg::StoreCondition() {
  if (m_conditions == nullptr) return;
  SearchConditions& c = *m_conditions;
  c.searchKind = ::kSimpleSearch;
  c.row1.used = 1;
  c.row2.used = c.history.used = c.logText.used = c.jointName.used = 0;
  std::string item = ComboText(m_itemCombo);
  CopyText(c.row1.itemLabel, sizeof c.row1.itemLabel, item);
  c.row1.itemId = ItemIdFromLabel(item);
  if (IsComboItem(item)) {
    CopyText(c.row1.value, sizeof c.row1.value, ComboText(m_valueCombo));
    c.row1.matchMode = kEquals;
  } else {
    CString text;
    m_edit.GetWindowText(text);
    CopyText(c.row1.value, sizeof c.row1.value, text.str());
    c.row1.matchMode = kContains;
  }
  for (SearchConditionRow* row : {&c.row1, &c.row2}) {
    if (row->groupKeys != 0) GlobalFree(row->groupKeys);
    row->groupKeys = 0;
    row->groupKeyCount = -1;
  }
  if (IsGroupKindValue()) {
    c.row1.groupKeys = m_groupKeys;
    c.row1.groupKeyCount = m_groupKeyCount;
    m_groupKeys = 0;
    m_groupKeyCount = -1;
  }
}

void CSimpleSearchDlg::ChooseGroups() {
  CGroupSelectDlg groups(this);
  groups.m_keys = m_groupKeys;
  groups.m_count = m_groupKeyCount;
  if (groups.DoModal() != IDOK) return;
  m_groupKeys = groups.m_keys;
  m_groupKeyCount = int16_t(groups.m_count);
}

void CSimpleSearchDlg::FreeGroupCopy() {
  if (m_groupKeys != 0) GlobalFree(m_groupKeys);
  m_groupKeys = 0;
  m_groupKeyCount = -1;
}

BOOL CSimpleSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  int code = HIWORD(wParam);
  switch (id) {
    case kMoreConditions:
    case kSimpleExtractButton:
    case kSimpleSearchButton:
      StoreCondition();
      EndDialog(id);
      return TRUE;
    case kSearchGroupButton:
      if (code == BN_CLICKED) ChooseGroups();
      return TRUE;
    case kSearchItemCombo:
      if (code == CBN_SELCHANGE) ShowValueControl();
      return TRUE;
    case kSearchValueCombo:
      if (code == CBN_SELCHANGE) GetDlgItem(kSearchGroupButton)->ShowWindow(IsGroupKindValue() ? SW_SHOW : SW_HIDE);
      return TRUE;
    case IDOK:  // Enter presses the default button
      StoreCondition();
      EndDialog(kSimpleSearchButton);
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CSimpleSearchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) FreeGroupCopy();
  return CDialog::WindowProc(message, wParam, lParam);
}
