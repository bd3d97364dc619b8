/*
 * Offers the fields a list column can show and edits the column's heading and line-break flag.
 * ListItemEntries builds the choices from fixed tables and the telephone types in the data
 * preferences. The dialog keeps that vector in entries_ and fills the combo from it, so a row
 * number is also an index into it. The constructor turns older telephone ids into the current ones
 * for display, and OnOK checks the heading before it writes to the caller's three values.
 */
#include "addressprint/dialogs/list_item_dlg.h"

#include <algorithm>
#include <cstring>

#include "addressprint/dialogs/library_help.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 206, 84, "項目選択",
    {
        {kStatic, "Static", "項目(&M)：", SS_LEFT, 8, 10, 48, 10},
        {kListItemCombo, "ComboBox", "", kDropList, 58, 8, 140, 160},
        {kStatic, "Static", "見出し(&T)：", SS_LEFT, 8, 28, 48, 10},
        {kHeadingEdit, "Edit", "", kEdit, 58, 26, 140, 13},
        {kLineBreakCheck, "Button", "自動改行を行う(&W)", kCheck, 58, 44, 100, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 34, 62, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 90, 62, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 146, 62, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpPairs[] = {kListItemCombo, 2090, kHeadingEdit, 2091, kLineBreakCheck, 2092, 0, 0};

const ListItemEntry kFirstEntries[] = {{"ﾀｲﾄﾙ", kListTitleId}, {"ﾍﾟｰｼﾞ", kListPageId}, {"No.", 100}, {"氏名", 0},
                                       {"ﾌﾘｶﾞﾅ", 1},          {"郵便番号", 4},          {"住所", 6}};
const ListItemEntry kCompanyEntries[] = {{"生年月日", 56}, {"血液型", 57},   {"会社名", 27},       {"ｶﾅ会社名", 28},
                                         {"所属", 54},     {"役職", 55},     {"内線番号", 53},     {"会社郵便番号", 30},
                                         {"会社住所", 32}};
const ListItemEntry kLastEntries[] = {{"分類1", 2}, {"分類2", 1042}, {"分類3", 1043}, {"宛先", 59},
                                      {"敬称", 60}, {"旧姓", 1044},  {"備考", 58}};
const char* const kJointParts[] = {"名前", "生年月日", "敬称", "続柄"};

bool Holds(const std::vector<ListItemEntry>& entries, const std::string& name) {
  return std::any_of(entries.begin(), entries.end(), [&](const ListItemEntry& entry) { return entry.name == name; });
}

// The telephone types in use, with their slot; the count is cut to what the block holds.
std::vector<std::pair<int, std::string>> TelephoneNames() {
  std::vector<std::pair<int, std::string>> names;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return names;
  LockedBlock<const TelTypeItem> types(prefs->telTypes, prefs->telTypeCount);
  for (size_t i = 0; i < types.size(); ++i) {
    // A type with key 0 is skipped but still uses up its slot, so the others keep their numbers:
    // with slots 0 and 2 in use, the ids are 200 and 202.
    if (types[i].key == 0) continue;
    // The name may fill its whole array without a NUL, so strnlen bounds the read.
    names.emplace_back(int(i), std::string(types[i].name, strnlen(types[i].name, sizeof types[i].name)));
  }
  return names;
}

}  // namespace

const DWORD* CListItemDlg::HelpPairs() const { return kHelpPairs; }

std::vector<ListItemEntry> ListItemEntries() {
  std::vector<ListItemEntry> entries(std::begin(kFirstEntries), std::end(kFirstEntries));
  const auto telephones = TelephoneNames();
  for (const auto& [slot, name] : telephones) {
    // A telephone type whose name is already in the list is left out, because OnOK finds the id by
    // name and would stop at the earlier entry. A type named 住所, for example, gives way to the
    // address field with id 6. The private telephones get 200 plus the slot, the company ones 400
    // plus the slot.
    if (!Holds(entries, name)) entries.push_back({name, 200 + slot});
  }
  entries.insert(entries.end(), std::begin(kCompanyEntries), std::end(kCompanyEntries));
  for (const auto& [slot, name] : telephones) {
    if (!Holds(entries, "会社" + name)) entries.push_back({"会社" + name, 400 + slot});
  }
  for (int joint = 1; joint <= 6; ++joint) {
    for (int part = 0; part < 4; ++part) {
      // Each joint name has a block of ten ids, of which four are used: 連名3敬称 is joint 3, part 2,
      // so 2001 + 20 + 2 = 2023.
      entries.push_back({"連名" + std::to_string(joint) + kJointParts[part], 2001 + (joint - 1) * 10 + part});
    }
  }
  entries.insert(entries.end(), std::begin(kLastEntries), std::end(kLastEntries));
  std::erase_if(entries, [](const ListItemEntry& entry) { return entry.name.empty(); });
  return entries;
}

// Ids 7 to 26 become 200 to 219 and ids 33 to 52 become 400 to 419, so 9 turns into 202, the third
// telephone slot. Only shownId_ is converted here; the caller's value changes on OK, when the
// selected entry's id is written.
CListItemDlg::CListItemDlg(CWnd* parent, int* fieldId, int* lineBreak, char* heading, int editing)
    : CHelpDialog(&kTemplate, parent, ShowLibraryHelp),
      fieldId_(fieldId), lineBreak_(lineBreak), heading_(heading), editing_(editing), shownId_(*fieldId) {
  // A telephone column of an older form names the telephone by its place; the data file's
  // telephone types stand in the same places.
  if (shownId_ >= 7 && shownId_ <= 26) shownId_ += 193;
  else if (shownId_ >= 33 && shownId_ <= 52) shownId_ += 367;
}

std::string CListItemDlg::SelectedText() const {
  const LRESULT row = ::SendDlgItemMessageA(m_hWnd, kListItemCombo, CB_GETCURSEL, 0, 0);
  // The row serves as an index into entries_, which holds only while the combo keeps the order in
  // which the entries were added. No selection gives an empty string.
  if (row < 0 || size_t(row) >= entries_.size()) return "";
  return entries_[size_t(row)].name;
}

BOOL CListItemDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  entries_ = ListItemEntries();
  for (const ListItemEntry& entry : entries_)
    ::SendDlgItemMessageA(m_hWnd, kListItemCombo, CB_ADDSTRING, 0, LPARAM(entry.name.c_str()));
  ::SendDlgItemMessageA(m_hWnd, kHeadingEdit, EM_LIMITTEXT, kHeadingBytes - 1, 0);
  if (editing_ != 0) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      // If no entry has the stored id, for instance because its telephone type is no longer in
      // use, the combo stays without a selection.
      if (entries_[i].fieldId != shownId_) continue;
      ::SendDlgItemMessageA(m_hWnd, kListItemCombo, CB_SETCURSEL, WPARAM(i), 0);
      break;
    }
    char heading[kHeadingBytes] = {};
    std::memcpy(heading, heading_, kHeadingBytes - 1);  // a stored heading need not end in its field
    ::SetDlgItemTextA(m_hWnd, kHeadingEdit, heading);
    ::CheckDlgButton(m_hWnd, kLineBreakCheck, *lineBreak_ != 0 ? BST_CHECKED : BST_UNCHECKED);
  } else {
    ::SendDlgItemMessageA(m_hWnd, kListItemCombo, CB_SETCURSEL, 0, 0);
    ::SetDlgItemTextA(m_hWnd, kHeadingEdit, SelectedText().c_str());
    ::CheckDlgButton(m_hWnd, kLineBreakCheck, BST_UNCHECKED);
  }
  if (shownId_ == kListTitleId || shownId_ == kListPageId) ::EnableWindow(::GetDlgItem(m_hWnd, kLineBreakCheck), FALSE);
  ::SetFocus(::GetDlgItem(m_hWnd, kListItemCombo));
  return FALSE;
}

BOOL CListItemDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Picking another field replaces the heading with that field's name, even one the user has
  // typed.
  if (LOWORD(wParam) == kListItemCombo && HIWORD(wParam) == CBN_SELCHANGE) {
    ::SetDlgItemTextA(m_hWnd, kHeadingEdit, SelectedText().c_str());
    return TRUE;
  }
  return CHelpDialog::OnCommand(wParam, lParam);
}

void CListItemDlg::OnOK() {
  // One byte more than a heading may take, so that a text of 64 bytes is seen as too long instead
  // of being cut to 63 unnoticed. The edit's own limit applies to typing, not to text set by a
  // program.
  char heading[kHeadingBytes + 1] = {};
  const int length = int(::GetDlgItemTextA(m_hWnd, kHeadingEdit, heading, sizeof heading));
  HWND edit = ::GetDlgItem(m_hWnd, kHeadingEdit);
  if (length >= kHeadingBytes) {
    ::MessageBeep(MB_ICONWARNING);
    ::SetFocus(edit);
    return;
  }
  const std::string selected = SelectedText();
  if ((selected == "ﾀｲﾄﾙ" || selected == "ﾍﾟｰｼﾞ") && length == 0) {
    ::MessageBoxA(m_hWnd, "見出しに文字を入力して下さい。", "警告", MB_OK | MB_ICONWARNING);
    ::SetFocus(edit);
    return;
  }
  // With nothing selected the name is empty and matches no entry, since ListItemEntries drops
  // unnamed ones. The caller's field id then stays as it was.
  for (const ListItemEntry& entry : entries_) {
    if (entry.name != selected) continue;
    *fieldId_ = entry.fieldId;
    break;
  }
  // Clearing the whole field first leaves nothing of a longer old heading. The length is at most
  // 63 here, so a NUL always follows the text.
  std::memset(heading_, 0, kHeadingBytes);
  std::memcpy(heading_, heading, size_t(length));
  *lineBreak_ = ::IsDlgButtonChecked(m_hWnd, kLineBreakCheck) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
