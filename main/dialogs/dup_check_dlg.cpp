#include "main/dialogs/dup_check_dlg.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/pda_marks.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/dup_check_deletes.h"
#include "main/dialogs/dup_check_rows.h"
#include "main/dialogs/program_help.h"
#include "main/dialogs/sync_info_run.h"
#include "main/dialogs/sync_progress_dlg.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_record.h"
#include "util/records/found_records.h"
#include "util/win_help_commands.h"

namespace {

constexpr char kProgressCaption[] = "ｼﾝｸﾛﾅｲｽﾞ情報の重複ﾁｪｯｸ";
constexpr UINT kRedrawMemos = 40160;
constexpr UINT kRedrawSchedules = 40162;
constexpr UINT kRedrawTodos = 40163;
constexpr UINT kRedrawAddresses = 40164;
constexpr int kMinimumWidth = 450;
constexpr int kMinimumHeight = 300;
constexpr int kButtonGap = 10;
constexpr int kLeastButtonWidth = 60;

const DWORD kDupCheckHelp[] = {IDC_DUP_SCHEDULES, 4280, IDC_DUP_SCHEDULES + 1, 4280, IDC_DUP_SCHEDULES + 2, 4280,
                               IDC_DUP_MEMOS, 4280, IDC_DUP_CLEAR, 4282, IDC_DUP_DELETE, 4281,
                               IDCANCEL, 4283, IDHELP, 4284, 0, 0};

int ListIndexOf(int type) {
  switch (type) {
    case kTodoType: return 1;
    case kAddressType: return 2;
    case kMemoType: return 3;
    default: return 0;
  }
}

const char* ScanText(int type) {
  switch (type) {
    case kScheduleType: return "ｽｹｼﾞｭｰﾙﾃﾞｰﾀをﾁｪｯｸ中．．．";
    case kPeriodScheduleType: return "期間ｽｹｼﾞｭｰﾙﾃﾞｰﾀをﾁｪｯｸ中．．．";
    case kTodoType: return "TODOﾃﾞｰﾀをﾁｪｯｸ中．．．";
    case kAddressType: return "住所録ﾃﾞｰﾀをﾁｪｯｸ中．．．";
    default: return "ﾒﾓ帳ﾃﾞｰﾀをﾁｪｯｸ中．．．";
  }
}

void DispatchPending() {
  MSG msg;
  while (::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (AfxGetThread() != nullptr && AfxGetThread()->PreTranslateMessage(&msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDupCheckDlg, CHelpDialog)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_BN_CLICKED(IDC_DUP_CLEAR, OnClear)
  ON_BN_CLICKED(IDC_DUP_DELETE, OnDelete)
  ON_NOTIFY_RANGE(NM_CLICK, IDC_DUP_SCHEDULES, IDC_DUP_MEMOS, OnRowClick)
  ON_NOTIFY_RANGE(NM_DBLCLK, IDC_DUP_SCHEDULES, IDC_DUP_MEMOS, OnRowClick)
  ON_NOTIFY_RANGE(LVN_ITEMCHANGED, IDC_DUP_SCHEDULES, IDC_DUP_MEMOS, OnRowChanged)
END_MESSAGE_MAP()

CDupCheckDlg::CDupCheckDlg(CWnd* parent, int pdaType, int recordType, CDupCheckDlg** slot)
    : CHelpDialog(IDD_DUP_CHECK, parent, ShowProgramHelp),
      m_pdaType(pdaType),
      m_recordType(recordType),
      m_slot(slot),
      m_parent(parent) {
  m_listIndex = ListIndexOf(recordType);
  Create(IDD_DUP_CHECK, parent);
}

BOOL CDupCheckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  m_lastClient = {client.right, client.bottom};
  m_progress = CSyncProgressDlg::Open(this, kProgressCaption);
  if (m_progress != nullptr) {
    m_progress->CenterWindow(m_parent);
    m_progress->ShowWindow(SW_SHOW);
  }
  const int types[] = {kScheduleType, kTodoType, kAddressType, kMemoType};
  for (int i = 0; i < 4; ++i) {
    m_lists[i].SubclassDlgItem(IDC_DUP_SCHEDULES + i, this);
    m_lists[i].SetExtendedStyle(LVS_EX_FULLROWSELECT);
    RECT list;
    m_lists[i].GetClientRect(&list);
    std::vector<const char*> columns = DupCheckColumns(types[i]);
    int width = (list.right - list.left - 5) / int(columns.size());
    for (int c = 0; c < int(columns.size()); ++c) m_lists[i].InsertColumn(c, columns[size_t(c)], LVCFMT_LEFT, width);
    m_lists[i].DeleteAllItems();
  }
  Scan(m_recordType);
  // Schedules and period schedules share one list.
  if (m_recordType == kScheduleType) Scan(kPeriodScheduleType);
  EnableWindow(TRUE);
  if (m_parent != nullptr) m_parent->SetFocus();
  if (m_progress != nullptr) {
    m_progress->ShowWindow(SW_HIDE);
    m_progress->DestroyWindow();
    m_progress = nullptr;
  }
  if (List().GetItemCount() > 0) {
    List().ShowWindow(SW_SHOW);
    m_resizable = true;
    return TRUE;
  }
  ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW | SWP_NOACTIVATE);
  DispatchPending();
  ::MessageBoxA(m_parent != nullptr ? m_parent->m_hWnd : 0, "重複ﾃﾞｰﾀはありません。", "ｼﾅｸﾛﾅｲｽﾞ情報の重複ﾃﾞｰﾀﾁｪｯｸ", MB_OK);
  PostMessage(WM_COMMAND, IDCANCEL);
  return TRUE;
}

void CDupCheckDlg::Scan(int type) {
  std::vector<RecKey> keys = KeysOfType(int16_t(type));
  int count = int(keys.size());
  if (count == 0) return;
  if (m_progress != nullptr) {
    m_progress->SetPosition(0);
    m_progress->SetText(ScanText(type));
  }
  for (int n = 0; n < count; ++n) {
    DispatchPending();
    RecordBytes record = ReadRecord(int16_t(type), keys[size_t(n)]);
    if (!record.empty()) AddRow(type, record);
    if (m_progress != nullptr) m_progress->SetPosition((n + 1) * 100 / count / 2);
  }
  if (List().GetItemCount() > 0) RemoveRowsWithoutDuplicates();
  if (m_progress != nullptr) m_progress->SetPosition(100);
}

void CDupCheckDlg::AddRow(int type, const std::vector<BYTE>& record) {
  int16_t state = 0;
  int32_t number = 0;
  if (GetSynchroInf(record.data(), int16_t(type), int16_t(m_pdaType), &state, &number) != 1 || number == 0) return;
  // A memo without an owner is a root folder, which no link program carries.
  if (type == kMemoType && !HasKey(FieldAt<RecKey>(record, 50))) return;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(RowData));
  if (block == 0) return;
  auto* data = static_cast<RowData*>(GlobalLock(block));
  RecKey key = FieldAt<RecKey>(record, 0);
  *data = RowData{type, {key.word[0], key.word[1]}, number};
  GlobalUnlock(block);
  std::string first = DupCheckNumberText(number);
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = List().GetItemCount();
  item.pszText = first.data();
  item.lParam = LPARAM(block);
  int row = List().InsertItem(&item);
  if (row < 0) {
    GlobalFree(block);
    return;
  }
  std::vector<std::string> texts = DupCheckRowTexts(type, record);
  for (size_t c = 0; c < texts.size(); ++c) List().SetItemText(row, int(c) + 1, texts[c].c_str());
}

void CDupCheckDlg::RemoveRowsWithoutDuplicates() {
  // Walked from the last row up: a run of one number ends where the number changes, and a run
  // of one row is no duplicate.
  int count = List().GetItemCount();
  int below = -1;
  int32_t belowNumber = 0;
  int run = 0;
  for (int row = count - 1; row >= 0; --row) {
    HGLOBAL block = HGLOBAL(List().GetItemData(row));
    const auto* data = block != 0 ? static_cast<const RowData*>(GlobalLock(block)) : nullptr;
    if (data == nullptr) {
      List().DeleteItem(row);
      if (below > row) --below;
      continue;
    }
    int32_t number = data->number;
    GlobalUnlock(block);
    if (below >= 0 && number == belowNumber) {
      ++run;
    } else {
      if (below >= 0 && run == 1) RemoveRow(below);
      run = 1;
      belowNumber = number;
    }
    below = row;
    if (m_progress != nullptr && count > 0) m_progress->SetPosition(50 + (count - row) * 50 / count);
  }
  if (below >= 0 && run == 1) RemoveRow(below);
}

void CDupCheckDlg::RemoveRow(int row) {
  HGLOBAL block = HGLOBAL(List().GetItemData(row));
  List().DeleteItem(row);
  if (block != 0) GlobalFree(block);
}

bool CDupCheckDlg::SelectedRow(RowData* data) const {
  if (m_selected < 0) return false;
  HGLOBAL block = HGLOBAL(m_lists[m_listIndex].GetItemData(m_selected));
  const auto* stored = block != 0 ? static_cast<const RowData*>(GlobalLock(block)) : nullptr;
  if (stored == nullptr) return false;
  *data = *stored;
  GlobalUnlock(block);
  return true;
}

void CDupCheckDlg::OnRowClick(UINT, NMHDR*, LRESULT* result) {
  m_selected = List().GetNextItem(-1, LVNI_SELECTED);
  GetDlgItem(IDC_DUP_CLEAR)->EnableWindow(m_selected >= 0);
  GetDlgItem(IDC_DUP_DELETE)->EnableWindow(m_selected >= 0);
  *result = 0;
}

void CDupCheckDlg::OnRowChanged(UINT id, NMHDR* header, LRESULT* result) { OnRowClick(id, header, result); }

void CDupCheckDlg::ForgetSelection() {
  m_selected = -1;
  GetDlgItem(IDC_DUP_CLEAR)->EnableWindow(FALSE);
  GetDlgItem(IDC_DUP_DELETE)->EnableWindow(FALSE);
}

void CDupCheckDlg::Redraw(int type) {
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr) return;
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType: main->SendMessage(WM_COMMAND, kRedrawSchedules); break;
    case kTodoType:
      main->SendMessage(WM_COMMAND, kRedrawSchedules);
      main->SendMessage(WM_COMMAND, kRedrawTodos);
      break;
    case kAddressType: main->SendMessage(WM_COMMAND, kRedrawAddresses); break;
    case kMemoType: main->SendMessage(WM_COMMAND, kRedrawMemos); break;
  }
}

void CDupCheckDlg::OnClear() {
  RowData row;
  if (!SelectedRow(&row)) return;
  if (::MessageBoxA(m_hWnd, "ｸﾘｱを行なうと元には戻せません。\nｸﾘｱを実行しますか？", "ｸﾘｱ確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  RecKey key{{row.key[0], row.key[1]}};
  std::vector<char> record = ReadStoredRecord(int16_t(row.type), key);
  if (!record.empty()) {
    // One record cleared as a deletion of the link clears it: state and number, the record
    // rewritten.
    SyncInfoRun run(SyncInfoRun::Mode::kDelete, m_pdaType, true, nullptr, "ｸﾘｱ確認");
    if (run.ProcessRecord(int16_t(row.type), record)) run.Commit();
  }
  Redraw(row.type);
  RemoveRow(m_selected);
  ForgetSelection();
}

void CDupCheckDlg::OnDelete() {
  RowData row;
  if (!SelectedRow(&row)) return;
  if (::MessageBoxA(m_hWnd, "削除を行なうと元には戻せません。\n削除を実行しますか？", "削除確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  DeleteListedRecord(int16_t(row.type), RecKey{{row.key[0], row.key[1]}}, m_hWnd);
  Redraw(row.type);
  RemoveRow(m_selected);
  ForgetSelection();
}

void CDupCheckDlg::OnSize(UINT kind, int cx, int cy) {
  Default();
  if (!m_resizable || kind == SIZE_MINIMIZED) return;
  int dx = cx - m_lastClient.cx, dy = cy - m_lastClient.cy;
  m_lastClient = {cx, cy};
  RECT list;
  ::GetWindowRect(List().m_hWnd, &list);
  ScreenToClient(&list);
  int width = std::max<int>(0, list.right - list.left + dx);
  int height = std::max<int>(0, list.bottom - list.top + dy);
  for (CRowListCtrl& each : m_lists) each.MoveWindow(list.left, list.top, width, height);
  int buttonWidth = std::max((width - 30) / 4, kLeastButtonWidth);
  int left = list.left;
  for (int id : {IDC_DUP_DELETE, IDC_DUP_CLEAR, int(IDCANCEL), int(IDHELP)}) {
    CWnd* button = GetDlgItem(id);
    RECT rect;
    ::GetWindowRect(button->m_hWnd, &rect);
    ScreenToClient(&rect);
    button->MoveWindow(left, rect.top + dy, buttonWidth, rect.bottom - rect.top);
    left += buttonWidth + kButtonGap;
  }
  Invalidate();
}

void CDupCheckDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize = {kMinimumWidth, kMinimumHeight};
}

const DWORD* CDupCheckDlg::HelpPairs() const { return kDupCheckHelp; }

void CDupCheckDlg::OnCancel() {
  if (m_slot != nullptr) *m_slot = nullptr;
  m_slot = nullptr;
  DestroyWindow();
}

void CDupCheckDlg::OnDestroy() {
  if (m_slot != nullptr) *m_slot = nullptr;
  m_slot = nullptr;
  for (CRowListCtrl& list : m_lists) {
    if (list.m_hWnd == 0) continue;
    for (int row = list.GetItemCount() - 1; row >= 0; --row) {
      if (HGLOBAL block = HGLOBAL(list.GetItemData(row))) GlobalFree(block);
      list.SetItemData(row, 0);
    }
  }
  Default();
}

void CDupCheckDlg::PostNcDestroy() { delete this; }
