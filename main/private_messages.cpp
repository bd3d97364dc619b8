// The private messages that the modules send the frame, answered by the frame or passed on to
// the module that can answer them.
#include <cstring>
#include <string>

#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/update_times.h"
#include "main/group_password.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "main/resource_ids.h"
#include "platform/base/shell_execute.h"

namespace {

// Record types a link or a request names.
constexpr int kScheduleRecord = 1;
constexpr int kToDoRecord = 3;
constexpr int kAddressRecord = 11;
constexpr int kMemoRecord = 21;

// The link record as the frame fills it for a document target.
constexpr size_t kLinkTargetType = 18;
constexpr size_t kLinkDocumentPath = 28;
constexpr size_t kLinkRecordSize = 296;

// The module that shows records of a type; 0 for a document.
int ModuleOfRecordType(int type) {
  if (type >= kScheduleRecord && type <= kToDoRecord) return kScheduleModule;
  if (type == kAddressRecord) return kAddressModule;
  if (type == kMemoRecord) return kMemoModule;
  return 0;
}

}  // namespace

RECT CMainWnd::TrashRect() const {
  RECT client;
  GetClientRect(&client);
  return {client.right - 101, client.bottom - 72, client.right - 1, client.bottom};
}

LRESULT CMainWnd::OnTrashHitTest(WPARAM showCursor, LPARAM) {
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  RECT trash = TrashRect();
  BOOL over = PtInRect(&trash, cursor);
  if (showCursor) {
    UINT id = over ? IDC_TRASH_OVER : IDC_TRASH_ELSEWHERE;
    ::SetCursor(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(int(id))));
  } else {
    ::SetCursor(::LoadCursorA(0, LPCSTR(IDC_ARROW)));
  }
  return over ? 1 : 0;
}

LRESULT CMainWnd::OnShowRecord(WPARAM type, LPARAM key) {
  if (int module = ModuleOfRecordType(int(type)); module != 0) {
    if (LoadModule(module, 0)) SendToModule(module, m_hWnd, WM_MODULE_SHOWRECORD, type, key);
    return 0;
  }
  const char* document = reinterpret_cast<const char*>(key);
  if (document == nullptr) return 0;
  std::string path(document, strnlen(document, MAX_PATH));
  OpenDocumentLink(path.c_str());
  return 0;
}

void CMainWnd::OpenDocumentLink(const char* path) {
  // Only a document file or a web or mail link is opened, by the desktop's opener with the
  // path as one argument of its own; a program or any other kind of link is not started.
  auto result = int(ShellExecuteA(m_hWnd, "open", path, nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) return;
  const char* text = nullptr;
  switch (result) {
    case SE_ERR_FNF:
    case SE_ERR_PNF: text = "指定されたドキュメントは存在しません。"; break;
    case 27:
    case SE_ERR_NOASSOC:
      text = "指定されたドキュメントはアプリケーションと関連付けされていません。\n起動するにはアプリケーションとの関連付けが必要です。";
      break;
    default: text = "指定されたリンク先はプログラムか開くことのできない形式のため、開きません。"; break;
  }
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(m_hWnd, text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
}

LRESULT CMainWnd::OnEditLink(WPARAM wParam, LPARAM lParam) {
  auto* link = reinterpret_cast<BYTE*>(wParam);
  if (link == nullptr) return 0;
  uint16_t target;
  std::memcpy(&target, link + kLinkTargetType, sizeof target);
  if (int module = ModuleOfRecordType(target); module != 0) {
    if (!LoadModule(module, 0)) return 0;
    return SendToModule(module, m_hWnd, WM_MODULE_EDITLINK, wParam, lParam);
  }
  char folder[MAX_PATH] = {};
  GetSaveFolder(folder);
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "すべてのﾌｧｲﾙ (*.*)|*.*||", this);
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return 0;
  CString path = dialog.GetPathName();
  size_t room = kLinkRecordSize - kLinkDocumentPath;
  std::memset(link + kLinkDocumentPath, 0, room);
  std::strncpy(reinterpret_cast<char*>(link + kLinkDocumentPath), path, room - 1);
  return 1;
}

LRESULT CMainWnd::OnConfirmGroup(WPARAM newGroup, LPARAM previousGroup) {
  return ConfirmGroupPasswords(static_cast<const DataPrefs*>(GetDataPrefsPtr()), int32_t(newGroup), int32_t(previousGroup), LoadGroupPasswordDialogs());
}

LRESULT CMainWnd::OnFindByName(WPARAM selector, LPARAM value) {
  int module = 0;
  switch (selector) {
    case kFindDate:
    case kFindToDoCategory: module = kScheduleModule; break;
    case kFindName: module = kAddressModule; break;
    case kFindTitle: module = kMemoModule; break;
    default: return 0;
  }
  SendToModule(module, m_hWnd, WM_MODULE_FINDBYNAME, selector, value);
  return 0;
}

// The controls of this platform have their three-dimensional look already.
LRESULT CMainWnd::OnSet3dLook(WPARAM, LPARAM) { return TRUE; }

LRESULT CMainWnd::OnGetLinkSource(WPARAM wParam, LPARAM lParam) {
  if (::GetFocus() == 0) return 0;
  int type = FocusedModuleType();
  Screen screen = CurrentScreen();
  if (type == kMemoModule && (screen == kScheduleScreen || screen == kToDoScreen)) type = kScheduleModule;
  if (type == kMemoModule && screen == kAddressScreen) type = kAddressModule;
  if (type == 0) return 0;
  return SendToModule(type, m_hWnd, WM_MODULE_GETLINKSOURCE, wParam, lParam);
}

LRESULT CMainWnd::OnGetServerId(WPARAM, LPARAM) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr || GetCurrentServerID() == 0) return 0;
  return data->loginServer;
}

LRESULT CMainWnd::OnSelectRecord(WPARAM wParam, LPARAM lParam) {
  SendToModule(kAddressModule, m_hWnd, WM_MODULE_SELECTRECORD, wParam, lParam);
  return 0;
}

LRESULT CMainWnd::OnGetDateKey(WPARAM wParam, LPARAM lParam) {
  return SendToModule(kScheduleModule, m_hWnd, WM_MODULE_GETDATEKEY, wParam, lParam);
}

LRESULT CMainWnd::OnIgnoredMessage(WPARAM, LPARAM) { return 0; }

LRESULT CMainWnd::OnScheduleRelay(WPARAM wParam, LPARAM lParam) {
  return SendToModule(kScheduleModule, m_hWnd, WM_MODULE_SCHEDULE_411, wParam, lParam);
}

LRESULT CMainWnd::OnRecordChanged(WPARAM wParam, LPARAM lParam) {
  SendToModule(kAddressModule, m_hWnd, WM_MODULE_RECORDCHANGED, wParam, lParam);
  return 0;
}
