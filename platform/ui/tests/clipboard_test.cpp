#include "platform/ui/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/ui/tests/test_window.h"

namespace {

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

std::string Read(HANDLE block) {
  const char* data = static_cast<const char*>(GlobalLock(block));
  std::string bytes(data, GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

class ClipboardTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(ClipboardTest, TextAndRegisteredFormatsRoundTrip) {
  HWND owner = MakeTopLevel();
  UINT records = RegisterClipboardFormatA("VRN Address Records");
  EXPECT_GE(records, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatA("VRN Address Records"), records);
  ASSERT_TRUE(OpenClipboard(owner));
  EXPECT_FALSE(OpenClipboard(owner));  // one opener at a time
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_NE(SetClipboardData(CF_TEXT, Block(std::string("住所録") + '\0')), 0u);
  std::string binary("\x01\x00\x02\xFF", 4);
  EXPECT_NE(SetClipboardData(records, Block(binary)), 0u);
  CloseClipboard();
  EXPECT_EQ(GetClipboardOwner(), owner);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(records));
  ASSERT_TRUE(OpenClipboard(0));
  HANDLE text = GetClipboardData(CF_TEXT);
  ASSERT_NE(text, 0u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "住所録");
  GlobalUnlock(text);
  EXPECT_EQ(Read(GetClipboardData(records)), binary);
  EXPECT_EQ(GetClipboardData(RegisterClipboardFormatA("Other")), 0u);
  CloseClipboard();
  EXPECT_EQ(GetClipboardData(CF_TEXT), 0u);  // closed
}

TEST_F(ClipboardTest, EditsCopyAndPasteThroughIt) {
  HWND parent = MakeTopLevel();
  HWND from = CreateWindowExA(0, "Edit", "氏名と住所", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent, HMENU(1), 0, nullptr);
  HWND to = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 30, 100, 20, parent, HMENU(2), 0, nullptr);
  SendMessageA(from, EM_SETSEL, 0, 4);
  SendMessageA(from, WM_CUT, 0, 0);
  SendMessageA(to, WM_PASTE, 0, 0);
  SendMessageA(to, WM_PASTE, 0, 0);
  char text[32];
  GetWindowTextA(from, text, sizeof text);
  EXPECT_STREQ(text, "と住所");
  GetWindowTextA(to, text, sizeof text);
  EXPECT_STREQ(text, "氏名氏名");
}

}  // namespace
