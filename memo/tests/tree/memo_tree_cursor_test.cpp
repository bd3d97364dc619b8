// The pointer while memos are dragged in the folder tree: over an item's upper half the
// before cursor, over a folder's lower half the into cursor, over a memo's lower half the after
// cursor, each a drawn cursor of the module's own.
#include <gtest/gtest.h>

#include <string>

#include "memo/tests/tree/memo_tree_fixture.h"
#include "memo/tree/memo_drop_cursors.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui.h"

namespace {

using MemoTreeCursorTest = MemoTreeTest;

TEST_F(MemoTreeCursorTest, TheCursorSaysWhereTheDraggedMemosWouldGo) {
  CMemoTreeCtrl& tree = host_->tree;
  MarkOnly({a3_});
  ASSERT_TRUE(tree.BeginDragOf(tree.GetSelectedItem()));
  auto cursorOver = [&](const RecKey& key, bool upper) {
    CRect row;
    EXPECT_TRUE(tree.GetItemRect(Item(key), &row, FALSE));
    int y = upper ? row.top + 1 : row.bottom - 2;
    ::SetCursor(::LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    ::SendMessageA(tree.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(row.left + 30, y));
    return ::GetCursor();
  };
  struct Case {
    const char* name;
    RecKey* item;
    bool upper;
    int cursor;
  } cases[] = {
      {"a memo's upper half", &a1_, true, kDropBeforeCursor},
      {"a memo's lower half", &a1_, false, kDropAfterCursor},
      {"a folder's upper half", &archive_, true, kDropBeforeCursor},
      {"a folder's lower half", &archive_, false, kDropIntoCursor},
  };
  for (const Case& c : cases) {
    HCURSOR wanted = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(c.cursor));
    ASSERT_NE(wanted, HCURSOR(0)) << c.name;
    EXPECT_EQ(cursorOver(*c.item, c.upper), wanted) << c.name;
  }
  tree.DropOn(0, kDropAfter, false);

  // Each is a picture of its own: the arrow's tip at the corner, the rest beside it clear.
  std::string previous;
  for (int id : {kDropBeforeCursor, kDropIntoCursor, kDropAfterCursor}) {
    HICON picture = HICON(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
    HDC dc = ::CreateCompatibleDC(0);
    HBITMAP bitmap = ::CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, 32, 32};
    ::FillRect(dc, &all, HBRUSH(::GetStockObject(WHITE_BRUSH)));
    EXPECT_TRUE(::DrawIconEx(dc, 0, 0, picture, 0, 0, 0, 0, DI_NORMAL)) << id;
    EXPECT_EQ(::GetPixel(dc, 0, 0), RGB(0, 0, 0)) << id;
    EXPECT_EQ(::GetPixel(dc, 31, 0), RGB(255, 255, 255)) << id;
    std::string pixels;
    for (int y = 16; y < 32; y += 2)
      for (int x = 16; x < 32; x += 2) pixels += ::GetPixel(dc, x, y) == RGB(255, 255, 255) ? '.' : 'x';
    EXPECT_NE(pixels, previous) << id;
    previous = pixels;
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }
}

}  // namespace
