/*
 * Holds a record's links in two lists, the links as read and the links as edited, and stores the
 * edited ones in pairs, a link and its reverse. Read fills both lists, edits touch just the
 * current one, and Write deletes the pairs of the stored list before it writes the current list
 * under new keys. Write gathers its changes in a RecordChangeSet, which is committed when the
 * result is TRUE. Links to documents are written without a reverse.
 */
#include "schedule/records/link_list.h"

#include <cstring>

#include "data/server/net_state.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "util/records/entry_records.h"
#include "util/records/link_pairs.h"
#include "util/record_change_set.h"

namespace {

constexpr int kAskNothing = 0;
constexpr int kAsk = 1;
constexpr int kRepeatLastAnswer = 3;

bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// Swaps the two ends: a link from A to B is found from B's side as one from B to A.
LinkFindKey ReverseOf(const LinkRecord& link, int16_t ownerType, RecKey ownerKey) {
  return {link.targetType, link.targetKey, static_cast<uint16_t>(ownerType), ownerKey};
}

}  // namespace

// The pointer goes into the vector, so Add, RemoveAt or RestoreCurrent can leave it dangling.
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
    // A link whose target cannot be read still enters both lists, though it is not counted.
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
  // Every return below goes through here, so that the message mode is set back and the changes are
  // committed on TRUE alone. A refusal by the user also ends in TRUE and keeps what was done so
  // far.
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
    // The reverse is looked for even when the link itself is gone, so a leftover half is removed
    // too.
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
    // A document link takes the second word of its own new key into its target, so the key must be
    // issued first.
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
    // Fields not set below hold spaces.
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
