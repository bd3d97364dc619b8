// Proves that EM_FORMATRANGE lays a long memo out page after page on a device context: every
// page full, none drawn outside its rectangle, the pages together the whole text.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/rich_edit_helpers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

// A memo of headings and paragraphs, long enough for several pages.
std::string LongMemo() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset128 ＭＳ Ｐゴシック;}"
      "{\\f1\\froman\\fcharset128 ＭＳ 明朝;}}{\\colortbl ;\\red0\\green0\\blue160;}\r\n";
  for (int i = 1; i <= 60; ++i) {
    if (i % 10 == 1) {
      rtf += "\\pard\\qc\\plain\\f1\\fs28\\b\\cf1 第" + std::to_string(i / 10 + 1) + "章　会議の記録\\par\r\n";
    }
    rtf += "\\pard\\li284\\plain\\f0\\fs20 " + std::to_string(i) +
           "．メモ帳の長い文章を印刷すると、用紙の大きさに合わせて行が折り返され、複数のページに分かれて出力されます。\\par\r\n";
  }
  return rtf + "\\pard 以上}";
}

class RichEditPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(420, 300);
    edit_ = MakeRichEdit(parent_, 1300, 10, 10, 400, 280);
    ASSERT_GT(StreamInString(edit_, SF_RTF, LongMemo()), 0);
  }
  void TearDown() override { ResetTestWindows(); }

  HWND parent_ = 0;
  HWND edit_ = 0;
};

// A page of 360 by 480 pixels (3.75 by 5 inches at 96 dots per inch) with quarter-inch margins.
constexpr int kPageWidth = 360, kPageHeight = 480;
constexpr RECT kArea{360, 360, kPageWidth * 15 - 360, kPageHeight * 15 - 360};  // twips
constexpr RECT kPage{0, 0, kPageWidth * 15, kPageHeight * 15};

TEST_F(RichEditPrintTest, ALongMemoPrintsOverSeveralFullPages) {
  const LONG length = LONG(SendMessageA(edit_, WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, 0, 0), 0);  // forgets any earlier layout
  LONG cp = 0;
  int pages = 0;
  while (cp < length && pages < 40) {
    HWND page = MakeTopLevel(kPageWidth, kPageHeight, false);
    UpdateWindow(page);  // its white background first, then the page drawn over it
    HDC dc = GetDC(page);
    FORMATRANGE range{dc, dc, kArea, kPage, {cp, -1}};
    LONG measured = LONG(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&range)));
    LONG usedBottom = range.rc.bottom;
    range.rc = kArea;
    LONG next = LONG(SendMessageA(edit_, EM_FORMATRANGE, TRUE, LPARAM(&range)));
    ReleaseDC(page, dc);
    SCOPED_TRACE("page " + std::to_string(pages + 1));
    EXPECT_EQ(next, measured);  // measuring and drawing agree
    EXPECT_EQ(range.rc.bottom, usedBottom);
    EXPECT_GT(next, cp);
    EXPECT_LE(range.rc.bottom, kArea.bottom);
    EXPECT_GT(range.rc.bottom, kArea.top);
    if (next < length) {
      // Full: half an inch more would have taken more text.
      FORMATRANGE taller{dc, dc, kArea, kPage, {cp, -1}};
      taller.rc.bottom += 720;
      EXPECT_GT(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&taller)), next);
    }
    WindowImage image = pages < 3 ? SnapshotWindow(page, "rich_edit_print_page_" + std::to_string(pages + 1))
                                  : RenderWindow(page);
    RECT inside{24, 24, kPageWidth - 24, kPageHeight - 24};
    EXPECT_GT(image.CountOther(inside, RGB(255, 255, 255)), 500);
    int outside = image.CountOther(RECT{0, 0, kPageWidth, kPageHeight}, RGB(255, 255, 255)) -
                  image.CountOther(inside, RGB(255, 255, 255));
    EXPECT_EQ(outside, 0);
    DestroyWindow(page);
    cp = next;
    ++pages;
  }
  EXPECT_EQ(cp, length);
  EXPECT_GE(pages, 3);
}

TEST_F(RichEditPrintTest, ARangeStopsWhereItsEndIsAndATinyAreaStillTakesALine) {
  HWND page = MakeTopLevel(kPageWidth, kPageHeight, false);
  HDC dc = GetDC(page);
  FORMATRANGE range{dc, dc, kArea, kPage, {0, 40}};
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&range)), 40);
  // An area too small for one line gets one line all the same, so that a caller moves on.
  FORMATRANGE tiny{dc, dc, RECT{360, 360, 5040, 380}, kPage, {0, -1}};
  LONG next = LONG(SendMessageA(edit_, EM_FORMATRANGE, TRUE, LPARAM(&tiny)));
  EXPECT_GT(next, 0);
  EXPECT_LT(next, 60);
  // An empty range formats nothing.
  FORMATRANGE empty{dc, dc, kArea, kPage, {0, 0}};
  EXPECT_EQ(SendMessageA(edit_, EM_FORMATRANGE, FALSE, LPARAM(&empty)), 0);
  ReleaseDC(page, dc);
}

TEST_F(RichEditPrintTest, TheMemoShowsInTheControlAsItPrints) {
  SelectRange(edit_, 0, 0);
  WindowImage shown = SnapshotWindow(parent_, "rich_edit_memo");
  EXPECT_GT(shown.Count(RECT{0, 0, shown.width, shown.height}, RGB(0, 0, 160)), 20);  // the heading's colour
}

}  // namespace
