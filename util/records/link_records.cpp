#include "util/records/link_records.h"

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"

std::vector<LinkRecord> FindLinks(const LinkFindKey& key) {
  std::vector<LinkRecord> links;
  int16_t count = 0;
  HGLOBAL block = FindDBRecord(kLinkType, LINK_FND, &key, &count, 0, 0, 0);
  if (block == 0) return links;
  if (count > 0 && GlobalSize(block) / sizeof(LinkRecord) >= static_cast<SIZE_T>(count)) {
    if (const auto* found = static_cast<const LinkRecord*>(GlobalLock(block))) {
      links.assign(found, found + count);
      GlobalUnlock(block);
    }
  }
  GlobalFree(block);
  return links;
}
