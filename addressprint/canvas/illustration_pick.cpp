#include "addressprint/canvas/illustration_pick.h"

#include <cstdio>
#include <cstring>

#include "addressprint/canvas/pixlook.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "util/picture/placeable_metafile.h"

namespace {

constexpr char kAlbumName[] = "スタンプ";
constexpr char kFolderMessage[] = "ｶﾚﾝﾄﾊﾟｽの取得に失敗しました。";

struct Pick {
  HGLOBAL picture = 0;
  char path[256] = {};
};

int OnPicked(HGLOBAL picture, const char* path, void* data) {
  Pick* pick = static_cast<Pick*>(data);
  if (pick->picture != 0) GlobalFree(pick->picture);
  pick->picture = picture;
  std::strncpy(pick->path, path != nullptr ? path : "", sizeof pick->path - 1);
  return 0;
}

int OnClosed(int, void*) { return 0; }

}  // namespace

bool PickIllustrationFile(HWND owner, PickedIllustration* out) {
  const std::string program = ProgramFolder();
  if (program.empty()) {
    MessageBoxA(owner, kFolderMessage, "警告", MB_OK | MB_ICONWARNING);
    return false;
  }
  char folder[MAX_PATH + 8] = {};
  std::snprintf(folder, sizeof folder, "%s\\STAMP", SystemPath(program).c_str());
  const PixlookAlbum albums[2] = {{folder, kAlbumName}, {nullptr, nullptr}};
  Pick pick;
  OpenPixlook(owner, kAlbumName, albums, 1, OnPicked, OnClosed, &pick);
  if (pick.picture == 0) return false;
  out->metafile = false;
  if (HasWmfExtension(pick.path)) {
    if (std::string bytes = LoadWmfFile(pick.path); !bytes.empty()) {
      out->picture = std::move(bytes);
      out->metafile = true;
    }
  }
  if (!out->metafile) {
    const void* bytes = GlobalLock(pick.picture);
    if (bytes != nullptr) out->picture.assign(static_cast<const char*>(bytes), GlobalSize(pick.picture));
    GlobalUnlock(pick.picture);
  }
  GlobalFree(pick.picture);
  return !out->picture.empty();
}
