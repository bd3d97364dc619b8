/*
 * Packs a METAFILEPICT into bytes that stand on their own (a 12-byte head, then the metafile's
 * bits) and builds a new block and metafile from such bytes for a reader.
 */
#include "platform/ui/clipboard_metafile.h"

#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/metafile.h"

namespace {

// The head of the kept form; the metafile's bytes follow it.
struct KeptPicture {
  LONG mm;
  LONG xExt;
  LONG yExt;
};
// The struct is copied raw into blocks that other processes read, so its size must not drift.
static_assert(sizeof(KeptPicture) == 12);

bool ReadPicture(HGLOBAL block, METAFILEPICT* picture) {
  if (GlobalSize(block) < sizeof(METAFILEPICT)) return false;
  const void* data = GlobalLock(block);
  if (data == nullptr) return false;
  std::memcpy(picture, data, sizeof *picture);
  GlobalUnlock(block);
  return true;
}

}  // namespace

HGLOBAL KeepMetafilePicture(HGLOBAL picture) {
  METAFILEPICT p;
  if (!ReadPicture(picture, &p)) return 0;
  // Without a buffer this only gives the size; the bits are copied behind the head below.
  UINT bytes = GetMetaFileBitsEx(p.hMF, 0, nullptr);
  if (bytes == 0) return 0;
  HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(KeptPicture) + bytes);
  if (kept == 0) return 0;
  auto* data = static_cast<BYTE*>(GlobalLock(kept));
  KeptPicture head{p.mm, p.xExt, p.yExt};
  std::memcpy(data, &head, sizeof head);
  GetMetaFileBitsEx(p.hMF, bytes, data + sizeof head);
  GlobalUnlock(kept);
  return kept;
}

HGLOBAL MakeMetafilePicture(HGLOBAL kept) {
  // The metafile's length is not stored but follows from the block: 112 bytes mean 112 - 12 = 100.
  size_t size = GlobalSize(kept);
  if (size < sizeof(KeptPicture)) return 0;
  const auto* data = static_cast<const BYTE*>(GlobalLock(kept));
  if (data == nullptr) return 0;
  KeptPicture head;
  std::memcpy(&head, data, sizeof head);
  // Another process wrote these bytes: the metafile is checked like any other.
  HMETAFILE metafile = SetMetaFileBitsEx(UINT(size - sizeof head), data + sizeof head);
  GlobalUnlock(kept);
  if (metafile == 0) return 0;
  HGLOBAL picture = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(METAFILEPICT));
  if (picture == 0) {
    DeleteMetaFile(metafile);
    return 0;
  }
  METAFILEPICT p{head.mm, head.xExt, head.yExt, metafile};
  std::memcpy(GlobalLock(picture), &p, sizeof p);
  GlobalUnlock(picture);
  return picture;
}

// Deletes the metafile first, as its handle is read from the block. Never pass the kept form,
// which holds no handle.
void FreeMetafilePicture(HGLOBAL picture) {
  METAFILEPICT p;
  if (ReadPicture(picture, &p)) DeleteMetaFile(p.hMF);
  GlobalFree(picture);
}
