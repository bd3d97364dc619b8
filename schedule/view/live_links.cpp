/*
 * Answers, record by record, whether at least one link leads somewhere. The link count taken at
 * construction is the limit for single lookups, and past it one walk fills a map that serves all
 * later questions. The map is not refreshed, but each target is still read at the time of asking,
 * so a target that has become unreadable no longer counts.
 */
#include "schedule/view/live_links.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/link_list.h"

namespace {

uint64_t Packed(const RecKey& key) { return uint64_t(key.word[0]) << 32 | key.word[1]; }

}  // namespace

CLiveLinks::CLiveLinks() : linkRecords_(GetDBRecCount(kLinkType, 0)) {}

bool CLiveLinks::Live(uint16_t targetType, const RecKey& targetKey) {
  if (targetType == kDocumentLink) return true;
  HGLOBAL target = ReadDBRecord(int16_t(targetType), &targetKey);
  if (target == 0) return false;
  GlobalFree(target);
  return true;
}

void CLiveLinks::ReadAll() {
  // Set before the walk, so a walk that finds nothing is not repeated.
  walked_ = true;
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(kLinkType, RKEY_FND, nullptr, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(kLinkType, NEXT_FND, nullptr, &count, 0, 0, 0)) {
    {
      LockedBlock block(found);
      if (const auto* link = block.As<LinkRecord>()) {
        RecKey owner = link->ownerKey, target = link->targetKey;
        targets_.emplace(Owner{link->ownerType, Packed(owner)}, Target{link->targetType, target});
      }
    }
    GlobalFree(found);
  }
}

bool CLiveLinks::Has(uint16_t ownerType, RecKey key) {
  if (linkRecords_ == 0) return false;
  // With 3 link records, the first three questions are looked up singly and the fourth starts the
  // walk.
  if (!walked_ && ++asked_ <= linkRecords_) {
    for (const LinkRecord& link : FindLinks(LinkFindKey{ownerType, key, kAnyTargetType, RecKey{}})) {
      RecKey target = link.targetKey;
      if (Live(link.targetType, target)) return true;
    }
    return false;
  }
  if (!walked_) ReadAll();
  auto [first, last] = targets_.equal_range(Owner{ownerType, Packed(key)});
  for (auto it = first; it != last; ++it) {
    if (Live(it->second.type, it->second.key)) return true;
  }
  return false;
}
