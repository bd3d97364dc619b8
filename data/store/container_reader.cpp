/*
 * Reads a container back into memory and working files. The preferences come first: the header is
 * checked against the file length, its lists are loaded into blocks of their own, and the offset
 * of the first type is handed out. Each record type is then unpacked on request into its engine
 * files under a guard shared with other loaders, and the trailing sections are passed piece by
 * piece to a callback. Offsets come from the checked layout, and failures are reported through the
 * shared file error.
 */
#include "data/store/container_reader.h"

#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/loading_guard.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"

namespace {

// Each handle must be 0 or a block of this process. The early clearing in LoadDataPrefs ensures
// that: if the sixth list fails to load, the first five hold blocks and the rest are still 0.
void FreeAllLists(DataPrefs* prefs) {
  for (const DataPrefsList& list : kDataPrefsLists) {
    FreeListBlock(GetDataPrefsListBlock(prefs, list));
    SetDataPrefsList(prefs, list, GetDataPrefsListCount(prefs, list), 0);
  }
}

// The telephone-type table for the count in the preferences, filled from the stored block as
// far as it goes (a missing entry is a free slot).
bool LoadTelTypes(HANDLE container, DataPrefs* prefs, DWORD size, ULONGLONG offset) {
  const DataPrefsList& list = kDataPrefsLists[kTelTypeListIndex];
  uint16_t count = GetDataPrefsListCount(prefs, list);
  HGLOBAL stored = ReadFileBlock(container, size, offset);
  // ReadFileBlock returns 0 both for an empty block and for a failure; only the size tells them
  // apart.
  if (size != 0 && stored == 0) return false;
  HGLOBAL table = 0;
  if (count > 0) {
    table = NewListBlock(nullptr, count, kTelTypeEntrySize);
    if (table == 0) {
      SetFileError(ERROR_NOT_ENOUGH_MEMORY);
      FreeListBlock(stored);
      return false;
    }
    DWORD wanted = count * kTelTypeEntrySize;
    if (stored != 0) {
      // With a count of 10 the table takes 260 bytes: a stored block of 130 fills the first five
      // entries, and one of 300 is cut at 260.
      std::memcpy(GlobalLock(table), GlobalLock(stored), size < wanted ? size : wanted);
      GlobalUnlock(stored);
      GlobalUnlock(table);
    }
  }
  FreeListBlock(stored);
  SetDataPrefsList(prefs, list, count, table);
  return true;
}

void ClearListHandles(DataPrefs* prefs) {
  for (const DataPrefsList& list : kDataPrefsLists)
    SetDataPrefsList(prefs, list, GetDataPrefsListCount(prefs, list), 0);
}

// On failure the lists loaded so far stay in the preferences, and the caller must free them. The
// telephone-type list alone keeps its count when its stored size is 0.
bool LoadLists(HANDLE container, DataFileHeader* header, const ContainerLayout& layout) {
  DataPrefs* prefs = &header->prefs;
  for (int i = 0; i < kDataPrefsListCount; ++i) {
    DWORD size = header->listSizes[i];
    if (i == kTelTypeListIndex) {
      if (!LoadTelTypes(container, prefs, size, layout.listOffset[i])) return false;
      continue;
    }
    const DataPrefsList& list = kDataPrefsLists[i];
    if (size == 0) {
      // A count never promises entries of a list that is not there.
      SetDataPrefsList(prefs, list, 0, 0);
      continue;
    }
    HGLOBAL block = ReadFileBlock(container, size, layout.listOffset[i]);
    if (block == 0) return false;
    SetDataPrefsList(prefs, list, GetDataPrefsListCount(prefs, list), block);
  }
  return true;
}

HGLOBAL ReadHeaderBlock(HANDLE container) { return ReadFileBlock(container, kContainerHeaderSize, 0); }

// Neither value is a mutex handle: 0 means there was nothing to unpack, the other that no guard
// could be had.
void ReleaseGuard(HANDLE guard) {
  if (guard == 0 || guard == kLoadingGuardFailed) return;
  ReleaseMutex(guard);
  CloseHandle(guard);
}

// Copies one block of the container into a new working file, in pieces; size 0 writes none.
bool UnpackBlock(HANDLE container, ULONGLONG offset, DWORD size, const char* path) {
  ULONGLONG done = 0;
  while (done < size) {
    DWORD piece = CopyChunkSize(size - done);
    HGLOBAL block = ReadFileBlock(container, piece, offset + done);
    if (block == 0) return false;
    // The first piece creates the file and later ones are appended. A block of 4,000,000 bytes
    // goes as 3,145,727 and then 854,273 bytes. If a later piece fails, the partly written file
    // remains for the caller to delete.
    int written = WriteTempFile(path, block, piece, done == 0 ? TRUE : FALSE);
    GlobalFree(block);
    if (!written) return false;
    done += piece;
  }
  return true;
}

// `name` must have room for MAX_PATH bytes; a longer path is cut.
void CurrentContainerName(int kind, char* name) {
  LibraryState& state = Library();
  const char* base = kind == kExchangeFileKind ? state.exchangeFileName : state.dataFileName;
  std::string path = std::string(base) + state.dataFileExtension;
  CopyTextCut(name, path.c_str(), MAX_PATH);
}

}  // namespace

// With `header` 0 the header is read here and freed again on failure; a block passed in stays the
// caller's on failure. On success the returned block carries the list handles, which the caller
// must free as well, and `position` is set; on failure `position` is left untouched.
HGLOBAL LoadDataPrefs(HANDLE container, ULONGLONG* position, HGLOBAL header) {
  bool readHere = header == 0;
  if (readHere) header = ReadHeaderBlock(container);
  if (header == 0) return 0;
  auto* bytes = static_cast<DataFileHeader*>(GlobalLock(header));
  ULONGLONG fileSize = 0;
  ContainerLayout layout;
  // A block passed in may be smaller than a header, so its size is tested before any field is
  // touched.
  bool done = bytes != nullptr && GlobalSize(header) >= kContainerHeaderSize;
  // Nothing read from disk is a handle of this process, whatever happens next.
  if (done) ClearListHandles(&bytes->prefs);
  if (done) done = GetFileSize64(container, &fileSize);
  if (done) {
    int32_t check = CheckContainerHeader(*bytes, fileSize, &layout);
    if (check != 0) SetFileError(check);
    done = check == 0;
  } else if (bytes != nullptr && GlobalSize(header) < kContainerHeaderSize) {
    SetFileError(kContainerDamaged);
  }
  if (done) {
    done = LoadLists(container, bytes, layout);
    // The lists must go before the header block, which holds the only handles to them.
    if (!done) FreeAllLists(&bytes->prefs);
  }
  if (done) {
    bytes->prefs.version = kContainerVersion;
    // The application preferences change only after a complete load, so a damaged file leaves them
    // as they were.
    if (auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr())) app->defaultDivision = bytes->prefs.defaultDivision;
    *position = layout.typeOffset[0];
  }
  DebugPrintf(" <LoadDataPrefs> result=%d Error=%d", done ? 1 : 0, static_cast<int>(GetFileError()));
  if (bytes == nullptr) SetFileError(static_cast<int32_t>(GetLastError()));
  if (bytes != nullptr) GlobalUnlock(header);
  if (done) return header;
  if (readHere) GlobalFree(header);
  return 0;
}

// Types outside the stored table and a null header fail at once, without a file error being set
// here. The header is checked again against the container's present length, so it need not have
// been checked before.
int LoadDataFile(int type, int kind, HANDLE container, const DataFileHeader* header) {
  int index = GetTypeTableIndex(type);
  if (index < 0 || index >= kStoredTypeCount || header == nullptr) return kTypeUnpackFailed;
  if (IsTypeEmpty(*header, index)) return kTypeNotStored;

  char par[MAX_PATH], idx[MAX_PATH], rec[MAX_PATH], vix[MAX_PATH];
  GetEngineFileNames(type, par, idx, rec, vix, TRUE, WorkModeOfKind(kind));
  HANDLE guard = CheckTempLoading(type, kind);
  // No guard means the type needs no unpacking by this call, so it counts as unpacked. A failed
  // guard is a different value, and the work goes on without a mutex.
  if (guard == 0) return kTypeUnpacked;

  // A container passed in stays open for the caller; one opened here is closed below on success
  // and failure alike.
  bool ownContainer = container == INVALID_HANDLE_VALUE || container == 0;
  if (ownContainer) {
    char name[MAX_PATH];
    CurrentContainerName(kind, name);
    container = OpenMyFile(name, FALSE);
  }
  bool done = container != INVALID_HANDLE_VALUE;
  ULONGLONG fileSize = 0;
  ContainerLayout layout;
  if (done) done = GetFileSize64(container, &fileSize);
  if (done) {
    int32_t check = CheckContainerHeader(*header, fileSize, &layout);
    if (check != 0) SetFileError(check);
    done = check == 0;
  }

  // The record file's presence tells every process that the type is whole: it is written
  // under another name and moved into place last.
  std::string partial = std::string(rec) + ".part";
  const TypeBlockSizes& sizes = header->typeSizes[index];
  ULONGLONG at = done ? layout.typeOffset[index] : 0;
  // The blocks lie in the order par, idx, rec, vix. With the type at 5000 and sizes 100, 50 and
  // 200, idx starts at 5100, rec at 5150 and vix at 5350.
  ULONGLONG recAt = at + sizes.par + sizes.idx;
  ULONGLONG vixAt = recAt + sizes.rec;
  if (done) done = UnpackBlock(container, at, sizes.par, par);
  if (done) done = UnpackBlock(container, at + sizes.par, sizes.idx, idx);
  if (done && sizes.vix != 0) done = UnpackBlock(container, vixAt, sizes.vix, vix);
  if (done) done = UnpackBlock(container, recAt, sizes.rec, partial.c_str());
  if (done && !MoveFileExA(partial.c_str(), rec, MOVEFILE_REPLACE_EXISTING)) {
    SetFileError(static_cast<int32_t>(GetLastError()));
    done = false;
  }
  if (!done) {
    // The record file is not in this list: it gets its name only in the last step, so a failed run
    // has not put one in place. A name may be empty, hence the test.
    const char* written[] = {par, idx, vix, partial.c_str()};
    for (const char* path : written)
      if (path[0] != '\0') DeleteFileA(path);
  }
  if (ownContainer && container != INVALID_HANDLE_VALUE) CloseHandle(container);
  ReleaseGuard(guard);
  DebugPrintf(" <LoadDataFile> type=%d result=%d Error=%d", type, done ? 1 : 0,
              static_cast<int>(GetFileError()));
  return done ? kTypeUnpacked : kTypeUnpackFailed;
}

// The loader is told which piece is the first, so that it can start afresh and then append. It
// must not keep the block, which is freed after each call. A size of 0 succeeds without calling
// it, and pieces loaded before a failure are not undone here.
int LoadContainerSection(HANDLE container, ULONGLONG offset, ULONGLONG size, SectionLoader loader, int which) {
  for (ULONGLONG done = 0; done < size;) {
    DWORD piece = CopyChunkSize(size - done);
    HGLOBAL block = ReadFileBlock(container, piece, offset + done);
    if (block == 0) return 0;
    int loaded = loader(which, block, piece, done == 0 ? TRUE : FALSE);
    GlobalFree(block);
    if (!loaded) return 0;
    done += piece;
  }
  return 1;
}
