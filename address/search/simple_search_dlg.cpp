/*
 * Moves one search row between the caller's SearchConditions and a few controls, and back. On
 * opening, the row's group keys are copied, the item combo is filled and the stored item and value
 * are selected in it. From then on the item chosen decides whether the text edit or the value
 * combo shows, and item and value together decide whether the group button does. The row is
 * written back only on the commands that end the dialog with a search or a step to more
 * conditions. The block of group keys has one owner at a time: the dialog, until StoreCondition
 * hands it to row 1.
 */
#include "address/search/simple_search_dlg.h"

#include <array>
#include <cstring>
#include <strings.h>

#include "address/entry/address_help.h"
#include "address/search/group_select_dlg.h"
#include "address/search/search_items.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

// Pop-up help: pairs of control and topic.
const DWORD kHelpPairs[] = {20525, 1500, 20527, 1500, 20529, 1501, 20531, 1502, 36001, 1503, 36002, 1504, 20545, 1507, 0, 0};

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

// The text edit and the value combo lie on the same spot (66, 8), so only one of them may show;
// ShowValueControl switches between them.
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

}  // namespace

const DWORD* CSimpleSearchDlg::HelpPairs() const { return kHelpPairs; }

CSimpleSearchDlg::CSimpleSearchDlg(CWnd* parent) : CHelpDialog(&kTemplate, parent, ShowAddressHelp) {}

// Covers a dialog object that never got a window; after WM_DESTROY the handle is already 0 and
// this does nothing.
CSimpleSearchDlg::~CSimpleSearchDlg() { FreeGroupCopy(); }

// Compares whole labels, so 会社名 gives 27 and 会社郵便番号 gives 30 before the test for the beginning 会社
// is reached.
uint16_t CSimpleSearchDlg::ItemIdFromLabel(const std::string& label) {
  for (const FixedItem& item : kFixedItems)
    if (label == item.label) return item.id;
  // An empty label is valid here too: the comparison starts at 0, which is within an empty string,
  // and the result is 7.
  return label.compare(0, 4, "会社") == 0 ? 33 : 7;
}

bool CSimpleSearchDlg::IsComboItem(const std::string& label) { return IsListItem(label); }

// The order counts: the combos must be subclassed before they are filled, and the item combo
// filled before RestoreCondition looks for the stored label in it.
BOOL CSimpleSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_edit.SubclassDlgItem(kSearchTextEdit, this);
  m_valueCombo.SubclassDlgItem(kSearchValueCombo, this);
  m_itemCombo.SubclassDlgItem(kSearchItemCombo, this);
  // The dialog works on its own block, because StoreCondition frees the row's block before it
  // hands this one over, and Cancel must leave the row's block as it was.
  if (m_conditions != nullptr)
    m_groupKeys = CopyGroupKeys(m_conditions->row1.groupKeys, m_conditions->row1.groupKeyCount, &m_groupKeyCount);
  FillItemCombo();
  RestoreCondition();
  m_edit.SendMessage(EM_LIMITTEXT, kTextLimit);
  m_valueCombo.SendMessage(CB_LIMITTEXT, kTextLimit);
  return TRUE;
}

void CSimpleSearchDlg::FillItemCombo() { FillSearchItems(m_itemCombo, true); }

void CSimpleSearchDlg::RestoreCondition() {
  if (m_conditions == nullptr) return;
  const SearchConditionRow& row = m_conditions->row1;
  // One byte longer than the field and zeroed, so the text is terminated even when the label fills
  // its field; the value below is read the same way.
  char label[sizeof row.itemLabel + 1] = {};
  std::memcpy(label, row.itemLabel, sizeof row.itemLabel);
  int line = label[0] == '\0' ? 0 : LineBeginningWith(m_itemCombo, label);
  // An empty label, or one that no line begins with, selects the first item.
  m_itemCombo.SetCurSel(line < 0 ? 0 : line);
  // Must come before the value is restored: it refills the value combo for the item and selects
  // its first line, which stays selected when the stored value matches none.
  ShowValueControl();
  char value[sizeof row.value + 1] = {};
  std::memcpy(value, row.value, sizeof row.value);
  if (IsComboItem(ComboText(m_itemCombo))) {
    int valueLine = LineBeginningWith(m_valueCombo, value);
    if (valueLine >= 0) m_valueCombo.SetCurSel(valueLine);
  } else {
    m_edit.SetWindowText(value);
  }
  // ShowValueControl has hidden the button, so it is decided again now that the stored value is
  // selected.
  GetDlgItem(kSearchGroupButton)->ShowWindow(IsGroupKindValue() ? SW_SHOW : SW_HIDE);
}

// Brings the value controls in line with the selected item. The group button is hidden first
// because it depends on the value as well, and the value list is new at this point.
void CSimpleSearchDlg::ShowValueControl() {
  GetDlgItem(kSearchGroupButton)->ShowWindow(SW_HIDE);
  std::string item = ComboText(m_itemCombo);
  FillItemValues(m_valueCombo, item);
  bool list = IsListItem(item);
  m_valueCombo.ShowWindow(list ? SW_SHOW : SW_HIDE);
  m_edit.ShowWindow(list ? SW_HIDE : SW_SHOW);
  if (list) {
    m_valueCombo.SetCurSel(0);
  } else {
    m_edit.SetInputMode(TakesJapaneseInput(item) ? 1 : 0);
  }
}

bool CSimpleSearchDlg::IsGroupKindValue() const {
  return IsGroupKindChoice(ComboText(m_itemCombo), ComboText(m_valueCombo));
}

// Reads the controls, so it must run while the window exists, which is why callers call it before
// EndDialog.
void CSimpleSearchDlg::StoreCondition() {
  if (m_conditions == nullptr) return;
  SearchConditions& c = *m_conditions;
  c.searchKind = ::kSimpleSearch;
  c.row1.used = 1;
  // Switches off the other conditions, so that what an earlier search left in them is not marked
  // as used.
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
  // Both rows give up their old blocks, whatever the new item is; a handle of 0 goes with a count
  // of -1.
  for (SearchConditionRow* row : {&c.row1, &c.row2}) {
    if (row->groupKeys != 0) GlobalFree(row->groupKeys);
    row->groupKeys = 0;
    row->groupKeyCount = -1;
  }
  // Hands the block over to row 1. The member must be cleared, or FreeGroupCopy would free the
  // row's block when the window is destroyed. For another item or value the copy stays here and is
  // freed then.
  if (IsGroupKindValue()) {
    c.row1.groupKeys = m_groupKeys;
    c.row1.groupKeyCount = m_groupKeyCount;
    m_groupKeys = 0;
    m_groupKeyCount = -1;
  }
}

// Handle and count are taken back as a pair, and only on OK; otherwise the dialog's own pair stays
// in force.
void CSimpleSearchDlg::ChooseGroups() {
  CGroupSelectDlg groups(this);
  groups.m_keys = m_groupKeys;
  groups.m_count = m_groupKeyCount;
  if (groups.DoModal() != IDOK) return;
  m_groupKeys = groups.m_keys;
  m_groupKeyCount = int16_t(groups.m_count);
}

// Can be called repeatedly, since it clears the handle it frees; both WM_DESTROY and the
// destructor rely on that.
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
      // The item is unchanged here, so only the button is updated; ShowValueControl would reset
      // the value just chosen to the first line.
      if (code == CBN_SELCHANGE) GetDlgItem(kSearchGroupButton)->ShowWindow(IsGroupKindValue() ? SW_SHOW : SW_HIDE);
      return TRUE;
    case IDOK:  // Enter presses the default button
      StoreCondition();
      EndDialog(kSimpleSearchButton);
      return TRUE;
    default:
      // Cancel ends up here, so StoreCondition does not run and the caller's conditions keep their
      // contents.
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CSimpleSearchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) FreeGroupCopy();
  return CDialog::WindowProc(message, wParam, lParam);
}
