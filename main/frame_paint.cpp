// The frame's own painting, its timers, and the small commands of its clock and web button.
#include <sys/statvfs.h>

#include <cstdlib>
#include <ctime>

#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "main/resource_ids.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/native_path.h"
#include "platform/base/shell_execute.h"
#include "platform/base/tick_count.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr UINT kClockTimer = 1;
constexpr UINT kFirstScreenTimer = 10;
constexpr UINT kFirstScreenSnapshotTimer = 2;
constexpr UINT kShowConnectionTimer = 40165;
constexpr UINT kHideConnectionTimer = 40166;

constexpr int kTopBand = 197;
constexpr int kBottomBand = 59;
constexpr int kLeftColumnRows = 197;
constexpr int kRightColumnRows = 297;
constexpr unsigned long long kEnoughFreeBytes = 50ull * 1048576ull;

// Copies the source rectangle again and again over the target rectangle.
void Tile(HDC target, HDC source, const RECT& to, int sourceX, int sourceY, int width, int height) {
  if (width <= 0 || height <= 0) return;
  for (int y = to.top; y < to.bottom; y += height) {
    for (int x = to.left; x < to.right; x += width) {
      BitBlt(target, x, y, std::min(width, int(to.right - x)), std::min(height, int(to.bottom - y)), source, sourceX,
             sourceY, SRCCOPY);
    }
  }
}

}  // namespace

void CMainWnd::KeepFirstScreen() {
  // Only where a folder for the pictures of screens is named (tests and benchmarks).
  if (std::getenv("VRN_SNAPSHOT_DIR") != nullptr) SetTimer(kFirstScreenSnapshotTimer, 100);
}

void CMainWnd::OnPaint() {
  CPaintDC dc(this);
  if (m_previewMode) return;  // the preview covers the frame
  BITMAP picture{};
  if (m_background.m_hObject == 0 || ::GetObjectA(HBITMAP(m_background.m_hObject), sizeof picture, &picture) == 0) {
    MarkFirstPaint();
    return;
  }
  RECT client;
  GetClientRect(&client);
  const int cx = client.right;
  const int cy = client.bottom;
  const int width = picture.bmWidth;
  const int height = picture.bmHeight;
  HDC source = ::CreateCompatibleDC(dc.m_hDC);
  HGDIOBJ previous = ::SelectObject(source, m_background.m_hObject);

  // The top and bottom bands: the bitmap's left part, its middle tiled, and its right end.
  const int leftPart = width - int(m_margins.right);
  const int middle = leftPart - int(m_margins.left);
  auto band = [&](int top, int bandHeight, int sourceY) {
    BitBlt(dc.m_hDC, 0, top, std::min(leftPart, cx), bandHeight, source, 0, sourceY, SRCCOPY);
    Tile(dc.m_hDC, source, RECT{leftPart, top, cx - m_margins.right, top + bandHeight}, m_margins.left, sourceY, middle,
         bandHeight);
    BitBlt(dc.m_hDC, cx - m_margins.right, top, m_margins.right, bandHeight, source, leftPart, sourceY, SRCCOPY);
  };
  band(0, kTopBand, 0);
  band(cy - kBottomBand, kBottomBand, height - kBottomBand);
  // The columns beside the module area, between the bands.
  Tile(dc.m_hDC, source, RECT{0, kTopBand, m_margins.left + 3, cy - kBottomBand}, 0, kLeftColumnRows, m_margins.left + 3,
       height - kBottomBand - kLeftColumnRows);
  Tile(dc.m_hDC, source, RECT{cx - m_margins.right - 2, kTopBand, cx, cy - kBottomBand}, width - m_margins.right - 2,
       kRightColumnRows, m_margins.right + 2, height - kBottomBand - kRightColumnRows);
  ::SelectObject(source, previous);
  ::DeleteDC(source);
  MarkFirstPaint();
}

void CMainWnd::MarkFirstPaint() {
  static bool marked = false;
  if (marked) return;
  marked = true;
  // The start-up benchmark waits for this file: the frame has painted for the first time.
  const char* marker = std::getenv("VRN_FIRST_PAINT_FILE");
  if (marker == nullptr) return;
  HANDLE file = CreateFileA(SystemPath(marker).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

LRESULT CMainWnd::OnPaintClock(WPARAM colon, LPARAM) {
  m_clockColon = BOOL(colon);
  if (m_clockButton.m_hWnd == 0) return 0;
  m_clockButton.Invalidate(FALSE);
  m_clockButton.UpdateWindow();
  return 0;
}

void CMainWnd::OnTimer(UINT_PTR id) {
  if (m_previewMode) return;
  switch (id) {
    case kClockTimer: {
      m_blink = !m_blink;
      const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
      if (app == nullptr || app->saveMethod != 1) break;
      DWORD interval = DWORD(app->saveInterval) * 60000;
      if (interval == 0 || GetTickCount() - m_lastAutoSave < interval) break;
      m_lastAutoSave = GetTickCount();
      if (GetFileDirty(kAllTypes) && IsWindowEnabled() && !m_saveAsBusy) PostMessage(WM_COMMAND, ID_FILE_SAVE_DATA);
      break;
    }
    case kFirstScreenTimer:
      EnableWindow(TRUE);
      ::SetCursor(::LoadCursorA(0, LPCSTR(IDC_ARROW)));
      KillTimer(kFirstScreenTimer);
      break;
    case kFirstScreenSnapshotTimer:
      KillTimer(kFirstScreenSnapshotTimer);
      SnapshotWindow(m_hWnd, "vornap4_first_screen");
      break;
    case kShowConnectionTimer:
    case kHideConnectionTimer: {
      m_connectionIcon.ShowWindow(id == kShowConnectionTimer ? SW_SHOW : SW_HIDE);
      RECT icon = {20, 14, 36, 30};
      RedrawWindow(&icon, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE);
      break;
    }
    default: Default(); break;
  }
}

void CMainWnd::RunTimerStep() { OnTimer(kClockTimer); }

BOOL CMainWnd::CheckDiskSpace(const char* folder) const {
  struct statvfs space;
  if (folder == nullptr || statvfs(NativePath(folder).c_str(), &space) != 0) return TRUE;
  if (static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >= kEnoughFreeBytes) return TRUE;
  // The folder stands where the warning names a drive: paths here have no drive letters.
  CString text;
  text.Format("%sの空きディスク容量が十分ではありません。\n空きディスク容量を確保してご使用されることをお勧めします。", folder);
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(0, text, "警告", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
  return FALSE;
}

void CMainWnd::OnClockButton() {
  if (!LoadModule(kScheduleModule, 0)) return;
  SetFocus();
  std::time_t now = ClockSeconds();
  std::tm today = *std::localtime(&now);
  today.tm_hour = today.tm_min = today.tm_sec = 0;
  SendToModule(kScheduleModule, m_hWnd, WM_MODULE_FINDBYNAME, kFindDate, LPARAM(std::mktime(&today)));
}

void CMainWnd::OnVisitWebSite() {
  CString address;
  if (address.LoadString(IDS_WEB_SITE)) ShellExecuteA(m_hWnd, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}
