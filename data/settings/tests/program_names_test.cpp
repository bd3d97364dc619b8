#include "data/settings/program_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KindRow {
  int kind;
  const char* mutexName;
  const char* appName;
  const char* appName2;
  const char* windowClass;
};

const KindRow kKinds[] = {
    {0, "VRN2000 VORNAP", "VRN2000", "VRN2000", "WNDCALSS_VORNAP_4"},
    {1, "VRN2000 ALARM", "VRN2000 deru&didezoz", "VRN2000 deru&didezoz", "WNDCALSS_ALARM_4"},
    {2, "VRN2000 SERVER", "VRN2000 ｻｰﾊﾞ", "VRN2000 ｻｰﾊﾞ", "WNDCALSS_VRNSRVR_4"},
    {3, "VRN2000 STARTUP", "", "", "WNDCALSS_VORNAP_4"},
    {4, "VRN2000 WORKPAD", "VRN2000 Palm/WorkPad接続", "VRN2000 Palm/WorkPad接続",
     "WNDCALSS_VORNAP_4"},
    {5, "VRN2000 MAINTKIT", "VRN2000 MAINTKIT", "VRN2000 MAINTKIT", "WNDCALSS_VORNAP_4"},
    {6, "VRN2000 VORNAP", "", "", "WNDCALSS_VORNAP_4"},
    {7, "VRN2000 VORNAP", "", "", "WNDCALSS_VORNAP_4"},
    {-1, "VRN2000 VORNAP", "", "", "WNDCALSS_VORNAP_4"},
};

TEST(ProgramNames, EveryKindHasItsNames) {
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.kind);
    char name[64] = "unchanged";
    EXPECT_NE(GetMutexName(row.kind, name), 0);
    EXPECT_STREQ(name, row.mutexName);
    EXPECT_NE(GetAppName(row.kind, name), 0);
    EXPECT_STREQ(name, row.appName);
    EXPECT_NE(GetAppName2(row.kind, name), 0);
    EXPECT_STREQ(name, row.appName2);
    EXPECT_NE(GetAppWndCalssName(row.kind, 1, name), 0);
    EXPECT_STREQ(name, row.windowClass);
  }
}

TEST(ProgramNames, AlarmClockWindowHasItsOwnClassAndTitle) {
  char name[64];
  GetAppWndCalssName(1, 2, name);
  EXPECT_STREQ(name, "WNDCALSS_ALARMCLOCK_4");
  GetAppWndCalssName(2, 2, name);
  EXPECT_STREQ(name, "WNDCALSS_VRNSRVR_4");
  char alarm[64], clock[64];
  EXPECT_NE(GetAlarmWndTitle(alarm, clock), 0);
  EXPECT_STREQ(alarm, "VRN2000 ALARM");
  EXPECT_STREQ(clock, "VRN2000 Clock");
}

TEST(ProgramNames, PreferenceNamesOfTheProgramsAndOfTheServer) {
  char ini[64], key[256];
  EXPECT_NE(GetIniFileKey(ini, key), 0);
  EXPECT_STREQ(ini, "VRN2000.INI");
  EXPECT_STREQ(key, "\\Quenmar Tolvane\\VRN2000");
  int length = GetIniFileKeyServer(ini, key);
  EXPECT_STREQ(ini, "VRNSRVR.INI");
  EXPECT_STREQ(key, "\\Quenmar Tolvane\\VRN2000 ｻｰﾊﾞ");
  EXPECT_EQ(length, static_cast<int>(std::string(key).size()));
}

}  // namespace
