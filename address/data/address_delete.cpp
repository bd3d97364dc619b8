#include "address/data/address_delete.h"

#include <cstring>
#include <vector>

#include "address/data/address_messages.h"
#include "address/data/history_record.h"
#include "address/data/locked_block.h"
#include "address/data/pending_change.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "util/records/entry_records.h"
#include "util/records/found_records.h"
#include "util/records/link_records.h"

namespace {

#pragma pack(push, 1)
struct AddressFind {
  RecKey address;
  int16_t selector;
};
#pragma pack(pop)

constexpr int16_t kJointNamesSelector = 14;

RecKey TargetKeyOf(const LinkRecord& link) {
  RecKey key;  // unaligned in the record
  std::memcpy(&key, reinterpret_cast<const char*>(&link) + offsetof(LinkRecord, targetKey), sizeof key);
  return key;
}

// The address's own links and the reverse record of each link to another record.
std::vector<LinkRecord> LinksOf(const RecKey& address) {
  std::vector<LinkRecord> links = FindLinks({uint16_t(kAddressType), address, kAnyTargetType, RecKey{}});
  std::vector<LinkRecord> reverse;
  for (const LinkRecord& link : links) {
    if (link.targetType == kDocumentLink) continue;
    for (const LinkRecord& back : FindLinks({link.targetType, TargetKeyOf(link), uint16_t(kAddressType), address}))
      if (SameKey(TargetKeyOf(back), address)) reverse.push_back(back);
  }
  links.insert(links.end(), reverse.begin(), reverse.end());
  return links;
}

bool StagePart(PendingPart& part, const void* bytes, size_t size, int16_t count) {
  if (count == 0) return true;
  part.block = NewBlockOf(bytes, size);
  if (part.block == 0) return false;
  part.kind = kDeleteChange;
  part.count = count;
  return true;
}

}  // namespace

bool StageAddressDelete(const AddressRecord& record) {
  RecKey key;  // unaligned in the record
  std::memcpy(&key, &record.key, sizeof key);
  std::vector<HistoryRecord> rows;
  for (int16_t kind : {kIssueHistoryRow, kLogEntry}) {
    AddressFind find{key, kind};
    for (const RecordBytes& bytes : FindAllRecords(kHistoryType, ADRS_FND, &find)) {
      if (bytes.size() < sizeof(HistoryRecord)) continue;
      HistoryRecord row;
      std::memcpy(&row, bytes.data(), sizeof row);
      if (SameKey(row.addressKey, key)) rows.push_back(row);
    }
  }
  // The picture part holds each record behind its byte count.
  std::vector<BYTE> picture;
  AddressFind pictureFind{key, kPictureType};
  std::vector<RecordBytes> pictures = FindAllRecords(kPictureType, ADRS_FND, &pictureFind);
  if (!pictures.empty() && pictures.front().size() >= sizeof(RecKey)) {
    uint32_t size = uint32_t(pictures.front().size());
    picture.resize(sizeof size + size);
    std::memcpy(picture.data(), &size, sizeof size);
    std::memcpy(picture.data() + sizeof size, pictures.front().data(), size);
  }
  std::vector<LinkRecord> links = LinksOf(key);

  ClearPendingChange();
  PendingChange& pending = *GetPendingChange();
  bool staged = StagePart(pending.addresses, &record, sizeof record, 1) &&
                StagePart(pending.history, rows.data(), rows.size() * sizeof(HistoryRecord), int16_t(rows.size())) &&
                StagePart(pending.pictures, picture.data(), picture.size(), picture.empty() ? 0 : 1) &&
                StagePart(pending.links, links.data(), links.size() * sizeof(LinkRecord), int16_t(links.size()));
  if (!staged) {
    ClearPendingChange();
    ShowMemoryError();
  }
  return staged;
}

bool DeleteJointNamesOf(const RecKey& address) {
  AddressFind find{address, kJointNamesSelector};
  bool deleted = true;
  for (const RecordBytes& bytes : FindAllRecords(kJointNamesType, ADRS_FND, &find)) {
    if (bytes.size() < 2 * sizeof(RecKey)) continue;
    RecKey owner;
    std::memcpy(&owner, bytes.data() + sizeof(RecKey), sizeof owner);
    if (!SameKey(owner, address)) continue;
    RecKey key;
    std::memcpy(&key, bytes.data(), sizeof key);
    int result = DeleteDBRecord(kJointNamesType, &key);
    if (result == kDeleteFailed || result == kDeleteCancelled) deleted = false;
  }
  return deleted;
}
