#include "data/store/record_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/format_text.h"
#include "data/core/record_names.h"
#include "data/core/sjis_bytes.h"
#include "data/store/byte_view.h"

namespace {

constexpr size_t kDumpSize = 2048;
// The division-list entry as the dumps show it.
constexpr int kDivisionListEntry = 10051;

// Types whose byte 8 marks a secret entry.
bool CanBeSecret(int type) { return (type >= 1 && type <= 4) || type == 11 || type == 21; }

// The texts at the end of variable-length records run to the end of the line.
constexpr size_t kTrailingText = kDumpSize;

std::string DumpOf(int type, const ByteView& r, const char* p) {
  switch (type) {
    case 1:
      return FormatText("%sSCJL:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.UInt32(4), r.UInt32(10), r.UInt32(36), r.UInt32(44), r.Int32(74), r.UInt16(22),
                    r.UInt16(24), r.UInt16(26)) + r.Text(90, kTrailingText);
    case 2:
      return FormatText("%sEVNT:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.UInt32(4), r.UInt32(10), r.UInt32(34), r.UInt32(42), r.Int32(82), r.UInt16(22),
                    r.UInt16(24), r.UInt16(26)) + r.Text(98, kTrailingText);
    case 3:
      return FormatText("%sTODO:%08x Division:%08x Group:%08x RepeatKey:%08x Time:%d [%04d/%02d/%02d] ",
                    p, r.UInt32(4), r.UInt32(10), r.UInt32(50), r.UInt32(96), r.Int32(128), r.UInt16(30),
                    r.UInt16(32), r.UInt16(34)) + r.Text(144, kTrailingText);
    case 4:
      return FormatText("%sREPT:%08x Division:%08x Group:%08x Time:%d [%d/%d/%d %s]", p, r.UInt32(4),
                    r.UInt32(12), r.UInt32(56), r.Int32(166), r.UInt16(24), r.UInt16(26), r.UInt16(28), "") +
             r.Text(182, kTrailingText);
    case 5:
      return FormatText("%sHORI:%08x Division:%08x Time:%d", p, r.UInt32(4), r.UInt32(14), r.Int32(30));
    case 6:
      return FormatText("%sSTMP:%08x Time:%d", p, r.UInt32(4), r.Int32(16));
    case 7:
      return FormatText("%sSUND:%08x Time:%d", p, r.UInt32(4), r.Int32(278));
    case 11:
      return FormatText("%sADRS:%08x Division:%08x Time:%d [%s]", p, r.UInt32(4), r.UInt32(10), r.Int32(52),
                    r.Text(60, 32).c_str());
    case 12:
      return FormatText("%sREKI:%08x AddressKey:%08x Time:%d", p, r.UInt32(4), r.UInt32(12), r.Int32(18));
    case 13:
      return FormatText("%sPICT:%08x AddressKey:%08x Time:%d", p, r.UInt32(4), r.UInt32(12), r.Int32(18));
    case 14:
      return FormatText("%sRENM:%08x AddressKey:%08x Time:%d", p, r.UInt32(4), r.UInt32(12), r.Int32(18));
    case 21:
      return FormatText("%sMEMO:%08x N:%08x P:%08x CN:%08x CP:%08x O:%08x D:%08x UT:%d [%s]", p,
                    r.UInt32(4), r.UInt32(22), r.UInt32(30), r.UInt32(38), r.UInt32(46), r.UInt32(54), r.UInt32(10),
                    r.Int32(62), r.Text(70, 32).c_str());
    case 31: {
      std::string from = GetRecName(r.Int16(8));
      std::string to = GetRecName(r.Int16(18));
      return FormatText("%sLINK:%08x Type:%s Key:%08x LinkType:%s LinkKey:%08x Time:%d", p, r.UInt32(4),
                    from.c_str(), r.UInt32(14), to.c_str(), r.UInt32(24), r.Int32(288));
    }
    case 41:
      return FormatText("%sSYIN:%08x dwCnt:%d", p, r.UInt32(4), r.Int32(18));
    case 42:
      return FormatText("%sSYIN:%08x dwCnt:%d", p, r.UInt32(4), r.Int32(8));
    case 51:
      return FormatText("%sDVSN:%08x ServerKey:%d ServerDivisionKey:%08x fDelete:%d SyncTime:%08x [%s] Time:%d",
                    p, r.UInt32(4), r.Int32(80), r.UInt32(84), r.Int16(8), r.UInt32(88),
                    r.Text(10, 62).c_str(), r.Int32(72));
    case 52:
      return FormatText("%sGKEY:%08x ulGrpCnt:%d ulGWCnt:%d", p, r.UInt32(4), r.Int32(8), r.Int32(12));
    case 61:
      return FormatText("%sSRVR:%08x ID:%d Name:%s Time:%d", p, r.UInt32(4), r.Int32(10),
                    r.Text(14, 32).c_str(), r.Int32(46));
    case 71:
    case 72:
      return FormatText("%s%s:%08x Del_Type:%d Del_RecKey:%08x Del_Division:%08x Time:%d", p,
                    type == 71 ? "DELT" : "NTDE", r.UInt32(4), r.Int16(8), r.UInt32(14), r.UInt32(18),
                    r.Int32(22));
    case 95:
      return FormatText("%sRSVE:%08x Type:%d ulSize:%d", p, r.UInt32(4), r.Int16(8), r.Int32(10));
    case 101:
    case 102:
    case 103: {
      const char* tag = type == 101 ? "GRSC" : type == 102 ? "GREV" : "GRTD";
      return FormatText("%s%s:%08x [%s] Time:%d", p, tag, r.UInt32(0), r.Text(4, 68).c_str(), r.Int32(72));
    }
    case 104:
      return FormatText("%sGRAD:%08x [%s] Time:%d", p, r.UInt32(0), r.Text(4, 36).c_str(), r.Int32(40));
    case 110:
      return FormatText("%sTEL :%08x [%s] Time:%d", p, r.UInt32(0), r.Text(4, 14).c_str(), r.Int32(18));
    case kDivisionListEntry:
      return FormatText("%sDTbl:%08x key:%08x ServerKey:%d ServerDivisionKey:%08x fDelete:%d SyncTime:%08x [%s]",
                    p, r.UInt32(0), r.UInt32(8), r.Int32(78), r.UInt32(82), r.Int16(12), r.UInt32(86),
                    r.Text(14, 64).c_str());
    default:
      return FormatText("%s (%02d)%s", p, type, "ﾌｧｲﾙﾀｲﾌﾟｴﾗｰ");
  }
}

}  // namespace

void FormatRecordDump(int type, const void* record, const char* prefix, char* line, size_t size) {
  if (type > 1000 && type != kDivisionListEntry) type -= 1000;
  std::string lead = prefix != nullptr ? prefix : "";
  lead += !lead.empty() && lead.back() == '\n' ? std::string(15, ' ') : std::string(" ");
  std::string text;
  if (record == nullptr) {
    text = FormatText("%s (%02d)%s", lead.c_str(), type, "ﾚｺｰﾄﾞﾎﾟｲﾝﾀNULL");
  } else if (CanBeSecret(type) && ByteView(record).Byte(8) != 0) {
    text = FormatText("%s (%02d)%s", lead.c_str(), type, "ｼｰｸﾚｯﾄ");
  } else {
    text = DumpOf(type, ByteView(record), lead.c_str());
  }
  CopyTextCut(line, text.c_str(), size);
}

int Debug_RecDump(int type, const void* record, const char* prefix) {
  if (IsDebugMode() == kDebugOff) return 0;
  char line[kDumpSize];
  FormatRecordDump(type, record, prefix, line, sizeof line);
  return Debug_Print(line);
}
