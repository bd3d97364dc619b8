/*
 * Drives a schedule module through its window procedure and plays the main frame for it. Calls go
 * out through Send; what the module sends to the host window comes back through HostProc to Host,
 * which records it in the public fields and answers from them. Start is meant to follow
 * construction, before views are shown. Record lists made here hold memory blocks that the object
 * owns until it is destroyed. The free functions at the end write test entries, build the line
 * text that ReloadLines parses, and unpack key lists.
 */
#include "schedule/tests/module/hosted_module.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_tree.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "util/main_frame_requests.h"

namespace {

constexpr char kHostClass[] = "VrnTestModuleHost";
constexpr UINT kSet3dLook = 0x0408;

// The static initializer registers the class on the first call; later calls reuse the result, and
// a failed registration keeps giving null.
const char* HostClass() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kHostClass;
    return RegisterClassA(&wc) != 0;
  }();
  return registered ? kHostClass : nullptr;
}

// HostProc is a plain callback without an object, so this pointer leads it to one. It holds a
// single object, so one HostedModule may exist at a time.
HostedModule* current = nullptr;

// The schedule view each view command shows.
int ViewOfCommand(UINT command) {
  switch (command) {
    case kDayView: return 0;
    case kWeekView: return 1;
    case kMonthView: return 2;
    case kYearPlannerView: return 3;
    case kYearCalendarView: return 4;
    case kDayPlannerView: return 5;
    case kWeekPlannerView: return 6;
    // 0 is a real view, so "no view" has to be negative and callers test for >= 0.
    default: return -1;
  }
}

}  // namespace

HostedModule::HostedModule() {
  current = this;
  std::string path = SystemPath(ProgramFolder()) + "/vrn.so";
  library_ = LoadLibraryA(path.c_str());
  // When the library or its export isn't found, windowProc_ stays null: the host window is still
  // made, loaded() is false and Send answers 0.
  if (library_ != 0) {
    windowProc_ = reinterpret_cast<WindowProcedure>(GetProcAddress(library_, "WindowProc"));
  }
  MakeHost();
}

// library_ stays 0 here, so the destructor has nothing to unload.
HostedModule::HostedModule(WindowProcedure windowProc) : windowProc_(windowProc) {
  current = this;
  MakeHost();
}

void HostedModule::MakeHost() {
  host_ = CreateWindowExA(0, HostClass(), "host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, 0, 0, 0, nullptr);
  // Replacing the procedure after creation leaves the creation messages to DefWindowProcA. By now
  // host_ is set, which HostProc compares against.
  SetWindowLongPtrA(host_, GWLP_WNDPROC, LONG_PTR(&HostProc));
  // IsWindowVisible also requires visible ancestors, so VisiblePanel would find nothing in a
  // hidden host.
  ShowWindow(host_, SW_SHOW);
}

HostedModule::~HostedModule() {
  // The module must get this while its code is still loaded. The host's own WM_DESTROY, from
  // DestroyWindow below, reaches Host and ends in DefWindowProcA, so it isn't passed on a second
  // time.
  if (windowProc_ != nullptr) windowProc_(host_, WM_DESTROY, 0, 0);
  if (library_ != 0) FreeLibrary(library_);
  for (HGLOBAL block : blocks_) GlobalFree(block);
  DestroyWindow(host_);
  current = nullptr;
}

LRESULT CALLBACK HostedModule::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (current != nullptr && current->host_ == window) return current->Host(message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT HostedModule::Host(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MAIN_CONFIRMGROUP:
      confirmedDivisions.push_back(wParam);
      return confirmAnswer;
    case WM_MAIN_UPDATEALARM:
      alarmUpdates.push_back(wParam);
      return 1;
    case WM_MAIN_GETSERVERID:
      return serverId;
    case WM_MODULE_EDITLINK:
      // Stored before the callback runs, so that the callback can hand the requester back to the
      // module. The callback fills in the module's LinkRecord in place.
      editLinkRequester = lParam;
      return editLink ? editLink(reinterpret_cast<LinkRecord*>(wParam)) : 0;
    case WM_MODULE_SHOWRECORD:
      if (lParam != 0) {
        const char* target = reinterpret_cast<const char*>(lParam);
        // Type 0 carries a zero-terminated path. Any other type carries a binary key, which may
        // contain zero bytes, so its length is given explicitly.
        shownRecords.push_back({wParam, wParam == 0 ? std::string(target) : std::string(target, sizeof(RecKey))});
      }
      // The main frame passes a record of the schedule module's kinds back to the module.
      return wParam != 0 ? Send(message, wParam, lParam) : 0;
    case WM_MAIN_TRASHED:
      ++trashed;
      return 0;
    case WM_MAIN_TRASHHITTEST:
      trashQuestions.push_back(wParam);
      return trashAnswer;
    // The first window reported becomes weekPanel_ and a later one monthPanel_, so the order in
    // which the module sends them decides which is which.
    case kSet3dLook:
      (weekPanel_ == 0 ? weekPanel_ : monthPanel_) = HWND(wParam);
      return 0;
    case WM_COMMAND: {
      // A view command from the module: the host makes it the active screen and passes it on.
      commands.push_back(LOWORD(wParam));
      void* prefs = GetDataPrefsPtr();
      // The preferences are written before the command is passed on, as in ShowScheduleView:
      // kMonthView stores kScheduleFunction and view 2, then goes to the module. Commands that are
      // neither schedule nor to-do views leave the preferences alone and are still passed on.
      if (int view = ViewOfCommand(LOWORD(wParam)); view >= 0) {
        WritePrefs(prefs, screen_prefs::kActiveFunction, kScheduleFunction);
        WritePrefs(prefs, screen_prefs::kScheduleView, view);
      } else if (LOWORD(wParam) == kToDoCurrentView || (LOWORD(wParam) >= kToDoAllView && LOWORD(wParam) <= kToDoOverdueView)) {
        WritePrefs(prefs, screen_prefs::kActiveFunction, kToDoFunction);
      }
      return Send(message, wParam, lParam);
    }
    default: return DefWindowProcA(host_, message, wParam, lParam);
  }
}

void HostedModule::Start() {
  RECT client;
  GetClientRect(host_, &client);
  Send(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  Send(WM_COMMAND, kFileOpenCommand, 0);
}

// Calls the module directly, not through HostProc, so a command sent this way isn't itself added
// to `commands`.
LRESULT HostedModule::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  return windowProc_ != nullptr ? windowProc_(host_, message, wParam, lParam) : 0;
}

void HostedModule::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    // A call with zero window, message and wParam offers the module the queued MSG; a nonzero
    // answer means it has handled the message, which is then not dispatched.
    if (windowProc_ != nullptr && windowProc_(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void HostedModule::ShowInitialScreen() {
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, kInitialFunction);
  Command(kInitialViewCommand);
}

// The inverse of ViewOfCommand: `view` indexes kCommands and must be 0 to 6, in the same order as
// that switch. The preferences are set here because Command bypasses Host, which would otherwise
// set them.
void HostedModule::ShowScheduleView(int view) {
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction, kScheduleFunction);
  WritePrefs(GetDataPrefsPtr(), screen_prefs::kScheduleView, view);
  static const UINT kCommands[] = {kDayView,         kWeekView,       kMonthView,      kYearPlannerView,
                                   kYearCalendarView, kDayPlannerView, kWeekPlannerView};
  Command(kCommands[view]);
}

time_t HostedModule::CurrentDate() { return time_t(Send(WM_MODULE_GETDATEKEY)); }

void HostedModule::SetCurrentDate(int year, int month, int day) {
  // The date travels in lParam as the time value of its local midnight.
  Send(WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(year, month, day, 0, 0, 0).GetTime()));
}

std::vector<HWND> HostedModule::Panels() const {
  std::vector<HWND> panels;
  // Visits direct children in Z order, topmost first, so VisiblePanel gives the topmost visible
  // one.
  for (HWND child = GetWindow(host_, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    panels.push_back(child);
  }
  return panels;
}

HWND HostedModule::VisiblePanel() const {
  for (HWND panel : Panels()) {
    if (IsWindowVisible(panel)) return panel;
  }
  return 0;
}

HWND HostedModule::InitialView() const {
  for (HWND panel : Panels()) {
    if (HWND view = GetDlgItem(panel, 1014); view != 0) return view;
  }
  return 0;
}

HWND HostedModule::AddRecordList(HWND panel, bool multipleSelection) {
  // Without LBS_SORT the lines keep the order in which they were added, so tests can select them
  // by index.
  DWORD style = WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS | LBS_NOTIFY | (multipleSelection ? LBS_EXTENDEDSEL : 0);
  return CreateWindowExA(0, "ListBox", "", style, 0, 0, 200, 100, panel, HMENU(uintptr_t(2000)), 0, nullptr);
}

// The line's item data is the block's handle, not a pointer, so readers must lock it. The list box
// doesn't free it; the destructor does.
void HostedModule::AddLine(HWND list, const std::string& text, const StoredEntry& record) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, record.size());
  std::memcpy(GlobalLock(block), record.data(), record.size());
  GlobalUnlock(block);
  blocks_.push_back(block);
  LRESULT line = SendMessageA(list, LB_ADDSTRING, 0, LPARAM(text.c_str()));
  SendMessageA(list, LB_SETITEMDATA, WPARAM(line), LPARAM(block));
}

void HostedModule::ReloadLines(HWND list) {
  int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line) {
    char text[64] = {};
    SendMessageA(list, LB_GETTEXT, WPARAM(line), LPARAM(text));
    HGLOBAL block = HGLOBAL(SendMessageA(list, LB_GETITEMDATA, WPARAM(line), 0));
    RecKey key;
    std::memcpy(&key, GlobalLock(block), sizeof key);
    GlobalUnlock(block);
    // The line's first character is the record type as one digit, as LineOf writes it: '5' gives
    // 5. The key comes from the start of the block.
    StoredEntry fresh = StoredEntry::Read(int16_t(text[0] - '0'), key);
    // A record that is gone, or has outgrown its block, leaves the line's old data in place.
    // Refilling the same block keeps the item data valid.
    if (fresh.empty() || GlobalSize(block) < fresh.size()) continue;
    std::memcpy(GlobalLock(block), fresh.data(), fresh.size());
    GlobalUnlock(block);
  }
}

StoredEntry WriteEntry(int16_t type, const RecordDate& date, const char* subject, RecordTime start, RecordTime end) {
  StoredEntry entry(type, subject);
  switch (type) {
    case kScheduleType: {
      auto* schedule = entry.As<ScheduleRecord>();
      schedule->date = date;
      schedule->startTime = start;
      schedule->endTime = end;
      std::memset(&schedule->alarmMoment, 0xFF, sizeof schedule->alarmMoment);  // no alarm
      break;
    }
    // A period schedule begins and ends on the one date; `start` and `end` are not used for it.
    case kPeriodScheduleType:
      entry.As<PeriodScheduleRecord>()->startDate = date;
      entry.As<PeriodScheduleRecord>()->endDate = date;
      std::memset(&entry.As<PeriodScheduleRecord>()->alarmMoment, 0xFF, sizeof(AlarmMoment));
      break;
    case kTodoType: {
      auto* todo = entry.As<ToDoRecord>();
      todo->dueFrom = todo->stateDate = date;
      todo->dueTo = kNoRecordDate;
      todo->startTime = start;
      todo->endTime = end;
      std::memset(&todo->alarmMoment, 0xFF, sizeof todo->alarmMoment);
      break;
    }
    default: return {};
  }
  entry.As<ScheduleRecord>()->division = 1;  // the same place in the three types
  RecKey key{};
  if (!MakeNewRecKey(type, &key, 1, nullptr, nullptr)) return {};
  entry.SetKey(key);
  if (WriteDBRecord(type, entry.data(), entry.size()) != kRecordDone) return {};
  // Returns the entry as read back from the data file, not the copy built here.
  return StoredEntry::Read(type, entry.key());
}

// The type followed by the second key word, padded to nine digits: type 1 with 42 gives
// "1000000042".
std::string LineOf(const StoredEntry& entry) {
  char serial[16];
  std::snprintf(serial, sizeof serial, "%09u", unsigned(entry.key().word[1]));
  return std::to_string(entry.type()) + serial;
}

// A partial key at the end of the block is ignored. Both words must be zero to end the list, so a
// key with one zero word is kept: a block of A, zero, B gives just A. The block is not freed here.
std::vector<RecKey> ReadKeyList(HGLOBAL list) {
  std::vector<RecKey> keys;
  if (list == 0) return keys;
  size_t count = GlobalSize(list) / sizeof(RecKey);
  const auto* bytes = static_cast<const RecKey*>(GlobalLock(list));
  for (size_t i = 0; bytes != nullptr && i < count; ++i) {
    if (bytes[i].word[0] == 0 && bytes[i].word[1] == 0) break;
    keys.push_back(bytes[i]);
  }
  GlobalUnlock(list);
  return keys;
}
