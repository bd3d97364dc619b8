// The header of the entry dialog (kind, group, secret flag, form, name and reading), the kind
// radios and the form button, the classification combos and the tab stops of the input items.
#include <cstring>
#include <string>

#include "address/data/display_items.h"
#include "address/data/new_record_kind.h"
#include "address/entry/adrs_entry_dlg.h"
#include "address/entry/entry_ids.h"
#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/app_prefs.h"
#include "platform/base/message_box.h"
#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr UINT kKindRadios[4] = {IDC_SHOP_KIND, IDC_PERSON_KIND, IDC_COMPANY_KIND, IDC_GROUP_KIND};
constexpr size_t kReadingBytes = 39;
// The classification combos: the other-information page's, then the two shop pages'.
constexpr UINT kOtherClassCombos[3] = {IDC_CLASS_1, IDC_CLASS_2, IDC_CLASS_3};
constexpr UINT kShopClassCombos[3] = {IDC_SHOP_CLASS_1, IDC_SHOP_CLASS_2, IDC_SHOP_CLASS_3};
constexpr UINT kForeignShopClassCombos[3] = {IDC_FSHOP_CLASS_1, IDC_FSHOP_CLASS_2, IDC_FSHOP_CLASS_3};

template <size_t N>
void CopyText(char (&field)[N], const std::string& text, size_t most = N - 1) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min({text.size(), most, N - 1}));
}

// One field whose tab stop follows an input item: the page (-1 the dialog) and the control.
struct TabStopField {
  int page;
  UINT control;
};
struct TabStopRow {
  uint16_t item;
  std::vector<TabStopField> fields;
};

const std::vector<TabStopRow>& OtherKindTabStops() {
  static const std::vector<TabStopRow> rows = {
      {99, {{-1, IDC_GROUP_COMBO}}},
      {0, {{-1, IDC_NAME_EDIT}}},
      {1, {{-1, IDC_READING_EDIT}}},
      {1001, {{-1, IDC_SECRET_CHECK}}},
      {4, {{kHomePageIndex, 20334}, {kHomePageIndex, 20302}, {kForeignHomePageIndex, 1054}}},
      {6,
       {{kHomePageIndex, 20434}, {kHomePageIndex, 20339}, {kForeignHomePageIndex, 1058}, {kForeignHomePageIndex, 1057},
        {kForeignHomePageIndex, 1056}, {kForeignHomePageIndex, 1055}}},
      {7, {{kHomePageIndex, 1059}, {kForeignHomePageIndex, 1081}}},
      {8, {{kHomePageIndex, 1060}, {kForeignHomePageIndex, 1091}}},
      {10, {{kHomePageIndex, 1061}, {kForeignHomePageIndex, 1097}}},
      {11, {{kHomePageIndex, 1062}, {kForeignHomePageIndex, 1107}}},
      {12,
       {{kHomePageIndex, 20608}, {kHomePageIndex, 20341}, {kHomePageIndex, 20342}, {kForeignHomePageIndex, 1117},
        {kForeignHomePageIndex, 1118}, {kForeignHomePageIndex, 1119}}},
      {56, {{kHomePageIndex, 20343}, {kForeignHomePageIndex, 1120}}},
      {57, {{kHomePageIndex, 20345}, {kForeignHomePageIndex, 1124}}},
      {27, {{kWorkPageIndex, 20363}, {kForeignWorkPageIndex, 1139}}},
      {28, {{kWorkPageIndex, 20365}, {kForeignWorkPageIndex, 1140}}},
      {54, {{kWorkPageIndex, 20361}, {kForeignWorkPageIndex, 1141}}},
      {55, {{kWorkPageIndex, 20366}, {kForeignWorkPageIndex, 1142}}},
      {53, {{kWorkPageIndex, 20368}, {kForeignWorkPageIndex, 1143}}},
      {30, {{kWorkPageIndex, 20350}, {kWorkPageIndex, 20304}}},
      {32,
       {{kWorkPageIndex, 20305}, {kWorkPageIndex, 20306}, {kForeignWorkPageIndex, 1128}, {kForeignWorkPageIndex, 1130},
        {kForeignWorkPageIndex, 1131}, {kForeignWorkPageIndex, 1136}}},
      {33, {{kWorkPageIndex, 1084}, {kForeignWorkPageIndex, 1082}}},
      {34, {{kWorkPageIndex, 1093}, {kForeignWorkPageIndex, 1092}}},
      {35, {{kWorkPageIndex, 1145}, {kForeignWorkPageIndex, 1144}}},
      {36, {{kWorkPageIndex, 1099}, {kForeignWorkPageIndex, 1098}}},
      {37, {{kWorkPageIndex, 1109}, {kForeignWorkPageIndex, 1108}}},
      {38,
       {{kWorkPageIndex, 20609}, {kWorkPageIndex, 20359}, {kWorkPageIndex, 20360}, {kForeignWorkPageIndex, 1147},
        {kForeignWorkPageIndex, 1148}, {kForeignWorkPageIndex, 1149}}},
      {1041, {{kOtherInfoPageIndex, IDC_CLASS_1}}},
      {1042, {{kOtherInfoPageIndex, IDC_CLASS_2}}},
      {1043, {{kOtherInfoPageIndex, IDC_CLASS_3}}},
      {59, {{kOtherInfoPageIndex, IDC_ADDRESSEE_HOME}, {kOtherInfoPageIndex, IDC_ADDRESSEE_WORK}}},
      {60, {{kOtherInfoPageIndex, IDC_HONORIFIC}}},
      {1044, {{kOtherInfoPageIndex, IDC_MAIDEN_NAME}}},
      {58, {{kOtherInfoPageIndex, IDC_NOTES}}},
  };
  return rows;
}

const std::vector<TabStopRow>& ShopTabStops() {
  static const std::vector<TabStopRow> rows = {
      {0, {{-1, IDC_NAME_EDIT}}},
      {1, {{-1, IDC_READING_EDIT}}},
      {1041, {{kShopPageIndex, 1150}, {kForeignShopPageIndex, 1153}}},
      {1042, {{kShopPageIndex, 1151}, {kForeignShopPageIndex, 1154}}},
      {1043, {{kShopPageIndex, 1152}, {kForeignShopPageIndex, 1155}}},
      {4, {{kShopPageIndex, 1134}, {kShopPageIndex, 1068}, {kForeignShopPageIndex, 1135}}},
      {6,
       {{kShopPageIndex, 1069}, {kShopPageIndex, 1070}, {kForeignShopPageIndex, 1127}, {kForeignShopPageIndex, 1129},
        {kForeignShopPageIndex, 1132}, {kForeignShopPageIndex, 1137}}},
      {7, {{kShopPageIndex, 1085}, {kForeignShopPageIndex, 1083}}},
      {9, {{kShopPageIndex, 1146}, {kForeignShopPageIndex, 1067}}},
      {10, {{kShopPageIndex, 1101}, {kForeignShopPageIndex, 1100}}},
      {11, {{kShopPageIndex, 1111}, {kForeignShopPageIndex, 1110}}},
      {12,
       {{kShopPageIndex, 20608}, {kShopPageIndex, 20341}, {kShopPageIndex, 20342}, {kForeignShopPageIndex, 20608},
        {kForeignShopPageIndex, 20342}, {kForeignShopPageIndex, 20341}}},
      {58, {{kShopPageIndex, 1072}, {kForeignShopPageIndex, 1138}}},
  };
  return rows;
}

}  // namespace

void CAdrsEntryDlg::LoadHeader() {
  const DataPrefs* prefs = CurrentDataPrefs();
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (m_mode == kNewEntry) {
    m_record.division = DWORD(GetDefaultKindForNewRecord());
    m_record.addressee = m_record.division == kPersonDivision ? 0 : 1;
  }
  bool listed = false;
  bool listEmpty = true;
  if (prefs != nullptr)
    for (const DivisionInf& group : GroupTable(*prefs)) {
      listEmpty = false;
      listed = listed || group.key == m_record.division;
    }
  if (m_record.division >= kFirstGroupDivision && !listed && app != nullptr)
    m_record.division = DWORD(app->defaultDivision);
  if (listEmpty) {
    GetDlgItem(IDC_GROUP_KIND)->EnableWindow(FALSE);
    m_groupCombo.SetCurSel(-1);
    m_groupCombo.EnableWindow(FALSE);
  }
  for (UINT radio : kKindRadios) CheckDlgButton(int(radio), BST_UNCHECKED);
  switch (m_record.division) {
    case kShopDivision: m_kind = 0; m_curTab = 0; break;
    case kPersonDivision: m_kind = 1; m_curTab = 0; break;
    case kCompanyDivision: m_kind = 2; m_curTab = 1; break;
    default: m_kind = 3; m_curTab = 1; break;
  }
  CheckDlgButton(int(kKindRadios[m_kind]), BST_CHECKED);
  m_groupCombo.SetCurSel(-1);
  if (m_kind == 3) {
    GetDlgItem(IDC_GROUP_KIND)->EnableWindow(TRUE);
    m_groupCombo.EnableWindow(TRUE);
    for (int i = 0; i < m_groupCombo.GetCount(); ++i)
      if (DWORD(m_groupCombo.GetItemData(i)) == m_record.division) m_groupCombo.SetCurSel(i);
  } else {
    if (m_groupCombo.GetCount() > 0) m_groupCombo.SetCurSel(0);
    m_groupCombo.EnableWindow(FALSE);
  }
  CheckDlgButton(IDC_SECRET_CHECK, m_record.secret == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_record.form = m_record.form == kForeignForm ? kForeignForm : kJapaneseForm;
  g_entryForm = m_record.form;
  SetForm(m_record.form);
  m_nameEdit.SetWindowText("");
  m_readingEdit.SetWindowText("");
  if (g_entryForm != kForeignForm) {
    m_nameEdit.SetWindowText(FieldText(m_record.name).c_str());
    m_readingEdit.SetWindowText(FieldText(m_record.reading).c_str());
  } else if (m_kind == 0) {
    m_nameEdit.SetWindowText(FieldText(m_record.name).c_str());
  } else {
    const ForeignName name = ForeignNameOf(m_record);
    m_nameEdit.SetWindowText(FieldText(name.given).c_str());
    m_readingEdit.SetWindowText(FieldText(name.family).c_str());
  }
  SetNameLabels();
  for (int i = 0; i < 3; ++i) m_savedClass[i] = DWORD(m_record.classes[i]);
  if (FillClassCombos(m_record.division)) RefreshPhoneTypesOfPages();
  if (m_otherPage.m_hWnd != 0) m_otherPage.LoadFields();
  const BOOL named = m_nameEdit.GetWindowTextLength() > 0 ? TRUE : FALSE;
  GetDlgItem(IDOK)->EnableWindow(named);
  if (m_singleRecord != 2) {
    GetDlgItem(IDC_SAVE_AND_COPY)->EnableWindow(named);
    if (m_mode == kNewEntry) GetDlgItem(IDC_SAVE_AND_STAY)->EnableWindow(named);
  }
}

int CAdrsEntryDlg::StoreHeader() {
  DWORD division = 0;
  if (IsDlgButtonChecked(IDC_PERSON_KIND) == BST_CHECKED) division = kPersonDivision;
  if (IsDlgButtonChecked(IDC_COMPANY_KIND) == BST_CHECKED) division = kCompanyDivision;
  if (IsDlgButtonChecked(IDC_GROUP_KIND) == BST_CHECKED) {
    const int line = m_groupCombo.GetCurSel();
    if (line < 0) {
      MessageBoxA(m_hWnd, "グループ項目が選択されていません。", "エラー", MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    const DWORD id = DWORD(m_groupCombo.GetItemData(line));
    bool listed = false;
    if (const DataPrefs* prefs = CurrentDataPrefs())
      for (const DivisionInf& group : GroupTable(*prefs)) listed = listed || group.key == id;
    if (id == DWORD(-1) || !listed) return 0;
    const DWORD previous = m_mode == kNewEntry || id == m_record.division ? 0 : m_record.division;
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0 && main->m_hWnd != m_hWnd)
      if (main->SendMessage(WM_MAIN_CONFIRMGROUP, id, LPARAM(previous)) == 0) return 0;
    division = id;
  }
  m_record.division = division;
  m_record.secret = IsDlgButtonChecked(IDC_SECRET_CHECK) == BST_CHECKED ? 1 : 0;
  m_record.form = g_entryForm;
  CString first;
  CString second;
  m_nameEdit.GetWindowText(first);
  m_readingEdit.GetWindowText(second);
  if (g_entryForm != kForeignForm) {
    CopyText(m_record.name, LPCSTR(first));
    CopyText(m_record.reading, CutAtCharacter(LPCSTR(second), kReadingBytes));
    return 1;
  }
  std::memset(m_record.name, 0, sizeof m_record.name);
  std::memset(m_record.reading, 0, sizeof m_record.reading);
  std::string joined;
  if (division == kShopDivision) {
    CopyText(m_record.name, LPCSTR(first));
    joined = FieldText(m_record.name);
  } else {
    ForeignName name{};
    CopyText(name.given, LPCSTR(first));
    CopyText(name.family, LPCSTR(second));
    SetForeignName(m_record, name);
    const std::string given = FieldText(name.given);
    const std::string family = FieldText(name.family);
    joined = !given.empty() && !family.empty() ? given + " " + family : given + family;
  }
  char half[1024];
  ToHalfWidthString(joined.c_str(), joined.size(), half, sizeof half);
  CopyText(m_record.reading, CutAtCharacter(half, kReadingBytes));
  return 1;
}

void CAdrsEntryDlg::ReloadPages() {
  for (int i : {kHomePageIndex, kWorkPageIndex, kForeignHomePageIndex, kForeignWorkPageIndex, kShopPageIndex,
                kForeignShopPageIndex})
    if (CAdrsPage* page = AddressPage(i); page != nullptr && page->m_hWnd != 0) page->LoadFields();
  if (m_otherPage.m_hWnd != 0) m_otherPage.LoadFields();
}

void CAdrsEntryDlg::RefreshPhoneTypesOfPages() {
  for (int i : {kHomePageIndex, kWorkPageIndex, kForeignHomePageIndex, kForeignWorkPageIndex})
    if (CAdrsPage* page = AddressPage(i); page != nullptr && page->m_hWnd != 0) page->RefreshPhoneTypes();
}

void CAdrsEntryDlg::OnKindRadio(UINT id) {
  int kind = 0;
  for (int k = 0; k < 4; ++k)
    if (kKindRadios[k] == id) kind = k;
  const int groupLine = m_groupCombo.GetCurSel();
  const DWORD group = groupLine >= 0 ? DWORD(m_groupCombo.GetItemData(groupLine)) : DWORD(-1);
  if (IsDlgButtonChecked(int(id)) == BST_CHECKED) {
    for (UINT radio : kKindRadios) CheckDlgButton(int(radio), radio == id ? BST_CHECKED : BST_UNCHECKED);
    const DWORD division = kind == 0 ? kShopDivision
                           : kind == 1 ? kPersonDivision
                           : kind == 2 ? kCompanyDivision
                           : (group != DWORD(-1) ? group : kFirstGroupDivision);
    if (ChangeKind(division) == -1) return;
    m_kind = kind;
    if (kind == 1) m_otherPage.CheckAddressee(false);
    if (kind == 2 || kind == 3) m_otherPage.CheckAddressee(true);
    SetNameLabels();
    BuildTabs();
    m_curTab = kind == 1 || kind == 0 ? 0 : 1;
    ShowPagesByMask();
    const int indexes[4] = {3, 0, 1, 2};
    ApplyInputItemTabStops(indexes[kind]);
    GetDlgItem(int(id))->SetFocus();
    m_groupCombo.EnableWindow(kind == 3 ? TRUE : FALSE);
  }
  bool filled = false;
  switch (kind) {
    case 1: filled = FillClassCombos(kPersonDivision); break;
    case 2: filled = FillClassCombos(kCompanyDivision); break;
    case 0: filled = FillClassCombos(kShopDivision); break;
    default:
      if (group != DWORD(-1)) filled = FillClassCombos(group);
      break;
  }
  if (filled) RefreshPhoneTypesOfPages();
}

int CAdrsEntryDlg::ChangeKind(DWORD division) {
  const bool fromShop = m_kind == 0;
  const bool toShop = division == kShopDivision;
  if (fromShop == toShop) return 0;
  const int answer = MessageBoxA(m_hWnd, "入力された内容は破棄されます。よろしいですか？", "住所録",
                                 MB_YESNO | MB_ICONQUESTION);
  for (UINT radio : kKindRadios) CheckDlgButton(int(radio), BST_UNCHECKED);
  if (answer != IDYES) {
    CheckDlgButton(int(kKindRadios[m_kind]), BST_CHECKED);
    return -1;
  }
  // Only the key stays: bytes, as the packed record holds it.
  char key[sizeof(RecKey)];
  std::memcpy(key, &m_record, sizeof key);
  const int16_t form = m_record.form;
  m_record = AddressRecord{};
  std::memcpy(&m_record, key, sizeof key);
  m_record.division = division;
  m_record.form = form;
  LoadHeader();
  ReloadPages();
  ReloadCompanions(Companions::kCleared);
  for (UINT radio : kKindRadios) CheckDlgButton(int(radio), BST_UNCHECKED);
  CheckDlgButton(int(kKindRadios[toShop ? 0 : division == kPersonDivision ? 1 : division == kCompanyDivision ? 2 : 3]),
                 BST_CHECKED);
  m_record.division = division;
  SetForm(g_entryForm);
  SetNameLabels();
  return 1;
}

void CAdrsEntryDlg::OnGroupSelected() {
  const int line = m_groupCombo.GetCurSel();
  if (line < 0) return;
  const DWORD group = DWORD(m_groupCombo.GetItemData(line));
  if (group != DWORD(-1) && FillClassCombos(group)) RefreshPhoneTypesOfPages();
}

void CAdrsEntryDlg::OnFormToggle() {
  if (m_mode != kNewEntry) return;
  if (MessageBoxA(m_hWnd, "フォーマットを切り替えます。\n入力された内容は破棄されます。よろしいですか？",
                  "フォーマットの切り替え", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  m_record = AddressRecord{};
  m_record.division = DWORD(m_kind);
  g_entryForm = g_entryForm == kForeignForm ? kJapaneseForm : kForeignForm;
  m_record.form = g_entryForm;
  // The change mode keeps the division the user chose while the header is loaded.
  m_mode = kChangeEntry;
  LoadHeader();
  m_mode = kNewEntry;
  ReloadPages();
  ReloadCompanions(Companions::kCleared);
  ShowPagesByMask();
}

// Classifications.

DWORD CAdrsEntryDlg::TableSetOfDivision(DWORD division) const {
  if (division < kFirstGroupDivision) return 0;
  if (const DataPrefs* prefs = CurrentDataPrefs())
    for (const DivisionInf& group : GroupTable(*prefs))
      if (group.key == division) return group.serverNumber;
  return 0;
}

DWORD CAdrsEntryDlg::MapClassToTableSet(DWORD id, DWORD tableSet) const {
  if (TableSetOf(id) == tableSet) return id;
  for (const ClassEntry& entry : m_classTable) {
    if (entry.id != id) continue;
    for (const ClassEntry& other : m_classTable)
      if (TableSetOf(other.id) == tableSet && other.name == entry.name) return other.id;
    break;
  }
  return id;
}

void CAdrsEntryDlg::ClearTextAndItems(HWND combo) {
  if (combo == 0) return;
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  ::SetWindowTextA(combo, "");
}

bool CAdrsEntryDlg::FillClassCombos(DWORD division) {
  const DWORD tableSet = TableSetOfDivision(division);
  for (DWORD& id : m_savedClass) id = MapClassToTableSet(id, tableSet);
  for (int i = 0; i < kEntryPageCount; ++i)
    if (CAdrsPage* page = AddressPage(i)) page->SetTableSet(tableSet);
  struct PageCombos {
    CWnd* page;
    const UINT* ids;
  };
  const PageCombos pages[] = {{&m_otherPage, kOtherClassCombos},
                              {m_pages[kShopPageIndex], kShopClassCombos},
                              {m_pages[kForeignShopPageIndex], kForeignShopClassCombos}};
  for (const PageCombos& p : pages) {
    if (p.page->m_hWnd == 0) continue;
    HWND combos[3];
    for (int slot = 0; slot < 3; ++slot) {
      combos[slot] = ::GetDlgItem(p.page->m_hWnd, int(p.ids[slot]));
      ClearTextAndItems(combos[slot]);
    }
    for (size_t i = 0; i < m_classTable.size(); ++i) {
      const ClassEntry& entry = m_classTable[i];
      if (TableSetOf(entry.id) != tableSet) continue;
      for (int slot = 0; slot < 3; ++slot) {
        const bool chosenElsewhere =
            (slot != 0 && entry.id == m_savedClass[0]) || (slot != 1 && entry.id == m_savedClass[1]) ||
            (slot != 2 && entry.id == m_savedClass[2]);
        if (chosenElsewhere || combos[slot] == 0) continue;
        const int line = int(::SendMessageA(combos[slot], CB_ADDSTRING, 0, LPARAM(entry.name.c_str())));
        ::SendMessageA(combos[slot], CB_SETITEMDATA, WPARAM(line), LPARAM(i));
      }
    }
    for (int slot = 0; slot < 3; ++slot) {
      if (combos[slot] == 0) continue;
      ::SendMessageA(combos[slot], CB_SETCURSEL, WPARAM(-1), 0);
      const int count = int(::SendMessageA(combos[slot], CB_GETCOUNT, 0, 0));
      for (int line = 0; line < count; ++line) {
        const size_t index = size_t(::SendMessageA(combos[slot], CB_GETITEMDATA, WPARAM(line), 0));
        if (index < m_classTable.size() && m_savedClass[slot] != 0 && m_classTable[index].id == m_savedClass[slot])
          ::SendMessageA(combos[slot], CB_SETCURSEL, WPARAM(line), 0);
      }
      const int blank = int(::SendMessageA(combos[slot], CB_ADDSTRING, 0, LPARAM("")));
      ::SendMessageA(combos[slot], CB_SETITEMDATA, WPARAM(blank), LPARAM(-1));
    }
  }
  return !m_classTable.empty();
}

bool CAdrsEntryDlg::RefillClassCombosForKind() {
  if (IsDlgButtonChecked(IDC_PERSON_KIND) == BST_CHECKED) return FillClassCombos(kPersonDivision);
  if (IsDlgButtonChecked(IDC_COMPANY_KIND) == BST_CHECKED) return FillClassCombos(kCompanyDivision);
  if (IsDlgButtonChecked(IDC_SHOP_KIND) == BST_CHECKED) return FillClassCombos(kShopDivision);
  if (IsDlgButtonChecked(IDC_GROUP_KIND) == BST_CHECKED) {
    const int line = m_groupCombo.GetCurSel();
    if (line >= 0 && DWORD(m_groupCombo.GetItemData(line)) != DWORD(-1))
      FillClassCombos(DWORD(m_groupCombo.GetItemData(line)));
  }
  return false;
}

void CAdrsEntryDlg::ApplyInputItemTabStops(int kindIndex) {
  const bool shop = IsDlgButtonChecked(IDC_SHOP_KIND) == BST_CHECKED;
  m_addresseeIsInput = !shop && FindInputItemOfKind(kindIndex, 59) != -1;
  for (const TabStopRow& row : shop ? ShopTabStops() : OtherKindTabStops()) {
    const bool stop = FindInputItemOfKind(kindIndex, row.item) != -1;
    for (const TabStopField& field : row.fields) {
      CWnd* owner = field.page < 0 ? static_cast<CWnd*>(this) : m_pages[size_t(field.page)];
      if (owner->m_hWnd == 0) continue;
      HWND control = ::GetDlgItem(owner->m_hWnd, int(field.control));
      if (control == 0) continue;
      LONG style = ::GetWindowLongA(control, GWL_STYLE);
      style = stop ? (style | LONG(WS_TABSTOP)) : (style & ~LONG(WS_TABSTOP));
      ::SetWindowLongA(control, GWL_STYLE, style);
    }
  }
}
