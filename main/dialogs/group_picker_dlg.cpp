/*
 * Shows the groups in a small window and writes their shown flags into the shared division list.
 * OpenAt creates the picker, OnInitDialog fills it, and each click goes through ClickRow to Apply.
 * Unpinned, the picker closes after one click, and CloseAsOK posts ID_GROUP_SELECT to the main
 * window. Pinned, it stores each click and stays open with the main window disabled, until
 * unpinning applies and closes it. The object deletes itself in PostNcDestroy, so nothing may use
 * it after DestroyWindow.
 */
#include "main/dialogs/group_picker_dlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/group_password.h"
#include "main/group_table.h"
#include "main/resource_ids.h"
#include "platform/base/global_memory.h"

namespace {

constexpr UINT kPinBarId = 100;
constexpr UINT kPinCommand = 131;
constexpr int32_t kConnectionPassword = 1;
constexpr size_t kPasswordWordOffset = 46;  // not 0: the group has a password

// One picker for the whole frame: opening a new one closes the last.
CGroupPickerDlg* openPicker = nullptr;

// Copies the word out of the raw entry, so neither alignment nor the declared fields matter.
bool HasPassword(const DivisionInf& entry) {
  uint16_t word = 0;
  std::memcpy(&word, reinterpret_cast<const BYTE*>(&entry) + kPasswordWordOffset, sizeof word);
  return word != 0;
}

// Whole entries of the division list, or null; `count` gets their number.
DivisionInf* LockDivisions(DataPrefs* prefs, int* count) {
  *count = 0;
  // A null result means nothing is locked; after any other result the caller must call
  // GlobalUnlock.
  if (prefs == nullptr || prefs->divisions == 0 || prefs->divisionCount == 0) return nullptr;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return nullptr;
  *count = int(std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf)));
  return entries;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGroupPickerDlg, CDialog)
  ON_WM_ACTIVATE()
  ON_WM_CTLCOLOR()
  ON_WM_DESTROY()
  ON_COMMAND(kPinCommand, OnPinButton)
  ON_BN_CLICKED(IDC_GROUP_UP, OnScrollUp)
  ON_BN_CLICKED(IDC_GROUP_DOWN, OnScrollDown)
  ON_LBN_SELCHANGE(IDC_GROUP_LIST, OnListSelChange)
END_MESSAGE_MAP()

CGroupPickerDlg::CGroupPickerDlg(CWnd* parent, POINT screenPoint) : CDialog(IDD_GROUP_PICKER, parent), m_point(screenPoint) {}

// The caller does not own the returned picker, which deletes itself with its window. Null means it
// could not be created.
CGroupPickerDlg* CGroupPickerDlg::OpenAt(CWnd* button, POINT screenPoint) {
  if (openPicker != nullptr) {
    CGroupPickerDlg* previous = openPicker;
    // Emptied before the window goes, so the slot never points to a picker that is being
    // destroyed.
    openPicker = nullptr;
    previous->DestroyWindow();
  }
  auto* picker = new CGroupPickerDlg(button, screenPoint);
  if (!picker->CreatePicker()) {
    delete picker;
    return nullptr;
  }
  openPicker = picker;
  picker->ShowWindow(SW_SHOW);
  return picker;
}

CGroupPickerDlg* CGroupPickerDlg::OpenPicker() { return openPicker; }

BOOL CGroupPickerDlg::CreatePicker() {
  int count = 0;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (LockDivisions(prefs, &count) == nullptr) return FALSE;
  GlobalUnlock(prefs->divisions);
  // The lock can succeed with a count of 0, when the block is smaller than one entry.
  if (count == 0) return FALSE;
  return Create(IDD_GROUP_PICKER, m_pParentWnd);
}

// The order matters: the pin bar takes its place from the subclassed list, and the scroll buttons
// and the height depend on the rows that FillList adds.
BOOL CGroupPickerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The list's own background rather than its class's: every list box of the program shares
  // that class.
  m_menuBrush.CreateSolidBrush(::GetSysColor(COLOR_MENU));
  m_list.SubclassDlgItem(IDC_GROUP_LIST, this);
  m_list.LoadCheckPictures();
  m_list.SetRowClick([this](int row) { ClickRow(row); });
  m_up.SubclassDlgItem(IDC_GROUP_UP, this);
  m_down.SubclassDlgItem(IDC_GROUP_DOWN, this);
  CreatePinBar();
  FillList();
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, m_point.x, m_point.y, window.Width(), window.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrollButtons();
  FitToRows();
  return TRUE;
}

void CGroupPickerDlg::FillList() {
  int count = 0;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  DivisionInf* entries = LockDivisions(prefs, &count);
  for (int i = 0; i < count; ++i) {
    // Skipped entries make rows and list indexes differ, so each row stores its index. If entry 1
    // is skipped, row 1 holds index 2, and its data is 0x20101 when shown.
    if (entries[i].state != 0) continue;
    std::string name(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name));
    int row = m_list.AddString(name.c_str());
    BOOL shown = entries[i].onServer == 1;
    // Both flags start equal; later clicks change only the second.
    m_list.SetItemData(row, CGroupCheckListBox::RowData(i, shown, shown));
  }
  if (entries != nullptr) GlobalUnlock(prefs->divisions);
}

void CGroupPickerDlg::CreatePinBar() {
  CRect list;
  m_list.GetWindowRect(&list);
  ScreenToClient(&list);
  RECT bar = {list.left, 3, list.left + 23, 23};
  m_pinBar.Create(WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                  bar, this, kPinBarId);
  // The toolbar needs the structure size before any button is added, and the picture size before
  // the bitmap.
  m_pinBar.SetButtonStructSize(sizeof(TBBUTTON));
  m_pinBar.SetBitmapSize(CSize(14, 13));
  m_pinBar.SetButtonSize(CSize(21, 20));
  LPCSTR name = MAKEINTRESOURCEA(int(IDB_PIN));
  m_pinPictures.Attach(::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
  m_pinBar.AddBitmap(3, &m_pinPictures);
  AddPinButton();
}

void CGroupPickerDlg::AddPinButton() {
  // The button is replaced, not altered, so that picture and checked state both follow m_pin.
  if (m_pinBar.GetButtonCount() > 0) m_pinBar.DeleteButton(0);
  TBBUTTON button{};
  button.iBitmap = m_pin == kPinned ? 2 : 1;
  button.idCommand = int(kPinCommand);
  button.fsState = TBSTATE_ENABLED | (m_pin == kPinned ? TBSTATE_CHECKED : 0);
  button.fsStyle = TBSTYLE_BUTTON;
  m_pinBar.AddButtons(1, &button);
}

// Sizes the list to whole rows and then the window around it. Rows beyond kShownRows are reached
// by scrolling.
void CGroupPickerDlg::FitToRows() {
  int height = m_list.GetItemHeight(0);
  if (height <= 0) return;
  int rows = m_list.GetCount();
  // Caption and both horizontal frames, since SetWindowPos takes the outer height while the list's
  // position is in client coordinates.
  int extra = ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
  CRect list;
  m_list.GetWindowRect(&list);
  ScreenToClient(&list);
  CRect window;
  GetWindowRect(&window);
  int shown = std::min(rows, kShownRows);
  m_list.SetWindowPos(nullptr, 0, 0, list.Width(), shown * height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  int windowHeight = shown * height + list.top + extra + 10;
  if (rows >= kShownRows) {
    CRect down;
    m_down.GetWindowRect(&down);
    ScreenToClient(&down);
    m_down.SetWindowPos(nullptr, down.left, list.top + shown * height + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The 15 is the 5-pixel gap above the button plus the same 10-pixel margin as without it.
    windowHeight = shown * height + down.Height() + list.top + extra + 15;
  }
  SetWindowPos(nullptr, 0, 0, window.Width(), windowHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGroupPickerDlg::UpdateScrollButtons() {
  int rows = m_list.GetCount();
  if (rows <= kShownRows) {
    m_up.ShowWindow(SW_HIDE);
    m_down.ShowWindow(SW_HIDE);
    return;
  }
  int top = m_list.GetTopIndex();
  // With kShownRows + 2 rows, this becomes true at top index 2.
  bool lastVisible = top + kShownRows >= rows;
  m_up.ShowWindow(SW_SHOW);
  m_down.ShowWindow(SW_SHOW);
  m_up.EnableWindow(top != 0 || lastVisible);
  m_down.EnableWindow(!lastVisible);
}

void CGroupPickerDlg::OnScrollUp() {
  // The bound keeps the index from going below the first row.
  m_list.SetTopIndex(std::max(0, m_list.GetTopIndex() - 1));
  UpdateScrollButtons();
}

void CGroupPickerDlg::OnScrollDown() {
  m_list.SetTopIndex(m_list.GetTopIndex() + 1);
  UpdateScrollButtons();
}

void CGroupPickerDlg::OnListSelChange() { UpdateScrollButtons(); }

// Hiding a group needs no question. Showing one asks for its password if it has one, and the row
// stays hidden when the answer is refused.
void CGroupPickerDlg::ClickRow(int row) {
  DWORD_PTR data = m_list.GetItemData(row);
  int index = CGroupCheckListBox::RowIndex(data);
  BOOL shown = FALSE;
  if (!CGroupCheckListBox::RowShown(data)) {
    int count = 0;
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    DivisionInf* entries = LockDivisions(prefs, &count);
    // A copy, so that the division list is unlocked before the question is shown.
    DivisionInf entry{};
    // The list may have become shorter since the picker was filled, so the stored index is checked
    // again.
    bool known = entries != nullptr && index < count;
    if (known) entry = entries[index];
    if (entries != nullptr) GlobalUnlock(prefs->divisions);
    if (known && !HasPassword(entry)) {
      shown = TRUE;
    } else if (known) {
      // The question is the picker's own: losing the activation to it does not close the picker.
      GroupPasswordDialogs dialogs = LoadGroupPasswordDialogs();
      m_asking = TRUE;
      shown = dialogs.confirm != nullptr && dialogs.confirm(m_list.m_hWnd, int32_t(entry.key), kConnectionPassword) != 0;
      m_asking = FALSE;
    }
  }
  // The opening flag is carried over unchanged, because Apply uses it to find groups that have
  // been switched off.
  m_list.SetItemData(row, CGroupCheckListBox::RowData(index, CGroupCheckListBox::RowShownAtOpening(data), shown));
  RECT rect;
  // DrawItem reads the mark from the item data, so the row must be repainted.
  if (m_list.GetItemRect(row, &rect) != LB_ERR) m_list.InvalidateRect(&rect, FALSE);
  m_list.SetCurSel(row);
  // Must stay last: an unpinned picker is destroyed in here, and this object with it.
  Apply();
}

void CGroupPickerDlg::Apply() {
  bool stored = false;
  int count = 0;
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (DivisionInf* entries = LockDivisions(prefs, &count)) {
    for (int row = 0; row < m_list.GetCount(); ++row) {
      DWORD_PTR data = m_list.GetItemData(row);
      int index = CGroupCheckListBox::RowIndex(data);
      BOOL shown = CGroupCheckListBox::RowShown(data);
      // A group hidden both at opening and now is not written. One that was shown and is now
      // hidden gets 0, one shown now gets 1.
      if ((shown || CGroupCheckListBox::RowShownAtOpening(data)) && index < count) {
        entries[index].onServer = shown ? 1 : 0;
        stored = true;
      }
    }
    GlobalUnlock(prefs->divisions);
  }
  // The flags are already stored, but the main window gets no command until the picker is
  // unpinned.
  if (m_pin == kPinned) return;
  if (openPicker == this) openPicker = nullptr;
  // `stored` means that some row is shown or was at opening, not that a flag changed; without one
  // the picker closes with no command.
  if (stored) {
    CloseAsOK();
  } else {
    CloseAsCancel();
  }
}

void CGroupPickerDlg::OnPinButton() {
  CWnd* main = AfxGetMainWnd();
  if (m_pin == kPinned) {
    // Enabled before Apply, which closes the picker and gives the main window the focus; a
    // disabled window cannot take it.
    if (main != nullptr) main->EnableWindow(TRUE);
    m_pin = kNotPinned;
    AddPinButton();
    Apply();
    return;
  }
  // Pinned, the picker stays open across clicks; the frame waits for it.
  if (main != nullptr) main->EnableWindow(FALSE);
  m_pin = kPinned;
  AddPinButton();
}

void CGroupPickerDlg::CloseAsOK() {
  if (m_closing) return;
  // Set before the focus moves, because the deactivation that follows would otherwise make
  // OnActivate post a close.
  m_closing = TRUE;
  if (CWnd* main = AfxGetMainWnd()) {
    main->SetFocus();
    // Posted, not sent, so the command is handled after this function has returned and the picker
    // is gone.
    main->PostMessage(WM_COMMAND, ID_GROUP_SELECT, LPARAM(main->m_hWnd));
  }
  DestroyWindow();
}

void CGroupPickerDlg::CloseAsCancel() {
  if (m_closing) return;
  m_closing = TRUE;
  if (CWnd* main = AfxGetMainWnd()) main->SetFocus();
  DestroyWindow();
}

void CGroupPickerDlg::OnActivate(UINT state, CWnd*, BOOL) {
  // Losing the activation closes only an unpinned picker that is neither asking for a password nor
  // closing already.
  if (state != WA_INACTIVE || m_pin != kNotPinned || m_asking || m_closing) return;
  // The new state stops a second deactivation from posting another close.
  m_pin = kClosedInactive;
  PostMessage(WM_CLOSE);
}

HBRUSH CGroupPickerDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  // The default handling runs first, and its brush serves every control but the list.
  HBRUSH brush = HBRUSH(Default());
  if (kind != CTLCOLOR_LISTBOX || control == nullptr || control->m_hWnd != m_list.m_hWnd) return brush;
  // The colour goes behind drawn text, the brush fills the area the rows leave free.
  dc->SetBkColor(::GetSysColor(COLOR_MENU));
  return HBRUSH(m_menuBrush.m_hObject);
}

void CGroupPickerDlg::OnDestroy() {
  // A pinned picker kept the frame disabled; it never stays so.
  if (m_pin != kNotPinned) {
    if (CWnd* main = AfxGetMainWnd()) main->EnableWindow(TRUE);
  }
  // Comes after the enabling above, since focus cannot go to a disabled window.
  if (CWnd* main = AfxGetMainWnd()) main->SetFocus();
  Default();
}

void CGroupPickerDlg::PostNcDestroy() {
  // Still needed when the window closes by a way that has not emptied the slot. The comparison
  // protects a newer picker's entry.
  if (openPicker == this) openPicker = nullptr;
  delete this;
}
