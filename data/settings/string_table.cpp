/*
 * Maps numeric ids to constant texts by searching a small table from the top.
 */
#include "data/settings/string_table.h"

namespace {

struct StringEntry {
  UINT id;
  const char* text;
};

// Keep ids unique, since the first match wins; their order is free. Entries 101 and 102 are
// printf-style formats taking a text and two integers.
constexpr StringEntry Strings[] = {
    {101, "%sの書き込み中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=%d,内部ｺｰﾄﾞ=%d)"},
    {102, "%sの削除中にエラーが発生しました。(ﾚｺｰﾄﾞ番号=%d,内部ｺｰﾄﾞ=%d)"},
    {104, "VRN2000 Clock"},
    {105, "VRN2000 ALARM"},
    {106, "VRN2000 ALARM"},
    {107, "VRN2000 VORNAP"},
    {108, "VRN2000 SERVER"},
    {109, "VRN2000 ALARM"},
    {110, "VRN2000 VORNAP"},
    {111, "VRN2000 SERVER"},
    {112, "VRN2000 ALARM"},
    {113, "VRN2000 VORNAP"},
    {114, "VRN2000 SERVER"},
    {115, "\\Quenmar Tolvane\\VRN2000"},
    {116, "VRN2000.INI"},
    {117, "VRN2000 deru&didezoz"},
    {118, "VRN2000"},
    {119, "VRN2000 ｻｰﾊﾞ"},
    {120, "WNDCALSS_VORNAP_4"},
    {121, "WNDCALSS_ALARM_4"},
    {122, "WNDCALSS_ALARMCLOCK_4"},
    {123, "WNDCALSS_VRNSRVR_4"},
    {124, "VRN2000 STARTUP"},
    {125, "VRNSRVR.INI"},
    {126, "\\Quenmar Tolvane\\VRN2000 ｻｰﾊﾞ"},
    {127, "VRN2000 deru&didezoz"},
    {128, "VRN2000"},
    {129, "VRN2000 ｻｰﾊﾞ"},
    {130, "VRN2000 MAINTKIT"},
    {131, "VRN2000 WORKPAD"},
    {132, "VRN2000 Palm/WorkPad接続"},
    {133, "VRN2000 MAINTKIT"},
    {134, "VRN2000 Palm/WorkPad接続"},
    {135, "VRN2000 MAINTKIT"},
};

}  // namespace

// The result points to a string literal: it stays valid while the library is loaded and must not
// be written to or freed. Id 103, for example, gives null.
const char* LibraryString(UINT id) {
  for (const StringEntry& entry : Strings) {
    if (entry.id == id) return entry.text;
  }
  return nullptr;
}
