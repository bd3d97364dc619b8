// The alarm program learns which data file is current and the tables that decide which of its
// alarms it shows: WM_COPYDATA blocks sent to its window.
#include <algorithm>
#include <string>

#include "data/core/data_extensions.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "platform/base/global_memory.h"
#include "platform/base/process_identity.h"

namespace {

constexpr WPARAM kNoTables = 0;
constexpr WPARAM kClosing = 0x7FFF;
constexpr WPARAM kFileOnly = 0xFFFF;

// The list's count and block, read by name: the record is packed, so a pointer to a member
// would read a handle at an address it may not lie on.
struct TableBlock {
  ULONG_PTR dwData;
  uint16_t (*count)(const DataPrefs& prefs);
  HGLOBAL (*handle)(const DataPrefs& prefs);
  DWORD entrySize;
  WPARAM bit;
};

constexpr TableBlock kCategoryTables[] = {
    {0x10000, [](const DataPrefs& p) { return p.scheduleCategoryCount; },
     [](const DataPrefs& p) { return p.scheduleCategories; }, 80, 1},
    {0x20000, [](const DataPrefs& p) { return p.periodCategoryCount; },
     [](const DataPrefs& p) { return p.periodCategories; }, 80, 2},
    {0x30000, [](const DataPrefs& p) { return p.todoCategoryCount; },
     [](const DataPrefs& p) { return p.todoCategories; }, 80, 4},
};
constexpr TableBlock kGroupBlock = {0xFF0000, [](const DataPrefs& p) { return p.divisionCount; },
                                    [](const DataPrefs& p) { return p.divisions; }, 90, 0};

// Sends one table; a table without a block goes as an empty block. Only what lies inside the
// table's block is sent.
LRESULT SendTable(HWND alarm, const DataPrefs* data, const TableBlock& table, WPARAM wParam) {
  uint16_t count = table.count(*data);
  HGLOBAL handle = table.handle(*data);
  COPYDATASTRUCT block{table.dwData, 0, nullptr};
  void* locked = handle != 0 ? GlobalLock(handle) : nullptr;
  if (locked != nullptr) {
    SIZE_T available = GlobalSize(handle);
    block.cbData = DWORD(std::min<SIZE_T>(SIZE_T(count) * table.entrySize, available / table.entrySize * table.entrySize));
    block.lpData = block.cbData > 0 ? locked : nullptr;
  }
  LRESULT result = SendMessageA(alarm, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&block));
  if (locked != nullptr) GlobalUnlock(handle);
  return result;
}

}  // namespace

LRESULT CMainWnd::NotifyAlarmProgram(WPARAM flags, BOOL opening) {
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  HWND alarm = FindWindowA(nullptr, alarmTitle);
  if (alarm == 0) return 0;
  // Any program can give a window that title; the tables and the file's path go only to one of
  // this user's session.
  DWORD process = 0;
  if (GetWindowThreadProcessId(alarm, &process) == 0 || !IsProcessOfThisSession(process)) return 0;
  WPARAM openingFlag = opening ? 1 : 0;
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (flags != kNoTables && flags != kClosing && flags != kFileOnly && data != nullptr) {
    if (flags == kAlarmGroupTable) {
      WPARAM kinds = (WPARAM(data->scheduleDivisionFlags) << 16) | data->todoDivisionFlags;
      SendTable(alarm, data, kGroupBlock, kinds);
    } else {
      for (const TableBlock& table : kCategoryTables) {
        if (flags & table.bit) SendTable(alarm, data, table, openingFlag);
      }
    }
  }
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr || app->dataFileName[0] == '\0') return 0;
  char extension[8] = {};
  GetDataExt(app->dataFileName, extension);
  std::string path = std::string(app->dataFolder) + app->dataFileName +
                     extension;
  COPYDATASTRUCT block{ULONG_PTR(flags & 0xFFFF), DWORD(path.size() + 1), path.data()};
  return SendMessageA(alarm, WM_COPYDATA, openingFlag, reinterpret_cast<LPARAM>(&block));
}

LRESULT CMainWnd::OnUpdateAlarm(WPARAM wParam, LPARAM) { return NotifyAlarmProgram(wParam, FALSE); }
