// The two questions of the PDA link program: whether a data file may be synchronised now, and
// how the synchronisation ended.
#include <cstring>
#include <string>

#include "data/store/open_file_registry.h"
#include "main/main_wnd.h"
#include "platform/base/global_memory.h"

namespace {

constexpr LRESULT kFileInUse = -1;
constexpr LRESULT kGoAhead = 0;
constexpr WPARAM kHotSyncFailed = 2;

// The path in the link program's block; false when the block cannot be read or holds no
// NUL-ended text.
bool PathInBlock(HGLOBAL block, std::string* path) {
  SIZE_T size = GlobalSize(block);
  const auto* text = size != 0 ? static_cast<const char*>(GlobalLock(block)) : nullptr;
  if (text == nullptr) return false;
  size_t length = strnlen(text, size);
  bool ended = length < size && length != 0;
  if (ended) path->assign(text, length);
  GlobalUnlock(block);
  return ended;
}

}  // namespace

LRESULT CMainWnd::OnHotSyncQueryFile(WPARAM block, LPARAM) {
  if (block == 0) return kGoAhead;
  std::string path;
  // A path that cannot be read cannot be checked: the file is not handed over unchecked.
  if (!PathInBlock(HGLOBAL(block), &path)) return kFileInUse;
  if (IsFileInUse(path.c_str(), 1, 0) != 0) return kFileInUse;
  ShowWindow(SW_RESTORE);
  return kGoAhead;
}

LRESULT CMainWnd::OnHotSyncResult(WPARAM outcome, LPARAM) {
  ShowWindow(SW_RESTORE);
  const char* text = outcome == kHotSyncFailed ? "HotSync処理に失敗しました。データはHotSync処理の前の状態に戻ります。"
                                               : "HotSync処理が完了し、データが更新されました。";
  ::MessageBoxA(m_hWnd, text, GetAppTitle(), MB_OK);
  return 0;
}
