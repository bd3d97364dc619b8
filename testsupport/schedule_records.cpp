#include "testsupport/schedule_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/core/file_error.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/record_change_set.h"
#include "util/records/link_records.h"
#include "util/records/repeat_occurrences.h"

std::vector<std::vector<char>> AllRecords(int16_t type) {
  std::vector<std::vector<char>> records;
  int16_t count = 0;
  for (HGLOBAL hit = FindDBRecord(type, RKEY_FND, nullptr, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(type, NEXT_FND, nullptr, &count, 0, 0, 0)) {
    const char* bytes = static_cast<const char*>(GlobalLock(hit));
    records.emplace_back(bytes, bytes + GlobalSize(hit));
    GlobalUnlock(hit);
    GlobalFree(hit);
  }
  return records;
}

std::vector<StoredEntry> AllEntriesOf(int16_t type) {
  std::vector<StoredEntry> entries;
  for (const auto& bytes : AllRecords(type)) entries.push_back(StoredEntry::FromBytes(type, bytes.data(), bytes.size()));
  return entries;
}

namespace {

std::string KeyText(int16_t type, RecKey key) {
  return std::to_string(type) + ":" + std::to_string(key.word[0]) + "." + std::to_string(key.word[1]);
}

std::vector<LinkRecord> Links() {
  std::vector<LinkRecord> links;
  for (const auto& bytes : AllRecords(kLinkType)) {
    LinkRecord link;
    std::memcpy(&link, bytes.data(), sizeof link);
    links.push_back(link);
  }
  return links;
}

}  // namespace

std::vector<std::string> Snapshot() {
  std::vector<std::string> lines;
  for (int16_t type = kScheduleType; type <= kRepeatType; ++type) {
    for (const StoredEntry& entry : AllEntriesOf(type)) {
      RecordDate date = entry.firstDate();
      lines.push_back(KeyText(type, entry.key()) + " of " + std::to_string(entry.repeatKey().word[1]) + " on " +
                      std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day) +
                      " " + entry.subject());
    }
  }
  for (const LinkRecord& link : Links())
    lines.push_back("link " + KeyText(static_cast<int16_t>(link.ownerType), link.ownerKey) + " to " +
                    KeyText(static_cast<int16_t>(link.targetType), link.targetKey));
  std::sort(lines.begin(), lines.end());
  return lines;
}

void ExpectRepeatsAndLinksAgree(const std::string& when) {
  for (const StoredEntry& master : AllEntriesOf(kRepeatType)) {
    const RepeatRecord* record = master.As<RepeatRecord>();
    if (!IsMasterAlone(*record)) {
      EXPECT_FALSE(FindOccurrences(*record).empty()) << when << ": master " << master.key().word[1] << " stands alone";
    }
  }
  for (int16_t type = kScheduleType; type <= kTodoType; ++type) {
    for (const StoredEntry& entry : AllEntriesOf(type)) {
      if (!IsRecordKeySet(entry.repeatKey())) continue;
      StoredEntry master = StoredEntry::Read(kRepeatType, entry.repeatKey());
      EXPECT_FALSE(master.empty()) << when << ": entry " << entry.key().word[1] << " has lost its master";
      if (!master.empty()) {
        EXPECT_EQ(OccurrenceType(master.As<RepeatRecord>()->entryKind), type) << when;
      }
    }
  }
  std::vector<LinkRecord> links = Links();
  for (const LinkRecord& link : links) {
    int16_t owner = static_cast<int16_t>(link.ownerType);
    if (owner >= kScheduleType && owner <= kTodoType) {
      EXPECT_FALSE(ReadStoredRecord(owner, link.ownerKey).empty()) << when << ": a link of a deleted entry";
    }
    if (link.targetType == kDocumentLink) continue;
    bool reversed = std::any_of(links.begin(), links.end(), [&](const LinkRecord& other) {
      return other.ownerType == link.targetType && SameKey(other.ownerKey, link.targetKey) &&
             other.targetType == link.ownerType && SameKey(other.targetKey, link.ownerKey);
    });
    EXPECT_TRUE(reversed) << when << ": half a link pair from " << KeyText(owner, link.ownerKey);
  }
}

StoredEntry WriteNewEntry(int16_t type, const RecordDate& date, const char* subject, uint32_t division) {
  StoredEntry entry(type, subject);
  switch (type) {
    case kScheduleType:
      entry.As<ScheduleRecord>()->date = date;
      entry.As<ScheduleRecord>()->startTime = kNoRecordTime;
      entry.As<ScheduleRecord>()->endTime = kNoRecordTime;
      break;
    case kPeriodScheduleType:
      entry.As<PeriodScheduleRecord>()->startDate = date;
      entry.As<PeriodScheduleRecord>()->endDate = date;
      break;
    case kTodoType:
      entry.As<ToDoRecord>()->dueFrom = date;
      entry.As<ToDoRecord>()->stateDate = date;
      entry.As<ToDoRecord>()->dueTo = kNoRecordDate;
      entry.As<ToDoRecord>()->startTime = kNoRecordTime;
      entry.As<ToDoRecord>()->endTime = kNoRecordTime;
      break;
    default:
      return StoredEntry();
  }
  entry.As<ScheduleRecord>()->division = division;  // the same place in the three types
  RecKey key{};
  if (!MakeNewRecKey(type, &key, int(division), nullptr, nullptr)) return StoredEntry();
  key.word[0] = 0;
  entry.SetKey(key);
  if (WriteDBRecord(type, entry.data(), entry.size()) != kRecordDone) {
    ADD_FAILURE() << "writing an entry: " << GetFileError();
    return StoredEntry();
  }
  return entry;
}
