#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/html_help.h"

namespace {

struct Call {
  HWND caller;
  std::string file;
  UINT command;
  DWORD_PTR data;
};

class ListViewer : public HelpViewer {
 public:
  explicit ListViewer(HWND answer) : answer_(answer) {}
  HWND Show(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) override {
    calls.push_back({caller, file, command, data});
    return answer_;
  }
  std::vector<Call> calls;

 private:
  HWND answer_;
};

TEST(HtmlHelpTest, WithoutAViewerOpensNothing) {
  HelpViewer* previous = SetHelpViewer(nullptr);
  EXPECT_EQ(HtmlHelpA(0, "help.chm", HH_DISPLAY_TOC, 0), 0u);
  SetHelpViewer(previous);
}

TEST(HtmlHelpTest, PassesEachCallToTheInstalledViewer) {
  ListViewer viewer(HWND(0x1234));
  HelpViewer* previous = SetHelpViewer(&viewer);
  EXPECT_EQ(HtmlHelpA(HWND(7), "help.chm", HH_HELP_CONTEXT, 42), HWND(0x1234));
  EXPECT_EQ(HtmlHelpA(HWND(7), nullptr, HH_DISPLAY_TOPIC, 0), 0u);  // no file: no call
  ASSERT_EQ(viewer.calls.size(), 1u);
  EXPECT_EQ(viewer.calls[0].caller, HWND(7));
  EXPECT_EQ(viewer.calls[0].file, "help.chm");
  EXPECT_EQ(viewer.calls[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(viewer.calls[0].data, 42u);

  ListViewer second(0);
  EXPECT_EQ(SetHelpViewer(&second), &viewer);
  EXPECT_EQ(HtmlHelpA(0, "other.chm", HH_DISPLAY_INDEX, 0), 0u);
  EXPECT_EQ(second.calls.size(), 1u);
  EXPECT_EQ(viewer.calls.size(), 1u);
  EXPECT_EQ(SetHelpViewer(previous), &second);
}

}  // namespace
