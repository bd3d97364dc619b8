#include "data/store/record_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/store/debug_log.h"
#include "data/store/record_names.h"
#include "data/store/sjis_bytes.h"

namespace {

constexpr size_t kDumpSize = 2048;
// The division-list entry as the dumps show it.
constexpr int kDivisionListEntry = 10051;

class RecordView {
 public:
  explicit RecordView(const void* record) : bytes_(static_cast<const char*>(record)) {}
  int32_t Int32(size_t offset) const { return Get<int32_t>(offset); }
  uint32_t Hex(size_t offset) const { return Get<uint32_t>(offset); }
  int Word(size_t offset) const { return Get<uint16_t>(offset); }
  int Short(size_t offset) const { return Get<int16_t>(offset); }
  uint8_t Byte(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  // A text field of at most `width` bytes, cut at a character boundary.
  std::string Text(size_t offset, size_t width) const {
    return std::string(bytes_ + offset, CharBoundaryWithin(bytes_ + offset, width));
  }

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
  // Formatted whole, so that the one cut to the line's size falls at a character boundary.
  std::string text(length > 0 ? length : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

// Types whose byte 8 marks a secret entry.
bool CanBeSecret(int type) { return (type >= 1 && type <= 4) || type == 11 || type == 21; }

// The texts at the end of variable-length records run to the end of the line.
constexpr size_t kTrailingText = kDumpSize;

std::string DumpOf(int type, const RecordView& r, const char* p) {
  switch (type) {
    case 1:
      return Format("%sSCJL:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.Hex(4), r.Hex(10), r.Hex(36), r.Hex(44), r.Int32(74), r.Word(22),
                    r.Word(24), r.Word(26)) + r.Text(90, kTrailingText);
    case 2:
      return Format("%sEVNT:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.Hex(4), r.Hex(10), r.Hex(34), r.Hex(42), r.Int32(82), r.Word(22),
                    r.Word(24), r.Word(26)) + r.Text(98, kTrailingText);
    case 3:
      return Format("%sTODO:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.Hex(4), r.Hex(10), r.Hex(50), r.Hex(96), r.Int32(128), r.Word(30),
                    r.Word(32), r.Word(34)) + r.Text(144, kTrailingText);
    case 4:
      return Format("%sREPT:%08x Division:%08x Group:%08x Time:%d [%d/%d/%d %s]", p, r.Hex(4),
                    r.Hex(12), r.Hex(56), r.Int32(166), r.Word(24), r.Word(26), r.Word(28), "") +
             r.Text(182, kTrailingText);
    case 5:
      return Format("%sHORI:%08x Division:%08x Time:%d", p, r.Hex(4), r.Hex(14), r.Int32(30));
    case 6:
      return Format("%sSTMP:%08x Time:%d", p, r.Hex(4), r.Int32(16));
    case 7:
      return Format("%sSUND:%08x Time:%d", p, r.Hex(4), r.Int32(278));
    case 11:
      return Format("%sADRS:%08x Division:%08x Time:%d [%s]", p, r.Hex(4), r.Hex(10), r.Int32(52),
                    r.Text(60, 32).c_str());
    case 12:
      return Format("%sREKI:%08x AddressKey:%08x Time:%d", p, r.Hex(4), r.Hex(12), r.Int32(18));
    case 13:
      return Format("%sPICT:%08x AddressKey:%08x Time:%d", p, r.Hex(4), r.Hex(12), r.Int32(18));
    case 14:
      return Format("%sRENM:%08x AddressKey:%08x Time:%d", p, r.Hex(4), r.Hex(12), r.Int32(18));
    case 21:
      return Format("%sMEMO:%08x N:%08x P:%08x CN:%08x CP:%08x O:%08x D:%08x UT:%d [%s]", p,
                    r.Hex(4), r.Hex(22), r.Hex(30), r.Hex(38), r.Hex(46), r.Hex(54), r.Hex(10),
                    r.Int32(62), r.Text(70, 32).c_str());
    case 31: {
      std::string from = GetRecName(r.Short(8));
      std::string to = GetRecName(r.Short(18));
      return Format("%sLINK:%08x Type:%s Key:%08x LinkType:%s LinkKey:%08x Time:%d", p, r.Hex(4),
                    from.c_str(), r.Hex(14), to.c_str(), r.Hex(24), r.Int32(288));
    }
    case 41:
      return Format("%sSYIN:%08x dwCnt:%d", p, r.Hex(4), r.Int32(18));
    case 42:
      return Format("%sSYIN:%08x dwCnt:%d", p, r.Hex(4), r.Int32(8));
    case 51:
      return Format("%sDVSN:%08x ServerKey:%d ServerDivisionKey:%08x fDelete:%d SyncTime:%08x [%s] Time:%d",
                    p, r.Hex(4), r.Int32(80), r.Hex(84), r.Short(8), r.Hex(88),
                    r.Text(10, 62).c_str(), r.Int32(72));
    case 52:
      return Format("%sGKEY:%08x ulGrpCnt:%d ulGWCnt:%d", p, r.Hex(4), r.Int32(8), r.Int32(12));
    case 61:
      return Format("%sSRVR:%08x ID:%d Name:%s Time:%d", p, r.Hex(4), r.Int32(10),
                    r.Text(14, 32).c_str(), r.Int32(46));
    case 71:
    case 72:
      return Format("%s%s:%08x Del_Type:%d Del_RecKey:%08x Del_Division:%08x Time:%d", p,
                    type == 71 ? "DELT" : "NTDE", r.Hex(4), r.Short(8), r.Hex(14), r.Hex(18),
                    r.Int32(22));
    case 95:
      return Format("%sRSVE:%08x Type:%d ulSize:%d", p, r.Hex(4), r.Short(8), r.Int32(10));
    case 101:
    case 102:
    case 103: {
      const char* tag = type == 101 ? "GRSC" : type == 102 ? "GREV" : "GRTD";
      return Format("%s%s:%08x [%s] Time:%d", p, tag, r.Hex(0), r.Text(4, 68).c_str(), r.Int32(72));
    }
    case 104:
      return Format("%sGRAD:%08x [%s] Time:%d", p, r.Hex(0), r.Text(4, 36).c_str(), r.Int32(40));
    case 110:
      return Format("%sTEL :%08x [%s] Time:%d", p, r.Hex(0), r.Text(4, 14).c_str(), r.Int32(18));
    case kDivisionListEntry:
      return Format("%sDTbl:%08x key:%08x ServerKey:%d ServerDivisionKey:%08x fDelete:%d SyncTime:%08x [%s]",
                    p, r.Hex(0), r.Hex(8), r.Int32(78), r.Hex(82), r.Short(12), r.Hex(86),
                    r.Text(14, 64).c_str());
    default:
      return Format("%s (%02d)%s", p, type, "ﾌｧｲﾙﾀｲﾌﾟｴﾗｰ");
  }
}

}  // namespace

void FormatRecordDump(int type, const void* record, const char* prefix, char* line, size_t size) {
  if (type > 1000 && type != kDivisionListEntry) type -= 1000;
  std::string lead = prefix != nullptr ? prefix : "";
  lead += !lead.empty() && lead.back() == '\n' ? std::string(15, ' ') : std::string(" ");
  std::string text;
  if (record == nullptr) {
    text = Format("%s (%02d)%s", lead.c_str(), type, "ﾚｺｰﾄﾞﾎﾟｲﾝﾀNULL");
  } else if (CanBeSecret(type) && RecordView(record).Byte(8) != 0) {
    text = Format("%s (%02d)%s", lead.c_str(), type, "ｼｰｸﾚｯﾄ");
  } else {
    text = DumpOf(type, RecordView(record), lead.c_str());
  }
  CopyTextCut(line, text.c_str(), size);
}

int Debug_RecDump(int type, const void* record, const char* prefix) {
  if (IsDebugMode() == kDebugOff) return 0;
  char line[kDumpSize];
  FormatRecordDump(type, record, prefix, line, sizeof line);
  return Debug_Print(line);
}
