/*
 * Turns one record into a new memory block by walking a table of field descriptions for its type.
 * Both public calls go through Convert, differing only in whether keys of other records are kept.
 * Convert checks the sizes, and for incoming records the name endings, before it allocates; then
 * FillExchange or FillFile handles the fixed part field by field and the bytes behind it are
 * copied unchanged. Types without a layout are copied whole. Failures end in Refuse, so the file
 * error and the system error agree.
 */
#include "data/record_format_conversion.h"

#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/core/sjis_bytes.h"
#include "data/exchange_fields.h"
#include "data/exchange_layouts.h"
#include "data/settings/group_table.h"
#include "data/settings/tel_type_table.h"
#include "data/store/division_table.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

enum Direction { kToExchange = 0, kToFile = 1 };

// Copied byte by byte because a field may lie at an offset that is not aligned for its type.
uint32_t ReadWord(const BYTE* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
void PutWord(BYTE* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }
uint16_t ReadShort(const BYTE* at) {
  uint16_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The search stops after `bytes`, so a field without a terminator is never read past its end.
bool Ended(const BYTE* text, size_t bytes) { return std::memchr(text, '\0', bytes) != nullptr; }

void PutName(BYTE* field, const char* name, size_t bytes) {
  CopyTextCut(reinterpret_cast<char*>(field), name, bytes);
}

// The category table a field names, for the repeat master by its entry kind.
int TableOf(const ExchangeField& field, uint16_t entryKind) {
  return field.table != 0 ? field.table : RepeatCategoryTable(entryKind);
}

// Whether every name of an exchange record ends inside its field.
bool NamesEnded(const ExchangeLayout& layout, const BYTE* exchange) {
  // Only name fields are looked at; copied fields and keys may hold any bytes.
  for (size_t i = 0; i < layout.fieldCount; ++i) {
    const ExchangeField& field = layout.fields[i];
    const BYTE* name = exchange + field.exchangeAt;
    switch (field.kind) {
      case ExchangeFieldKind::kDivision:
      case ExchangeFieldKind::kCategory:
        if (!Ended(name, kExchangeNameBytes)) return false;
        break;
      case ExchangeFieldKind::kTelType:
        // The mark alone stands for no telephone type, so the bytes after it need no terminator.
        if (name[0] != kNoTelTypeMark && !Ended(name, kExchangeTelTypeNameBytes)) return false;
        break;
      default: break;
    }
  }
  return true;
}

// Relies on `exchange` being zero-filled: a field skipped here, or a key whose name is not found,
// stays zero and so reads as an empty name.
void FillExchange(const ExchangeLayout& layout, const BYTE* file, BYTE* exchange, bool keepKeys) {
  // The entry kind selects the category table of a repeat record. FillFile reads it at the same
  // offset 10 in the exchange layout.
  uint16_t entryKind = layout.type == kRepeatType ? ReadShort(file + 10) : 0;
  char name[64];
  for (size_t i = 0; i < layout.fieldCount; ++i) {
    const ExchangeField& field = layout.fields[i];
    BYTE* to = exchange + field.exchangeAt;
    const BYTE* from = file + field.fileAt;
    name[0] = '\0';
    switch (field.kind) {
      case ExchangeFieldKind::kKeys:
        // Without keepKeys the key stays 0 from the zero-filled block; with it, the key is copied
        // like plain data.
        if (!keepKeys) break;
        [[fallthrough]];
      case ExchangeFieldKind::kCopy: std::memcpy(to, from, field.bytes); break;
      case ExchangeFieldKind::kDivision: {
        uint32_t division = ReadWord(from);
        // This division of a memo travels under a fixed name instead of one looked up in the
        // division table; FillFile maps the same name back.
        if (layout.type == kMemoType && division == kShopMemoDivision)
          PutName(to, kShopMemoDivisionName, kExchangeNameBytes);
        else if (GetDivisionName(int(division), name))
          PutName(to, name, kExchangeNameBytes);
        break;
      }
      case ExchangeFieldKind::kCategory:
        if (GetGroupName(TableOf(field, entryKind), ReadWord(from), name))
          PutName(to, name, kExchangeNameBytes);
        break;
      case ExchangeFieldKind::kTelType: {
        uint32_t key = ReadWord(from);
        int telType = 0;
        // Key 0 gets the mark, while a key with no name leaves the field empty. FillFile turns
        // both into key 0.
        if (key == 0) {
          to[0] = kNoTelTypeMark;
        } else if (GetTelTypeName(key, name, &telType)) {
          PutName(to, name, kExchangeTelTypeNameBytes);
          // The type number travels beside the name because GetTelTypeKey needs both on the
          // receiving side.
          PutWord(exchange + field.exchangeTypeAt, uint32_t(telType));
        }
        break;
      }
    }
  }
}

// False when a name cannot be given a key of this file (its table cannot grow).
bool FillFile(const ExchangeLayout& layout, const BYTE* exchange, BYTE* file, bool keepKeys) {
  uint16_t entryKind = layout.type == kRepeatType ? ReadShort(exchange + 10) : 0;
  for (size_t i = 0; i < layout.fieldCount; ++i) {
    const ExchangeField& field = layout.fields[i];
    const BYTE* from = exchange + field.exchangeAt;
    BYTE* to = file + field.fileAt;
    const char* name = reinterpret_cast<const char*>(from);
    switch (field.kind) {
      case ExchangeFieldKind::kKeys:
        if (!keepKeys) break;
        [[fallthrough]];
      case ExchangeFieldKind::kCopy: std::memcpy(to, from, field.bytes); break;
      case ExchangeFieldKind::kDivision: {
        // An empty name means no division: the key stays 0 and nothing is looked up or added.
        if (name[0] == '\0') break;
        uint32_t division = 0;
        if (layout.type == kMemoType && std::strcmp(name, kShopMemoDivisionName) == 0)
          division = kShopMemoDivision;
        else
          division = uint32_t(GetDivisionKey(name));
        // A name that is present must get a nonzero key, since 0 in the file would read as no
        // division.
        if (division == 0) return false;
        PutWord(to, division);
        break;
      }
      case ExchangeFieldKind::kCategory: {
        if (name[0] == '\0') break;
        DWORD id = GetGroupKey(TableOf(field, entryKind), name);
        if (id == 0) return false;
        PutWord(to, id);
        break;
      }
      case ExchangeFieldKind::kTelType: {
        // The cast matters where char is signed: a mark of 0x80 or above would otherwise compare
        // as a negative number and never match.
        if (BYTE(name[0]) == kNoTelTypeMark || name[0] == '\0') break;
        DWORD key = GetTelTypeKey(name, int(ReadWord(exchange + field.exchangeTypeAt)));
        if (key == 0) return false;
        PutWord(to, key);
        break;
      }
    }
  }
  return true;
}

// Returns 0 so that a failing path can set both errors and leave in one statement.
HGLOBAL Refuse(DWORD error) {
  SetFileError(int32_t(error));
  SetLastError(error);
  return 0;
}

// A zero-filled block of `size` bytes, locked in `bytes`; 0 with the system's error kept.
HGLOBAL NewBlock(DWORD size, BYTE** bytes) {
  // Zero filling is required, not just tidy: the fill functions leave skipped fields untouched.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == 0) return Refuse(GetLastError());
  *bytes = static_cast<BYTE*>(GlobalLock(block));
  if (*bytes == nullptr) {
    // Read before GlobalFree, which may change the last error.
    DWORD error = GetLastError();
    GlobalFree(block);
    return Refuse(error != 0 ? error : ERROR_NOT_ENOUGH_MEMORY);
  }
  return block;
}

HGLOBAL Convert(int16_t type, int direction, const void* record, DWORD size, DWORD* convertedSize,
                bool keepKeys) {
  // Cleared first so that the cause read after a failed fill belongs to this call and not to an
  // earlier one.
  ClearFileError();
  // Set to 0 up front, so each refusal below leaves a size of 0.
  if (convertedSize != nullptr) *convertedSize = 0;
  if (direction != kToExchange && direction != kToFile) return Refuse(ERROR_INVALID_PARAMETER);
  if (record == nullptr || size == 0) return Refuse(ERROR_INVALID_PARAMETER);
  const auto* source = static_cast<const BYTE*>(record);
  const ExchangeLayout* layout = FindExchangeLayout(type);
  BYTE* target = nullptr;
  if (layout == nullptr) {
    // The other record types carry nothing that means something only in their file.
    if (FindRecordTypeAttr(type) == nullptr) return Refuse(ERROR_INVALID_PARAMETER);
    HGLOBAL copy = NewBlock(size, &target);
    if (copy == 0) return 0;
    std::memcpy(target, source, size);
    GlobalUnlock(copy);
    if (convertedSize != nullptr) *convertedSize = size;
    return copy;
  }

  DWORD fromFixed = direction == kToExchange ? layout->fileFixed : layout->exchangeFixed;
  DWORD toFixed = direction == kToExchange ? layout->exchangeFixed : layout->fileFixed;
  // With text following, at least one byte must come after the fixed part; otherwise the size must
  // match exactly. For a fixed part of 100 bytes, 101 passes only with text and 100 only without.
  bool whole = layout->textFollows ? size > fromFixed : size == fromFixed;
  if (!whole) return Refuse(ERROR_INVALID_DATA);
  // Must come before FillFile, which compares and looks up the names as terminated strings and may
  // add them to tables.
  if (direction == kToFile && !NamesEnded(*layout, source)) return Refuse(ERROR_INVALID_DATA);

  // Only the fixed part changes size. With fixed parts of 100 and 140 bytes, a 120-byte record
  // becomes 140 + 20 = 160 bytes.
  DWORD outSize = toFixed + (size - fromFixed);
  HGLOBAL block = NewBlock(outSize, &target);
  if (block == 0) return 0;
  bool filled = true;
  if (direction == kToExchange) {
    FillExchange(*layout, source, target, keepKeys);
  } else {
    filled = FillFile(*layout, source, target, keepKeys);
  }
  std::memcpy(target + toFixed, source + fromFixed, size - fromFixed);
  // The caller receives the block unlocked and has to lock it before reading.
  GlobalUnlock(block);
  if (!filled) {
    // A partly filled block never reaches the caller.
    GlobalFree(block);
    // The table that could not grow said why; the call's own error follows it.
    int32_t cause = GetFileError();
    return Refuse(cause > 0 ? DWORD(cause) : ERROR_NOT_ENOUGH_MEMORY);
  }
  if (convertedSize != nullptr) *convertedSize = outSize;
  return block;
}

// `size` is the size of the record passed in, not of the converted block.
void Log(const char* call, int16_t type, int direction, HGLOBAL block, DWORD size) {
  if (IsDebugMode())
    DebugPrintf("[%s]: result=%s FileType=%s Direction=%d Size=%lu", call,
                block != 0 ? "成功" : "失敗", GetRecName(type), direction, (unsigned long)size);
}

}  // namespace

HGLOBAL ConvertRecordFormat(int16_t type, int direction, const void* record, DWORD size,
                            DWORD* convertedSize) {
  // Passing false leaves the keys of other records at 0, as they mean nothing in the receiving
  // file.
  HGLOBAL block = Convert(type, direction, record, size, convertedSize, false);
  Log("ConvertRecordFormat", type, direction, block, size);
  return block;
}

HGLOBAL ConvertClipboadFormat(int16_t type, int direction, const void* record, DWORD size,
                              DWORD* convertedSize) {
  HGLOBAL block = Convert(type, direction, record, size, convertedSize, true);
  Log("ConvertClipboadFormat", type, direction, block, size);
  return block;
}
