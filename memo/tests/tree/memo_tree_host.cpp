/*
 * Puts the folder tree and a load tree that is not shown into one popup window and logs the
 * notices sent to it. WindowProc logs a recorded message before it answers with the value the test
 * has set; other messages take the normal path. Of filters that log, and PumpMessages delivers
 * what is still queued, which has to happen before a test looks at the effect of posted input.
 */
#include "memo/tests/tree/memo_tree_host.h"

#include "memo/tree/memo_tree_messages.h"
#include "testsupport/qt_input.h"
#include "util/module_messages.h"

namespace {

constexpr UINT kTreeId = 1001;
constexpr UINT kLoadTreeId = 1002;

const char* HostClass() {
  // The initialiser of a static runs once, so later hosts reuse the class instead of registering
  // it again.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnMemoTreeHost";
    RegisterClassA(&wc);
    return "VrnMemoTreeHost";
  }();
  return name;
}

bool Recorded(UINT message) {
  switch (message) {
    case WM_MEMOTREE_CARETCHANGE: case WM_MEMOTREE_FOLDERSTATE: case WM_MEMOTREE_DROPPED: case WM_MEMOTREE_MARKS:
    case WM_MEMOTREE_TABSTOP: case WM_COMMAND: case WM_MAIN_TRASHHITTEST: case WM_MAIN_CONFIRMGROUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

void PumpMessages() {
  ProcessQtEvents();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

MemoTreeHost::MemoTreeHost(int width, int height) {
  CreateEx(0, HostClass(), "ﾒﾓ帳", WS_POPUP | WS_VISIBLE, 0, 0, width, height, 0, 0);
  window = m_hWnd;
  CWnd* parent = this;
  tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(0, 0, width, height), parent, kTreeId);
  loadTree.Create(WS_CHILD | TVS_HASLINES, CRect(0, 0, 10, 10), parent, kLoadTreeId);
  tree.CreateImageList();
  loadTree.CreateImageList();
}

MemoTreeHost::~MemoTreeHost() {
  // Destroyed here, while the trees and the notice list still exist, because messages sent during
  // destruction still reach WindowProc.
  DestroyWindow();
  PumpMessages();
}

std::vector<TreeNotice> MemoTreeHost::Of(UINT message, UINT command) const {
  std::vector<TreeNotice> found;
  for (const TreeNotice& notice : notices)
    if (notice.message == message && (message != WM_COMMAND || LOWORD(notice.wParam) == command))
      found.push_back(notice);
  return found;
}

LRESULT MemoTreeHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  MemoTreeHost* host = this;
  if (Recorded(message)) {
    host->notices.push_back({message, wParam, lParam, host->tree.m_deleteByDrop});
    switch (message) {
      case WM_MEMOTREE_CARETCHANGE:
        return host->caretAnswer;
      case WM_MAIN_TRASHHITTEST:
        // Just a query with wParam 0 gets the test's answer; with another value the reply is 0.
        return wParam == 0 ? host->trashAnswer : 0;
      case WM_MAIN_CONFIRMGROUP:
        return host->confirmAnswer;
      default:
        return 0;
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
