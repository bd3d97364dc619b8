#include "data/store/purge_file.h"

#include <cstdio>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/window_liveness.h"
#include "data/engine/compaction.h"
#include "data/engine/logical_file.h"
#include "data/store/kept_type_files.h"
#include "data/store/work_files.h"
#include "platform/base/message_box.h"

namespace {

int ReportFailure(const char* name) {
  int code = IsamErrorCode();
  SetFileError(code);
  char text[MAX_PATH + 128];
  std::snprintf(text, sizeof text, "ﾚｺｰﾄﾞﾌｧｲﾙの圧縮に失敗しました。\nﾌｧｲﾙ名 ： %s\nｴﾗｰｺｰﾄﾞ： %d", name,
                code);
  HWND owner = IsLiveWindow(Library().ownerWindow) ? Library().ownerWindow : 0;
  MessageBoxA(owner, text, "ｴﾗｰ", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
  DebugPrintf(" <PurgeISAMFile> %s FileName=%s  Error=%d ", "失敗", name, code);
  return 0;
}

}  // namespace

int PurgeISAMFile(const char* recordFilePath) {
  const char* path = recordFilePath != nullptr ? recordFilePath : "";
  // The compaction needs the files alone, and replaces them.
  CloseKeptTypeFiles();
  if (RecFileCompact(path) != 0) return ReportFailure(path);
  char baseName[MAX_PATH];
  ReplaceFileExt(path, "", baseName);
  if (IsamPurge(baseName) != 0) return ReportFailure(baseName);
  return 1;
}
