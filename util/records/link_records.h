// Links between records, as every module stores them: a link record per direction for a link
// between two records (of one module or two), one for a link to a document file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// The target type of a link to a document file.
inline constexpr uint16_t kDocumentLink = 0;
// The target type of a link find that takes every target type.
inline constexpr uint16_t kAnyTargetType = 99;

#pragma pack(push, 1)
struct LinkRecord {
  RecKey key;
  uint16_t ownerType;
  RecKey ownerKey;
  uint16_t targetType;
  RecKey targetKey;
  char path[260];  // of a document link; readers stop at 260 bytes, a reverse record has blanks
  int32_t updateTime;
  uint8_t tail[4];
};
static_assert(sizeof(LinkRecord) == 296);
static_assert(offsetof(LinkRecord, ownerType) == 8 && offsetof(LinkRecord, targetType) == 18);
static_assert(offsetof(LinkRecord, path) == 28 && offsetof(LinkRecord, updateTime) == 288);

// The key of a link find, laid out like the owner and target of a link record.
struct LinkFindKey {
  uint16_t ownerType;
  RecKey ownerKey;
  uint16_t targetType;
  RecKey targetKey;
};
static_assert(sizeof(LinkFindKey) == 20);
#pragma pack(pop)

// The stored links that match `key`, in the order the data library returns them.
VRN_SHARED std::vector<LinkRecord> FindLinks(const LinkFindKey& key);
