// Children that draw no background of their own (group boxes, statics and buttons whose parent
// gives a null or hollow brush, windows that do not erase) show their parent's pixels beneath
// them; a WS_EX_TRANSPARENT window also shows the siblings beneath it.
#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr COLORREF kSky = RGB(40, 120, 200);
constexpr COLORREF kRed = RGB(220, 30, 30);
enum { IDC_GROUP = 1, IDC_HOLLOW, IDC_DEFAULT, IDC_NULL, IDC_RED, IDC_CLEAR };

COLORREF At(const WindowImage& image, HWND parent, HWND child, int x, int y) {
  POINT p{x, y};
  MapWindowPoints(child, parent, &p, 1);
  return image.At(p.x, p.y);
}

TEST(TransparentChildren, ShowTheParentWhereTheyDrawNoBackground) {
  HWND parent = MakeTopLevel(320, 240);
  HBRUSH sky = CreateSolidBrush(kSky);
  HBRUSH red = CreateSolidBrush(kRed);
  HWND clear = 0;
  HWND redChild = 0;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_ERASEBKGND && (hwnd == parent || hwnd == redChild)) {
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(HDC(wParam), &r, hwnd == parent ? sky : red);
      return 1;
    }
    if (message == WM_ERASEBKGND && hwnd == clear) return 1;  // draws no background
    if (message == WM_CTLCOLORSTATIC && hwnd == parent) {
      int id = GetDlgCtrlID(HWND(lParam));
      if (id == IDC_HOLLOW) return LRESULT(GetStockObject(HOLLOW_BRUSH));
      if (id == IDC_NULL) return 0;
    }
    return std::nullopt;
  });
  auto make = [&](const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h,
                  DWORD exStyle = 0) {
    HWND hwnd = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                HMENU(intptr_t(id)), 0, nullptr);
    SendMessageA(hwnd, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hwnd;
  };
  HWND group = make("Button", "宛名", BS_GROUPBOX, IDC_GROUP, 10, 10, 180, 110);
  HWND hollow = make("Static", "郵便番号", SS_LEFT, IDC_HOLLOW, 20, 30, 150, 16);
  HWND opaque = make("Static", "住所", SS_LEFT, IDC_DEFAULT, 20, 55, 150, 16);
  HWND check = make("Button", "敬称を付ける", BS_AUTOCHECKBOX, IDC_NULL, 20, 80, 150, 18);
  redChild = make(TestWindowClass(), "", 0, IDC_RED, 200, 20, 60, 60);
  clear = make(TestWindowClass(), "", 0, IDC_CLEAR, 230, 50, 60, 60, WS_EX_TRANSPARENT);

  WindowImage image = SnapshotWindow(parent, "transparent_children");
  EXPECT_EQ(At(image, parent, group, 90, 95), kSky);     // inside the group box
  EXPECT_EQ(At(image, parent, hollow, 145, 8), kSky);    // beside the text, hollow brush
  EXPECT_EQ(At(image, parent, check, 145, 9), kSky);     // null brush
  EXPECT_EQ(At(image, parent, opaque, 145, 8), GetSysColor(COLOR_BTNFACE));  // the default brush
  EXPECT_EQ(At(image, parent, clear, 10, 10), kRed);     // over the sibling beneath
  EXPECT_EQ(At(image, parent, clear, 50, 50), kSky);     // over the parent only
  // The texts are drawn all the same.
  RECT label{0, 0, 60, 16};
  MapWindowPoints(hollow, parent, reinterpret_cast<POINT*>(&label), 2);
  EXPECT_GT(image.CountOther(label, kSky), 20);
  ResetTestWindows();
  DeleteObject(sky);
  DeleteObject(red);
}

}  // namespace
