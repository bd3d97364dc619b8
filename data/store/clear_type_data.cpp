/*
 * Empties one record type by closing it, building its files afresh and opening them, with the
 * network flag taken first so that a refusal comes before any change. The keep mark in the shared
 * library state is cleared for the whole sequence and put back afterwards.
 */
#include "data/store/clear_type_data.h"

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/server/data_message_box.h"
#include "data/server/net_state.h"
#include "data/store/create_data_file.h"
#include "data/store/open_data_type.h"
#include "platform/base/message_box.h"

namespace {

constexpr int kDataFileKind = 1;

}  // namespace

BOOL ClearAllDBData(int16_t type) {
  DebugPrintf("[ClearAllDBData]: Start FileType=%s", GetRecName(type));
  ClearFileError();
  NetFlagHold netFlag;
  if (!netFlag.Take()) {
    DataMessageBox(Library().ownerWindow,
                   "サーバーと通信中のため全データのクリアを行えません。\n"
                   "サーバーとの通信中終了後、再度実行してください。",
                   "ｴﾗｰ", MB_OK, MB_ICONWARNING);
    DebugPrintf("[ClearAllDBData]: Exit result=%s", "失敗 ｻｰﾊﾞと通信中");
    return FALSE;
  }
  // Without the keep mark the close deletes the working files instead of keeping them.
  int32_t keep = Library().keepMark;
  Library().keepMark = 0;
  // The order matters and each step runs only if the one before succeeded. If the build fails,
  // nothing is opened, the type is already closed, and FALSE is returned with the keep mark still
  // restored.
  bool ok = CloseType(type, kDataFileKind, 0, 0, 0) &&
            BuildTypeFiles(type, nullptr, kDataFileKind, 0, 0, 0) &&
            OpenTypeFiles(type, nullptr, kDataFileKind, 0, 0, 0);
  Library().keepMark = keep;
  DebugPrintf("[ClearAllDBData]: Exit result=%s code=%d", ok ? "成功" : "失敗", GetFileError());
  return ok ? TRUE : FALSE;
}
