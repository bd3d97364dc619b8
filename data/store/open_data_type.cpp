#include "data/store/open_data_type.h"

#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/sjis_bytes.h"
#include "data/engine/logical_file.h"
#include "data/server/data_file_lock.h"
#include "data/store/container_format.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/container_reader.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/kept_type_files.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/open_file_registry.h"
#include "data/store/progress_position.h"
#include "data/store/type_key_descriptions.h"
#include "data/store/user_id_file.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/tick_count.h"

namespace {

constexpr int kBusyRetries = 600;
constexpr DWORD kBusyWait = 100;

bool IsWorkingKind(int kind) { return kind == kDataFileKind || kind == kExchangeFileKind; }

void WorkingBase(int type, int kind, char* base) { GetWorkFolder(type, base, TRUE, WorkModeOfKind(kind)); }

// Copies a named engine-file set to the type's working names, the record file last.
bool CopyToWorkingFiles(const char* from, const char* to) {
  for (const char* extension : {".par", ".idx", ".vix", ".rec"}) {
    char source[MAX_PATH + 8];
    char target[MAX_PATH + 8];
    CopyTextCut(source, from, MAX_PATH);
    std::strcat(source, extension);
    CopyTextCut(target, to, MAX_PATH);
    std::strcat(target, extension);
    if (GetFileAttributesA(source) == INVALID_FILE_ATTRIBUTES) continue;
    if (!CopyFileA(source, target, FALSE)) {
      SetFileError(static_cast<int32_t>(GetLastError()));
      DeleteEngineFiles(to);
      return false;
    }
  }
  return true;
}

// Closes every other open type of the table that is available, to free engine slots.
void CloseOtherTypes(int type, int kind) {
  CloseKeptTypeFiles();
  DataTypeState* table = GetDataTypeTable(SelectorOfKind(kind));
  for (int i = 0; i < kStoredTypeCount; ++i) {
    DataTypeState& slot = table[i];
    if (slot.type == type || !slot.available || slot.state != 1) continue;
    l_tcIfClose(slot.engineSlot, kind, slot.type);
    slot.engineSlot = kTypeNotOpen;
    slot.state = 0;
  }
}

// Unpacks or creates a type that was never unpacked and whose working files do not exist.
bool UnpackType(int type, int kind) {
  LibraryState& library = Library();
  HGLOBAL block = kind == kExchangeFileKind ? library.exchangeFileHeader : library.dataFileHeader;
  const auto* header = block != 0 ? static_cast<const DataFileHeader*>(GlobalLock(block)) : nullptr;
  int index = GetFileTypeIndex(type);
  bool ok;
  if (header == nullptr || IsTypeEmpty(*header, index))
    ok = CreateDataFile(type, kind) == 1;
  else
    ok = LoadDataFile(type, kind, INVALID_HANDLE_VALUE, header) == kTypeUnpacked;
  if (header != nullptr) GlobalUnlock(block);
  return ok;
}

void ResetSlot(DataTypeState& slot) {
  slot.engineSlot = kTypeNotOpen;
  slot.directName[0] = '\0';
  slot.workingCopy = 0;
  slot.changed = 0;
  slot.lastKey = RecKey{};
  slot.findState = 0;
  slot.findType = 0;
  slot.hitPosition = 0;
  slot.nextPosition = 0;
  if (Library().openOnDemand) slot.available = 0;
  if (slot.state == 1) slot.state = 0;
}

}  // namespace

int16_t TypeLockNumber(int type, int kind) {
  return static_cast<int16_t>(kind == kExchangeFileKind ? type + 100 : type);
}

SHORT l_tcIfOpen(const char* baseName, SHORT* slot, int kind, int type) {
  int16_t number = TypeLockNumber(type, kind);
  if (!LockDBFile(number)) return kErrorTypeLockRefused;
  SHORT result = IsamOpen(baseName, 1, slot);
  for (int retry = 0; result != 0 && IsamErrorCode() == kEngineFileBusy && retry < kBusyRetries; ++retry) {
    Sleep(kBusyWait);
    result = IsamOpen(baseName, 1, slot);
  }
  // A parameter file that does not describe the type (damaged, or of other software) is
  // refused before any key of it is used to build a range in a record of the type's size.
  if (result == 0 && FindRecordTypeAttr(type) != nullptr && !MatchesTypeDefinition(type, *slot)) {
    IsamClose(*slot);
    *slot = kTypeNotOpen;
    IsamFail(kErrorTypeDefinitionDamaged);
    result = -1;
  }
  if (result != 0) {
    result = IsamErrorCode();
    UnlockDBFile(number);
  }
  return result;
}

SHORT l_tcIfClose(SHORT slot, int kind, int type) {
  SHORT result = IsamClose(slot);
  if (result != 0) result = IsamErrorCode();
  UnlockDBFile(TypeLockNumber(type, kind));
  return result;
}

int OpenTypeFiles(int type, const char* path, int kind, HWND progress, int start, int end) {
  (void)progress, (void)start, (void)end;
  LibraryState& library = Library();
  DataTypeState* slot = GetDataTypeState(type, SelectorOfKind(kind));
  if (slot == nullptr) {
    SetFileError(kErrorTypeNotAvailable);
    return 0;
  }
  if (library.openOnDemand && !library.keepMark) {
    slot->available = 1;
    if (slot->state == 1) slot->state = 0;
    return 1;
  }
  char named[MAX_PATH] = {};
  if (path != nullptr) MakeTypeFilePath(path, type, named);
  char base[MAX_PATH];
  int workingCopy = 0;
  if (!IsWorkingKind(kind)) {
    CopyTextCut(base, named, sizeof base);
  } else {
    WorkingBase(type, kind, base);
    // Files copied over the working ones are not the files kept open.
    if (path != nullptr) CloseKeptTypeFile(type);
    if (path != nullptr && std::strcmp(named, base) != 0 && !slot->workingCopy &&
        !CopyToWorkingFiles(named, base))
      return 0;
    workingCopy = 1;
  }
  const bool keeps = library.openOnDemand && kind == kDataFileKind;
  auto open = [&](SHORT* engine) {
    return keeps ? OpenKeptTypeFile(base, engine, type) : l_tcIfOpen(base, engine, kind, type);
  };
  SHORT engine = kTypeNotOpen;
  SHORT result = open(&engine);
  if (result != 0 && library.openOnDemand) {
    CloseOtherTypes(type, kind);
    result = open(&engine);
  }
  if (result != 0) {
    SetFileError(result);
    return 0;
  }
  slot->workingCopy = workingCopy;
  slot->engineSlot = engine;
  CopyTextCut(slot->directName, path != nullptr ? named : "", sizeof slot->directName);
  slot->state = 1;
  return 1;
}

int OpenDataType(int type, int kind) {
  LibraryState& library = Library();
  if (!library.openOnDemand) return 1;
  library.keepMark = 1;
  int16_t number = TypeLockNumber(type, kind);
  if (!LockDBFile(number)) {
    SetFileError(kErrorTypeLockRefused);
    return 0;
  }
  DataTypeState* slot = GetDataTypeState(type, SelectorOfKind(kind));
  int result;
  if (slot == nullptr || !slot->available) {
    SetFileError(kErrorTypeNotAvailable);
    result = 0;
  } else if (slot->state == 1) {
    result = 1;
  } else if (slot->state == -1 && !TypeWorkFilesExist(type, kind) && !UnpackType(type, kind)) {
    // Nothing half unpacked is left: the type stays never unpacked and the next call tries again.
    result = 0;
  } else {
    result = OpenTypeFiles(type, nullptr, kind, 0, 0, 0);
  }
  UnlockDBFile(number);
  return result;
}

int ReleaseDataType(int type, int kind) {
  LibraryState& library = Library();
  if (!library.openOnDemand) return 1;
  int32_t error = GetFileError();
  library.keepMark = 1;
  int result = CloseType(type, kind, 0, 0, 0);
  if (error != 0) ReplaceFileError(error);
  return result;
}

int CloseType(int type, int kind, HWND progress, int start, int end) {
  (void)progress, (void)start, (void)end;
  LibraryState& library = Library();
  const bool keepFiles = library.openOnDemand && library.keepMark;
  if (!keepFiles && kind == kDataFileKind) CloseKeptTypeFile(type);
  DataTypeState* slot = GetDataTypeState(type, SelectorOfKind(kind));
  if (slot == nullptr || (slot->engineSlot == kTypeNotOpen && !slot->available)) return 1;
  if (slot->state == 1) {
    SHORT code = keepFiles && kind == kDataFileKind ? KeepOrCloseTypeFile(type, slot->engineSlot)
                                                    : l_tcIfClose(slot->engineSlot, kind, type);
    if (code != 0) {
      SetFileError(code);
      return 0;
    }
  }
  if (keepFiles) {
    slot->engineSlot = kTypeNotOpen;
    if (slot->state == 1) slot->state = 0;
    if (slot->positionMark == 1) slot->positionMark = 2;
    // A search in progress sets its range again on the type's next opening.
    if (slot->findState == 1) slot->findState = 2;
    return 1;
  }
  int result = 1;
  if (IsWorkingKind(kind) && slot->workingCopy) {
    char base[MAX_PATH];
    WorkingBase(type, kind, base);
    // A file that stays is left to the start-up sweep; the slot lets go of the engine file it
    // closed all the same, whose number the next opening of any type may get.
    if (!DeleteEngineFiles(base)) {
      SetFileError(static_cast<int32_t>(GetLastError()));
      result = 0;
    }
    slot->state = -1;
  }
  ResetSlot(*slot);
  return result;
}

namespace {

// Removes the large-object and user-ID working files of a kind. One that stays fails the close
// with the system's code, as an engine file does; no entry names its prefix any more, so the
// next start-up sweep takes it.
bool DeleteStoreFiles(int kind) {
  bool gone = true;
  for (int (*remove)(int) : {DeleteBitmapIndex, DeleteBitmapFile, DeleteUserIDFile}) {
    if (remove(kind) == 1) continue;
    DWORD error = GetLastError();
    SetFileError(error != 0 ? static_cast<int32_t>(error) : static_cast<int32_t>(ERROR_ACCESS_DENIED));
    DebugPrintf(" <CloseAllTypes> Kind=%d 作業ﾌｧｲﾙ削除失敗 code=%lu", kind, static_cast<unsigned long>(error));
    gone = false;
  }
  return gone;
}

int CloseTypes(int kind, BOOL keep, bool markClosed, HWND progress, int start, int end) {
  LibraryState& library = Library();
  ProgressRange steps(progress, start, end);
  steps.At(1, kStoredTypeCount);
  bool onlyMark = library.openOnDemand && library.keepMark;
  bool deleteFiles = !keep && IsWorkingKind(kind);
  // A save packs the working files and a close deletes them: nothing stays open over them.
  if (kind == kDataFileKind) CloseKeptTypeFiles();
  DataTypeState* table = GetDataTypeTable(SelectorOfKind(kind));
  int result = 1;
  for (int i = 0; table != nullptr && i < kStoredTypeCount; ++i) {
    DataTypeState& slot = table[i];
    if (slot.engineSlot == kTypeNotOpen && !slot.available) continue;
    if (slot.state == 1 && slot.engineSlot != kTypeNotOpen) {
      SHORT code = l_tcIfClose(slot.engineSlot, kind, slot.type);
      if (code == kErrorEngineNotOpen) {
        ClearFileError();
      } else if (code != 0) {
        ReplaceFileError(code);
        result = 0;
        continue;
      }
    }
    if (onlyMark) {
      slot.engineSlot = kTypeNotOpen;
      if (slot.state == 1) slot.state = 0;
      continue;
    }
    if (deleteFiles && slot.workingCopy) {
      char base[MAX_PATH];
      WorkingBase(slot.type, kind, base);
      // As in CloseType: the slot is reset whether or not every file went.
      if (!DeleteEngineFiles(base)) {
        SetFileError(static_cast<int32_t>(GetLastError()));
        result = 0;
      }
    }
    ResetSlot(slot);
    slot.state = -1;
  }
  if (!onlyMark && deleteFiles && !DeleteStoreFiles(kind)) result = 0;
  char* name = kind == kExchangeFileKind ? library.exchangeFileName : library.dataFileName;
  if (markClosed && IsWorkingKind(kind) && name[0] != '\0') {
    // The lock file is advisory: without it the mark is cleared all the same.
    int locked = LockOpenFileInfo(name);
    WriteOpenDuplicate(name, FALSE);
    if (locked) UnlockOpenFileInfo(name);
  }
  if (!onlyMark) {
    if (kind != kExchangeFileKind) name[0] = '\0';
    if (kind == kDataFileKind) library.workingFolder[0] = '\0';
  }
  steps.Finish();
  return result;
}

}  // namespace

int CloseAllTypes(int kind, BOOL keep, HWND progress, int start, int end) {
  return CloseTypes(kind, keep, true, progress, start, end);
}

int CloseAllTypesForSave(int kind) { return CloseTypes(kind, TRUE, false, 0, 0, 0); }
