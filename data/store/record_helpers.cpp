#include "data/store/record_helpers.h"

#include <cstdio>
#include <cstring>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/server/data_message_box.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "data/settings/string_table.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"

namespace {

constexpr ULONGLONG kDefaultTempSpaceMiB = 50;

bool HasOriginByte(int type) {
  return type == 1 || type == 2 || type == 3 || type == 4 || type == 11 || type == 21;
}

// The keys inside a link record lie at unaligned offsets.
DWORD ServerOf(int type, const uint8_t* key) {
  alignas(4) uint8_t aligned[8];
  std::memcpy(aligned, key, sizeof aligned);
  return GetRecKeyServer(type, aligned);
}

}  // namespace

ULONGLONG RequiredTempSpaceMiB(bool haveFile, ULONGLONG bytes) {
  if (!haveFile) return kDefaultTempSpaceMiB;
  return (bytes / 1024) * 15 / 10240;
}

int CheckTempDiskSpace(HANDLE dataFile) {
  char folder[MAX_PATH];
  if (GetTempPathA(MAX_PATH, folder) == 0) return 1;
  DWORD sectors = 0, bytesPerSector = 0, freeClusters = 0, total = 0;
  if (!GetDiskFreeSpaceA(folder, &sectors, &bytesPerSector, &freeClusters, &total)) return 1;
  ULONGLONG freeMiB = ULONGLONG(sectors) * bytesPerSector * freeClusters / 1048576;
  ULONGLONG bytes = 0;
  bool haveFile = dataFile != 0 && dataFile != INVALID_HANDLE_VALUE;
  if (haveFile) {
    DWORD high = 0;
    DWORD low = GetFileSize(dataFile, &high);
    bytes = (ULONGLONG(high) << 32) | low;
  }
  if (freeMiB >= RequiredTempSpaceMiB(haveFile, bytes)) return 1;
  SetFileError(static_cast<int32_t>(ERROR_DISK_FULL));
  return 0;
}

void ShowRecordIoError(int type, UINT messageId, int recordNumber, int code) {
  if (!IsClientNetMode()) return;
  const char* format = LibraryString(messageId);
  char text[512] = "";
  if (format != nullptr) std::snprintf(text, sizeof text, format, GetRecName(type), recordNumber, code);
  DataMessageBox(Library().ownerWindow, text, "エラー", MB_OK, MB_ICONWARNING);
}

int SetOriginByte(int type, void* record, BYTE value) {
  if (record == nullptr || !HasOriginByte(type)) return 0;
  static_cast<uint8_t*>(record)[9] = value;
  return 1;
}

int GetOriginByte(int type, const void* record) {
  if (record == nullptr || !HasOriginByte(type)) return 0;
  return static_cast<const uint8_t*>(record)[9];
}

int CheckLinkPlacement(const void* link) {
  const auto* bytes = static_cast<const uint8_t*>(link);
  int16_t firstType, secondType;
  std::memcpy(&firstType, bytes + 8, sizeof firstType);
  std::memcpy(&secondType, bytes + 18, sizeof secondType);
  bool own = ServerOf(kLinkType, bytes) != 0;
  bool both = ServerOf(firstType, bytes + 10) != 0 && ServerOf(secondType, bytes + 20) != 0;
  return own != both ? 1 : 0;
}

int KeepWorkFilesSwitch() { return 1; }
