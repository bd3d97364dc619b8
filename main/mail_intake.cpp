// Data received by desk mail: the alarm program keeps the mail in its received-mail log and
// asks the frame to take the mail's data into the open file. Only the alarm program of this
// user's session may ask, and a mail is taken only when every item in it is sound.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/debug_log.h"
#include "data/server/mail_log.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/program_names.h"
#include "main/command_ids.h"
#include "main/mail_data_block.h"
#include "main/mail_holidays.h"
#include "main/main_wnd.h"
#include "platform/base/global_memory.h"
#include "platform/base/process_identity.h"

namespace {

constexpr char kAlarmPrefsName[] = "alarm.ini";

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
  // A holiday item that cannot be read makes the whole mail damaged: nothing of it is taken.
  for (const MailDataItem& item : entry.items)
    if (item.type == kMailHolidayItem && !IsSoundMailHoliday(item.bytes)) damaged = true;
  if (damaged) {
    ::MessageBoxA(m_hWnd, "受信したﾒｰﾙのﾃﾞｰﾀが壊れているため、取り込めませんでした。", "ﾒｰﾙ受信",
                  MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (entry.takenIn) return 0;

  bool reloadSchedules = false;
  MailHolidayIntake holidays(m_hWnd);
  for (size_t i = 0; i < entry.items.size(); ++i) {
    const MailDataItem& item = entry.items[i];
    // The other kinds travel in the exchange layout of their own records; they wait for its
    // conversion and are passed over, as kinds the intake does not know are.
    if (item.type != kMailHolidayItem) continue;
    HolidayRecord record;
    if (ReadMailHoliday(item.bytes, &record)) holidays.Take(record);
    if (i + 1 == entry.items.size()) reloadSchedules = true;
  }
  if (reloadSchedules) SendMessage(WM_COMMAND, ID_RELOAD_SCHEDULE);
  return 0;
}
