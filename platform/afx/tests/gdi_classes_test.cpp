/*
 * Checks the drawing classes by their results: pixels, text sizes, font heights and handle types.
 * A small window paints itself in OnPaint and is rendered to an image whose pixels are counted,
 * while the other tests draw or measure in a memory device context with no window. Objects
 * selected into a context are swapped out again before they are destroyed.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"

namespace {

const char* PaintClass();

class PaintedWnd : public CWnd {
 protected:
  void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    CBrush red(RGB(255, 0, 0));
    CPen none(PS_NULL, 0, 0);
    CPen* oldPen = dc.SelectObject(&none);
    CBrush* oldBrush = dc.SelectObject(&red);
    // The right and bottom edges are excluded, and without a pen one more pixel is left off, so
    // the fill covers 10 to 29 each way.
    dc.Rectangle(10, 10, 31, 31);  // with no pen: 20 by 20 filled
    // The old objects go back first, because a pen or brush should not be deleted while still
    // selected in a context.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    CFont font;
    font.CreatePointFont(120, "ＭＳ 明朝", &dc);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(40, 10, CString("予定"));
    textSize = dc.GetTextExtent(CString("予定"));
    dc.SelectObject(oldFont);
  }
  DECLARE_MESSAGE_MAP()

 public:
  CSize textSize;
};

BEGIN_MESSAGE_MAP(PaintedWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

const char* PaintClass() {
  // The static initializer runs once, so the class is registered a single time however often the
  // name is asked for.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnAfxPaint";
    RegisterClassA(&wc);
    return "VrnAfxPaint";
  }();
  return name;
}

TEST(GdiClasses, APaintDcDrawsWithTheObjectClasses) {
  PaintedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, PaintClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, 0, 0));
  WindowImage image = RenderWindow(wnd.m_hWnd);
  EXPECT_EQ(image.Count(RECT{10, 10, 30, 30}, RGB(255, 0, 0)), 400);
  EXPECT_EQ(image.At(30, 30), RGB(255, 255, 255));
  EXPECT_EQ(wnd.textSize.cx, 32);  // 12 points at 96 dots per inch: 16 pixels a character
  EXPECT_GT(image.CountOther(RECT{40, 10, 72, 30}, RGB(255, 255, 255)), 30);
  wnd.DestroyWindow();
}

TEST(GdiClasses, ObjectsDeleteTheirHandlesAndPointFontsFollowTheMapping) {
  HGDIOBJ handle;
  {
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    handle = pen.m_hObject;
    EXPECT_EQ(GetObjectType(handle), OBJ_PEN);
  }
  // The handle's value was copied out of the pen, so it can still be queried after the destructor;
  // type 0 means it no longer names an object.
  EXPECT_EQ(GetObjectType(handle), 0u);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  CFont plain;
  plain.CreatePointFont(90, "ＭＳ ゴシック", &memory);
  LOGFONTA lf;
  plain.GetLogFont(&lf);
  // Sizes are in tenths of a point: 90 is 9 points, and 9 * 96 / 72 = 12 pixels. The minus sign
  // marks a character height, not a cell height.
  EXPECT_EQ(lf.lfHeight, -12);
  memory.SetMapMode(MM_LOMETRIC);
  CFont metric;
  metric.CreatePointFont(90, "ＭＳ ゴシック", &memory);
  metric.GetLogFont(&lf);
  // 12 / 96 inch is 3.175 mm, or 31.75 units, hence the tolerance of 1.
  EXPECT_NEAR(lf.lfHeight, -32, 1);  // 12 pixels in tenths of a millimetre
}

// Drawing into a bitmap of part of a window: the viewport moved by the part's corner puts what
// lies there at the bitmap's origin; the brush origin answers with the old one.
TEST(GdiClasses, TheViewportOriginMovesByAnOffsetAndTheBrushOriginIsKept) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 20, 20));
  CBitmap* old = memory.SelectObject(&bitmap);
  memory.SetViewportOrg(-5, -7);
  EXPECT_EQ(memory.OffsetViewportOrg(-30, -40), CPoint(-5, -7));
  POINT origin{};
  GetViewportOrgEx(memory.m_hDC, &origin);
  EXPECT_EQ(CPoint(origin), CPoint(-35, -47));
  // With the origin at (-35, -47) this covers -35 to 64 across and -47 to 52 down, so the whole 20
  // by 20 bitmap turns white.
  memory.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
  memory.FillSolidRect(40, 50, 2, 2, RGB(0, 0, 255));  // lands at (5, 3) of the bitmap
  // GetPixel takes logical coordinates, so the same dot is (40, 50) now and (5, 3) once the origin
  // is back at zero.
  EXPECT_EQ(GetPixel(memory.m_hDC, 40, 50), RGB(0, 0, 255));
  memory.SetViewportOrg(0, 0);
  EXPECT_EQ(GetPixel(memory.m_hDC, 5, 3), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(memory.m_hDC, 4, 3), RGB(255, 255, 255));
  EXPECT_EQ(memory.SetBrushOrg(3, 4), CPoint(0, 0));
  EXPECT_EQ(memory.SetBrushOrg(0, 0), CPoint(3, 4));
  memory.SelectObject(old);
}

}  // namespace
