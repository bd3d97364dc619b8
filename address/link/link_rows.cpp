#include "address/link/link_rows.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "platform/base/string_copy_warnings.h"
#include "util/memo/memo_record.h"
#include "util/records/address_record.h"
#include "util/records/entry_records.h"
#include "util/records/found_records.h"

namespace {

constexpr uint16_t kNoTime = 0xFFFF;

// Whether a linked record holds the whole struct `Record` it is read as.
template <class Record>
bool Fits(const RecordBytes& bytes) {
  return bytes.size() >= sizeof(Record);
}

// The text from `offset` to its NUL, never past the record.
std::string TextAt(const RecordBytes& bytes, size_t offset) {
  if (offset >= bytes.size()) return {};
  const char* text = reinterpret_cast<const char*>(bytes.data()) + offset;
  return std::string(text, strnlen(text, bytes.size() - offset));
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char text[700];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// The row text of a linked record; false when there is none to show.
bool RowText(uint16_t type, const RecordBytes& bytes, bool showSecret, std::string* text) {
  if (bytes.size() <= 8 || (bytes[8] != 0 && !showSecret)) return false;
  switch (type) {
    case kScheduleType: {
      if (!Fits<ScheduleRecord>(bytes)) return false;
      ScheduleRecord r;
      std::memcpy(&r, bytes.data(), sizeof r);
      std::string subject = TextAt(bytes, offsetof(ScheduleRecord, subject));
      std::string time = r.startTime.hour == kNoTime
                             ? Format("             %s", subject.c_str())
                             : Format("%02d:%02d～%02d:%02d %s", r.startTime.hour, r.startTime.minute, r.endTime.hour,
                                      r.endTime.minute, subject.c_str());
      *text = Format(" [ｽｹ]%04d.%02d.%02d %s", r.date.year, r.date.month, r.date.day, time.c_str());
      return true;
    }
    case kPeriodScheduleType: {
      if (!Fits<PeriodScheduleRecord>(bytes)) return false;
      PeriodScheduleRecord r;
      std::memcpy(&r, bytes.data(), sizeof r);
      *text = Format(" [期]%04d.%02d.%02d～%04d.%02d.%02d  %s", r.startDate.year, r.startDate.month, r.startDate.day,
                     r.endDate.year, r.endDate.month, r.endDate.day, TextAt(bytes, offsetof(PeriodScheduleRecord, subject)).c_str());
      return true;
    }
    case kTodoType: {
      if (!Fits<ToDoRecord>(bytes)) return false;
      ToDoRecord r;
      std::memcpy(&r, bytes.data(), sizeof r);
      std::string subject = TextAt(bytes, offsetof(ToDoRecord, subject));
      *text = r.dueTo.year == kNoTime
                  ? Format(" %04d.%02d.%02d～           %s", r.dueFrom.year, r.dueFrom.month, r.dueFrom.day, subject.c_str())
                  : Format(" %04d.%02d.%02d～%04d.%02d.%02d %s", r.dueFrom.year, r.dueFrom.month, r.dueFrom.day,
                           r.dueTo.year, r.dueTo.month, r.dueTo.day, subject.c_str());
      return true;
    }
    case kAddressType: {
      if (!Fits<AddressRecord>(bytes)) return false;
      std::string name = TextAt(bytes, offsetof(AddressRecord, name));
      name.resize(strnlen(name.c_str(), sizeof(AddressRecord::name)));
      std::string company = TextAt(bytes, offsetof(AddressRecord, companyName));
      company.resize(strnlen(company.c_str(), sizeof(AddressRecord::companyName)));
      *text = Format(" %s %s", name.c_str(), company.c_str());
      return true;
    }
    case kMemoType: {
      if (bytes.size() < offsetof(MemoChain, text)) return false;
      std::string title = TextAt(bytes, offsetof(MemoChain, title));
      title.resize(strnlen(title.c_str(), sizeof(MemoChain::title)));
      *text = Format(" %s", title.c_str());
      return true;
    }
    default: return false;
  }
}

// Appends the links of the address to records of `type` and the rows of those listed.
void AddLinks(uint16_t type, const RecKey& address, bool showSecret, LinkRows* found) {
  std::vector<LinkRecord> links = FindLinks(LinkFindKey{kAddressType, address, type, RecKey{}});
  for (const LinkRecord& link : links) {
    int index = int(found->links.size());
    found->links.push_back(link);
    std::string text;
    if (type == kDocumentLink) {
      VRN_STRING_COPY_WARNINGS_OFF
      text = " " + std::string(link.path, strnlen(link.path, sizeof link.path));
      VRN_STRING_COPY_WARNINGS_ON
    } else {
      RecKey target = link.targetKey;
      if (!RowText(type, ReadRecord(int16_t(type), target), showSecret, &text)) continue;
    }
    found->rows.push_back(LinkRow{text, index});
  }
}

}  // namespace

uint16_t LinkTargetType(UINT kind) {
  switch (kind) {
    case kScheduleLinks: return kScheduleType;
    case kToDoLinks: return kTodoType;
    case kAddressLinks: return kAddressType;
    case kMemoLinks: return kMemoType;
    default: return kDocumentLink;
  }
}

LinkRows ReadLinkRows(UINT kind, const RecKey& address, bool showSecret) {
  LinkRows found;
  if (kind < kScheduleLinks || kind > kDocumentLinks) return found;
  AddLinks(LinkTargetType(kind), address, showSecret, &found);
  if (kind == kScheduleLinks) AddLinks(kPeriodScheduleType, address, showSecret, &found);
  return found;
}
