// The frame's answers to what the modules ask of it: whether a module can be used, which
// function is shown, the records to send or in a date range, the edit field and window of an
// on-demand module, and the reloads that make modules read the data file again.
#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "platform/base/global_memory.h"
#include "platform/ui/rich_edit.h"

namespace {

// Re-read the data file: the command the modules answer by loading their data again.
constexpr UINT kReloadCommand = 32772;

// The send-data and range requests carry the module in the high word of wParam.
constexpr WPARAM kFirstModuleRequest = 0x10000;
constexpr WPARAM kLastSendDataRequest = 0x4FFFF;
constexpr WPARAM kLastRangeRequest = 0x2FFFF;

using ConvertWidthProc = HGLOBAL (*)(const char* text);
constexpr char kConvertWidthExport[] = "ConvertZenkakuHankaku";

// Replaces the selection of an edit with the text the conversion gives back, if any.
void ReplaceSelection(HWND edit, ConvertWidthProc convert, const std::string& selected) {
  HGLOBAL converted = convert(selected.c_str());
  if (converted != 0) {
    const char* text = static_cast<const char*>(GlobalLock(converted));
    if (text != nullptr) {
      // The block is foreign: only what lies inside it is taken.
      std::string replacement(text, strnlen(text, GlobalSize(converted)));
      SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(replacement.c_str()));
      GlobalUnlock(converted);
    }
    GlobalFree(converted);
  }
  SetFocus(edit);
}

}  // namespace

LRESULT CMainWnd::OnCheckInstall(WPARAM module, LPARAM) {
  switch (module) {
    case kScheduleModule:
    case kToDoModule: return IsModuleVisible(kScheduleModule) ? 1 : 0;
    case kAddressModule:
    case kMemoModule: return IsModuleVisible(int(module)) ? 1 : 0;
    default: return 0;
  }
}

LRESULT CMainWnd::OnGetActiveFunction(WPARAM, LPARAM) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return 0;
  switch (data->activeFunction) {
    case kScheduleScreen:
      switch (data->scheduleView) {
        case 0:
        case 5: return 1;  // day
        case 1:
        case 6: return 2;  // week
        case 2: return 3;  // month
        case 3:
        case 4: return 4;  // year
        default: return 0;
      }
    case kToDoScreen: return 5;
    case kAddressScreen: return 6;
    case kMemoScreen: return 7;
    default: return 0;
  }
}

LRESULT CMainWnd::OnGetSendData(WPARAM wParam, LPARAM lParam) {
  if (wParam < kFirstModuleRequest || wParam > kLastSendDataRequest) return 0;
  int target = kScheduleModule;
  if (HIWORD(wParam) == kAddressModule) target = kAddressModule;
  if (HIWORD(wParam) == kMemoModule) target = kMemoModule;
  if (!LoadModule(target, 0)) return 0;
  // The module's pending edits count, as before a save.
  SendToModule(target, m_hWnd, WM_COMMAND, ID_FILE_SAVE_DATA, 0);
  return SendToModule(target, m_hWnd, WM_MODULE_GETSENDDATA, wParam, lParam);
}

LRESULT CMainWnd::OnSendRangeData(WPARAM wParam, LPARAM lParam) {
  if (wParam < kFirstModuleRequest || wParam > kLastRangeRequest || !LoadModule(kScheduleModule, 0)) return 0;
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, ID_FILE_SAVE_DATA, 0);
  return SendToModule(kScheduleModule, m_hWnd, WM_MODULE_SENDRANGEDATA, wParam, lParam);
}

LRESULT CMainWnd::OnSetEditTarget(WPARAM state, LPARAM edit) {
  // Every on-demand module sees the edit field focused last.
  for (int i = 0; i < m_moduleCount; ++i) {
    ModuleEntry& e = m_modules[i];
    if (e.order == kUnavailable || e.kind != kOnDemandKind) continue;
    e.userData = state == kEditTargetLeft ? nullptr : reinterpret_cast<void*>(edit);
  }
  return 0;
}

LRESULT CMainWnd::OnSetModuleWindow(WPARAM wParam, LPARAM window) {
  int type = FindModuleByKey(LOWORD(wParam), kOnDemandKind);
  if (type >= 0) SetModuleWindow(type, HWND(window));
  return 0;
}

LRESULT CMainWnd::OnConvertWidth(WPARAM wParam, LPARAM) {
  int type = FindModuleByKey(LOWORD(wParam), kOnDemandKind);
  if (type < 0) return 0;
  auto edit = HWND(reinterpret_cast<uintptr_t>(GetModuleUserData(type)));
  HMODULE library = GetModuleInstance(type);
  if (edit == 0 || library == 0 || !::IsWindow(edit) || !::IsWindowVisible(edit)) return 0;
  auto convert = reinterpret_cast<ConvertWidthProc>(GetProcAddress(library, kConvertWidthExport));
  if (convert == nullptr) return 0;
  char className[33] = {};
  GetClassNameA(edit, className, sizeof className);
  if (std::strcmp(className, "Edit") == 0) {
    int length = GetWindowTextLengthA(edit);
    std::string text(size_t(length) + 1, '\0');
    GetWindowTextA(edit, text.data(), length + 1);
    text.resize(strnlen(text.c_str(), text.size()));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start > end || end > text.size()) return 0;
    ReplaceSelection(edit, convert, text.substr(start, end - start));
  } else if (std::strcmp(className, RICHEDIT_CLASSA) == 0) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Two bytes a character at most, and the terminating zero.
    std::string selected(size_t(end > start ? end - start : 0) * 2 + 1, '\0');
    SendMessageA(edit, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(selected.data()));
    selected.resize(strnlen(selected.c_str(), selected.size()));
    ReplaceSelection(edit, convert, selected);
  }
  return 0;
}

LRESULT CMainWnd::OnAdrsGetSender(WPARAM wParam, LPARAM lParam) {
  if (!LoadModule(kAddressModule, 0) || !IsModuleLoaded(kAddressModule)) return 0;
  return SendToModule(kAddressModule, m_hWnd, WM_ADRS_GETSENDER, wParam, lParam);
}

LRESULT CMainWnd::OnAdrsShowImage(WPARAM, LPARAM) {
  return SendToModule(kAddressModule, m_hWnd, WM_ADRS_SHOWIMAGE, 0, 0);
}

LRESULT CMainWnd::OnWindowPosChanging(WPARAM, LPARAM position) {
  LRESULT result = Default();
  SendToModule(kMemoModule, m_hWnd, WM_WINDOWPOSCHANGING, 0, position);
  return result;
}

LRESULT CMainWnd::OnPaletteChanged(WPARAM changer, LPARAM) {
  LRESULT result = Default();
  SendToModule(kAddressModule, m_hWnd, WM_PALETTECHANGED, changer, 0);
  SendToModule(kMemoModule, m_hWnd, WM_PALETTECHANGED, changer, 0);
  return result;
}

LRESULT CMainWnd::OnQueryNewPalette(WPARAM, LPARAM) {
  SendToModule(kAddressModule, m_hWnd, WM_QUERYNEWPALETTE, 0, 0);
  SendToModule(kMemoModule, m_hWnd, WM_QUERYNEWPALETTE, 0, 0);
  return Default();
}

void CMainWnd::OnReloadSchedule() {
  CWaitCursor wait;
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, kReloadCommand, 0);
}

void CMainWnd::OnReloadAddress() { ReloadWithProgress("住所録を読み込み中...", kReloadAddress); }
void CMainWnd::OnReloadMemo() { ReloadWithProgress("ﾒﾓ帳を読み込み中...", kReloadMemo); }

void CMainWnd::ReloadWithProgress(const char* caption, UINT flags) {
  CWaitCursor wait;
  // The class cursor too, so that moving over the frame keeps showing the wait cursor.
  DWORD classCursor = ::SetClassLongA(m_hWnd, GCL_HCURSOR, LONG(m_busyCursor));
  BeginFileProgress(caption);
  m_progressBar.UpdateWindow();
  if (flags & (kReloadSchedule | kReloadToDo)) SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, kReloadCommand, 0);
  LPARAM progress = LPARAM(m_progressBar.m_hWnd);
  if (flags & kReloadAddress) SendToModule(kAddressModule, m_hWnd, WM_COMMAND, kReloadCommand, progress);
  if (flags & kReloadMemo) SendToModule(kMemoModule, m_hWnd, WM_COMMAND, kReloadCommand, progress);
  EndFileProgress();
  ::SetClassLongA(m_hWnd, GCL_HCURSOR, LONG(classCursor));
}
