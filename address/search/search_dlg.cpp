#include "address/search/search_dlg.h"

#include <array>
#include <cstring>

#include "address/data/item_replacement.h"
#include "address/entry/address_help.h"
#include "address/search/group_select_dlg.h"
#include "address/search/search_items.h"
#include "address/search/simple_search_dlg.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

// Pop-up help: pairs of control and topic.
const DWORD kHelpPairs[] = {20540, 1543, 20570, 1520, 20579, 1520, 20585, 1521, 20583, 1522, 20541, 1544, 20571, 1523, 20580, 1523, 20586, 1524, 20584, 1525, 20575, 1545, 20572, 1526, 20587, 1527, 20591, 1528, 20589, 1529, 20576, 1546, 20578, 1530, 20593, 1531, 20590, 1532, 20563, 1547, 20573, 1533, 20581, 1534, 20582, 1535, 20594, 1536, 20532, 1537, 20595, 1538, 20533, 1539, 36000, 1542, 20544, 1507, 20547, 1507, 1033, 1550, 0, 0};

constexpr int kTextLimit = 255;

constexpr std::array<const char*, 6> kMatchModes = {"を含む", "を含まない", "に一致する", "一致しない", "より大きい", "より小さい"};

constexpr short kItemRowY[2] = {8, 26};

DialogItemTemplate Item(int id, const char* cls, const char* text, DWORD style, short x, short y, short cx, short cy,
                        bool hidden = false) {
  return {id, cls, text, style, x, y, cx, cy, 0, hidden};
}

std::vector<DialogItemTemplate> RowItems(int r, int check, const char* label, int item, int edit, int value, int group,
                                         int connector) {
  short y = kItemRowY[r];
  return {
      Item(check, "Button", label, kCheck, 6, short(y + 1), 56, 10),
      Item(item, "ComboBox", "", kDropList, 64, y, 92, 160),
      Item(kStatic, "Static", "の項目が", SS_LEFT, 160, short(y + 2), 36, 8),
      Item(edit, "Edit", "", kEdit, 196, y, 96, 12, true),
      Item(group, "Button", "ｸﾞﾙｰﾌﾟ指定(&G)", kPush, 196, short(y - 1), 70, 14, true),
      Item(value, "ComboBox", "", kDropList, 296, y, 110, 160),
      Item(connector, "ComboBox", "", kDropList, 410, y, 44, 60),
  };
}

DialogTemplate MakeTemplate() {
  DialogTemplate t{kModal, 0, 0, 460, 124, "住所録の検索", {}, "ＭＳ Ｐゴシック", 9};
  auto add = [&](std::vector<DialogItemTemplate> items) { t.items.insert(t.items.end(), items.begin(), items.end()); };
  add(RowItems(0, kRow1Check, "条件１(&A)：", kRow1ItemCombo, kRow1Edit, kRow1ValueCombo, kRow1GroupButton, kRow1Connector));
  add(RowItems(1, kRow2Check, "条件２(&B)：", kRow2ItemCombo, kRow2Edit, kRow2ValueCombo, kRow2GroupButton, kRow2Connector));
  add({
      Item(kHistoryCheck, "Button", "条件３(&C)：", kCheck, 6, 45, 56, 10),
      Item(kHistoryEntryCombo, "ComboBox", "", kDropList, 64, 44, 92, 200),
      Item(kStatic, "Static", "の", SS_LEFT, 160, 46, 10, 8),
      Item(kHistoryKindCombo, "ComboBox", "", kDropList, 172, 44, 60, 60),
      Item(kStatic, "Static", "が", SS_LEFT, 236, 46, 10, 8),
      Item(kHistoryMarkCombo, "ComboBox", "", kDropList, 248, 44, 44, 80),
      Item(kHistoryMatchCombo, "ComboBox", "", kDropList, 296, 44, 60, 60),
      Item(kHistoryConnector, "ComboBox", "", kDropList, 410, 44, 44, 60),
      Item(kLogCheck, "Button", "条件４(&D)：", kCheck, 6, 63, 56, 10),
      Item(kStatic, "Static", "慶弔記録の項目が", SS_LEFT, 64, 64, 92, 8),
      Item(kLogEdit, "Edit", "", kEdit, 160, 62, 132, 12),
      Item(kLogMatchCombo, "ComboBox", "", kDropList, 296, 62, 70, 60),
      Item(kLogConnector, "ComboBox", "", kDropList, 410, 62, 44, 60),
      Item(kJointCheck, "Button", "条件５(&E)：", kCheck, 6, 81, 56, 10),
      Item(kJointSlotCombo, "ComboBox", "", kDropList, 64, 80, 62, 120),
      Item(kJointSlotLabel, "Static", "の", SS_LEFT, 130, 82, 10, 8),
      Item(kJointItemCombo, "ComboBox", "", kDropList, 142, 80, 54, 100),
      Item(kStatic, "Static", "の項目が", SS_LEFT, 200, 82, 36, 8),
      Item(kJointEdit, "Edit", "", kEdit, 236, 80, 56, 12),
      Item(kJointValueCombo, "ComboBox", "", kDropList, 296, 80, 110, 160),
      Item(kClearConditionsButton, "Button", "条件をｸﾘｱ(&R)", kPush, 6, 102, 64, 14),
      Item(kFewerConditions, "Button", "条件を簡単に(&T)...", kPush, 74, 102, 84, 14),
      Item(kDetailSearchButton, "Button", "検索(&F)", BS_DEFPUSHBUTTON | WS_TABSTOP, 242, 102, 50, 14),
      Item(kDetailExtractButton, "Button", "抽出(&S)", kPush, 296, 102, 50, 14),
      Item(IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 350, 102, 50, 14),
      Item(IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 404, 102, 50, 14),
  });
  return t;
}

const DialogTemplate kTemplate = MakeTemplate();

template <size_t N>
bool Among(const std::array<const char*, N>& labels, const std::string& label) {
  for (const char* l : labels)
    if (label == l) return true;
  return false;
}

void FillJointValues(CComboBox& combo, const std::string& item) {
  static constexpr const char* kPrintChoice[] = {"無", "有"};
  if (item == "続柄") FillLines(combo, kRelations);
  else if (item == "敬称") FillLines(combo, kSearchHonorifics, std::size(kSearchHonorifics));
  else FillLines(combo, kPrintChoice, std::size(kPrintChoice));
}

}  // namespace

const DWORD* CSearchDlg::HelpPairs() const { return kHelpPairs; }

CSearchDlg::CSearchDlg(CWnd* parent) : CHelpDialog(&kTemplate, parent, ShowAddressHelp) {
  m_rows[0] = {kRow1Check, kRow1ItemCombo, kRow1ValueCombo, kRow1Edit, kRow1GroupButton, kRow1Connector,
               &m_row1Item, &m_row1Value, &m_row1Edit, {}};
  m_rows[1] = {kRow2Check, kRow2ItemCombo, kRow2ValueCombo, kRow2Edit, kRow2GroupButton, kRow2Connector,
               &m_row2Item, &m_row2Value, &m_row2Edit, {}};
}

CSearchDlg::~CSearchDlg() { FreeGroupKeyCopies(); }

uint16_t CSearchDlg::MatchModeFromText(const std::string& text) {
  struct Mode {
    const char* text;
    uint16_t mode;
  };
  static constexpr Mode kModes[] = {{"を含む", kContains},     {"を含まない", kDoesNotContain}, {"に一致する", kEquals},
                                    {"である", kEquals},       {"一致しない", kDoesNotEqual},   {"でない", kDoesNotEqual},
                                    {"より大きい", kGreaterThan}, {"より小さい", kLessThan}};
  for (const Mode& m : kModes)
    if (text == m.text) return m.mode;
  return 0;
}

uint16_t CSearchDlg::ConnectorFromText(const std::string& text) { return text == "かつ" ? kAnd : kOr; }

uint16_t CSearchDlg::JointItemIdFromLabels(const std::string& slot, const std::string& item) {
  int16_t id = 0;
  // The print-all flag has an item of its own, whatever the item combo shows.
  if (ItemIdFromLabels(slot.c_str(), item.empty() ? "名前" : item.c_str(), &id) != 1) return 0;
  return uint16_t(id);
}

uint16_t CSearchDlg::HistorySelectorFromEntry(const std::string& entry) {
  int16_t selector = 0;
  HistorySelectorFromLabel(entry.c_str(), &selector);
  return uint16_t(selector);
}

BOOL CSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_row1Edit.SubclassDlgItem(kRow1Edit, this);
  m_row2Edit.SubclassDlgItem(kRow2Edit, this);
  m_logEdit.SubclassDlgItem(kLogEdit, this);
  m_jointEdit.SubclassDlgItem(kJointEdit, this);
  struct Binding {
    CComboBox* combo;
    int id;
  };
  for (Binding b : {Binding{&m_row1Item, kRow1ItemCombo}, {&m_row2Item, kRow2ItemCombo}, {&m_row1Value, kRow1ValueCombo},
                    {&m_row2Value, kRow2ValueCombo}, {&m_historyKind, kHistoryKindCombo},
                    {&m_historyEntry, kHistoryEntryCombo}, {&m_historyMark, kHistoryMarkCombo},
                    {&m_historyMatch, kHistoryMatchCombo}, {&m_logMatch, kLogMatchCombo},
                    {&m_jointSlot, kJointSlotCombo}, {&m_jointItem, kJointItemCombo},
                    {&m_jointValue, kJointValueCombo}, {&m_row1Connector, kRow1Connector},
                    {&m_row2Connector, kRow2Connector}, {&m_historyConnector, kHistoryConnector},
                    {&m_logConnector, kLogConnector}})
    b.combo->SubclassDlgItem(b.id, this);
  for (CReadingEdit* edit : {&m_row1Edit, &m_row2Edit, &m_logEdit, &m_jointEdit})
    edit->SendMessage(EM_LIMITTEXT, kTextLimit);
  TakeGroupKeyCopies();
  FillCombos();
  for (ItemRow& row : m_rows) row.lastLabel = ComboText(*row.itemCombo);
  m_lastSlot = ComboText(m_jointSlot);
  m_lastJointItem = ComboText(m_jointItem);
  RestoreFirstRow();
  m_logEdit.SetInputMode(1);
  m_jointEdit.SetInputMode(1);
  OnConditionCheck();
  return TRUE;
}

void CSearchDlg::TakeGroupKeyCopies() {
  FreeGroupKeyCopies();
  if (m_conditions == nullptr) return;
  const SearchConditionRow* stored[2] = {&m_conditions->row1, &m_conditions->row2};
  for (int r = 0; r < 2; ++r)
    m_rows[r].groupKeys = CopyGroupKeys(stored[r]->groupKeys, stored[r]->groupKeyCount, &m_rows[r].groupKeyCount);
}

void CSearchDlg::FreeGroupKeyCopies() {
  for (ItemRow& row : m_rows) {
    if (row.groupKeys != 0) GlobalFree(row.groupKeys);
    row.groupKeys = 0;
    row.groupKeyCount = -1;
  }
}

void CSearchDlg::FillCombos() {
  FillSearchItems(m_row1Item, false);
  FillSearchItems(m_row2Item, false);
  m_historyEntry.ResetContent();
  const DataPrefs* prefs = CurrentDataPrefs();
  for (const char* year : kYearWords)
    for (int item = 0; item < 8; ++item) {
      std::string name = prefs != nullptr ? FieldText(prefs->greetingNames[item], sizeof prefs->greetingNames[item]) : "";
      m_historyEntry.AddString((std::string(year) + name).c_str());
    }
  FillLines(m_jointSlot, kJointSlots);
  FillLines(m_jointItem, kJointItems);
  FillLines(m_historyKind, std::array<const char*, 3>{"全履歴", "発行履歴", "受信履歴"});
  m_historyKind.SetCurSel(0);
  FillLines(m_historyMark, kHistoryMarks[0].data(), kHistoryMarks[0].size());
  for (ItemRow& row : m_rows) {
    FillLines(*row.valueCombo, kMatchModes);
    row.valueEdit->ShowWindow(SW_SHOW);
    GetDlgItem(row.group)->ShowWindow(SW_HIDE);
  }
  FillLines(m_historyMatch, std::array<const char*, 2>{"である", "でない"});
  FillLines(m_logMatch, std::array<const char*, 2>{"を含む", "を含まない"});
  for (CComboBox* connector : {&m_row1Connector, &m_row2Connector, &m_historyConnector, &m_logConnector})
    FillLines(*connector, std::array<const char*, 2>{"かつ", "または"});
  FillLines(m_jointValue, kMatchModes);
  m_jointEdit.ShowWindow(SW_SHOW);
  SetDefaultConditions();
}

void CSearchDlg::SetDefaultConditions() {
  CheckDlgButton(kRow1Check, BST_CHECKED);
  for (CComboBox* combo : {&m_row1Item, &m_row2Item, &m_historyEntry, &m_jointSlot, &m_jointItem, &m_historyMark})
    combo->SetCurSel(0);
  for (ItemRow& row : m_rows) {
    FillItemValues(*row.valueCombo, ComboText(*row.itemCombo));
    row.valueEdit->ShowWindow(SW_HIDE);
    GetDlgItem(row.group)->ShowWindow(SW_HIDE);
    row.valueCombo->SetCurSel(0);
  }
  for (CComboBox* combo : {&m_historyMatch, &m_logMatch, &m_jointValue, &m_row1Connector, &m_row2Connector,
                           &m_historyConnector, &m_logConnector})
    combo->SetCurSel(0);
}

void CSearchDlg::ClearConditions() {
  for (int id : {kRow2Check, kHistoryCheck, kLogCheck, kJointCheck}) CheckDlgButton(id, BST_UNCHECKED);
  for (CReadingEdit* edit : {&m_row1Edit, &m_row2Edit, &m_logEdit, &m_jointEdit}) edit->SetWindowText("");
  SetDefaultConditions();
  // The joint row goes back to its first slot and item: a name typed with the match modes.
  SetUpJointValues(ComboText(m_jointItem));
  m_jointValue.SetCurSel(0);
  GetDlgItem(kJointItemCombo)->ShowWindow(SW_SHOW);
  GetDlgItem(kJointSlotLabel)->ShowWindow(SW_SHOW);
  for (ItemRow& row : m_rows) row.lastLabel = ComboText(*row.itemCombo);
  m_lastSlot = ComboText(m_jointSlot);
  m_lastJointItem = ComboText(m_jointItem);
  TakeGroupKeyCopies();
  OnConditionCheck();
}

void CSearchDlg::ShowRowValueControl(ItemRow& row) {
  std::string label = ComboText(*row.itemCombo);
  if (label == row.lastLabel) return;
  if (IsListItem(label)) {
    FillItemValues(*row.valueCombo, label);
    row.valueEdit->ShowWindow(SW_HIDE);
  } else {
    row.valueEdit->SetInputMode(TakesJapaneseInput(label) ? 1 : 0);
    if (!IsListItem(row.lastLabel)) {
      // Between two typed items the match mode and the typed text stay.
      row.lastLabel = label;
      return;
    }
    FillLines(*row.valueCombo, kMatchModes);
    row.valueEdit->ShowWindow(SW_SHOW);
  }
  row.lastLabel = label;
  row.valueCombo->SetCurSel(0);
  ShowGroupButton(row);
}

void CSearchDlg::ShowGroupButton(const ItemRow& row) {
  GetDlgItem(row.group)->ShowWindow(IsGroupKindValue(row) ? SW_SHOW : SW_HIDE);
}

bool CSearchDlg::IsGroupKindValue(const ItemRow& row) const {
  return IsGroupKindChoice(ComboText(*row.itemCombo), ComboText(*row.valueCombo));
}

void CSearchDlg::OnGroupButton(ItemRow& row) {
  CGroupSelectDlg groups(this);
  groups.m_keys = row.groupKeys;
  groups.m_count = row.groupKeyCount;
  if (groups.DoModal() != IDOK) return;
  row.groupKeys = groups.m_keys;
  row.groupKeyCount = int16_t(groups.m_count);
}

void CSearchDlg::OnHistoryKindChange() {
  int kind = m_historyKind.GetCurSel();
  if (kind < 0 || kind >= int(kHistoryMarks.size())) return;
  FillLines(m_historyMark, kHistoryMarks[size_t(kind)].data(), kHistoryMarks[size_t(kind)].size());
}

void CSearchDlg::SetUpJointValues(const std::string& item) {
  if (IsJointListItem(item)) {
    FillJointValues(m_jointValue, item);
    m_jointEdit.ShowWindow(SW_HIDE);
  } else {
    m_jointEdit.SetInputMode(item == "名前" ? 1 : 0);
    FillLines(m_jointValue, kMatchModes);
    m_jointEdit.ShowWindow(SW_SHOW);
  }
}

void CSearchDlg::OnJointSlotChange() {
  std::string slot = ComboText(m_jointSlot);
  bool toAll = slot == kAllJointPrint;
  bool fromAll = m_lastSlot == kAllJointPrint;
  if (toAll == fromAll) {
    m_lastSlot = slot;
    return;
  }
  if (toAll) {
    for (int id : {kJointItemCombo, kJointEdit, kJointSlotLabel}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    FillJointValues(m_jointValue, "印刷有無");
  } else {
    GetDlgItem(kJointItemCombo)->ShowWindow(SW_SHOW);
    GetDlgItem(kJointSlotLabel)->ShowWindow(SW_SHOW);
    SetUpJointValues(ComboText(m_jointItem));
  }
  m_lastSlot = slot;
  m_jointValue.SetCurSel(0);
}

void CSearchDlg::OnJointItemChange() {
  std::string item = ComboText(m_jointItem);
  if (item == m_lastJointItem) return;
  bool listBefore = IsJointListItem(m_lastJointItem);
  m_lastJointItem = item;
  if (!IsJointListItem(item)) {
    m_jointEdit.SetInputMode(item == "名前" ? 1 : 0);
    // Between the name and the birthday the match mode and the typed text stay.
    if (!listBefore) return;
  }
  SetUpJointValues(item);
  m_jointValue.SetCurSel(0);
}

void CSearchDlg::OnConditionCheck() {
  bool any = false;
  for (int id : {kRow1Check, kRow2Check, kHistoryCheck, kLogCheck, kJointCheck})
    any = any || IsDlgButtonChecked(id) == BST_CHECKED;
  GetDlgItem(kDetailExtractButton)->EnableWindow(any);
  GetDlgItem(kDetailSearchButton)->EnableWindow(any);
}

std::string CSearchDlg::EditText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text.str();
}

void CSearchDlg::StoreConditions() {
  if (m_conditions == nullptr) return;
  SearchConditions& c = *m_conditions;
  c.searchKind = kDetailedSearch;
  c.row1.used = c.row2.used = c.history.used = c.logText.used = c.jointName.used = 0;
  SearchConditionRow* stored[2] = {&c.row1, &c.row2};
  for (int r = 0; r < 2; ++r) {
    const ItemRow& row = m_rows[r];
    if (IsDlgButtonChecked(row.check) != BST_CHECKED) continue;
    SearchConditionRow& to = *stored[r];
    std::string label = ComboText(*row.itemCombo);
    to.used = 1;
    CopyText(to.itemLabel, sizeof to.itemLabel, label);
    to.itemId = CSimpleSearchDlg::ItemIdFromLabel(label);
    if (IsListItem(label)) {
      CopyText(to.value, sizeof to.value, ComboText(*row.valueCombo));
      to.matchMode = kEquals;
    } else {
      CopyText(to.value, sizeof to.value, EditText(row.edit));
      to.matchMode = MatchModeFromText(ComboText(*row.valueCombo));
    }
    to.connector = ConnectorFromText(ComboText(r == 0 ? m_row1Connector : m_row2Connector));
  }
  if (IsDlgButtonChecked(kHistoryCheck) == BST_CHECKED) {
    c.history.used = 1;
    c.history.selector = HistorySelectorFromEntry(ComboText(m_historyEntry));
    CopyText(c.history.value, sizeof c.history.value, ComboText(m_historyMark));
    c.history.matchMode = MatchModeFromText(ComboText(m_historyMatch));
    c.history.connector = ConnectorFromText(ComboText(m_historyConnector));
    c.history.historyKind = uint16_t(std::max(0, m_historyKind.GetCurSel()));
  }
  if (IsDlgButtonChecked(kLogCheck) == BST_CHECKED) {
    c.logText.used = 1;
    CopyText(c.logText.value, sizeof c.logText.value, EditText(kLogEdit));
    c.logText.matchMode = MatchModeFromText(ComboText(m_logMatch));
    c.logText.connector = ConnectorFromText(ComboText(m_logConnector));
  }
  if (IsDlgButtonChecked(kJointCheck) == BST_CHECKED) {
    std::string slot = ComboText(m_jointSlot);
    std::string item = ComboText(m_jointItem);
    c.jointName.used = 1;
    c.jointName.itemId = JointItemIdFromLabels(slot, item);
    if (slot == kAllJointPrint || IsJointListItem(item)) {
      CopyText(c.jointName.value, sizeof c.jointName.value, ComboText(m_jointValue));
      c.jointName.matchMode = kEquals;
    } else {
      CopyText(c.jointName.value, sizeof c.jointName.value, EditText(kJointEdit));
      c.jointName.matchMode = MatchModeFromText(ComboText(m_jointValue));
    }
  }
  for (int r = 0; r < 2; ++r) {
    SearchConditionRow& to = *stored[r];
    if (to.groupKeys != 0) GlobalFree(to.groupKeys);
    to.groupKeys = 0;
    to.groupKeyCount = -1;
    ItemRow& row = m_rows[r];
    if (!IsGroupKindValue(row)) continue;
    to.groupKeys = row.groupKeys;
    to.groupKeyCount = row.groupKeyCount;
    row.groupKeys = 0;
    row.groupKeyCount = -1;
  }
}

void CSearchDlg::RestoreFirstRow() {
  if (m_conditions == nullptr) return;
  const SearchConditionRow& stored = m_conditions->row1;
  std::string label = FieldText(stored.itemLabel, sizeof stored.itemLabel);
  int line = LineBeginningWith(m_row1Item, label.c_str());
  if (line < 0) return;
  m_row1Item.SetCurSel(line);
  ItemRow& row = m_rows[0];
  ShowRowValueControl(row);
  std::string value = FieldText(stored.value, sizeof stored.value);
  if (IsListItem(ComboText(m_row1Item))) {
    row.valueEdit->ShowWindow(SW_HIDE);
    int valueLine = LineBeginningWith(m_row1Value, value.c_str());
    if (valueLine >= 0) m_row1Value.SetCurSel(valueLine);
  } else {
    row.valueEdit->ShowWindow(SW_SHOW);
    row.valueEdit->SetWindowText(value.c_str());
  }
  for (const ItemRow& r : m_rows) ShowGroupButton(r);
}

BOOL CSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  int code = HIWORD(wParam);
  switch (id) {
    case kDetailExtractButton:
    case kDetailSearchButton:
    case kFewerConditions:
      StoreConditions();
      EndDialog(id);
      return TRUE;
    case IDOK:  // Enter presses the default button, while it is enabled
      if (GetDlgItem(kDetailSearchButton)->IsWindowEnabled()) {
        StoreConditions();
        EndDialog(kDetailSearchButton);
      }
      return TRUE;
    case kClearConditionsButton:
      if (code == BN_CLICKED) ClearConditions();
      return TRUE;
    case kRow1Check:
    case kRow2Check:
    case kHistoryCheck:
    case kLogCheck:
    case kJointCheck:
      if (code == BN_CLICKED) OnConditionCheck();
      return TRUE;
    case kRow1GroupButton:
    case kRow2GroupButton:
      if (code == BN_CLICKED) OnGroupButton(m_rows[id == kRow1GroupButton ? 0 : 1]);
      return TRUE;
    case kRow1ItemCombo:
    case kRow2ItemCombo:
      if (code == CBN_SELCHANGE) ShowRowValueControl(m_rows[id == kRow1ItemCombo ? 0 : 1]);
      return TRUE;
    case kRow1ValueCombo:
    case kRow2ValueCombo:
      if (code == CBN_SELCHANGE) ShowGroupButton(m_rows[id == kRow1ValueCombo ? 0 : 1]);
      return TRUE;
    case kHistoryKindCombo:
      if (code == CBN_SELCHANGE) OnHistoryKindChange();
      return TRUE;
    case kJointSlotCombo:
      if (code == CBN_SELCHANGE) OnJointSlotChange();
      return TRUE;
    case kJointItemCombo:
      if (code == CBN_SELCHANGE) OnJointItemChange();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CSearchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) FreeGroupKeyCopies();
  return CDialog::WindowProc(message, wParam, lParam);
}
