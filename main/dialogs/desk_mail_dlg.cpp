#include "main/dialogs/desk_mail_dlg.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/record_format_conversion.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_info.h"
#include "data/store/record_read.h"
#include "main/dialogs/date_range_dlg.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "util/mail/desk_mail_data.h"
#include "util/main_frame_requests.h"
#include "util/records/found_records.h"

namespace {

constexpr char kAlarmPrefsName[] = "alarm.ini";
constexpr char kErrorCaption[] = "ｴﾗｰ";
constexpr char kAlarmNotRunning[] =
    "ﾃﾞｽｸﾒｰﾙ送信を実行するにはdazi&zododuが動作している必要があります。\n"
    "dazi&zododuを起動してください。";
constexpr char kTooLargeText[] =
    "ﾃﾞｽｸﾒｰﾙ送信可能な最大ｻｲｽﾞを超えているため、ﾃﾞｽｸﾒｰﾙ送信できません。\n"
    "ﾃﾞｽｸﾒｰﾙ送信可能な最大ｻｲｽﾞについては、ﾍﾙﾌﾟを参照してください。\n";
constexpr char kNoMemoryText[] = "ﾒﾓﾘの確保に失敗したため、ﾃﾞｽｸﾒｰﾙ送信を実行できませんでした。";

// The alarm program's commands: send the block on the clipboard (or, with 0, the focused desk
// memo), and make a desk memo of the clipboard's text.
constexpr UINT kAlarmSendDeskMail = 32792;
constexpr UINT kAlarmNewDeskMemo = 32778;
// The module's request for the keys of period schedules.
constexpr WPARAM kPeriodKeysRequest = 0x00010003;

constexpr int kScopeControls[] = {IDC_MAIL_SELECTED, IDC_MAIL_SEARCHED, IDC_MAIL_MARKED, IDC_MAIL_DATE_RANGE,
                                  IDC_MAIL_ANNIVERSARIES, IDC_MAIL_HOLIDAYS};

const DWORD kDeskMailHelp[] = {IDC_MAIL_AS_RECORDS,    3830, IDC_MAIL_AS_DESK_MEMO, 3831, IDC_MAIL_SELECTED, 3832,
                               IDC_MAIL_SEARCHED,      3833, IDC_MAIL_MARKED,       3834, IDC_MAIL_DATE_RANGE, 3835,
                               IDC_MAIL_ANNIVERSARIES, 3836, IDC_MAIL_HOLIDAYS,     3837, 0,                 0};

#pragma pack(push, 1)
// The find of the schedules of a date range: from and to (year, month, day), no time window,
// the divisions shown and whether secret records stay out.
struct DateRangeQuery {
  uint16_t from[3];
  uint16_t to[3];
  uint16_t times[4];
  HGLOBAL divisions;  // zero-ended 32-bit division keys
  uint32_t leaveOutSecret;
};
struct HolidayFindKey {
  uint16_t kind;
  uint32_t value;  // the year of a year record; for rules whether secret ones stay out
};
struct AddressDependantKey {
  RecKey address;
  uint16_t kind;
};
#pragma pack(pop)
static_assert(sizeof(DateRangeQuery) == 28 && sizeof(HolidayFindKey) == 6 && sizeof(AddressDependantKey) == 10);

// The schedule screen's division switches.
constexpr uint16_t kShowPersonal = 0x0001;
constexpr uint16_t kShowCompany = 0x0010;
constexpr uint16_t kShowGroups = 0x0100;

const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

uint32_t LeaveOutSecret() {
  const DataPrefs* prefs = Prefs();
  return prefs != nullptr && prefs->showSecret == 0 ? 1 : 0;
}

HWND FindAlarmWindow() {
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  return ::FindWindowA(nullptr, alarmTitle);
}

// The divisions the schedule screen shows, as a block of zero-ended keys (0 when it cannot be
// had).
HGLOBAL ShownDivisions() {
  std::vector<uint32_t> keys;
  const DataPrefs* prefs = Prefs();
  uint16_t flags = prefs != nullptr ? prefs->scheduleDivisionFlags : 0;
  if (flags & kShowPersonal) keys.push_back(1);
  if (flags & kShowCompany) keys.push_back(2);
  if ((flags & kShowGroups) && prefs->divisions != 0) {
    size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
    if (const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions))) {
      for (size_t i = 0; i < count; ++i)
        if (entries[i].state == 0 && entries[i].onServer == 1) keys.push_back(entries[i].key);
      GlobalUnlock(prefs->divisions);
    }
  }
  keys.push_back(0);
  HGLOBAL block = GlobalAlloc(GHND, keys.size() * sizeof(uint32_t));
  if (auto* bytes = static_cast<uint32_t*>(GlobalLock(block))) {
    std::copy(keys.begin(), keys.end(), bytes);
    GlobalUnlock(block);
  }
  return block;
}

void PutDate(uint16_t* date, LONG when) {
  time_t t = when;
  std::tm local{};
  localtime_r(&t, &local);
  date[0] = uint16_t(local.tm_year + 1900);
  date[1] = uint16_t(local.tm_mon + 1);
  date[2] = uint16_t(local.tm_mday);
}

// The keys of a module's key list, up to its zero key and never past its block.
std::vector<RecKey> KeysOf(HGLOBAL list) {
  std::vector<RecKey> keys;
  if (list == 0) return keys;
  const auto* bytes = static_cast<const RecKey*>(GlobalLock(list));
  if (bytes == nullptr) return keys;
  size_t count = GlobalSize(list) / sizeof(RecKey);
  for (size_t i = 0; i < count && (bytes[i].word[0] != 0 || bytes[i].word[1] != 0); ++i) keys.push_back(bytes[i]);
  GlobalUnlock(list);
  return keys;
}

// Appends a record of the file, unchanged (`convert` false) or in the exchange layout.
bool AddRecord(HGLOBAL* block, DWORD* used, int16_t type, const BYTE* record, DWORD size, bool convert) {
  if (!convert) return AppendDeskMailItem(block, used, uint16_t(type), record, size);
  DWORD converted = 0;
  HGLOBAL exchange = ConvertRecordFormat(type, 0, record, size, &converted);
  if (exchange == 0) return false;
  const void* bytes = GlobalLock(exchange);
  bool added = bytes != nullptr && AppendDeskMailItem(block, used, uint16_t(type), bytes, converted);
  GlobalUnlock(exchange);
  GlobalFree(exchange);
  return added;
}

// The same for a record block of the data library, which is freed.
bool AddStored(HGLOBAL* block, DWORD* used, int16_t type, HGLOBAL record, bool convert) {
  if (record == 0) return false;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(record));
  bool added = bytes != nullptr && AddRecord(block, used, type, bytes, DWORD(GlobalSize(record)), convert);
  GlobalUnlock(record);
  GlobalFree(record);
  return added;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDeskMailDataDlg, CHelpDialog)
  ON_BN_CLICKED(IDC_MAIL_AS_RECORDS, OnSendAsRecords)
  ON_BN_CLICKED(IDC_MAIL_AS_DESK_MEMO, OnSendAsDeskMemo)
END_MESSAGE_MAP()

CDeskMailDataDlg::CDeskMailDataDlg(ModuleWindowProc moduleProc, CWnd* parent, BOOL deskMemoAvailable)
    : CHelpDialog(IDD_DESK_MAIL, parent, ShowProgramHelp), m_moduleProc(moduleProc), m_deskMemoAvailable(deskMemoAvailable) {}

CDeskMailDataDlg::~CDeskMailDataDlg() {
  // A module may answer two requests with one list: each is freed once.
  std::vector<HGLOBAL> freed;
  for (HGLOBAL list : {m_keys[0], m_keys[1], m_keys[2], m_periodKeys[0], m_periodKeys[1], m_periodKeys[2]}) {
    if (list == 0 || std::find(freed.begin(), freed.end(), list) != freed.end()) continue;
    GlobalFree(list);
    freed.push_back(list);
  }
}

DWORD CDeskMailDataDlg::HelpContext() const {
  switch (m_function) {
    case 0:
    case 1: return 8540;
    case 2: return 8550;
    case 3: return 8560;
    case 4: return 8570;
    default: return 0;
  }
}

const DWORD* CDeskMailDataDlg::HelpPairs() const { return kDeskMailHelp; }

HGLOBAL CDeskMailDataDlg::RequestKeys(bool periods, Scope scope) {
  if (m_moduleProc == nullptr) return 0;
  WPARAM request = periods ? kPeriodKeysRequest : WPARAM(m_function) << 16;
  return HGLOBAL(m_moduleProc(m_hWnd, WM_MODULE_GETSENDDATA, request, LPARAM(scope)));
}

BOOL CDeskMailDataDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  const DataPrefs* prefs = Prefs();
  m_function = prefs != nullptr ? prefs->activeFunction : 0;
  bool schedule = m_function == 1;
  for (Scope scope : {kSelected, kSearched, kMarked}) {
    m_keys[scope - 1] = RequestKeys(false, scope);
    if (schedule) m_periodKeys[scope - 1] = RequestKeys(true, scope);
  }
  bool selected = m_keys[0] != 0 || m_periodKeys[0] != 0;
  bool searched = m_keys[1] != 0 || m_periodKeys[1] != 0;
  bool marked = m_keys[2] != 0 && m_function != 4;

  CheckDlgButton(IDC_MAIL_AS_RECORDS, BST_CHECKED);
  GetDlgItem(IDC_MAIL_AS_DESK_MEMO)->EnableWindow(m_deskMemoAvailable && selected);
  GetDlgItem(IDC_MAIL_SELECTED)->EnableWindow(selected);
  CheckDlgButton(IDC_MAIL_SELECTED, selected ? BST_CHECKED : BST_UNCHECKED);
  GetDlgItem(IDC_MAIL_SEARCHED)->EnableWindow(searched);
  GetDlgItem(IDC_MAIL_MARKED)->ShowWindow(marked ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_MAIL_DATE_RANGE, IDC_MAIL_ANNIVERSARIES, IDC_MAIL_HOLIDAYS})
    GetDlgItem(id)->ShowWindow(schedule ? SW_SHOW : SW_HIDE);
  if (schedule) {
    if (!selected && !searched) CheckDlgButton(IDC_MAIL_ANNIVERSARIES, BST_CHECKED);
  } else if (!selected && !searched && !marked) {
    ::MessageBoxA(m_hWnd, "送信対象のﾃﾞｰﾀがありません。", "VRN2000", MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
  }
  return TRUE;
}

void CDeskMailDataDlg::OnSendAsDeskMemo() {
  // A desk memo carries the selection only.
  CheckDlgButton(IDC_MAIL_SELECTED, BST_CHECKED);
  for (int id : kScopeControls) {
    if (id == IDC_MAIL_SELECTED) continue;
    CheckDlgButton(id, BST_UNCHECKED);
    GetDlgItem(id)->EnableWindow(FALSE);
  }
}

void CDeskMailDataDlg::OnSendAsRecords() {
  GetDlgItem(IDC_MAIL_SEARCHED)->EnableWindow(m_keys[1] != 0 || m_periodKeys[1] != 0);
  GetDlgItem(IDC_MAIL_MARKED)->EnableWindow(m_keys[2] != 0 && m_function != 4);
  for (int id : {IDC_MAIL_DATE_RANGE, IDC_MAIL_ANNIVERSARIES, IDC_MAIL_HOLIDAYS})
    GetDlgItem(id)->EnableWindow(m_function == 1);
}

void CDeskMailDataDlg::OnOK() {
  bool asRecords = IsDlgButtonChecked(IDC_MAIL_AS_RECORDS) == BST_CHECKED;
  bool asDeskMemo = IsDlgButtonChecked(IDC_MAIL_AS_DESK_MEMO) == BST_CHECKED;
  if (!asRecords && !asDeskMemo) {
    ::MessageBoxA(m_hWnd, "送信時のﾃﾞｰﾀﾀｲﾌﾟを選択して下さい。", kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (m_function == 2)
    ::MessageBoxA(m_hWnd, "繰り返しﾃﾞｰﾀは送信対象外となります。", "警告", MB_OK | MB_ICONEXCLAMATION);
  bool scopeChosen = false;
  for (int id : kScopeControls) scopeChosen = scopeChosen || IsDlgButtonChecked(id) == BST_CHECKED;
  if (!scopeChosen) {
    ::MessageBoxA(m_hWnd, "送信ﾃﾞｰﾀを選択して下さい。", kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (asDeskMemo) {
    SendDeskMemo();
    EndDialog(IDOK);
    return;
  }

  BuildResult result = kBuildFailed;
  HGLOBAL block = 0;
  {
    CWaitCursor wait;
    block = NewDeskMailData();
    DWORD used = sizeof(DeskMailDataHead);
    DWORD maximum = DWORD(ReadMaxMailSize(kAlarmPrefsName, 0));
    if (block != 0) result = Build(&block, &used, maximum);
  }
  if (result != kBuilt && block != 0) GlobalFree(block);
  switch (result) {
    case kBuilt:
      SendBlock(block);
      EndDialog(IDOK);
      return;
    case kBuildCancelled: return;
    case kTooLarge:
      ::MessageBoxA(m_hWnd, kTooLargeText, kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
      return;
    case kBuildFailed:
      ::MessageBoxA(m_hWnd, kNoMemoryText, kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
      EndDialog(IDCANCEL);
      return;
  }
}

CDeskMailDataDlg::BuildResult CDeskMailDataDlg::Build(HGLOBAL* block, DWORD* used, DWORD maximum) {
  if (IsDlgButtonChecked(IDC_MAIL_DATE_RANGE) == BST_CHECKED) return AddDateRange(block, used, maximum);
  if (IsDlgButtonChecked(IDC_MAIL_ANNIVERSARIES) == BST_CHECKED) return AddHolidays(block, used, maximum, true);
  if (IsDlgButtonChecked(IDC_MAIL_HOLIDAYS) == BST_CHECKED) return AddHolidays(block, used, maximum, false);
  int scope = IsDlgButtonChecked(IDC_MAIL_SELECTED) == BST_CHECKED   ? 0
              : IsDlgButtonChecked(IDC_MAIL_SEARCHED) == BST_CHECKED ? 1
                                                                     : 2;
  switch (m_function) {
    case 1: {
      BuildResult result = AddKeyList(block, used, maximum, m_keys[scope], kScheduleType);
      return result != kBuilt ? result : AddKeyList(block, used, maximum, m_periodKeys[scope], kPeriodScheduleType);
    }
    case 2: return AddKeyList(block, used, maximum, m_keys[scope], kTodoType);
    case 3: return AddKeyList(block, used, maximum, m_keys[scope], kAddressType);
    case 4: return AddKeyList(block, used, maximum, m_keys[scope], kMemoType);
    default: return kBuilt;
  }
}

CDeskMailDataDlg::BuildResult CDeskMailDataDlg::AddDateRange(HGLOBAL* block, DWORD* used, DWORD maximum) {
  LONG start = 0, end = 0;
  CDateRangeDlg range(start, end, this);
  if (range.DoModal() != IDOK) return kBuildCancelled;
  DateRangeQuery query{};
  PutDate(query.from, start);
  PutDate(query.to, end);
  query.divisions = ShownDivisions();
  query.leaveOutSecret = LeaveOutSecret();
  BuildResult result = kBuilt;
  for (int16_t type : {int16_t(kScheduleType), int16_t(kPeriodScheduleType)}) {
    int16_t count = 0;
    for (HGLOBAL found = FindDBRecord(type, DATE_FND, &query, &count, 0, 0, 0); found != 0 && result == kBuilt;
         found = FindDBRecord(type, NEXT_FND, &query, &count, 0, 0, 0)) {
      if (!AddStored(block, used, type, found, true)) result = kBuildFailed;
      else if (*used > maximum) result = kTooLarge;
    }
    if (result != kBuilt) break;
  }
  if (query.divisions != 0) GlobalFree(query.divisions);
  return result;
}

CDeskMailDataDlg::BuildResult CDeskMailDataDlg::AddHolidays(HGLOBAL* block, DWORD* used, DWORD maximum,
                                                            bool anniversaries) {
  auto add = [&](const RecordBytes& record) {
    if (!AddRecord(block, used, kHolidayType, record.data(), DWORD(record.size()), true)) return kBuildFailed;
    return *used > maximum ? kTooLarge : kBuilt;
  };
  if (anniversaries) {
    HolidayFindKey rules{1, LeaveOutSecret()};
    for (const RecordBytes& rule : FindAllRecords(kHolidayType, RTYP_FND, &rules))
      if (BuildResult result = add(rule); result != kBuilt) return result;
    return kBuilt;
  }
  for (uint32_t year = 1987; year <= 2032; ++year) {
    HolidayFindKey key{0, year};
    std::vector<RecordBytes> found = FindAllRecords(kHolidayType, MMDD_FND, &key);
    // The find starts at the year: only a year record of that very year is sent.
    if (found.empty() || FieldAt<uint16_t>(found[0], 8) != 0 || FieldAt<uint32_t>(found[0], 10) != year) continue;
    if (BuildResult result = add(found[0]); result != kBuilt) return result;
  }
  return kBuilt;
}

CDeskMailDataDlg::BuildResult CDeskMailDataDlg::AddKeyList(HGLOBAL* block, DWORD* used, DWORD maximum, HGLOBAL keys,
                                                           int16_t type) {
  for (const RecKey& key : KeysOf(keys)) {
    if (type == kAddressType) {
      if (BuildResult result = AddAddress(block, used, maximum, key); result != kBuilt) return result;
      continue;
    }
    if (type == kMemoType) {
      RecordInfo info{};
      if (!ReadDBRecordInfo(type, &key, &info)) return kBuildFailed;
      if (uint64_t(*used) + uint32_t(info.length) > maximum) return kTooLarge;
    }
    if (!AddStored(block, used, type, ReadDBRecord(type, &key), true)) return kBuildFailed;
    if (*used > maximum) return kTooLarge;
  }
  return kBuilt;
}

CDeskMailDataDlg::BuildResult CDeskMailDataDlg::AddAddress(HGLOBAL* block, DWORD* used, DWORD maximum,
                                                           const RecKey& key) {
  if (!AddStored(block, used, kAddressType, ReadDBRecord(kAddressType, &key), true)) return kBuildFailed;
  if (*used > maximum) return kTooLarge;
  for (uint16_t kind : {0, 1}) {
    AddressDependantKey history{key, kind};
    for (const RecordBytes& record : FindAllRecords(kHistoryType, ADRS_FND, &history))
      if (!AddRecord(block, used, kHistoryType, record.data(), DWORD(record.size()), false)) return kBuildFailed;
    if (*used > maximum) return kTooLarge;
  }
  for (int16_t type : {int16_t(kPictureType), int16_t(kJointNamesType)}) {
    AddressDependantKey dependant{key, uint16_t(type)};
    RecordInfo info{};
    if (!FindDBRecordInfo(type, ADRS_FND, &dependant, &info)) continue;
    if (uint64_t(*used) + uint32_t(info.length) > maximum) return kTooLarge;
    if (!AddStored(block, used, type, ReadDBRecord(type, &info.key), false)) return kBuildFailed;
    if (*used > maximum) return kTooLarge;
  }
  return kBuilt;
}

void CDeskMailDataDlg::SendBlock(HGLOBAL block) {
  HWND alarm = FindAlarmWindow();
  if (alarm == 0) {
    GlobalFree(block);
    ::MessageBoxA(m_hWnd, kAlarmNotRunning, kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  bool opened = ::OpenClipboard(m_hWnd) != FALSE;
  bool handed = opened && ::EmptyClipboard() &&
                ::SetClipboardData(::RegisterClipboardFormatA(kDeskMailClipboardFormat), block) != 0;
  if (opened) ::CloseClipboard();
  if (!handed) {
    GlobalFree(block);
    ::MessageBoxA(m_hWnd, kNoMemoryText, kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ::PostMessageA(alarm, WM_COMMAND, kAlarmSendDeskMail, LPARAM(m_hWnd));
}

void CDeskMailDataDlg::SendDeskMemo() {
  HWND alarm = FindAlarmWindow();
  if (alarm == 0) return;
  ::PostMessageA(alarm, WM_COMMAND, kAlarmNewDeskMemo, LPARAM(m_hWnd));
  ::PostMessageA(alarm, WM_COMMAND, kAlarmSendDeskMail, 0);
}
