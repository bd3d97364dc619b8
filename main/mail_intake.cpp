// Data received by desk mail: the alarm program keeps the mail in its received-mail log and
// asks the frame to take the mail's data into the open file. Only the alarm program of this
// user's session may ask, and a mail is taken only when every item in it is sound: each is
// converted from the exchange layout before the first is written, and a refused mail leaves
// the tables of names as they were.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/record_type_numbers.h"
#include "data/record_format_conversion.h"
#include "data/server/mail_log.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/program_names.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "platform/base/global_memory.h"
#include "platform/base/process_identity.h"
#include "util/mail/mail_data_block.h"
#include "util/mail/mail_holidays.h"
#include "util/mail/mail_records.h"
#include "util/mail/mail_tables.h"

namespace {

constexpr char kAlarmPrefsName[] = "alarm.ini";
constexpr char kMailCaption[] = "ﾒｰﾙ受信";

constexpr char kMergeQuestion[] =
    "休日ﾃﾞｰﾀをﾒｰﾙ受信しました。現在の休日情報を結合しますか？\n\n"
    "「はい」を選択すると、現在の休日情報と受信した休日ﾃﾞｰﾀを結合します。\n\n"
    "「いいえ」を選択すると、現在の休日情報と受信した休日ﾃﾞｰﾀを置き換えます。\n\n"
    "「キャンセル」を選択すると、受信した休日ﾃﾞｰﾀを無視します。\n\n";

// Whether the message being handled was sent by the alarm program: the process that owns the
// window with the alarm program's title, running as this user in this session.
bool SentByAlarmProgram() {
  DWORD sender = InSendMessageProcessId();
  if (sender == 0 || sender == DWORD(getpid())) return false;
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  HWND alarm = ::FindWindowA(nullptr, alarmTitle);
  DWORD owner = 0;
  if (alarm == 0 || ::GetWindowThreadProcessId(alarm, &owner) == 0) return false;
  return owner == sender && IsProcessOfThisSession(sender);
}

// The received-mail log the alarm preferences name, or "" when they name none.
std::string ReceivedLogName() {
  HGLOBAL block = ReadAlermPrefs(kAlarmPrefsName, 0);
  if (block == 0) return {};
  std::string name;
  if (GlobalSize(block) >= sizeof(AlermPrefs)) {
    const auto* prefs = static_cast<const AlermPrefs*>(GlobalLock(block));
    name.assign(prefs->receivedLog, strnlen(prefs->receivedLog, sizeof prefs->receivedLog));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return name;
}

// The log entry of `key`, read whole; false when there is none.
bool ReadEntry(DWORD key, MailDataEntry* entry, bool* damaged) {
  std::string name = ReceivedLogName();
  if (name.empty() || key == 0) return false;
  int log = OpenMailLog(name.c_str());
  if (log == 0) return false;
  DWORD length = 0, found = 0;
  HGLOBAL block = ReadMailLog(log, key, &length, &found);
  bool read = false;
  if (block != 0) {
    const auto* data = static_cast<const BYTE*>(GlobalLock(block));
    bool whole = data != nullptr && found == key && GlobalSize(block) >= length;
    read = whole && ReadMailDataEntry(data, length, entry);
    *damaged = !read;
    GlobalUnlock(block);
    GlobalFree(block);
  }
  CloseMailLog(log);
  return read;
}

// Whether a record type travels in the exchange layout.
bool InExchangeLayout(int16_t type) {
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType:
    case kTodoType:
    case kHolidayType:
    case kAddressType:
    case kMemoType: return true;
    default: return false;
  }
}

// The items the intake takes, in the file's layout: every one converted before any is written,
// so that one damaged item keeps the whole mail out. Types the intake does not know are left
// out. False when an item cannot be converted.
bool ConvertItems(const MailDataEntry& entry, std::vector<MailDataItem>* converted) {
  for (const MailDataItem& item : entry.items) {
    if (item.type >= kHistoryType && item.type <= kJointNamesType) {
      converted->push_back(item);
      continue;
    }
    if (!InExchangeLayout(item.type)) continue;
    if (item.type == kHolidayType && !IsSoundMailHoliday(item.bytes)) return false;
    DWORD size = 0;
    HGLOBAL block = ConvertRecordFormat(item.type, 1, item.bytes.data(), DWORD(item.bytes.size()), &size);
    if (block == 0) return false;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    if (bytes != nullptr) converted->push_back({item.type, std::vector<BYTE>(bytes, bytes + size)});
    GlobalUnlock(block);
    GlobalFree(block);
    if (bytes == nullptr) return false;
  }
  return true;
}

}  // namespace

LRESULT CMainWnd::OnMailReceived(WPARAM mailKey, LPARAM) {
  if (!SentByAlarmProgram()) {
    // Said only in the log: a stranger must not be able to put boxes on the user's screen.
    Debug_Print("[OnMailReceived]: 送信元がｱﾗｰﾑﾌﾟﾛｸﾞﾗﾑではないため無視");
    return 0;
  }
  MailDataEntry entry;
  bool damaged = false;
  if (!ReadEntry(DWORD(mailKey), &entry, &damaged) && !damaged) return 0;
  std::vector<MailDataItem> converted;
  if (!damaged && !entry.takenIn) {
    // A refused mail leaves no name of its early items in the tables.
    MailTablesSnapshot tables;
    damaged = !ConvertItems(entry, &converted);
    if (damaged) tables.Restore();
  }
  if (damaged) {
    ::MessageBoxA(m_hWnd, "受信したﾒｰﾙのﾃﾞｰﾀが壊れているため、取り込めませんでした。", kMailCaption,
                  MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (entry.takenIn) return 0;

  int reloads = 0;
  MailHolidayIntake holidays([this] {
    switch (::MessageBoxA(m_hWnd, kMergeQuestion, kMailCaption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDYES: return HolidayMergeAnswer::kMerge;
      case IDCANCEL: return HolidayMergeAnswer::kIgnore;
      default: return HolidayMergeAnswer::kReplace;
    }
  });
  MailRecordIntake records;
  for (size_t i = 0; i < converted.size(); ++i) {
    MailDataItem& item = converted[i];
    if (item.type != kHolidayType) {
      records.Take(item.type, std::move(item.bytes));
      continue;
    }
    holidays.Take(item.bytes);
    if (i + 1 == converted.size()) reloads |= kMailReloadSchedules;
  }
  reloads |= records.reloads();
  if (reloads & kMailReloadSchedules) SendMessage(WM_COMMAND, ID_RELOAD_SCHEDULE);
  if (reloads & kMailReloadToDos) SendMessage(WM_COMMAND, ID_RELOAD_HOLIDAYS);
  if (reloads & kMailReloadAddresses) SendMessage(WM_COMMAND, ID_RELOAD_ADDRESS);
  if (reloads & kMailReloadMemos) SendMessage(WM_COMMAND, ID_RELOAD_MEMO);
  return 0;
}
