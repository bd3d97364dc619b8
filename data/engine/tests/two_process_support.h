// A logical file of 100-byte records with a unique key on the number at offset 0 and a key with
// duplicates on the name at offset 4, as this process and the second one of the cross-process
// tests use it.
#pragma once

#include <cstring>
#include <string>

#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"

inline constexpr WORD kSharedRecordBytes = 100;

// Record `id`; `fill` fills the bytes after the keys.
inline std::string SharedRecord(int id, char fill = '\0') {
  std::string record(kSharedRecordBytes, fill);
  std::memset(record.data(), 0, 24);
  PutValue<int32_t>(record, 0, id);
  std::string name = "name" + std::to_string(id % 7);
  Put(record, 4, name.data(), name.size());
  return record;
}

// Creates the logical file with both keys; 0 or the engine's code.
inline SHORT BuildSharedFile(const std::string& base) {
  if (IsamBuild(base.c_str(), kSharedRecordBytes, 0)) return IsamErrorCode();
  SHORT number;
  if (IsamDefineKey(base.c_str(), Key("id", false, {{0, 4, 3}}), &number) ||
      IsamDefineKey(base.c_str(), Key("name", true, {{4, 20, 0}}), &number))
    return IsamErrorCode();
  return 0;
}

// Makes the record `id` current in key 1, locked when asked; 0 or the engine's code.
inline SHORT FindShared(SHORT slot, int id, int lock) {
  IsamGetFile(slot);
  if (IsamSelectKey(1)) return IsamErrorCode();
  std::string key = SharedRecord(id);
  return IsamFind(slot, kIndexEqual, key.data(), lock) ? IsamErrorCode() : 0;
}

inline SHORT WriteShared(SHORT slot, int id) {
  std::string record = SharedRecord(id);
  LONG position;
  return IsamWrite(slot, record.data(), kSharedRecordBytes, &position) ? IsamErrorCode() : 0;
}

inline SHORT DeleteShared(SHORT slot, int id) {
  if (SHORT code = FindShared(slot, id, 1)) return code;
  return IsamDelete(slot) ? IsamErrorCode() : 0;
}

// Rewrites record `id` with `fill` after its keys.
inline SHORT RewriteShared(SHORT slot, int id, char fill) {
  if (SHORT code = FindShared(slot, id, 1)) return code;
  std::string record = SharedRecord(id, fill);
  LONG position;
  return IsamRewrite(slot, record.data(), kSharedRecordBytes, &position) ? IsamErrorCode() : 0;
}
