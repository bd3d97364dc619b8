#include "data/store/find_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/store/debug_log.h"
#include "data/store/sjis_bytes.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kDumpSize = 2048;
constexpr int kDivisionListEntry = 10051;

class ArgumentView {
 public:
  explicit ArgumentView(const void* argument) : bytes_(static_cast<const char*>(argument)) {}
  int Word(size_t offset) const { return Get<int16_t>(offset); }
  int32_t Int32(size_t offset) const { return Get<int32_t>(offset); }
  uint32_t Hex(size_t offset) const { return Get<uint32_t>(offset); }
  std::string List(size_t offset) const { return FormatKeyList(Get<HGLOBAL>(offset)); }

 private:
  template <class T>
  T Get(size_t offset) const {
    T value;
    std::memcpy(&value, bytes_ + offset, sizeof value);
    return value;
  }
  const char* bytes_;
};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text(length > 0 ? length : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

std::string DumpOf(int type, int findType, const ArgumentView& a, const char* p) {
  switch (findType) {
    case 1:
      if (type == 3) {
        return Format("%s\n     <DAYTODO_FKEY>:Date:%02d/%02d/%02d Division:%s Secret:%d", p,
                      a.Word(0), a.Word(2), a.Word(4), a.List(6).c_str(), a.Int32(10));
      }
      if (type == 6) {
        return Format("%s\n           <DATE_FKEY2>:RecType:%d Date:%02d/%02d/%02d", p, a.Word(0),
                      a.Word(2), a.Word(4), a.Word(6));
      }
      return Format("%s\n        <DATE_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d "
                    "Time:%02d:%02d-%02d:%02d Division:%s Secret:%d",
                    p, a.Word(0), a.Word(2), a.Word(4), a.Word(6), a.Word(8), a.Word(10),
                    a.Word(12), a.Word(14), a.Word(16), a.Word(18), a.List(20).c_str(),
                    a.Int32(24));
    case 2:
      return Format("%s\n       <GROUP_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d Division:%s "
                    "Group=%d Secret:%d",
                    p, a.Word(0), a.Word(2), a.Word(4), a.Word(6), a.Word(8), a.Word(10),
                    a.List(12).c_str(), a.Int32(16), a.Int32(20));
    case 3:
      return Format("%s\n        <TODO_FKEY>:Date:%02d/%02d/%02d-%02d/%02d/%02d Division:%s "
                    "Group=%d 通常=%d 終了=%d 期限切=%d 非表示=%d Secret:%d",
                    p, a.Word(0), a.Word(2), a.Word(4), a.Word(6), a.Word(8), a.Word(10),
                    a.List(12).c_str(), a.Int32(16), a.Int32(20), a.Int32(24), a.Int32(28),
                    a.Int32(36), a.Int32(32));
    case 4:
    case 5:
      return Format("%s\n     <REPTODO_FKEY>:RecType:%d RepType:%d Division:%s Group:%d Secret:%d",
                    p, a.Word(0), a.Word(2), a.List(4).c_str(), a.Int32(8), a.Int32(12));
    case 6:
      return Format("%s\n      <REPEAT_FKEY>:RepeatKey:%d-%08x Secret:%d", p, a.Int32(0), a.Hex(4),
                    a.Int32(8));
    case 7:
      return Format("%s\n     <RECTYPE_FKEY>:RecType:%d Secret:%d", p, a.Word(0), a.Int32(2));
    case 8:
      return Format("%s\n        <MMDD_FKEY>:RecType:%d Date:%02d/%02d", p, a.Word(0), a.Word(2),
                    a.Word(4));
    case 10:
      return Format("%s\n     <ADDRESS_FKEY>:AddressKey:%d-%08x RecType:%d", p, a.Int32(0),
                    a.Hex(4), a.Word(8));
    case 12:
      return Format("%s\n        <LINK_FKEY>:Type:%d Key:%d-%08x LinkType:%d LinkKey:%d-%08x", p,
                    a.Word(0), a.Int32(2), a.Hex(6), a.Word(10), a.Int32(12), a.Hex(16));
    case 13:
      return Format("%s\n       <ALARM_FKEY>:AlarmKey:%02d/%02d/%02d-%02d:%02d Secret:%d", p,
                    a.Word(0), a.Word(2), a.Word(4), a.Word(6), a.Word(8), a.Int32(10));
    case 15:
    case 19:
      return Format("%s\n        <DVSN_FKEY>:Division:%s", p, a.List(0).c_str());
    case 16:
      return Format("%s\n      <UPDATE_FKEY>:StartTime:%d EndTime:%d Division:%s", p, a.Int32(0),
                    a.Int32(4), a.List(8).c_str());
    case 17:
      return Format("%s\n      <DELETE_FKEY>:Type:%d RecKey:%d-%08x", p, a.Word(0), a.Int32(2),
                    a.Hex(6));
    case 18:
      return Format("%s\n        <SYNC_FKEY>:nPDAType:%d dwStartKey:%d dwEndKey:%d", p, a.Word(0),
                    a.Int32(2), a.Int32(6));
    default:
      return Format("%s %02d/%02d %s", p, type, findType, "検索ﾀｲﾌﾟｴﾗｰ");
  }
}

bool HasNoArgument(int findType) {
  return findType == 11 || findType == 14 || findType == 99 || findType == 999;
}

}  // namespace

std::string FormatKeyList(HGLOBAL list) {
  if (list == 0) return "";
  auto* keys = static_cast<const int32_t*>(GlobalLock(list));
  if (keys == nullptr) return "";
  std::string text;
  // Never read past the block, whether or not the list has its terminating 0.
  SIZE_T count = GlobalSize(list) / sizeof(int32_t);
  for (SIZE_T i = 0; i < count && keys[i] != 0; ++i) {
    if (!text.empty()) text += '/';
    text += std::to_string(keys[i]);
  }
  GlobalUnlock(list);
  return text;
}

void FormatFindDump(int type, int findType, const void* argument, const char* prefix, char* line,
                    size_t size) {
  if (type > 1000 && type != kDivisionListEntry) type -= 1000;
  const char* p = prefix != nullptr ? prefix : "";
  std::string text = argument == nullptr || HasNoArgument(findType)
                         ? Format("%s %02d/%02d %s", p, type, findType, "検索ｷｰ=NULL")
                         : DumpOf(type, findType, ArgumentView(argument), p);
  CopyTextCut(line, text.c_str(), size);
}

int Debug_FindDump(int type, int findType, const void* argument, const char* prefix) {
  if (IsDebugMode() == kDebugOff) return 0;
  char line[kDumpSize];
  FormatFindDump(type, findType, argument, prefix, line, sizeof line);
  return Debug_Print(line);
}
