#include "platform/afx/cstring.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, SearchingStepsOverDoubleByteCharacters) {
  // The second byte of "ソ" (0x83 0x5C) is the code of "\": it must not be found as one.
  CString path("ソフト\\data");
  EXPECT_EQ(path.Find('\\'), 6);
  EXPECT_EQ(path.ReverseFind('\\'), 6);
  EXPECT_EQ(path.Find("data"), 7);
  EXPECT_EQ(path.Find("x"), -1);
  CString table("表示");  // "表" is 0x95 0x5C
  EXPECT_EQ(table.Find('\\'), -1);
  EXPECT_EQ(table.Replace('\\', '/'), 0);
  EXPECT_EQ(table, "表示");
}

TEST(CString, CaseChangesLeaveDoubleByteCharactersAlone) {
  CString s("abcアイウxyz");  // half-width katakana are single bytes
  s.MakeUpper();
  EXPECT_EQ(s, "ABCアイウXYZ");
  CString wide("ａｂ");  // full-width letters: second bytes in the ASCII lower-case range
  CString copy = wide;
  wide.MakeUpper();
  EXPECT_EQ(wide, copy);
  EXPECT_EQ(CString("Hello").CompareNoCase("hELLO"), 0);
  EXPECT_LT(CString("abc").Compare("abd"), 0);
}

TEST(CString, PiecesTrimmingAndFormatting) {
  CString s("  山田 太郎  ");
  s.Trim();
  EXPECT_EQ(s, "山田 太郎");
  EXPECT_EQ(s.Left(4), "山田");
  EXPECT_EQ(s.Mid(5), "太郎");
  EXPECT_EQ(s.Right(100), s);
  EXPECT_EQ(s.Mid(50, 3), "");
  CString f;
  f.Format("%s:%03d", "件数", 7);
  EXPECT_EQ(f, "件数:007");
  f.AppendFormat("/%d", 8);
  EXPECT_EQ(f, "件数:007/8");
  EXPECT_EQ(CString("a,b,,c").Replace(",", "、"), 3);
  CString r("日本");
  r.MakeReverse();
  EXPECT_EQ(r, "本日");
  CString buffer;
  std::snprintf(buffer.GetBuffer(10), 11, "%s", "abc");
  buffer.ReleaseBuffer();
  EXPECT_EQ(buffer.GetLength(), 3);
  EXPECT_EQ(CString("x") + "y" + 'z', "xyz");
}

}  // namespace
