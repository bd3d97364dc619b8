// The folder browser hands the chosen folder back as a path in code page 932 and its name, and
// Cancel or a name code page 932 cannot hold gives nothing.
#include "platform/ui/folder_browser.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text_encoding.h"
#include "platform/ui/tests/test_window.h"

namespace {

class FolderBrowserTest : public testing::Test {
 protected:
  void TearDown() override {
    SetFolderChooser({});
    ResetTestWindows();
  }
};

TEST_F(FolderBrowserTest, TheChosenFolderComesBackAsPathAndName) {
  struct Case {
    std::string chosen;     // native, as the desktop's dialog answers
    const char* path;       // null: nothing comes back
    const char* name;
  };
  const Case kCases[] = {
      {Cp932ToUtf8("/home/u/音声"), "/home/u/音声", "音声"},
      {"/home/u/sounds", "/home/u/sounds", "sounds"},
      {"/", "/", "/"},
      {"", nullptr, nullptr},                                  // cancelled
      {"/home/u/\xF0\x9F\x98\x80", nullptr, nullptr},          // no code page 932 form
      {"/" + std::string(300, 'a'), nullptr, nullptr},         // longer than a path can be
  };
  HWND owner = MakeTopLevel();
  for (const Case& c : kCases) {
    FolderRequest asked;
    SetFolderChooser([&](const FolderRequest& request, std::string* path) {
      asked = request;
      *path = c.chosen;
      return !c.chosen.empty();
    });
    char name[MAX_PATH] = "unchanged";
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = name;
    info.lpszTitle = "使用するフォルダを選択してください";
    info.ulFlags = BIF_DONTGOBELOWDOMAIN;
    LPITEMIDLIST list = SHBrowseForFolderA(&info);
    EXPECT_EQ(asked.title, "使用するフォルダを選択してください");
    EXPECT_EQ(asked.owner, owner);
    EXPECT_EQ(asked.flags, BIF_DONTGOBELOWDOMAIN);
    if (c.path == nullptr) {
      EXPECT_EQ(list, nullptr) << c.chosen;
      EXPECT_STREQ(name, "unchanged");
      continue;
    }
    ASSERT_NE(list, nullptr) << c.chosen;
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDListA(list, path));
    EXPECT_STREQ(path, c.path);
    EXPECT_STREQ(name, c.name);
    ILFree(list);
  }
  EXPECT_FALSE(SHGetPathFromIDListA(nullptr, nullptr));
  EXPECT_EQ(SHBrowseForFolderA(nullptr), nullptr);
}

}  // namespace
