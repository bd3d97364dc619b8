#include "util/records/link_pairs.h"

#include <cstddef>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "util/record_change_set.h"
#include "util/records/entry_records.h"

namespace {

bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// The target key of a link, copied out of the packed record where it need not lie on a word
// boundary.
RecKey TargetOf(const LinkRecord& link) {
  RecKey target;
  std::memcpy(&target, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof target);
  return target;
}

bool WriteLink(RecordChangeSet& changes, uint16_t ownerType, RecKey ownerKey, uint16_t targetType, RecKey targetKey,
               RecKey* key) {
  LinkRecord link{};
  link.ownerType = ownerType;
  link.ownerKey = ownerKey;
  link.targetType = targetType;
  link.targetKey = targetKey;
  if (!IssueLinkKey(&link) || changes.Write(kLinkType, &link, sizeof link) != kRecordDone) return false;
  if (key != nullptr) *key = link.key;
  return true;
}

}  // namespace

bool FindFirstLink(const LinkFindKey& key, LinkRecord* link) {
  std::vector<LinkRecord> links = FindLinks(key);
  if (links.empty()) return false;
  *link = links.front();
  return true;
}

bool IssueLinkKey(LinkRecord* link) {
  RecKey key{}, owner = link->ownerKey, target = link->targetKey;
  if (!MakeNewRecKey(kLinkType, &key, 0, &owner, &target)) return false;
  link->key = key;
  return true;
}

bool WriteLinkPair(RecordChangeSet& changes, uint16_t ownerType, RecKey ownerKey, uint16_t targetType,
                   RecKey targetKey, RecKey* forwardKey) {
  return WriteLink(changes, ownerType, ownerKey, targetType, targetKey, forwardKey) &&
         WriteLink(changes, targetType, targetKey, ownerType, ownerKey, nullptr);
}

bool DeleteRecordLinks(RecordChangeSet& changes, int16_t ownerType, RecKey ownerKey) {
  std::vector<LinkRecord> links =
      FindLinks({static_cast<uint16_t>(ownerType), ownerKey, kAnyTargetType, RecKey{{0, 0}}});
  for (const LinkRecord& link : links)
    if (!Deleted(changes.Delete(kLinkType, link.key))) return false;
  for (const LinkRecord& link : links) {
    LinkRecord reverse;
    if (link.targetType != kDocumentLink &&
        FindFirstLink({link.targetType, TargetOf(link), static_cast<uint16_t>(ownerType), ownerKey}, &reverse) &&
        !Deleted(changes.Delete(kLinkType, reverse.key)))
      return false;
  }
  return true;
}

BOOL DeleteRecordLinks(int16_t ownerType, RecKey ownerKey) {
  RecordChangeSet changes;
  if (!DeleteRecordLinks(changes, ownerType, ownerKey)) return FALSE;
  changes.Commit();
  return TRUE;
}

std::vector<LinkRecord> LinksBothWays(int16_t type, const RecKey& key) {
  std::vector<LinkRecord> links = FindLinks(LinkFindKey{uint16_t(type), key, kAnyTargetType, RecKey{}});
  std::vector<LinkRecord> reverse;
  for (const LinkRecord& link : links) {
    if (link.targetType == kDocumentLink) continue;
    for (const LinkRecord& back : FindLinks(LinkFindKey{link.targetType, TargetOf(link), kAnyTargetType, RecKey{}})) {
      if (back.targetType == uint16_t(type) && SameKey(TargetOf(back), key)) reverse.push_back(back);
    }
  }
  links.insert(links.end(), reverse.begin(), reverse.end());
  return links;
}
