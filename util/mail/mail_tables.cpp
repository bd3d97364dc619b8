/*
 * Copies six tables of the data-file preferences, each a count and a global-memory block, and
 * later puts back those that differ. The constructor and Restore both go by kLists, so an index
 * means the same table there and in lists_. Restore first deletes the records of divisions missing
 * from the copy, because their keys can be read only while the current division block is in place;
 * then it swaps blocks and counts. A snapshot taken without preferences holds no tables, and
 * restoring it changes nothing.
 */
#include "util/mail/mail_tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/byte_view.h"
#include "data/store/record_delete.h"
#include "platform/base/global_memory.h"

namespace {

// The lists a conversion adds to: the divisions, the categories of schedules, period schedules
// and to-dos, the address classes and the telephone types (count, then block).
struct ListPlace {
  size_t countAt;
  size_t blockAt;
};
constexpr ListPlace kLists[] = {
    {offsetof(DataPrefs, divisionCount), offsetof(DataPrefs, divisions)},
    {offsetof(DataPrefs, scheduleCategoryCount), offsetof(DataPrefs, scheduleCategories)},
    {offsetof(DataPrefs, periodCategoryCount), offsetof(DataPrefs, periodCategories)},
    {offsetof(DataPrefs, todoCategoryCount), offsetof(DataPrefs, todoCategories)},
    {offsetof(DataPrefs, classCount), offsetof(DataPrefs, classes)},
    {offsetof(DataPrefs, telTypeCount), offsetof(DataPrefs, telTypes)},
};
// The division row's place in kLists, and so in lists_; moving that row means changing this too.
constexpr size_t kDivisionList = 0;

// The record is packed: its fields are copied, never used in place.
template <class T>
T Field(const DataPrefs* prefs, size_t at) {
  return ByteView(prefs).Get<T>(at);
}
template <class T>
void PutField(DataPrefs* prefs, size_t at, T value) {
  std::memcpy(reinterpret_cast<BYTE*>(prefs) + at, &value, sizeof value);
}

std::vector<BYTE> BlockBytes(HGLOBAL block) {
  if (block == 0) return {};
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  std::vector<BYTE> copy(bytes, bytes + (bytes != nullptr ? GlobalSize(block) : 0));
  GlobalUnlock(block);
  return copy;
}

// The record keys of the division entries of a list's bytes.
std::vector<RecKey> DivisionRecords(const std::vector<BYTE>& bytes, uint16_t count) {
  std::vector<RecKey> keys;
  // The smaller limit holds: a count of 5 over bytes for 3 entries reads 3, and a missing block
  // gives none.
  size_t entries = std::min<size_t>(count, bytes.size() / sizeof(DivisionInf));
  for (size_t i = 0; i < entries; ++i) {
    DivisionInf entry;
    std::memcpy(&entry, bytes.data() + i * sizeof entry, sizeof entry);
    keys.push_back(RecKey{{entry.recordKey[0], entry.recordKey[1]}});
  }
  return keys;
}

bool Same(const RecKey& a, const RecKey& b) { return a.word[0] == b.word[0] && a.word[1] == b.word[1]; }

}  // namespace

MailTablesSnapshot::MailTablesSnapshot() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return;
  for (const ListPlace& place : kLists) {
    HGLOBAL block = Field<HGLOBAL>(prefs, place.blockAt);
    lists_.push_back({place.countAt, place.blockAt, Field<uint16_t>(prefs, place.countAt), BlockBytes(block), block != 0});
  }
}

void MailTablesSnapshot::Restore() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || lists_.size() != std::size(kLists)) return;
  // A division added since writes its record first: that record goes with the entry.
  const List& divisions = lists_[kDivisionList];
  const std::vector<RecKey> kept = DivisionRecords(divisions.bytes, divisions.count);
  HGLOBAL current = Field<HGLOBAL>(prefs, divisions.blockAt);
  for (const RecKey& key : DivisionRecords(BlockBytes(current), Field<uint16_t>(prefs, divisions.countAt))) {
    // With A and B in the copy and A, B and C in force, only C's record is deleted; an entry
    // changed under its old key keeps its record.
    if (std::none_of(kept.begin(), kept.end(), [&](const RecKey& k) { return Same(k, key); }))
      DeleteDBRecord(kDivisionType, &key);
  }
  for (const List& list : lists_) {
    HGLOBAL now = Field<HGLOBAL>(prefs, list.blockAt);
    // The bytes are compared as well as the count, since an entry can change while the number
    // stays the same.
    if (Field<uint16_t>(prefs, list.countAt) == list.count && BlockBytes(now) == list.bytes &&
        (now != 0) == list.hadBlock)
      continue;
    HGLOBAL restored = 0;
    if (list.hadBlock) {
      // GlobalAlloc of 0 movable bytes gives a discarded object without memory, so at least 1 is
      // asked for.
      restored = GlobalAlloc(GMEM_MOVEABLE, std::max<size_t>(list.bytes.size(), 1));
      if (restored == 0) continue;  // the table stays as the conversion left it
      if (!list.bytes.empty()) std::memcpy(GlobalLock(restored), list.bytes.data(), list.bytes.size());
      GlobalUnlock(restored);
    }
    // The old block goes only once its replacement exists; a failed allocation has already left
    // the loop pass with the old one in force.
    if (now != 0) GlobalFree(now);
    PutField(prefs, list.blockAt, restored);
    PutField(prefs, list.countAt, list.count);
  }
}
