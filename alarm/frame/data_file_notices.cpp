// The target file: chosen at start, renewed by the main program's notices, collected at the
// first tick and again whenever the date changes.
#include <cstring>
#include <set>

#include "alarm/collect/notice_path.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/alarm_target_dlg.h"
#include "alarm/frame/main_frame.h"
#include "data/core/data_extensions.h"
#include "data/core/program_kind.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/base/files.h"
#include "platform/base/message_box.h"
#include "platform/base/process_identity.h"
#include "platform/base/system_time.h"
#include "platform/ui/ui.h"

namespace {

constexpr ULONG_PTR kScheduleCategoryNotice = 0x10000;
constexpr ULONG_PTR kPeriodCategoryNotice = 0x20000;
constexpr ULONG_PTR kToDoCategoryNotice = 0x30000;
constexpr ULONG_PTR kGroupNotice = 0xFF0000;
constexpr uint32_t kMainProgramEnded = 0x7FFF;

std::string StartupFile() {
  const auto* prefs = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
  if (prefs == nullptr) return {};
  return std::string(prefs->dataFile, strnlen(prefs->dataFile, sizeof prefs->dataFile));
}

CalendarDate Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The main program's path as its frame composes it: folder, name, and the extension (with its
// dot) that the data library keeps for the name.
std::string DataFilePath(const char* folder, const char* name) {
  char extension[8] = {};
  GetDataExt(name, extension);
  return std::string(folder) + name + extension;
}

}  // namespace

void CMainFrame::SetTargetsAtStart() {
  m_lastNotified.clear();
  std::string startup = StartupFile();
  if (!startup.empty()) {
    if (!FileExists(startup)) {
      std::string text = "起動時に開くﾃﾞｰﾀﾌｧｲﾙが存在しません｡\nﾌｧｲﾙ名：" + startup;
      ::MessageBoxA(m_hWnd, text.c_str(), "dazi&zododu", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    m_currentTarget = m_homeTarget = startup;
    return;
  }
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->dataFileName[0] == '\0') return;
  // The name is kept without its extension, which the data library keeps for it.
  char name[sizeof app->dataFileName + 1] = {};
  std::memcpy(name, app->dataFileName, sizeof app->dataFileName);
  char folder[sizeof app->dataFolder + 1] = {};
  std::memcpy(folder, app->dataFolder, sizeof app->dataFolder);
  m_currentTarget = m_homeTarget = DataFilePath(folder, name);
}

BOOL CMainFrame::OnCopyData(CWnd*, COPYDATASTRUCT* data) {
  if (data == nullptr) return FALSE;
  const MSG* message = GetCurrentMessage();
  WPARAM wParam = message != nullptr ? message->wParam : 0;
  const void* bytes = data->cbData > 0 ? data->lpData : nullptr;
  switch (data->dwData) {
    case kScheduleCategoryNotice:
      m_tables.schedules.Assign(bytes, data->cbData);
      return TRUE;
    case kPeriodCategoryNotice:
      m_tables.periods.Assign(bytes, data->cbData);
      return TRUE;
    case kToDoCategoryNotice:
      m_tables.todos.Assign(bytes, data->cbData);
      return TRUE;
    case kGroupNotice:
      m_tables.scope.scheduleWord = HIWORD(wParam);
      m_tables.scope.todoWord = LOWORD(wParam);
      m_tables.scope.SetGroups(bytes, data->cbData);
      return TRUE;
    default:
      break;
  }
  // Another number inside the tables' range is no notice of this program.
  if (data->dwData >= kScheduleCategoryNotice && data->dwData <= 0xFFFFFF) return FALSE;
  std::string path;
  if (!NoticePath(bytes, data->cbData, &path)) return FALSE;
  OnFileNotice(uint32_t(data->dwData), wParam, path);
  return TRUE;
}

void CMainFrame::OnFileNotice(uint32_t mask, WPARAM opening, const std::string& path) {
  const std::string startup = StartupFile();
  if (mask == kMainProgramEnded && !m_currentTarget.empty()) {
    m_lastNotified.clear();
    if (startup.empty()) TakeHomeFromCurrent();
    SendMessage(WM_ALARM_COLLECT, kMainProgramEnded, opening);
    m_bFireNow = FALSE;
    return;
  }
  if (m_bFireNow) opening = 1;
  if (path == m_currentTarget) {
    m_lastNotified = m_currentTarget;
    if (opening == 1) return;
  } else if (path != startup) {
    m_currentTarget = m_lastNotified = path;
  } else if (opening == 1) {
    return;
  }
  SendMessage(WM_ALARM_COLLECT, mask, opening);
  m_bFireNow = FALSE;
  if (mask == 0 && opening == 0 && !startup.empty() && path != startup) {
    m_lastNotified.clear();
    m_currentTarget = m_homeTarget = startup;
  }
}

void CMainFrame::TakeHomeFromCurrent() {
  if (m_homeTarget != m_currentTarget) {
    if (!m_homeTarget.empty()) DropAlarmsOf(&m_alarms, m_homeTarget, 0);
    m_homeTarget.clear();
  }
  std::string current = m_currentTarget;
  if (current.size() >= 2 && current.front() == '"' && current.back() == '"') current = current.substr(1, current.size() - 2);
  size_t slash = current.find_last_of("/\\");
  std::string folder = slash == std::string::npos ? std::string() : current.substr(0, slash + 1);
  std::string file = current.substr(folder.size());
  size_t dot = file.rfind('.');
  if (dot == std::string::npos) return;
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || folder.size() >= sizeof app->dataFolder || dot + 5 > sizeof app->dataFileName) return;
  std::memset(app->dataFolder, 0, sizeof app->dataFolder);
  std::memcpy(app->dataFolder, folder.data(), folder.size());
  std::memset(app->dataFileName, 0, sizeof app->dataFileName);
  std::memcpy(app->dataFileName, file.data(), dot);
  SetDataExt(app->dataFileName, file.c_str() + dot);
  // The case of the path is kept: on this system two spellings are two files.
  m_homeTarget = DataFilePath(app->dataFolder, app->dataFileName);
}

LRESULT CMainFrame::OnAlarmCollect(WPARAM wParam, LPARAM showAllDay) {
  uint32_t mask = uint32_t(wParam);
  if (mask == 0 && m_homeTarget == m_currentTarget) mask = kEveryKind;
  if (m_currentTarget.empty()) return 0;
  CalendarDate today = Today();
  if (!CollectDayAlarms(m_currentTarget, mask, today, &m_tables, &m_alarms)) return 0;
  if (mask == kEveryKind) m_collectedDay = today;
  if (showAllDay == 1) {
    m_bShowAllDay = TRUE;
    FireUntimedAlarms();
  }
  return 1;
}

void CMainFrame::CollectNewDay(const CalendarDate& today) {
  // Each file's alarms were those of the day it was collected on: every file of the list is
  // collected for the new day, the current target last, so that its tables stay.
  std::set<std::string> paths;
  for (const ScheduleAlarmEntry& entry : m_alarms) paths.insert(std::string(entry.path, strnlen(entry.path, sizeof entry.path)));
  paths.erase(m_currentTarget);
  for (const std::string& path : paths) CollectDayAlarms(path, kEveryKind, today, &m_tables, &m_alarms);
  if (!m_currentTarget.empty()) CollectDayAlarms(m_currentTarget, kEveryKind, today, &m_tables, &m_alarms);
  m_collectedDay = today;
  m_bShowAllDay = TRUE;
  FireUntimedAlarms();
}

void CMainFrame::OnClockTick() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  CalendarDate today{now.wYear, now.wMonth, now.wDay};
  if (!m_bTicked) {
    m_bTicked = TRUE;
    // The minute the program starts in is seen, not rung.
    CheckAlarmMinutes(now);
    m_collectedDay = today;
    SendMessage(WM_ALARM_COLLECT, kEveryKind, 1);
    // The main program answers with its current file.
    char className[64] = {};
    GetAppWndCalssName(kMainProgram, 0, className);
    HWND main = ::FindWindowA(className, nullptr);
    DWORD process = 0;
    if (main != 0 && GetWindowThreadProcessId(main, &process) != 0 && IsProcessOfThisSession(process))
      ::PostMessageA(main, WM_MAIN_UPDATEALARM, 0xFFFF, 0);
    return;
  }
  if (!(today == m_collectedDay)) CollectNewDay(today);
  CheckAlarmMinutes(now);
  // A minute that begins before the next tick: the tick waits for the minute's beginning
  // instead, so that its alarms are not up to a second late, and no tick is added.
  const int untilNextMinute = (59 - now.wSecond) * 1000 + (1000 - now.wMilliseconds);
  if (untilNextMinute < int(kClockTimerMs)) {
    // The window whose timer carries the tick waits: the clock's, or the frame's without one.
    CWnd* ticker = m_wndClock.m_hWnd != 0 ? static_cast<CWnd*>(&m_wndClock) : static_cast<CWnd*>(this);
    ticker->KillTimer(kClockTimer);
    ticker->SetTimer(kMinuteStartTimer, UINT(untilNextMinute + 1), nullptr);
  }
}

void CMainFrame::OnAlarmTargetFile() {
  const std::string home = m_homeTarget;
  CAlarmTargetDlg dialog(this, m_currentTarget);
  m_bModalOpen = TRUE;
  INT_PTR answer = dialog.DoModal();
  m_bModalOpen = FALSE;
  if (answer != IDOK) return;
  const std::string startup = StartupFile();
  if ((!m_lastNotified.empty() && m_lastNotified == home) || startup == home) return;
  if (!startup.empty()) {
    if (!home.empty()) DropAlarmsOf(&m_alarms, home, 0);
  } else {
    DropAlarmsOf(&m_alarms, m_currentTarget, 0);
  }
  m_currentTarget = m_homeTarget = startup;
  if (startup.empty() || HasAlarmsOf(m_alarms, startup)) return;
  SendMessage(WM_ALARM_COLLECT, kEveryKind, 1);
}
