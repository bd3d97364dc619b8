#include "schedule/records/link_list.h"

#include <cstring>

#include "data/server/record_keys.h"
#include "data/server/net_state.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/records/entry_records.h"
#include "util/record_change_set.h"

namespace {

constexpr int kAskNothing = 0;
constexpr int kAsk = 1;
constexpr int kRepeatLastAnswer = 3;

bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// The first stored link that matches, if any.
bool FindFirstLink(const LinkFindKey& key, LinkRecord* link) {
  std::vector<LinkRecord> links = FindLinks(key);
  if (links.empty()) return false;
  *link = links.front();
  return true;
}

// A new key for a link, its server number taken from the records it joins. The keys are
// copied out of the packed record, where they need not lie on a word boundary.
bool IssueLinkKey(LinkRecord* link) {
  RecKey key{}, owner = link->ownerKey, target = link->targetKey;
  if (!MakeNewRecKey(kLinkType, &key, 0, &owner, &target)) return false;
  link->key = key;
  return true;
}

LinkFindKey ReverseOf(const LinkRecord& link, int16_t ownerType, RecKey ownerKey) {
  return {link.targetType, link.targetKey, static_cast<uint16_t>(ownerType), ownerKey};
}

}  // namespace

LinkRecord* CLinkList::GetAt(int index) {
  return index >= 0 && static_cast<size_t>(index) < current_.size() ? &current_[static_cast<size_t>(index)] : nullptr;
}

int CLinkList::Add(const LinkRecord& link) {
  current_.push_back(link);
  return static_cast<int>(current_.size()) - 1;
}

void CLinkList::RemoveAt(int index) {
  if (index >= 0 && static_cast<size_t>(index) < current_.size()) current_.erase(current_.begin() + index);
}

int CLinkList::RestoreCurrent() {
  current_ = stored_;
  return GetCount();
}

int CLinkList::Read(int16_t ownerType, RecKey ownerKey) {
  int alive = 0;
  for (const LinkRecord& link : FindLinks({static_cast<uint16_t>(ownerType), ownerKey, kAnyTargetType, RecKey{{0, 0}}})) {
    stored_.push_back(link);
    current_.push_back(link);
    if (link.targetType == kDocumentLink || !ReadStoredRecord(static_cast<int16_t>(link.targetType), link.targetKey).empty())
      ++alive;
  }
  return alive;
}

BOOL CLinkList::Write(int16_t ownerType, RecKey ownerKey, BOOL keepMessageMode) {
  RecordChangeSet changes;
  bool modeSet = false;
  if (!keepMessageMode) {
    SetMessageEnable(kAskNothing);
    modeSet = true;
  }
  auto finish = [&](BOOL result) {
    if (modeSet) SetMessageEnable(kAsk);
    if (result) changes.Commit();
    return result;
  };

  int lastDelete = kDeleted;
  for (const LinkRecord& old : stored_) {
    LinkRecord found;
    bool forward = FindFirstLink({old.ownerType, ownerKey, old.targetType, old.targetKey}, &found);
    if (forward) {
      lastDelete = changes.Delete(kLinkType, found.key);
      if (lastDelete == kDeleteFailed) return finish(FALSE);
      if (!modeSet) {
        // The answer to the first question decides for the rest.
        if (lastDelete == kDeleteCancelled) return finish(TRUE);
        SetMessageEnable(kRepeatLastAnswer);
        modeSet = true;
      }
    }
    LinkRecord reverse;
    if (!FindFirstLink(ReverseOf(old, ownerType, ownerKey), &reverse)) continue;
    int result = changes.Delete(kLinkType, reverse.key);
    if (result == kDeleteFailed) return finish(FALSE);
    if (result == kDeleteCancelled && forward && lastDelete != kDeleteCancelled) {
      // The reverse stays, so its link is put back: no half pair.
      if (changes.Write(kLinkType, &found, sizeof found) != kRecordDone) return finish(FALSE);
      return finish(TRUE);
    }
  }
  if (keepMessageMode && lastDelete == kDeleteCancelled) return finish(TRUE);

  for (LinkRecord& link : current_) {
    link.ownerType = static_cast<uint16_t>(ownerType);
    link.ownerKey = ownerKey;
    if (!IssueLinkKey(&link)) return finish(FALSE);
    if (link.targetType == kDocumentLink) link.targetKey.word[1] = link.key.word[1];
    int written = changes.Write(kLinkType, &link, sizeof link);
    if (written == kRecordFailed) return finish(FALSE);
    if (written == kRecordCancelled) return finish(TRUE);
    if (!modeSet) {
      SetMessageEnable(kRepeatLastAnswer);
      modeSet = true;
    }
    if (link.targetType == kDocumentLink) continue;

    LinkRecord reverse;
    std::memset(&reverse, 0x20, sizeof reverse);
    reverse.ownerType = link.targetType;
    reverse.ownerKey = link.targetKey;
    reverse.targetType = static_cast<uint16_t>(ownerType);
    reverse.targetKey = ownerKey;
    if (!IssueLinkKey(&reverse)) return finish(FALSE);
    int back = changes.Write(kLinkType, &reverse, sizeof reverse);
    if (back == kRecordFailed) return finish(FALSE);
    if (back == kRecordCancelled) {
      // The link goes with its refused reverse, and the update ends there: no half pair.
      if (!Deleted(changes.Delete(kLinkType, link.key))) return finish(FALSE);
      return finish(TRUE);
    }
  }
  return finish(TRUE);
}

bool DeleteRecordLinks(RecordChangeSet& changes, int16_t ownerType, RecKey ownerKey) {
  std::vector<LinkRecord> links =
      FindLinks({static_cast<uint16_t>(ownerType), ownerKey, kAnyTargetType, RecKey{{0, 0}}});
  for (const LinkRecord& link : links)
    if (!Deleted(changes.Delete(kLinkType, link.key))) return false;
  for (const LinkRecord& link : links) {
    LinkRecord reverse;
    if (link.targetType != kDocumentLink && FindFirstLink(ReverseOf(link, ownerType, ownerKey), &reverse) &&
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
  auto targetKey = [](const LinkRecord& link) {
    RecKey target;  // unaligned in the record
    std::memcpy(&target, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof target);
    return target;
  };
  for (const LinkRecord& link : links) {
    if (link.targetType == kDocumentLink) continue;
    for (const LinkRecord& back : FindLinks(LinkFindKey{link.targetType, targetKey(link), kAnyTargetType, RecKey{}})) {
      if (back.targetType == uint16_t(type) && SameKey(targetKey(back), key)) reverse.push_back(back);
    }
  }
  links.insert(links.end(), reverse.begin(), reverse.end());
  return links;
}
