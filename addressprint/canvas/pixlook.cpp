#include "addressprint/canvas/pixlook.h"

#include <cstring>
#include <string>

#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/file_dialog.h"
#include "util/dib/dib_helpers.h"
#include "util/picture/placeable_metafile.h"

namespace {

constexpr char kFilter[] = "ｲﾗｽﾄ(*.bmp;*.wmf)\0*.bmp;*.wmf\0";

HGLOBAL BlockOf(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size());
  void* data = block != 0 ? GlobalLock(block) : nullptr;
  if (data == nullptr) {
    if (block != 0) GlobalFree(block);
    return 0;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

HGLOBAL ReadBitmapFile(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return 0;
  HGLOBAL block = LoadDIBFromFile(file);
  CloseHandle(file);
  return block;
}

}  // namespace

int OpenPixlook(HWND owner, const char* activeAlbum, const PixlookAlbum* albums, int, PixlookPickedProc picked,
                PixlookClosedProc closed, void* data) {
  char path[MAX_PATH] = {};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kFilter;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  // The album shown is the active one: its name is the dialog's title, its folder the start.
  dialog.lpstrTitle = activeAlbum;
  dialog.lpstrInitialDir = nullptr;
  for (const PixlookAlbum* album = albums; album != nullptr && album->folder != nullptr; ++album) {
    if (activeAlbum == nullptr || album->name == nullptr || std::strcmp(album->name, activeAlbum) == 0) {
      dialog.lpstrInitialDir = album->folder;
      break;
    }
  }
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (GetOpenFileNameA(&dialog)) {
    HGLOBAL block = HasWmfExtension(path) ? [&] {
      const std::string bytes = LoadWmfFile(path);
      return bytes.empty() ? HGLOBAL(0) : BlockOf(bytes);
    }()
                                      : ReadBitmapFile(path);
    if (block == 0) {
      MessageBoxA(owner, kDamagedIllustrationMessage, "警告", MB_OK | MB_ICONWARNING);
    } else if (picked != nullptr) {
      picked(block, path, data);
    } else {
      GlobalFree(block);
    }
  }
  if (closed != nullptr) closed(0, data);
  return 0;
}
