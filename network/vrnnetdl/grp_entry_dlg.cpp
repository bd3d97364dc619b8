/*
 * Edits the list of groups on a working copy, registration_, and hands it to
 * CommitGroupRegistration on OK. Each list row's item data is an index into entries, and states
 * runs parallel to it. Removed groups are marked and lose their row but stay in entries, so the
 * other indices remain valid. Selecting a row fills the form through ShowEntry, and Add and Change
 * write it back through ApplyFormToEntry. Row order matters only at OK, when it is read off the
 * list.
 */
#include "network/vrnnetdl/grp_entry_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/settings/prefs_handles.h"
#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_commit.h"
#include "network/vrnnetdl/group_data.h"
#include "network/vrnnetdl/group_messages.h"
#include "network/vrnnetdl/grp_list_box.h"
#include "network/vrnnetdl/grp_new_dlg.h"
#include "network/vrnnetdl/netdl_ids.h"
#include "network/vrnnetdl/server_name.h"
#include "platform/base/global_memory.h"

namespace {

// The counter MakeNewRecKey uses for group records.
constexpr int kGroupCounter = 13;
// 13 * 4 bytes is 52, so this holds only while keyCounters starts at byte 4 of DataPrefs.
static_assert(offsetof(DataPrefs, keyCounters) + kGroupCounter * sizeof(DWORD) == 56);

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The name field may be full without a terminator, so the length is bounded by the field.
std::string NameOf(const DivisionInf& entry) { return std::string(entry.name, strnlen(entry.name, sizeof entry.name)); }

// The name is passed twice to serve patterns with one or two %s; printf ignores a surplus
// argument. Longer results are cut to the buffer.
std::string WithName(const char* pattern, const std::string& name) {
  char text[1024];
  std::snprintf(text, sizeof text, pattern, name.c_str(), name.c_str());
  return text;
}

int Ask(CWnd* owner, const char* text, const char* caption, UINT type) { return ::MessageBoxA(owner->m_hWnd, text, caption, type); }

}  // namespace

BEGIN_MESSAGE_MAP(CGrpEntryDlg, CGroupFormDialog)
  ON_LBN_SELCHANGE(IDC_GRP_LIST, OnSelectionChange)
  ON_BN_CLICKED(IDC_GRP_ADD, OnAdd)
  ON_BN_CLICKED(IDC_GRP_CHANGE, OnChange)
  ON_BN_CLICKED(IDC_GRP_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_GRP_INITIALISE, OnInitialise)
  ON_BN_CLICKED(IDC_GRP_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_GRP_MOVE_DOWN, OnMoveDown)
  ON_BN_CLICKED(IDC_GRP_MAKE_COLOR, OnMakeColorButton)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CGrpEntryDlg::CGrpEntryDlg(CWnd* parent, bool connected) : CGroupFormDialog(IDD_GRP_ENTRY, parent, connected) {}

int CGrpEntryDlg::MakeColorButton() const { return IDC_GRP_MAKE_COLOR; }

// Returns FALSE because ResetForm has already put the focus on Add; TRUE would let the dialog
// manager move it.
BOOL CGrpEntryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  list_.SubclassDlgItem(IDC_GRP_LIST, this);
  FitListToItems(&list_);
  AttachFormControls();
  DWORD lastKey = 0;
  uint16_t count = 0;
  HGLOBAL copy = 0;
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || LoadDivisionList(&lastKey, &count, &copy) != 0) {
    ShowReadError(this);
    ResetForm();
    Disable();
    return FALSE;
  }
  registration_.lastKey = lastKey;
  registration_.entries.resize(count);
  if (count != 0) {
    std::memcpy(registration_.entries.data(), GlobalLock(copy), count * sizeof(DivisionInf));
    GlobalUnlock(copy);
    GlobalFree(copy);
  }
  registration_.states.assign(count, kEntryUnchanged);
  // Indices below this belong to groups that existed at opening. Initialise and the server
  // questions in RemoveEntry depend on that border.
  registration_.openingCount = count;
  // Serials 1 and 2 are the built-in divisions' records.
  if (prefs->keyCounters[kGroupCounter] < 2) prefs->keyCounters[kGroupCounter] = 2;
  nextSerial_ = prefs->keyCounters[kGroupCounter];
  for (int i = 0; i < count; ++i) {
    if (registration_.entries[i].state != kLiveMark) continue;
    int item = list_.AddString(NameOf(registration_.entries[i]).c_str());
    // Entries that are not live get no row, so the index is stored with the row rather than taken
    // from its position.
    list_.SetItemData(item, DWORD_PTR(i));
  }
  ResetForm();
  registration_.modified = false;
  return FALSE;
}

void CGrpEntryDlg::SetEnabled(std::initializer_list<int> controls, bool on) {
  for (int control : controls) GetDlgItem(control)->EnableWindow(on);
}

// The state with no group selected: the fields are empty and locked, and Add is the way on.
// ClearPasswords leaves the Set buttons alone, so they are disabled here.
void CGrpEntryDlg::ResetForm() {
  SetDlgItemText(IDC_GRP_NAME, "");
  ClearPasswords();
  CheckDlgButton(IDC_GRP_COLOR_ON, BST_UNCHECKED);
  colour_.SelectColor(kDefaultGroupColor);
  CheckDlgButton(IDC_GRP_LOCAL, BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_SERVER, BST_UNCHECKED);
  SetEnabled({IDC_GRP_LOCAL, IDC_GRP_SERVER, IDC_GRP_TARGET_LABEL, IDC_GRP_NAME_LABEL, IDC_GRP_NAME,
              IDC_GRP_CONNECTION_ON, IDC_GRP_UPDATE_ON, IDC_GRP_COLOR_ON},
             false);
  GetDlgItem(IDC_GRP_ADD)->EnableWindow(TRUE);
  SetEnabled({IDC_GRP_CHANGE, IDC_GRP_DELETE, IDC_GRP_INITIALISE, IDC_GRP_CONNECTION_SET, IDC_GRP_UPDATE_SET,
              IDC_GRP_COLOR, IDC_GRP_MOVE_UP, IDC_GRP_MOVE_DOWN, IDC_GRP_MAKE_COLOR},
             false);
  list_.SetCurSel(-1);
  ::SetFocus(::GetDlgItem(m_hWnd, IDC_GRP_ADD));
}

void CGrpEntryDlg::ShowEntry(const DivisionInf& entry) {
  SetEnabled({IDC_GRP_TARGET_LABEL, IDC_GRP_LOCAL, IDC_GRP_SERVER}, connected_);
  CheckDlgButton(IDC_GRP_LOCAL, entry.serverNumber == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_SERVER, entry.serverNumber != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_GRP_SERVER, ("ｻｰﾊﾞ(&S) " + ServerNameOf(entry.serverNumber)).c_str());
  const DataPrefs* prefs = Prefs();
  // A group can be edited when it is local or belongs to the server now logged in to. With
  // loginServer 3, a group of server 5 is shown but OnChange and OnDelete turn it away.
  editable_ = entry.serverNumber == 0 ||
              (connected_ && prefs != nullptr && entry.serverNumber == DWORD(prefs->loginServer));
  SetEnabled({IDC_GRP_NAME_LABEL, IDC_GRP_NAME, IDC_GRP_CONNECTION_ON, IDC_GRP_UPDATE_ON, IDC_GRP_COLOR_ON}, true);
  SetDlgItemText(IDC_GRP_NAME, NameOf(entry).c_str());
  struct Password {
    int check, set;
    uint16_t on;
    const char* field;
    FormPassword& form;
  } passwords[] = {{IDC_GRP_CONNECTION_ON, IDC_GRP_CONNECTION_SET, entry.value46, entry.text48, connection_},
                   {IDC_GRP_UPDATE_ON, IDC_GRP_UPDATE_SET, entry.value58, entry.text60, update_}};
  for (Password& p : passwords) {
    CheckDlgButton(p.check, p.on != 0 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(p.set)->EnableWindow(p.on != 0);
    // Wiped for both passwords, even if the group has none, so nothing from the previously shown
    // group remains in the form.
    explicit_bzero(&p.form, sizeof p.form);
    if (p.on != 0) {
      std::memcpy(p.form.field, p.field, kGroupPasswordSize);
      p.form.set = true;
    }
  }
  bool coloured = entry.value70 != 0;
  CheckDlgButton(IDC_GRP_COLOR_ON, coloured ? BST_CHECKED : BST_UNCHECKED);
  // A colour outside the standard lines is put at the head of the combo as a custom one. Groups
  // without a colour show the default in a disabled field.
  colour_.SelectColor(coloured ? COLORREF(entry.value72) : kDefaultGroupColor);
  SetEnabled({IDC_GRP_COLOR, IDC_GRP_MAKE_COLOR}, coloured);
}

// Writes the form's values only; key, recordKey, state and onServer keep what they held. The
// controls are read directly, so they must already show the wanted values.
void CGrpEntryDlg::ApplyFormToEntry(DivisionInf& entry, const char name[32]) {
  const DataPrefs* prefs = Prefs();
  // Without a connection or preferences the group becomes local, whatever the radio says.
  bool server = connected_ && IsDlgButtonChecked(IDC_GRP_SERVER) == BST_CHECKED && prefs != nullptr;
  entry.serverNumber = server ? DWORD(prefs->loginServer) : 0;
  std::memcpy(entry.name, name, sizeof entry.name);
  bool connection = IsDlgButtonChecked(IDC_GRP_CONNECTION_ON) == BST_CHECKED;
  entry.value46 = connection ? 1 : 0;
  // The stored field is cleared first, so unticking the box really removes the password.
  std::memset(entry.text48, 0, sizeof entry.text48);
  if (connection) std::memcpy(entry.text48, connection_.field, sizeof entry.text48);
  bool update = IsDlgButtonChecked(IDC_GRP_UPDATE_ON) == BST_CHECKED;
  entry.value58 = update ? 1 : 0;
  std::memset(entry.text60, 0, sizeof entry.text60);
  if (update) std::memcpy(entry.text60, update_.field, sizeof entry.text60);
  // The inverse of value58: 0 with an update password, 1 without one.
  entry.reserved77 = update ? 0 : 1;
  bool coloured = IsDlgButtonChecked(IDC_GRP_COLOR_ON) == BST_CHECKED;
  entry.value70 = coloured ? 1 : 0;
  entry.value72 = int32_t(coloured ? colour_.CurrentColor() : kDefaultGroupColor);
}

void CGrpEntryDlg::UpdateMoveButtons() {
  int items = list_.GetCount();
  int selected = list_.GetCurSel();
  // With three rows, row 0 can only go down, row 2 only up, and row 1 both ways.
  GetDlgItem(IDC_GRP_MOVE_UP)->EnableWindow(items >= 2 && selected != 0);
  GetDlgItem(IDC_GRP_MOVE_DOWN)->EnableWindow(items >= 2 && selected != items - 1);
}

// The pointer leads into the entries vector, so it is good only until entries is added to or
// replaced. Null means no selection, or an index out of range, after which the dialog is disabled.
DivisionInf* CGrpEntryDlg::SelectedEntry(int* item) {
  *item = list_.GetCurSel();
  if (*item < 0) return nullptr;
  size_t index = size_t(list_.GetItemData(*item));
  if (index >= registration_.entries.size()) {
    ShowReadError(this);
    Disable();
    return nullptr;
  }
  return &registration_.entries[index];
}

// Also called directly after a removal, because selecting a row from code sends no selection
// message. With no row left it stops after the move buttons.
void CGrpEntryDlg::OnSelectionChange() {
  UpdateMoveButtons();
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  ShowEntry(*entry);
  SetEnabled({IDC_GRP_CHANGE, IDC_GRP_DELETE}, true);
  // Only groups that were there when the dialog opened can be initialised.
  GetDlgItem(IDC_GRP_INITIALISE)->EnableWindow(list_.GetItemData(item) < registration_.openingCount);
}

void CGrpEntryDlg::OnLButtonDown(UINT, CPoint point) {
  CRect rect;
  list_.GetWindowRect(&rect);
  // The click arrives in the dialog's client coordinates, so the list's screen rectangle is
  // converted before the test.
  ScreenToClient(&rect);
  if (rect.PtInRect(point)) ResetForm();
  Default();
}

void CGrpEntryDlg::OnAdd() {
  CGrpNewDlg dialog(this, connected_, &list_);
  if (dialog.DoModal() != IDOK) return;
  // The new dialog's answers go into this form first because ApplyFormToEntry reads them from its
  // controls; only the name is passed on directly.
  CheckDlgButton(IDC_GRP_LOCAL, dialog.target() == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_SERVER, dialog.target() == 1 ? BST_CHECKED : BST_UNCHECKED);
  connection_ = dialog.connection();
  update_ = dialog.update();
  CheckDlgButton(IDC_GRP_CONNECTION_ON, connection_.set ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_UPDATE_ON, update_.set ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_GRP_COLOR_ON, dialog.colourOn() ? BST_CHECKED : BST_UNCHECKED);
  colour_.SelectColor(dialog.colour());

  DivisionInf entry{};
  // Both numbers are raised before use: a lastKey of 5 gives the new group key 6. They advance in
  // the working data only, and the counter in the preferences is not changed here.
  entry.key = ++registration_.lastKey;
  entry.recordKey[1] = ++nextSerial_;
  entry.state = kLiveMark;
  ApplyFormToEntry(entry, dialog.name());
  int index = int(registration_.entries.size());
  registration_.entries.push_back(entry);
  // Pushed together with the entry, since states must keep one element per entry.
  registration_.states.push_back(kEntryAdded);
  ShowEntry(entry);
  SetEnabled({IDC_GRP_CHANGE, IDC_GRP_DELETE}, true);
  // The new index is at or above openingCount, so initialising is not offered, as in
  // OnSelectionChange.
  GetDlgItem(IDC_GRP_INITIALISE)->EnableWindow(FALSE);
  int item = list_.AddString(NameOf(entry).c_str());
  list_.SetItemData(item, DWORD_PTR(index));
  list_.SetCurSel(item);
  ::SetFocus(list_.m_hWnd);
  registration_.modified = true;
  UpdateMoveButtons();
}

void CGrpEntryDlg::OnChange() {
  if (!editable_) {
    Ask(this, "未接続ｻｰﾊﾞのｸﾞﾙｰﾌﾟは変更できません。\r\nｻｰﾊﾞに接続後実行してください。", "ｸﾞﾙｰﾌﾟの変更", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  char name[32];
  ReadName(name);
  if (name[0] == '\0') {
    ShowInputError(this, "ｸﾞﾙｰﾌﾟ名が未入力です。");
    return;
  }
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  if (ListHoldsName(&list_, name, item) && !AllowDuplicateName(this)) return;
  if (!AskMissingPasswords()) return;
  // Modal dialogs may have run since the first lookup, so row and entry are fetched again before
  // anything is written.
  entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  bool toServer = IsDlgButtonChecked(IDC_GRP_SERVER) == BST_CHECKED;
  // Only a move between local and server needs this check. A local group (serverNumber 0) with the
  // Server radio ticked counts as a move and is refused while it has data.
  if ((entry->serverNumber != 0) != toServer && GroupHasData(entry->key)) {
    // The place named is the destination, so a server group is told about local groups and a local
    // one about server groups.
    const char* place = entry->serverNumber != 0 ? "ﾛｰｶﾙ" : "ｻｰﾊﾞ";
    std::string text = std::string("ｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀが存在するため登録先を変更できません。\r\n"
                                   "登録先の変更はｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀを全て削除してから行うか、\r\nまたは新規に") +
                       place + "のｸﾞﾙｰﾌﾟを追加し、各々のﾃﾞｰﾀについてｸﾞﾙｰﾌﾟを\r\n追加した" + place +
                       "のｸﾞﾙｰﾌﾟに変更してください。";
    Ask(this, text.c_str(), "ｸﾞﾙｰﾌﾟの変更", MB_OK | MB_ICONEXCLAMATION);
    // The radios return to where the group is registered; other edits stay in the form, and the
    // entry has not been touched.
    CheckDlgButton(IDC_GRP_SERVER, toServer ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_GRP_LOCAL, toServer ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  ApplyFormToEntry(*entry, name);
  ShowEntry(*entry);
  // A list box cannot change a row's text in place, so a new row goes in above and the old one,
  // now at item + 1, is deleted. The index has to be saved first, as the new row starts without
  // it.
  DWORD_PTR data = list_.GetItemData(item);
  list_.InsertString(item, NameOf(*entry).c_str());
  list_.DeleteString(item + 1);
  list_.SetItemData(item, data);
  list_.SetCurSel(item);
  registration_.modified = true;
  ::SetFocus(list_.m_hWnd);
  // This replaces kEntryAdded as well; an entry added in this dialog is then still recognisable by
  // its index, which is not below openingCount.
  registration_.states[data] = kEntryChanged;
}

void CGrpEntryDlg::OnDelete() {
  if (!editable_) {
    Ask(this, "未接続ｻｰﾊﾞのｸﾞﾙｰﾌﾟは削除できません。\r\nｻｰﾊﾞに接続後実行してください。", "ｸﾞﾙｰﾌﾟの削除", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  RemoveEntry(false);
  UpdateMoveButtons();
  // Reloads the form from the row now selected. If the removal was refused, that is the same
  // group, and unsaved edits in the form are dropped.
  OnSelectionChange();
}

void CGrpEntryDlg::OnInitialise() {
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  const char* text =
      entry->serverNumber != 0
          ? "ｸﾞﾙｰﾌﾟの初期化を行うと、このｸﾞﾙｰﾌﾟに属するﾛｰｶﾙﾃﾞｰﾀを全て削除し\r\nこのｸﾞﾙｰﾌﾟの情報を初期化します。\r\n"
            "ｸﾞﾙｰﾌﾟの初期化はﾛｰｶﾙﾃﾞｰﾀのみを更新し、ｻｰﾊﾞﾃﾞｰﾀは一切更新しません。\r\n"
          : "ｸﾞﾙｰﾌﾟの初期化を行うと、このｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀ全てを削除し\r\nこのｸﾞﾙｰﾌﾟの情報を初期化します。\r\n";
  // The box has only an OK button, so it informs and does not ask. RemoveEntry then marks the
  // entry; no records are deleted at this point.
  Ask(this, text, "ｸﾞﾙｰﾌﾟの初期化", MB_OK | MB_ICONINFORMATION);
  RemoveEntry(true);
  OnSelectionChange();
}

// Marks the entry in both its state and states, then takes its row away. Every refusal returns
// before the marking, leaving entry, row and modified flag unchanged.
void CGrpEntryDlg::RemoveEntry(bool initialise) {
  int item = 0;
  DivisionInf* entry = SelectedEntry(&item);
  if (entry == nullptr) return;
  size_t index = size_t(list_.GetItemData(item));
  if (initialise) {
    entry->state = kInitialisedMark;
    registration_.states[index] = kEntryInitialise;
  } else {
    if (GroupHasData(entry->key)) {
      Ask(this,
          "ｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀが存在するため削除できません。\r\nｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀを全て削除してから、ｸﾞﾙｰﾌﾟの削除を行ってください。",
          "ｸﾞﾙｰﾌﾟの削除", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    // Server groups that existed at opening get further checks: a hidden one is refused and a
    // shown one needs a Yes. One added in this dialog passes without a question.
    if (entry->serverNumber != 0 && index < registration_.openingCount) {
      std::string name = NameOf(*entry);
      if (entry->onServer == 0) {
        Ask(this,
            WithName("ｸﾞﾙｰﾌﾟ「%s」は非表示のｻｰﾊﾞｸﾞﾙｰﾌﾟです。\r\nｸﾞﾙｰﾌﾟの選択にてｸﾞﾙｰﾌﾟ「%s」を表示状態にし、\r\n"
                     "ｼﾝｸﾛﾅｲｽﾞにより最新ﾃﾞｰﾀを取得してから削除を実行してください。",
                     name).c_str(),
            "ｸﾞﾙｰﾌﾟの削除", MB_OK | MB_ICONEXCLAMATION);
        return;
      }
      if (Ask(this, WithName("「%s」はｻｰﾊﾞのｸﾞﾙｰﾌﾟです。\r\n本当に削除してもよいですか？", name).c_str(), "ｸﾞﾙｰﾌﾟの削除",
              MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
      }
    }
    entry->state = kDeletedMark;
    registration_.states[index] = kEntryDeleted;
  }
  registration_.modified = true;
  int items = list_.GetCount();
  list_.DeleteString(item);
  if (items == 1) {
    ResetForm();
    return;
  }
  // The count was taken before the deletion. Of four rows, removing row 1 selects the one that
  // moved up into 1, and removing row 3 selects row 2.
  int neighbour = item < items - 1 ? item : item - 1;
  list_.SetCurSel(neighbour);
  ::SetFocus(list_.m_hWnd);
}

// The target position counts rows after the deletion. The entry index travels with the text, and
// the caller restores the selection.
void CGrpEntryDlg::MoveItem(int from, int to) {
  CString text;
  list_.GetText(from, text);
  DWORD_PTR data = list_.GetItemData(from);
  list_.DeleteString(from);
  list_.InsertString(to, text);
  list_.SetItemData(to, data);
}

void CGrpEntryDlg::OnMoveUp() {
  registration_.modified = true;
  int item = list_.GetCurSel();
  if (item <= 0) return;
  MoveItem(item, item - 1);
  list_.SetCurSel(item - 1);
  UpdateMoveButtons();
}

void CGrpEntryDlg::OnMoveDown() {
  registration_.modified = true;
  int item = list_.GetCurSel();
  if (item < 0 || item + 1 >= list_.GetCount()) return;
  // Moves the row below up past the selected one instead of moving the selected row. With row 2
  // selected, row 3 goes to position 2 and the selected group ends at 3.
  MoveItem(item + 1, item);
  list_.SetCurSel(item + 1);
  UpdateMoveButtons();
}

void CGrpEntryDlg::OnMakeColorButton() {
  registration_.modified = true;
  MakeColor();
}

void CGrpEntryDlg::Disable() {
  // With entries empty, any index still held by a row fails the range check in SelectedEntry.
  // Cancel stays enabled as the way out.
  registration_ = GroupRegistration{};
  SetEnabled({IDOK, IDC_GRP_ADD, IDC_GRP_CHANGE, IDC_GRP_DELETE, IDC_GRP_INITIALISE, IDC_GRP_CONNECTION_SET,
              IDC_GRP_UPDATE_SET, IDC_GRP_COLOR, IDC_GRP_MAKE_COLOR},
             false);
}

void CGrpEntryDlg::OnOK() {
  CWaitCursor wait;
  EnableWindow(FALSE);
  // The order is rebuilt from the rows, so removed groups are absent. Rows holding entries 2, 0
  // and 5 give the order 2, 0, 5.
  registration_.order.clear();
  for (int i = 0; i < list_.GetCount(); ++i) registration_.order.push_back(int(list_.GetItemData(i)));
  bool stored = CommitGroupRegistration(this, registration_);
  // The dialog was disabled to keep input out during the commit; it is enabled again before
  // closing so that it can pass activation back normally.
  EnableWindow(TRUE);
  // A registration that could not be stored must not be taken for one that was.
  EndDialog(stored ? IDOK : IDCANCEL);
}

void CGrpEntryDlg::OnCancel() {
  // The edits to the groups exist only in this copy, so dropping it discards them.
  registration_ = GroupRegistration{};
  CDialog::OnCancel();
}
