// The form font dialog's face list loses the vertical-writing faces and keeps the chosen face
// chosen; a name whose double-byte character ends in the byte of "@" is not one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addressprint/dialogs/form_font_dlg.h"
#include "platform/ui/ui.h"

namespace {

TEST(FormFontFaces, VerticalFacesGoAndTheSelectionFollowsItsFace) {
  const struct {
    std::vector<std::string> faces;
    int selected;
    std::vector<std::string> left;
    int selectedAfter;
  } cases[] = {
      {{"@ＭＳ 明朝", "ＭＳ 明朝", "ＭＳ ゴシック"}, 1, {"ＭＳ 明朝", "ＭＳ ゴシック"}, 0},
      {{"ＭＳ 明朝", "ＭＳ ゴシック", "@ＭＳ ゴシック"}, 1, {"ＭＳ 明朝", "ＭＳ ゴシック"}, 1},  // the last one goes
      {{"ＭＳ 明朝", "@ＭＳ 明朝", "@ＭＳ ゴシック"}, 1, {"ＭＳ 明朝"}, -1},  // a vertical face chosen
      {{"@A", "@B", "C", "@D", "E"}, 4, {"C", "E"}, 1},
      {{"ァ書体", "@ァ書体"}, 0, {"ァ書体"}, 0},  // "ァ" is 0x83 0x40 in code page 932
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faces.front());
    HWND list = CreateWindowExA(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100, 0, 0, 0, nullptr);
    ASSERT_NE(list, HWND(0));
    for (const std::string& face : c.faces) SendMessageA(list, CB_ADDSTRING, 0, LPARAM(face.c_str()));
    SendMessageA(list, CB_SETCURSEL, WPARAM(c.selected), 0);
    RemoveVerticalFaces(list);
    std::vector<std::string> left;
    for (int i = 0; i < int(SendMessageA(list, CB_GETCOUNT, 0, 0)); ++i) {
      char face[64] = "";
      SendMessageA(list, CB_GETLBTEXT, WPARAM(i), LPARAM(face));
      left.push_back(face);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(int(SendMessageA(list, CB_GETCURSEL, 0, 0)), c.selectedAfter);
    DestroyWindow(list);
  }
}

}  // namespace
