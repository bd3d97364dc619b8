#include "data/store/find_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/format_text.h"
#include "data/core/sjis_bytes.h"
#include "data/store/byte_view.h"
#include "data/store/find_conditions.h"

namespace {

constexpr size_t kDumpSize = 2048;
constexpr int kDivisionListEntry = 10051;

std::string DumpOf(int type, int findType, const ByteView& a, const char* p) {
  switch (findType) {
    case 1:
      if (type == 3) {
        return FormatText("%s\n     <DAYTODO_FKEY>:Date:%02d/%02d/%02d Division:%s Secret:%d", p,
                      a.Int16(0), a.Int16(2), a.Int16(4), FormatKeyList(a.Get<HGLOBAL>(6)).c_str(), a.Int32(10));
      }
      if (type == 6) {
        return FormatText("%s\n           <DATE_FKEY2>:RecType:%d Date:%02d/%02d/%02d", p, a.Int16(0),
                      a.Int16(2), a.Int16(4), a.Int16(6));
      }
      return FormatText("%s\n        <DATE_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d "
                    "Time:%02d:%02d-%02d:%02d Division:%s Secret:%d",
                    p, a.Int16(0), a.Int16(2), a.Int16(4), a.Int16(6), a.Int16(8), a.Int16(10),
                    a.Int16(12), a.Int16(14), a.Int16(16), a.Int16(18), FormatKeyList(a.Get<HGLOBAL>(20)).c_str(),
                    a.Int32(24));
    case 2:
      return FormatText("%s\n       <GROUP_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d Division:%s "
                    "Group=%d Secret:%d",
                    p, a.Int16(0), a.Int16(2), a.Int16(4), a.Int16(6), a.Int16(8), a.Int16(10),
                    FormatKeyList(a.Get<HGLOBAL>(12)).c_str(), a.Int32(16), a.Int32(20));
    case 3:
      return FormatText("%s\n        <TODO_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d Division:%s "
                    "Group=%d 通常=%d 終了=%d 期限切=%d 非表示=%d Secret:%d",
                    p, a.Int16(0), a.Int16(2), a.Int16(4), a.Int16(6), a.Int16(8), a.Int16(10),
                    FormatKeyList(a.Get<HGLOBAL>(12)).c_str(), a.Int32(16), a.Int32(20), a.Int32(24), a.Int32(28),
                    a.Int32(36), a.Int32(32));
    case 4:
    case 5:
      return FormatText("%s\n     <REPTODO_FKEY>:RecType:%d RepType:%d Division:%s Group:%d Secret:%d",
                    p, a.Int16(0), a.Int16(2), FormatKeyList(a.Get<HGLOBAL>(4)).c_str(), a.Int32(8), a.Int32(12));
    case 6:
      return FormatText("%s\n      <REPEAT_FKEY>:RepeatKey:%d-%08x Secret:%d", p, a.Int32(0), a.UInt32(4),
                    a.Int32(8));
    case 7:
      return FormatText("%s\n     <RECTYPE_FKEY>:RecType:%d Secret:%d", p, a.Int16(0), a.Int32(2));
    case 8:
      return FormatText("%s\n        <MMDD_FKEY>:RecType:%d Date:%02d/%02d", p, a.Int16(0), a.Int16(2),
                    a.Int16(4));
    case 10:
      return FormatText("%s\n     <ADDRESS_FKEY>:AddressKey:%d-%08x RecType:%d", p, a.Int32(0),
                    a.UInt32(4), a.Int16(8));
    case 12:
      return FormatText("%s\n        <LINK_FKEY>:Type:%d Key:%d-%08x LinkType:%d LinkKey:%d-%08x", p,
                    a.Int16(0), a.Int32(2), a.UInt32(6), a.Int16(10), a.Int32(12), a.UInt32(16));
    case 13:
      return FormatText("%s\n       <ALARM_FKEY>:AlarmKey:%02d/%02d/%02d-%02d:%02d Secret:%d", p,
                    a.Int16(0), a.Int16(2), a.Int16(4), a.Int16(6), a.Int16(8), a.Int32(10));
    case 15:
    case 19:
      return FormatText("%s\n        <DVSN_FKEY>:Division:%s", p, FormatKeyList(a.Get<HGLOBAL>(0)).c_str());
    case 16:
      return FormatText("%s\n      <UPDATE_FKEY>:StartTime:%d EndTime:%d Division:%s", p, a.Int32(0),
                    a.Int32(4), FormatKeyList(a.Get<HGLOBAL>(8)).c_str());
    case 17:
      return FormatText("%s\n      <DELETE_FKEY>:Type:%d RecKey:%d-%08x", p, a.Int16(0), a.Int32(2),
                    a.UInt32(6));
    case 18:
      return FormatText("%s\n        <SYNC_FKEY>:nPDAType:%d dwStartKey:%d dwEndKey:%d", p, a.Int16(0),
                    a.Int32(2), a.Int32(6));
    default:
      return FormatText("%s %02d/%02d %s", p, type, findType, "検索ﾀｲﾌﾟｴﾗｰ");
  }
}

bool HasNoArgument(int findType) {
  return findType == 11 || findType == 14 || findType == 99 || findType == 999;
}

}  // namespace

std::string FormatKeyList(HGLOBAL list) {
  std::string text;
  for (int32_t key : ReadKeyList(list)) {
    if (!text.empty()) text += '/';
    text += std::to_string(key);
  }
  return text;
}

void FormatFindDump(int type, int findType, const void* argument, const char* prefix, char* line,
                    size_t size) {
  if (type > 1000 && type != kDivisionListEntry) type -= 1000;
  const char* p = prefix != nullptr ? prefix : "";
  std::string text = argument == nullptr || HasNoArgument(findType)
                         ? FormatText("%s %02d/%02d %s", p, type, findType, "検索ｷｰ=NULL")
                         : DumpOf(type, findType, ByteView(argument), p);
  CopyTextCut(line, text.c_str(), size);
}

int Debug_FindDump(int type, int findType, const void* argument, const char* prefix) {
  if (IsDebugMode() == kDebugOff) return 0;
  char line[kDumpSize];
  FormatFindDump(type, findType, argument, prefix, line, sizeof line);
  return Debug_Print(line);
}
