#include "data/core/record_types.h"

#include <cstring>

namespace {

constexpr KeyPart Bytes(uint16_t offset, uint16_t length) { return {offset, length, kTypePartBytes}; }
constexpr KeyPart Int16(uint16_t offset) { return {offset, 2, kTypePartInt16}; }
constexpr KeyPart Int32(uint16_t offset) { return {offset, 4, kTypePartInt32}; }

constexpr RecordKeyDefinition Unique(const char* name, KeyPart part) { return {name, 0, 1, {part}}; }
constexpr RecordKeyDefinition Key(const char* name, KeyPart part) { return {name, 1, 1, {part}}; }
constexpr RecordKeyDefinition Key(const char* name, KeyPart a, KeyPart b) {
  return {name, 1, 2, {a, b}};
}
constexpr RecordKeyDefinition Key(const char* name, KeyPart a, KeyPart b, KeyPart c, KeyPart d) {
  return {name, 1, 4, {a, b, c, d}};
}

constexpr RecordKeyDefinition RecKey = Unique("RecKey", Bytes(0, 8));
// The synchronisation keys cover the first word of the record key.
constexpr RecordKeyDefinition SynchroKey1 = Key("SynchroKey1", Bytes(0, 4));
constexpr RecordKeyDefinition SynchroKey2 = Key("SynchroKey2", Bytes(0, 4));
constexpr RecordKeyDefinition SynchroKey3 = Key("SynchroKey3", Bytes(0, 4));

constexpr RecordKeyDefinition ScheduleKeys[] = {
    RecKey, Key("Date", Bytes(22, 6)), Key("Division", Int32(10)), Key("Group", Int32(36)),
    Key("RepeatKey", Bytes(40, 8)), Key("AlarmKey", Bytes(60, 10)), Key("upDate", Int32(74)),
    SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition PeriodKeys[] = {
    RecKey, Key("TermDate", Bytes(22, 12)), Key("Division", Int32(10)), Key("Group", Int32(34)),
    Key("RepeatKey", Bytes(38, 8)), Key("AlarmKey", Bytes(58, 10)), Key("upDate", Int32(82)),
    SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition TodoKeys[] = {
    RecKey, Key("KeyDate", Bytes(22, 8)), Key("TermDate", Bytes(30, 12)),
    Key("Division", Int32(10)), Key("Group", Int32(50)), Key("Priority", Int16(54)),
    Key("RepeatKey", Bytes(92, 8)), Key("AlarmKey", Bytes(114, 10)), Key("upDate", Int32(128)),
    SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition RepeatKeys[] = {
    RecKey, Key("RecType", Int16(10)), Key("TermDate", Bytes(24, 12)),
    Key("StartTime", Bytes(48, 4)), Key("EndTime", Bytes(52, 4)), Key("Division", Int32(12)),
    Key("Group", Int32(56)), Key("Priority", Int16(60)), Key("RepType", Int16(98)),
    Key("upDate", Int32(166)), SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition HolidayKeys[] = {
    RecKey, Key("RecType+Date", Int16(8), Int32(10)), Key("Division", Int32(14)),
    Key("AlarmKey", Bytes(18, 10)), Key("upDate", Int32(30))};
constexpr RecordKeyDefinition StampKeys[] = {
    RecKey, Key("RecType+RecDate", Int16(8), Bytes(10, 6)), Key("upDate", Int32(16))};
constexpr RecordKeyDefinition SoundKeys[] = {RecKey, Key("upDate", Int32(278))};
constexpr RecordKeyDefinition AddressKeys[] = {
    RecKey, Key("Division", Int32(10)), Key("Mark", Int16(48)), Key("upDate", Int32(52)),
    SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition HistoryKeys[] = {
    RecKey, Key("AddressKey", Int32(8)), Key("Address+RecType", Bytes(8, 8), Int16(16)),
    Key("upDate", Int32(18))};
constexpr RecordKeyDefinition PictureKeys[] = {RecKey, Key("AddressKey", Bytes(8, 8)),
                                               Key("upDate", Int32(18))};
constexpr RecordKeyDefinition JointNameKeys[] = {RecKey, Key("AddressKey", Bytes(8, 8))};
constexpr RecordKeyDefinition MemoKeys[] = {
    RecKey, Key("Division", Int32(10)), Key("RecType", Int16(14)), Key("upDate", Int32(62)),
    SynchroKey1, SynchroKey2, SynchroKey3};
constexpr RecordKeyDefinition LinkKeys[] = {
    RecKey, Key("LinkKey", Int16(8), Bytes(10, 8), Int16(18), Bytes(20, 8)),
    Key("upDate", Int32(288))};
constexpr RecordKeyDefinition DivisionKeys[] = {RecKey, Key("upDate", Int32(72))};
constexpr RecordKeyDefinition ServerKeys[] = {RecKey, Key("upDate", Int32(46))};
// Deletion information and network deletion information share one list.
constexpr RecordKeyDefinition DeletionKeys[] = {
    RecKey, Key("DeleteKey", Int16(8), Bytes(10, 8)), Key("upDate", Int32(22))};
constexpr RecordKeyDefinition RecKeyOnly[] = {RecKey};
constexpr RecordKeyDefinition SynchronisationKeys[] = {
    RecKey, Key("RecType", Int16(8)), Key("Key", Bytes(10, 8)), Key("SyncKey", Bytes(26, 4)),
    Key("upDate", Int32(22))};
constexpr RecordKeyDefinition ReservedKeys[] = {RecKey, Key("RecType", Int16(8))};

template <size_t N>
constexpr RecordTypeAttr Attr(FileType type, uint16_t size, int32_t variable,
                              const RecordKeyDefinition (&keys)[N]) {
  return {type, size, variable, static_cast<uint16_t>(N), keys};
}

constexpr RecordHeaderOffsets HeaderTable[] = {
    {1, 10, 74, 78},           {2, 10, 82, 86},           {3, 10, 128, 132},
    {4, 12, 166, 170},         {5, 14, 30, 34},           {6, kNoField, 16, 20},
    {7, kNoField, 278, 282},   {11, 10, 52, 56},          {12, kNoField, 18, 22},
    {13, kNoField, 18, 22},    {14, kNoField, 18, 22},    {21, 10, 62, 66},
    {22, kNoField, 8, kNoField}, {31, kNoField, 288, 292}, {41, kNoField, 22, kNoField},
    {51, kNoField, 72, 76},    {61, kNoField, 46, 50},    {71, kNoField, 22, 26},
    {72, kNoField, 22, 26},    {101, kNoField, 72, 76},   {102, kNoField, 72, 76},
    {103, kNoField, 72, 76},   {104, kNoField, 40, 44},   {110, kNoField, 18, 22},
};

}  // namespace

const RecordTypeAttr RecordTypeAttrTable[kStoredTypeCount + 1] = {
    Attr(1, 91, 1, ScheduleKeys),     Attr(2, 99, 1, PeriodKeys),
    Attr(3, 145, 1, TodoKeys),        Attr(4, 183, 1, RepeatKeys),
    Attr(5, 352, 0, HolidayKeys),     Attr(6, 25, 1, StampKeys),
    Attr(7, 286, 0, SoundKeys),       Attr(11, 135, 1, AddressKeys),
    Attr(12, 64, 0, HistoryKeys),     Attr(13, 27, 1, PictureKeys),
    Attr(14, 94, 1, JointNameKeys),   Attr(21, 207, 1, MemoKeys),
    Attr(31, 296, 0, LinkKeys),       Attr(51, 92, 0, DivisionKeys),
    Attr(61, 54, 0, ServerKeys),      Attr(71, 30, 0, DeletionKeys),
    Attr(22, 28, 1, RecKeyOnly),      Attr(72, 30, 0, DeletionKeys),
    Attr(41, 32, 1, SynchronisationKeys), Attr(42, 18, 1, RecKeyOnly),
    Attr(52, 20, 1, RecKeyOnly),      Attr(95, 15, 1, ReservedKeys),
    {0, 0, 0, 0, nullptr},
};

int GetTypeTableIndex(int type) {
  for (int i = 0; i < kStoredTypeCount && RecordTypeAttrTable[i].type != 0; ++i) {
    if (RecordTypeAttrTable[i].type == type) return i;
  }
  return kNoTypeIndex;
}

const RecordTypeAttr* FindRecordTypeAttr(int type) {
  int index = GetTypeTableIndex(type);
  return index == kNoTypeIndex ? nullptr : &RecordTypeAttrTable[index];
}

const RecordHeaderOffsets* FindRecordHeader(int type) {
  for (const RecordHeaderOffsets& entry : HeaderTable) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

int IsTableRecordType(int type) {
  return type == 101 || type == 102 || type == 103 || type == 104 || type == 110 ? 1 : 0;
}

namespace {

int UpdateTimeOffset(int type) {
  const RecordHeaderOffsets* header = FindRecordHeader(type);
  return header != nullptr ? header->updateTime : kNoField;
}

}  // namespace

int32_t ReadRecordUpdateTime(int type, const void* record) {
  int offset = UpdateTimeOffset(type);
  if (record == nullptr || offset == kNoField) return 0;
  int32_t time;
  std::memcpy(&time, static_cast<const char*>(record) + offset, sizeof time);
  return time;
}

int StoreRecordUpdateTime(int type, void* record, int32_t time) {
  int offset = UpdateTimeOffset(type);
  if (record == nullptr || offset == kNoField) return 0;
  std::memcpy(static_cast<char*>(record) + offset, &time, sizeof time);
  return 1;
}

int ClearRecordUpdateTime(int type, void* record) { return StoreRecordUpdateTime(type, record, 0); }
