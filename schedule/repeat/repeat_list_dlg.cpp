/*
 * Lists the repeat masters in a window that refills each time it is shown and after every edit or
 * deletion. Fill searches the masters, removes those without occurrences and gives each row its
 * own memory block with a copy of the master, kept as the row's item data. Editing and deleting
 * work from the ticked rows and these copies. FreeRows releases the blocks and has to run before
 * rows are dropped. m_initialised holds back counting, filling and layout outside the time between
 * OnInitDialog and OnDestroy.
 */
#include "schedule/repeat/repeat_list_dlg.h"

#include <cstring>
#include <vector>

#include "data/server/net_state.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/format.h"
#include "platform/base/global_memory.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/records/record_util.h"
#include "schedule/records/repeat_records.h"
#include "schedule/view/dialog_layout.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/main_frame_requests.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/stored_entry.h"
#include "util/vrnutl.h"

namespace {

const DWORD kHelpTopics[] = {IDC_REPEAT_LIST, 430, IDC_REPEAT_LIST_COUNT, 431, IDC_REPEAT_LIST_EDIT, 432,
                             IDC_REPEAT_LIST_DELETE, 433, IDC_REPEAT_LIST_CLOSE, 434, 0, 0};
constexpr int kButtonGap = 17;
constexpr int kColumnCount = 4;

#pragma pack(push, 1)
// The find key of the masters of one entry kind.
struct MasterFindKey {
  uint16_t entryKind;
  uint8_t zero[6];
  uint32_t all;         // 0xFFFFFFFF
  // Set when the preferences have showSecret at 0; without preferences it stays 0 and secret
  // masters are listed.
  uint32_t hideSecret;  // 1: no secret master
};
#pragma pack(pop)
static_assert(sizeof(MasterFindKey) == 16);

// The masters of schedules (entry kind 0) or period schedules (1), as the data library finds them.
std::vector<StoredEntry> FindMasters(uint16_t entryKind) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  MasterFindKey key{entryKind, {}, 0xFFFFFFFFu, prefs != nullptr && prefs->showSecret == 0 ? 1u : 0u};
  std::vector<StoredEntry> masters;
  int16_t count = 0;
  // The first call starts the search and NEXT_FND continues it until a call returns 0. Each hit is
  // a block of its own that is freed at the end of its round.
  for (HGLOBAL hit = FindDBRecord(kRepeatType, RESC_FND, &key, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(kRepeatType, NEXT_FND, &key, &count, 0, 0, 0)) {
    if (const void* bytes = GlobalLock(hit)) {
      StoredEntry master = StoredEntry::FromBytes(kRepeatType, bytes, GlobalSize(hit));
      GlobalUnlock(hit);
      // The entry kind is compared once more here, so the list holds only masters of the wanted
      // kind whatever the search returns.
      if (master.As<RepeatRecord>()->entryKind == entryKind) masters.push_back(std::move(master));
    }
    GlobalFree(hit);
  }
  return masters;
}

// A schedule shows its first date alone, a period both dates, and a period without a second date
// ends in the wave dash. A first date of 5 March 2024 gives 2024.03.05; the leading zeros make
// texts with four-digit years compare in date order.
CString DateText(const RepeatRecord& master) {
  char text[64];
  const RecordDate& first = master.firstDate;
  const RecordDate& second = master.secondDate;
  if (master.entryKind == kRepeatOfSchedules) {
    wsprintfA(text, "%d.%02d.%02d", first.year, first.month, first.day);
  } else if (second.year == kNoDateWord) {
    wsprintfA(text, "%d.%02d.%02d～", first.year, first.month, first.day);
  } else {
    wsprintfA(text, "%d.%02d.%02d～%d.%02d.%02d", first.year, first.month, first.day, second.year, second.month,
              second.day);
  }
  return CString(text);
}

// The caller owns the returned block; 0 means it could not be allocated.
HGLOBAL CopyOf(const StoredEntry& entry) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entry.size());
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), entry.data(), entry.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepeatListDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_REPEAT_LIST_EDIT, OnEdit)
  ON_BN_CLICKED(IDC_REPEAT_LIST_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_REPEAT_LIST_CLOSE, OnCloseButton)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_SHOWWINDOW()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_NOTIFY(NM_CLICK, IDC_REPEAT_LIST, OnClick)
  ON_NOTIFY(NM_DBLCLK, IDC_REPEAT_LIST, OnDoubleClick)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_REPEAT_LIST, OnItemChanged)
END_MESSAGE_MAP()

CRepeatListDlg::CRepeatListDlg() = default;

CRepeatListDlg::~CRepeatListDlg() {
  // The window has to go while this class still exists, so that WM_DESTROY reaches its OnDestroy
  // and the row copies are freed.
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CRepeatListDlg::Create(CWnd* parent) { return CBaseDialog::Create(IDD_REPEAT_LIST, parent); }

const DWORD* CRepeatListDlg::HelpPairs() const { return kHelpTopics; }

BOOL CRepeatListDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  RECT window;
  GetWindowRect(&window);
  // The size from the template becomes the smallest size OnGetMinMaxInfo allows.
  m_initialSize = {window.right - window.left, window.bottom - window.top};
  m_list.SubclassDlgItem(IDC_REPEAT_LIST, this);
  m_edit.SubclassDlgItem(IDC_REPEAT_LIST_EDIT, this);
  m_delete.SubclassDlgItem(IDC_REPEAT_LIST_DELETE, this);
  RECT list;
  m_list.GetClientRect(&list);
  const char* headings[kColumnCount] = {"日付", "種類", "分類", "要件"};
  for (int column = 0; column < kColumnCount; ++column)
    m_list.InsertColumn(column, headings[column], LVCFMT_LEFT, (list.right - list.left) / kColumnCount);
  m_ticks.Create(IDB_REPEAT_TICKS, 16, 0, RGB(255, 0, 0));
  // State images are counted from 1, so kRowNotTicked shows the first picture of the list and
  // kRowTicked the second.
  m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, LPARAM(m_ticks.GetSafeHandle()));
  RECT client, text, button;
  GetClientRect(&client);
  m_list.GetWindowRect(&list);
  ScreenToClient(&list);
  GetDlgItem(int(IDC_REPEAT_LIST_COUNT))->GetWindowRect(&text);
  ScreenToClient(&text);
  m_edit.GetWindowRect(&button);
  ScreenToClient(&button);
  // The three distances are taken from the untouched template, before the first Layout moves
  // anything.
  m_listGap = text.top - list.bottom;
  m_textGap = client.bottom - text.bottom;
  m_buttonGap = client.bottom - button.bottom;
  // Sizing messages that arrive earlier are ignored by OnSize, because the distances and controls
  // are not ready until here.
  m_initialised = true;
  Layout(client.right, client.bottom);
  UpdateCountAndButtons();
  return TRUE;
}

// Frees the copy behind each row before the rows go, as the item data is the only place that holds
// the handle. Afterwards the list is empty, so a second call in a row frees nothing twice.
void CRepeatListDlg::FreeRows() {
  if (m_list.m_hWnd == 0) return;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (HGLOBAL copy = HGLOBAL(m_list.GetItemData(row))) GlobalFree(copy);
  m_list.DeleteAllItems();
}

void CRepeatListDlg::Fill() {
  FreeRows();
  const CRecordUtil util;
  for (uint16_t entryKind : {kRepeatOfSchedules, kRepeatOfPeriods}) {
    for (const StoredEntry& master : FindMasters(entryKind)) {
      const RepeatRecord& record = *master.As<RepeatRecord>();
      // A master whose entries are all gone is no repeat any more.
      if (FindOccurrences(record).empty()) {
        // FindMasters has already finished its search and returned a list, so deleting a master
        // here does not disturb a search in progress.
        DeleteRepeat(record.key);
        continue;
      }
      HGLOBAL copy = CopyOf(master);
      // A master that cannot be copied gets no row, since editing and deleting need the copy.
      if (copy == 0) continue;
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
      item.iItem = m_list.GetItemCount();
      const CString date = DateText(record);
      item.pszText = const_cast<char*>(static_cast<const char*>(date));
      // New rows start without a tick, so refilling the list clears the ticks.
      item.state = INDEXTOSTATEIMAGEMASK(kRowNotTicked);
      item.stateMask = LVIS_STATEIMAGEMASK;
      // From here the row owns the block, and FreeRows releases it.
      item.lParam = LPARAM(copy);
      const int row = m_list.InsertItem(&item);
      const int categoryKind = entryKind == kRepeatOfSchedules ? 1 : 2;
      m_list.SetItemText(row, 1, entryKind == kRepeatOfSchedules ? "ｽｹｼﾞｭｰﾙ" : "期間ｽｹｼﾞｭｰﾙ");
      m_list.SetItemText(row, 2, util.GetCategoryName(categoryKind, record.group));
      m_list.SetItemText(row, 3, master.subject());
    }
  }
  m_list.SetSortColumn(0, kColumnDescending);
  for (int column = 1; column < kColumnCount; ++column) m_list.SetSortColumn(column, kColumnAscending);
  // Sorting comes after the last insertion and may move rows, so a row number from before a Fill
  // must not be used after it.
  m_list.SortByColumn(0, kColumnDescending);
  UpdateCountAndButtons();
}

bool CRepeatListDlg::IsTicked(int row) const {
  // The state image number sits in the bits from 12 up: a ticked row has 0x2000, and 0x2000 >> 12
  // is 2, kRowTicked.
  return (m_list.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) == kRowTicked;
}

void CRepeatListDlg::SetTicked(int row, bool ticked) {
  // The mask limits the change to the state image; selection and focus of the row stay.
  m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(ticked ? kRowTicked : kRowNotTicked), LVIS_STATEIMAGEMASK);
  UpdateCountAndButtons();
}

int CRepeatListDlg::TickedCount() const {
  int ticked = 0;
  for (int row = 0; row < m_list.GetItemCount(); ++row) ticked += IsTicked(row) ? 1 : 0;
  return ticked;
}

// Recounts from the rows instead of keeping a running total, so it can be called after any change.
// With 2 of 5 rows ticked the text shows 2 and 5, Edit is disabled because it needs exactly one,
// and Delete is enabled.
void CRepeatListDlg::UpdateCountAndButtons() {
  if (!m_initialised) return;
  m_ticked = TickedCount();
  char text[64];
  wsprintfA(text, "%d件／%d件", m_ticked, m_list.GetItemCount());
  SetDlgItemText(int(IDC_REPEAT_LIST_COUNT), text);
  m_edit.EnableWindow(m_ticked == 1 ? TRUE : FALSE);
  m_delete.EnableWindow(m_ticked >= 1 ? TRUE : FALSE);
}

void CRepeatListDlg::OnClick(NMHDR* header, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click beside the rows has item -1 and changes nothing.
  if (click->iItem >= 0 && click->iItem < m_list.GetItemCount()) SetTicked(click->iItem, !IsTicked(click->iItem));
  *result = 0;
}

void CRepeatListDlg::OnDoubleClick(NMHDR*, LRESULT* result) {
  // OnEdit goes by the ticks, not by the row named in the notification.
  OnEdit();
  *result = 0;
}

void CRepeatListDlg::OnItemChanged(NMHDR*, LRESULT* result) {
  UpdateCountAndButtons();
  *result = 0;
}

void CRepeatListDlg::OnEdit() {
  GetViewHost().FreeBuffers();
  // The disabled button does not cover the double click, which comes here directly, so the count
  // is tested again.
  if (TickedCount() != 1) return;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    if (!IsTicked(row)) continue;
    // The handle still belongs to the row and is freed by the Fill below, so the entry dialog must
    // not free it.
    GetViewHost().RunEntryDialog(kRepeatType, HGLOBAL(m_list.GetItemData(row)));
    break;
  }
  Fill();
  BroadcastRecordsChanged();
  // Fill has cleared the ticks and so disabled the Edit button; the focus moves to a button that
  // can hold it.
  if (CWnd* close = GetDlgItem(int(IDC_REPEAT_LIST_CLOSE))) close->SetFocus();
}

void CRepeatListDlg::OnDelete() {
  if (TickedCount() == 0) return;
  if (MessageBoxPlus(m_hWnd, "元には戻せません。", "警告", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
  GetViewHost().FreeBuffers();
  // The message setting is remembered, set to 1 for the deletions and put back after the loop,
  // which is left only by its end or by break.
  const int mode = GetMessageEnable();
  SetMessageEnable(1);
  int deletedKinds = 0;
  {
    CWaitCursor wait;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
      if (!IsTicked(row)) continue;
      HGLOBAL copy = HGLOBAL(m_list.GetItemData(row));
      StoredEntry master = StoredEntry::FromBytes(kRepeatType, GlobalLock(copy), GlobalSize(copy));
      GlobalUnlock(copy);
      // A group's password is asked before its repeat goes; a refusal keeps this one.
      if (!ConfirmGroupAccess(ViewFrameWindow(), master.division(), master.division())) continue;
      // The master and every entry with its links go in one run: a failure keeps the repeat
      // whole and ends the deletion.
      if (!DeleteRepeat(master.key())) break;
      // Schedules set bit 0 and periods bit 1, so deleting one of each gives 3 as the parameter of
      // the alarm message.
      deletedKinds |= master.As<RepeatRecord>()->entryKind == kRepeatOfSchedules ? 1 : 2;
    }
  }
  SetMessageEnable(mode);
  // Runs also when the loop ended early, so the list shows what is really left.
  Fill();
  BroadcastRecordsChanged();
  if (deletedKinds != 0) {
    if (HWND frame = ViewFrameWindow()) ::SendMessageA(frame, WM_MAIN_UPDATEALARM, WPARAM(deletedKinds), 0);
  }
}

void CRepeatListDlg::Close() {
  FreeRows();
  DestroyWindow();
}

void CRepeatListDlg::OnDestroy() {
  // Covers a window destroyed by another way than Close; after Close the list is already empty.
  FreeRows();
  m_ticks.DeleteImageList();
  m_initialised = false;
  Default();
}

void CRepeatListDlg::OnShowWindow(BOOL show, UINT) {
  Default();
  // Filling waits until the window is shown, so creating it hidden needs no search and each
  // showing lists the current masters.
  if (show && m_initialised) Fill();
}

void CRepeatListDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  // The size is still 0 for messages that come before OnInitDialog has measured the window.
  if (m_initialSize.cx > 0) info->ptMinTrackSize = {m_initialSize.cx, m_initialSize.cy};
}

void CRepeatListDlg::OnSize(UINT, int cx, int cy) {
  if (m_initialised) Layout(cx, cy);
}

// Works from the bottom edge upwards: buttons and count text keep their distance to it and the
// list takes the rest. With height 300, text gap 40 and text height 12 the text starts at 248; a
// list gap of 6 and a list top of 10 then give a list height of 232. The list's left and top never
// change, so its left edge serves as the margin on both sides.
void CRepeatListDlg::Layout(int width, int height) {
  CWnd* count = GetDlgItem(int(IDC_REPEAT_LIST_COUNT));
  CWnd* close = GetDlgItem(int(IDC_REPEAT_LIST_CLOSE));
  CWnd* help = GetDlgItem(int(IDC_HELP_BUTTON));
  if (count == nullptr || close == nullptr || help == nullptr) return;
  const RECT list = ChildRect(*this, m_list);
  const RECT button = ChildRect(*this, m_edit);
  const RECT text = ChildRect(*this, *count);
  const int margin = list.left;
  const int buttonHeight = button.bottom - button.top;
  const int textHeight = text.bottom - text.top;
  const int textTop = height - m_textGap - textHeight;
  m_list.MoveWindow(margin, list.top, width - 2 * margin, textTop - m_listGap - list.top);
  count->MoveWindow(margin, textTop, width - 2 * margin, textHeight);
  SpreadButtons({&m_edit, &m_delete, close, help}, margin, width - margin, height - m_buttonGap - buttonHeight,
                buttonHeight, kButtonGap);
}
