// The layout view in a host window, worked by mouse and keys as the window system delivers
// them: a postcard form drawn with a record over its template, moves and resizes snapped to a
// grid (or to 0.1 mm) and kept on the paper and at the items' smallest sizes, the keys'
// steps, the coordinates shown, the font dialog, and the form holding exactly the result.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "addressprint/forms/form_context.h"
#include "addressprint/items/form_item_painter.h"
#include "addressprint/layout/layout_geometry.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/layout/tests/layout_host.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kPostalCode = 0, kAddress = 1, kName = 2, kGreeting = 3;

std::vector<FormItem> PostcardItems() {
  return {
      Item(0, 430, 120, 907, 220, "ＭＳ 明朝", 14),                  // the postal-code boxes
      Item(3, 150, 300, 900, 500, "ＭＳ 明朝", 12),                  // the address
      Item(14, 200, 550, 850, 750, "ＭＳ 明朝", 20),                 // the name
      Item(100, 100, 1250, 600, 1400, "ＭＳ ゴシック", 12, false, "謹賀新年"),  // a free text
  };
}

// A form of one free text at a rectangle (0.1 mm).
std::vector<FormItem> OneText(int left, int top, int right, int bottom) {
  return {Item(100, left, top, right, bottom, "ＭＳ 明朝", 12, false, "本文")};
}

void ExpectRect(const RECT& actual, const RECT& expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

bool IsDark(COLORREF colour) { return GetRValue(colour) < 96 && GetGValue(colour) < 96 && GetBValue(colour) < 96; }

bool IsRed(COLORREF colour) { return GetRValue(colour) > 150 && GetGValue(colour) < 100 && GetBValue(colour) < 100; }

int RedPixels(const WindowImage& image, const RECT& area) {
  int red = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) red += IsRed(image.At(x, y)) ? 1 : 0;
  }
  return red;
}

int DarkPixels(const WindowImage& image, const RECT& area) {
  int dark = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) dark += IsDark(image.At(x, y)) ? 1 : 0;
  }
  return dark;
}

class DrawViewTest : public LayoutViewTest {
 protected:
  // A client point `step` pixels along an axis from `from` such that the logical distance is
  // `lo` to `hi` hundredths of a millimetre; the test fails when there is none.
  POINT PointAtDistance(POINT from, int lo, int hi) {
    const CPoint start = view_->ClientToDoc(from);
    for (int step = 1; step < 400; ++step) {
      const CPoint at = view_->ClientToDoc(POINT{from.x + step, from.y});
      const int distance = PixelsToHundredths(POINT{at.x - start.x, 0}).x;
      if (distance >= lo && distance <= hi) return POINT{from.x + step, from.y};
    }
    ADD_FAILURE() << "no client point " << lo << " to " << hi << " away";
    return from;
  }
  RECT ClientRectOf(int itemIndex) { return view_->DocToClient(Object(itemIndex)->position); }
  // Input is handled once the events it made have been.
  void Click(POINT at) {
    ClickAsUser(view_->m_hWnd, at.x, at.y);
    ProcessQtEvents();
  }
  // Each step is handled before the next, as a hand is slower than the program: the view has
  // the mouse captured before it moves.
  void Drag(POINT from, POINT to) {
    PressAndMoveAsUser(view_->m_hWnd, from, from);
    ProcessQtEvents();
    MoveHeldMouseAsUser(view_->m_hWnd, to);
    ProcessQtEvents();
    ReleaseAsUser(view_->m_hWnd, to);
    ProcessQtEvents();
  }
  void Key(UINT key, bool control) {
    WithMessageLoop([&] { PressKeyAsUser(key, {}, false, control); });
  }
};

TEST_F(DrawViewTest, APostcardFormIsDrawnWithTheRecordOverItsTemplate) {
  Prefs().layoutFrames = 0;
  ShowForm({});
  EXPECT_EQ(Doc()->paperWidthMm, 100);
  EXPECT_EQ(Doc()->paperHeightMm, 148);
  const WindowImage blank = RenderWindow(view_->m_hWnd);
  ShowForm(PostcardItems());
  ASSERT_EQ(Doc()->objects.GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const FormItem item = PostcardItems()[size_t(i)];
    ExpectRect(Object(i)->position,
               HundredthsToPixels(RECT{item.left * 10, item.top * 10, item.right * 10, item.bottom * 10}));
  }
  const WindowImage drawn = SnapshotWindow(view_->m_hWnd, "layout_view_postcard");
  // The template lies under the paper: the card's red code boxes at its top right.
  EXPECT_GT(RedPixels(blank, RECT{140, 0, 300, 80}), 100);
  EXPECT_EQ(RedPixels(blank, RECT{0, 120, 300, 440}), 0);  // and nothing red below them
  // Each item draws its text from the record inside its own rectangle.
  for (int i : {kPostalCode, kAddress, kName, kGreeting}) {
    SCOPED_TRACE(i);
    const RECT area = ClientRectOf(i);
    EXPECT_GT(DarkPixels(drawn, area), DarkPixels(blank, area) + 40);
  }
  // Outside the items the card is as it was.
  const RECT between{10, 230, 290, 245};  // below the name, above the greeting
  EXPECT_EQ(DarkPixels(drawn, between), DarkPixels(blank, between));

  // With the frames shown and the name selected: its frame and handles.
  view_->SendMessage(WM_LAYOUT_TOGGLE_FRAMES);
  ASSERT_EQ(Prefs().layoutFrames, 1);
  Click(ClientOfCentre(kName));
  EXPECT_TRUE(view_->IsSelected(Object(kName)));
  SnapshotWindow(view_->m_hWnd, "layout_view_postcard_selected");
  SnapshotWindow(host_.m_hWnd, "layout_view_host");
}

// What the paper shows besides the items, counted by colour.
struct PaperMarks {
  int dots, lines, red;
};

// The grid shows only while the zoomed paper is at least the window: as dots, and as lines from
// about 115 % with spacings over 4 mm (a spacing of 0 counting as 10 mm). The printable area is
// outlined only with the frames shown from the whole-paper zoom on.
TEST_F(DrawViewTest, TheGridAndThePrintableAreaShowByZoomAndSpacing) {
  ShowForm({});
  auto marks = [&](int zoom, bool snap, int stepMm, bool frames) {
    SetGrid(snap, stepMm);
    Prefs().layoutFrames = frames ? 1 : 0;
    view_->SetZoomAndRedraw(zoom);
    const WindowImage image = RenderWindow(view_->m_hWnd);
    const RECT all{0, 0, image.width, image.height};
    return PaperMarks{image.Count(all, GetSysColor(COLOR_WINDOWTEXT)), image.Count(all, RGB(0xC0, 0xC0, 0xC0)),
                      image.Count(all, RGB(255, 0, 0))};
  };
  const struct {
    int zoom, stepMm;
    bool frames;
    const char* grid;  // "none", "dots" or "lines"
    bool outline;
  } cases[] = {
      {4, 5, true, "none", false}, {5, 5, true, "dots", true},  {6, 5, false, "lines", false},
      {6, 4, true, "dots", true},  {6, 0, false, "lines", false}, {5, 5, false, "dots", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " grid " << c.stepMm << " frames " << c.frames);
    const PaperMarks plain = marks(c.zoom, false, c.stepMm, false);
    const PaperMarks shown = marks(c.zoom, true, c.stepMm, c.frames);
    const std::string grid = shown.lines > plain.lines + 100 ? "lines" : shown.dots > plain.dots + 100 ? "dots" : "none";
    EXPECT_EQ(grid, c.grid);
    EXPECT_EQ(shown.red > plain.red + 100, c.outline);
  }
}

// Dragging an item moves it by the distance cut to the grid step: 12.34 mm becomes 10 mm on a
// grid of 5 mm and 12.3 mm without snapping.
TEST_F(DrawViewTest, ADragMovesByTheDistanceCutToTheGridStep) {
  const struct {
    bool snap;
    int moved;  // 0.1 mm
  } cases[] = {{true, 100}, {false, 123}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.snap);
    SetGrid(c.snap, 5);
    ShowForm(OneText(0, 50, 100, 100));
    view_->SetZoom(20);  // fine enough for the pointer to pick the distance to 0.1 mm
    const POINT from = ClientOfCentre(0);
    const POINT to = PointAtDistance(from, 1230, 1239);
    Drag(from, to);
    ExpectRect(StoredRect(0), RECT{c.moved, 50, 100 + c.moved, 100});
    ExpectRect(PixelsToHundredths(Object(0)->position), RECT{c.moved * 10, 500, 1000 + c.moved * 10, 1000});
    EXPECT_EQ(Object(0)->changed, 1);
  }
}

// A selection off the grid lands on it, and at least 1 mm of it stays on the paper.
TEST_F(DrawViewTest, AMoveLandsTheSelectionOnTheGridAndKeepsItOnThePaper) {
  ShowForm(OneText(123, 234, 323, 334));
  Click(ClientOfCentre(0));
  view_->MoveSelection(1000, 0);
  view_->WriteBackSelection();
  ExpectRect(StoredRect(0), RECT{200, 200, 400, 300});
  view_->MoveSelection(-30000, 0);  // all of it off the left edge: refused
  view_->MoveSelection(0, 14700);   // its top past 147 mm: refused
  view_->WriteBackSelection();
  ExpectRect(StoredRect(0), RECT{200, 200, 400, 300});
}

// Each handle moves its own edges to the pointer, cut to the grid of 5 mm, never narrower or
// lower than 5 mm and never past the paper's edge.
TEST_F(DrawViewTest, EachHandleMovesItsEdgesOnTheGrid) {
  const struct {
    int handle;
    int x, y;       // where the handle is dragged to, 0.01 mm
    RECT expected;  // 0.1 mm
  } cases[] = {
      {1, 8234, 6790, {300, 400, 800, 650}},   {2, 5000, 7790, {300, 400, 700, 750}},
      {3, 9234, 5000, {300, 400, 900, 600}},   {4, 1260, 8120, {100, 400, 700, 800}},
      {5, 8760, 2730, {300, 250, 850, 600}},   {6, 2240, 5000, {200, 400, 700, 600}},
      {7, 5000, 1720, {300, 150, 700, 600}},   {8, 1720, 2240, {150, 200, 700, 600}},
      {3, 3120, 5000, {300, 400, 350, 600}},   // 5 mm at least: the right edge stays 5 mm off
      {7, 5000, 5880, {300, 550, 700, 600}},   // the top likewise stays 5 mm above the bottom
      {3, 12000, 5000, {300, 400, 1000, 600}},  // not past the paper's right edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << c.handle << " to " << c.x << ", " << c.y);
    ShowForm(OneText(300, 400, 700, 600));
    Click(ClientOfCentre(0));
    ASSERT_TRUE(view_->IsSelected(Object(0)));
    Drag(ClientOfHandle(0, c.handle), ClientOf(c.x, c.y));
    ExpectRect(StoredRect(0), c.expected);
  }
}

// Postal-code boxes keep the size their printing needs: no handle changes them.
TEST_F(DrawViewTest, NoHandleResizesAPostalCodeBox) {
  for (int handle = 1; handle <= 8; ++handle) {
    SCOPED_TRACE(handle);
    ShowForm(PostcardItems());
    Click(ClientOfCentre(kPostalCode));
    const POINT from = ClientOfHandle(kPostalCode, handle);
    Drag(from, POINT{from.x + 20, from.y + 20});
    ExpectRect(StoredRect(kPostalCode), RECT{430, 120, 907, 220});
  }
}

// The arrows step the selection to the next grid line (0.1 mm without snapping), Ctrl with an
// arrow its right or bottom edge; the paper's edges stop them.
TEST_F(DrawViewTest, ArrowKeysStepTheSelectionAndCtrlArrowsItsEdges) {
  const struct {
    bool snap;
    RECT start;
    UINT key;
    bool control;
    RECT expected;
  } cases[] = {
      {true, {300, 400, 700, 600}, VK_RIGHT, false, {350, 400, 750, 600}},
      {true, {300, 400, 700, 600}, VK_LEFT, false, {250, 400, 650, 600}},
      {true, {300, 400, 700, 600}, VK_UP, false, {300, 350, 700, 550}},
      {true, {300, 400, 700, 600}, VK_DOWN, false, {300, 450, 700, 650}},
      {true, {312, 400, 712, 600}, VK_LEFT, false, {300, 400, 700, 600}},  // back onto the line
      {true, {300, 400, 700, 600}, VK_RIGHT, true, {300, 400, 750, 600}},
      {true, {300, 400, 700, 600}, VK_LEFT, true, {300, 400, 650, 600}},
      {true, {300, 400, 700, 600}, VK_DOWN, true, {300, 400, 700, 650}},
      {true, {300, 400, 700, 600}, VK_UP, true, {300, 400, 700, 550}},
      {true, {300, 400, 350, 600}, VK_LEFT, true, {300, 400, 350, 600}},  // already 5 mm wide
      {false, {300, 400, 700, 600}, VK_RIGHT, false, {301, 400, 701, 600}},
      {false, {300, 400, 700, 600}, VK_UP, false, {300, 399, 700, 599}},
      {false, {300, 400, 700, 600}, VK_RIGHT, true, {300, 400, 701, 600}},
      {true, {0, 400, 400, 600}, VK_LEFT, false, {0, 400, 400, 600}},       // at the left edge
      {true, {600, 400, 1000, 600}, VK_RIGHT, false, {600, 400, 1000, 600}},  // at the right edge
      {true, {300, 0, 700, 200}, VK_UP, false, {300, 0, 700, 200}},
      {true, {300, 1280, 700, 1480}, VK_DOWN, false, {300, 1280, 700, 1480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.control ? " with Ctrl" : "") << " snap " << c.snap
                                    << " from " << c.start.left << ", " << c.start.top);
    SetGrid(c.snap, 5);
    ShowForm(OneText(c.start.left, c.start.top, c.start.right, c.start.bottom));
    Click(ClientOfCentre(0));
    ASSERT_TRUE(view_->IsSelected(Object(0)));
    Key(c.key, c.control);
    ExpectRect(StoredRect(0), c.expected);
  }
}

// Two items move together with the arrows, but Ctrl+arrows resize only a single one.
TEST_F(DrawViewTest, TwoSelectedItemsMoveTogetherAndAreNotResized) {
  ShowForm({Item(100, 100, 100, 300, 200), Item(100, 500, 600, 700, 800)});
  Click(ClientOfCentre(0));
  HoldKeyAsUser(VK_SHIFT, true);
  Click(ClientOfCentre(1));
  HoldKeyAsUser(VK_SHIFT, false);
  ProcessQtEvents();
  ASSERT_EQ(view_->GetSelection().GetCount(), 2);
  Key(VK_RIGHT, true);
  ExpectRect(StoredRect(0), RECT{100, 100, 300, 200});
  ExpectRect(StoredRect(1), RECT{500, 600, 700, 800});
  Key(VK_DOWN, false);
  ExpectRect(StoredRect(0), RECT{100, 150, 300, 250});
  ExpectRect(StoredRect(1), RECT{500, 650, 700, 850});
}

// A drag over empty paper selects what the rectangle touches; a click there selects nothing.
TEST_F(DrawViewTest, ANetOverThePaperSelectsWhatItTouches) {
  ShowForm(PostcardItems());
  Drag(ClientOf(500, 2600), ClientOf(2500, 6000));  // over the address and name
  EXPECT_EQ(view_->GetSelection().GetCount(), 2);
  EXPECT_TRUE(view_->IsSelected(Object(kAddress)));
  EXPECT_TRUE(view_->IsSelected(Object(kName)));
  Click(ClientOf(9500, 14000));
  EXPECT_TRUE(view_->GetSelection().IsEmpty());
}

TEST_F(DrawViewTest, TheSelectedItemsCoordinatesAreShownInTheWindow) {
  ShowForm(PostcardItems());
  const std::string none = "左上X座標：      mm\n左上Y座標：      mm\n右下X座標：      mm\n右下Y座標：      mm";
  Click(ClientOf(9500, 14000));
  EXPECT_EQ(CoordinatesShown(), none);
  Click(ClientOfCentre(kAddress));
  EXPECT_EQ(CoordinatesShown(), "左上X座標：  15.0mm\n左上Y座標：  30.0mm\n右下X座標：  90.0mm\n右下Y座標：  50.0mm");
  WithMessageLoop([&] { PressKeyAsUser(VK_DOWN); });
  EXPECT_EQ(CoordinatesShown(), "左上X座標：  15.0mm\n左上Y座標：  35.0mm\n右下X座標：  90.0mm\n右下Y座標：  55.0mm");
}

// On a printer whose dots are coarser than 0.1 mm an item read back from its pixels would lie a
// little off: an item not moved shows and keeps the place its form gives it, one moved shows
// where it went.
TEST_F(DrawViewTest, OnACoarsePrinterAnUnmovedItemShowsAndKeepsItsStoredPlace) {
  UsePrinterResolution(150);
  ShowForm({Item(3, 123, 201, 904, 613, "ＭＳ 明朝", 12)});
  ASSERT_EQ(CurrentPrinterMetrics().dpiY, 150);
  // 12.3 and 20.1 mm come back from 150 dpi as 12.2 and 20.0.
  ASSERT_NE(PixelsToHundredths(Object(0)->position).left, 1230);
  Click(ClientOfCentre(0));
  ASSERT_TRUE(view_->IsSelected(Object(0)));
  EXPECT_EQ(CoordinatesShown(), "左上X座標：  12.3mm\n左上Y座標：  20.1mm\n右下X座標：  90.4mm\n右下Y座標：  61.3mm");
  SnapshotWindow(host_.m_hWnd, "layout_view_coarse_printer_coordinates");
  // The click's write-back leaves the item as it was.
  ExpectRect(StoredRect(0), RECT{123, 201, 904, 613});
  Doc()->WriteBackChanged();
  ExpectRect(StoredRect(0), RECT{123, 201, 904, 613});
  // Moved down by a 5 mm step, it shows what it now holds.
  WithMessageLoop([&] { PressKeyAsUser(VK_DOWN); });
  const RECT moved = StoredRect(0);
  EXPECT_NE(moved.top, 201);
  char expected[160];
  std::snprintf(expected, sizeof expected, "左上X座標：%6.1fmm\n左上Y座標：%6.1fmm\n右下X座標：%6.1fmm\n右下Y座標：%6.1fmm",
                moved.left * 0.1, moved.top * 0.1, moved.right * 0.1, moved.bottom * 0.1);
  EXPECT_EQ(CoordinatesShown(), expected);
}

// On a coarse printer the arrows start from the item's stored place: they move or resize what
// they step and leave the other edges exactly where the form has them. An item at 60.0 mm,
// read back from its dots as 59.9, still steps down a whole 5 mm.
TEST_F(DrawViewTest, OnACoarsePrinterTheArrowsLeaveTheEdgesTheyDoNotStepInPlace) {
  UsePrinterResolution(150);
  const struct {
    RECT start;
    UINT key;
    bool control;
    RECT expected;  // within 0.2 mm (a dot) for the stepped edges
    bool left, top, right, bottom;  // the edges stepped
  } cases[] = {
      {{123, 600, 904, 800}, VK_DOWN, false, {123, 650, 904, 850}, false, true, false, true},
      {{123, 201, 904, 613}, VK_RIGHT, false, {150, 201, 931, 613}, true, false, true, false},
      {{123, 201, 904, 613}, VK_RIGHT, true, {123, 201, 950, 613}, false, false, true, false},
      {{123, 201, 904, 613}, VK_DOWN, true, {123, 201, 904, 650}, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.control ? " with Ctrl" : "") << " from "
                                    << c.start.left << ", " << c.start.top);
    SetGrid(true, 5);
    ShowForm({Item(3, c.start.left, c.start.top, c.start.right, c.start.bottom, "ＭＳ 明朝", 12)});
    ASSERT_EQ(CurrentPrinterMetrics().dpiY, 150);
    Click(ClientOfCentre(0));
    ASSERT_TRUE(view_->IsSelected(Object(0)));
    Key(c.key, c.control);
    const RECT after = StoredRect(0);
    auto expectEdge = [](bool stepped, LONG value, LONG expected, const char* edge) {
      if (stepped) EXPECT_NEAR(value, expected, 2) << edge;
      else EXPECT_EQ(value, expected) << edge;
    };
    expectEdge(c.left, after.left, c.expected.left, "left");
    expectEdge(c.top, after.top, c.expected.top, "top");
    expectEdge(c.right, after.right, c.expected.right, "right");
    expectEdge(c.bottom, after.bottom, c.expected.bottom, "bottom");
  }
}

// On a coarse printer the window draws an item not moved at its stored place, dot for dot as
// the form prints, not at that place read back from its dots.
TEST_F(DrawViewTest, OnACoarsePrinterAnUnmovedItemIsDrawnAsItPrints) {
  UsePrinterResolution(150);
  Prefs().layoutFrames = 0;
  ShowForm({Item(0, 433, 121, 907, 221, "ＭＳ 明朝", 14), Item(3, 153, 301, 904, 503, "ＭＳ 明朝", 12),
            Item(14, 203, 551, 851, 753, "ＭＳ 明朝", 20)});
  ASSERT_EQ(CurrentPrinterMetrics().dpiX, 150);
  ASSERT_EQ(Doc()->objects.GetCount(), 3);
  const SIZE paper = PaperPixels(Doc()->paperWidthMm, Doc()->paperHeightMm);
  // The objects as the window draws them, and the form as it prints, each on a white page of
  // the printer's dots.
  auto page = [&](const std::function<void(CDC*)>& draw) {
    CDC dc;
    dc.Attach(CreateCompatibleDC(0));
    HBITMAP bitmap = CreateCompatibleBitmap(dc.GetSafeHdc(), paper.cx, paper.cy);
    HGDIOBJ old = SelectObject(dc.GetSafeHdc(), bitmap);
    RECT all{0, 0, paper.cx, paper.cy};
    FillRect(dc.GetSafeHdc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    draw(&dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < paper.cy; ++y)
      for (int x = 0; x < paper.cx; ++x) pixels.push_back(GetPixel(dc.GetSafeHdc(), x, y));
    SelectObject(dc.GetSafeHdc(), old);
    DeleteObject(bitmap);
    DeleteDC(dc.Detach());
    return pixels;
  };
  const std::vector<COLORREF> shown = page([&](CDC* dc) {
    for (int i = 0; i < 3; ++i) Object(i)->Draw(dc, 0);
  });
  const std::vector<COLORREF> printed = page([&](CDC* dc) {
    CFormItemPainter(0).Draw(dc->GetSafeHdc(), Doc()->recordHandle, -1, RECT{}, FormFontBlock{});
  });
  ASSERT_EQ(shown.size(), printed.size());
  int differing = 0, inked = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    differing += shown[i] != printed[i] ? 1 : 0;
    inked += printed[i] != RGB(255, 255, 255) ? 1 : 0;
  }
  EXPECT_GT(inked, 500);  // the record's code, address and name are there
  EXPECT_EQ(differing, 0);
}

// The window reloads the form and saves it through the document: only edited objects write
// their rectangles back, and every object takes its item's rectangle again after a reload.
TEST_F(DrawViewTest, OnlyEditedObjectsAreWrittenBackAndAllAreReloaded) {
  ShowForm(PostcardItems());
  Click(ClientOfCentre(kName));
  Key(VK_RIGHT, false);
  ExpectRect(StoredRect(kName), RECT{250, 550, 900, 750});
  // The form read again from its file, and the address moved there meanwhile.
  SetFormItemRect(kName, RECT{200, 550, 850, 750});
  SetFormItemRect(kAddress, RECT{100, 300, 600, 400});
  Doc()->WriteBackChanged();
  ExpectRect(StoredRect(kName), RECT{250, 550, 900, 750});
  ExpectRect(StoredRect(kAddress), RECT{100, 300, 600, 400});
  Doc()->ReloadGeometry();
  ExpectRect(PixelsToHundredths(Object(kAddress)->position), RECT{1000, 3000, 6000, 4000});
  ExpectRect(PixelsToHundredths(Object(kName)->position), RECT{2500, 5500, 9000, 7500});
}

// Turning the frames off empties the selection; 11004 deletes every object.
TEST_F(DrawViewTest, FramesOffEmptyTheSelectionAndDeletingAllEmptiesTheDocument) {
  ShowForm(PostcardItems());
  Click(ClientOfCentre(kName));
  ASSERT_EQ(view_->GetSelection().GetCount(), 1);
  view_->SendMessage(WM_LAYOUT_TOGGLE_FRAMES);
  EXPECT_EQ(Prefs().layoutFrames, 0);
  EXPECT_TRUE(view_->GetSelection().IsEmpty());
  EXPECT_EQ(Object(kName)->drawnSelected, 0);
  Click(ClientOfCentre(kName));
  view_->SendMessage(WM_LAYOUT_DELETE_ALL);
  EXPECT_TRUE(Doc()->objects.IsEmpty());
  EXPECT_TRUE(view_->GetSelection().IsEmpty());
}

// The rectangle tool makes nothing of a click without a drag: it selects what lies there.
TEST_F(DrawViewTest, ARectangleToolClickMakesNoObject) {
  ShowForm(PostcardItems());
  view_->SendMessage(WM_LAYOUT_RECT_TOOL);
  Click(ClientOfCentre(kName));
  EXPECT_EQ(Doc()->objects.GetCount(), 4);
  EXPECT_TRUE(view_->IsSelected(Object(kName)));
}

// Double-clicking an item opens the font dialog without vertical faces; the chosen face goes
// into the form. The free text's layout labels the size box, the other items' does not.
TEST_F(DrawViewTest, ADoubleClickChangesTheItemsFontInTheForm) {
  const struct {
    int item;
    bool sizeLabel;
    const char* png;
  } cases[] = {{kAddress, false, "form_font_dialog_item"}, {kGreeting, true, "form_font_dialog_free_text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ShowForm(PostcardItems());
    Click(ClientOfCentre(c.item));
    bool shown = false;
    std::vector<std::string> faces;
    // Acts once the dialog is up: until then the mouse's events are still being handled.
    int waits = 0;
    std::function<void()> answer = [&] {
      HWND dialog = GetActiveWindow();
      char caption[32] = "";
      GetWindowTextA(dialog, caption, sizeof caption);
      if (std::string(caption) != "ﾌｫﾝﾄ設定") {
        if (++waits < 100) OnceIdle(answer);
        return;
      }
      shown = true;
      EXPECT_EQ(GetDlgItem(dialog, kFontSizeLabel) != 0, c.sizeLabel);
      HWND list = GetDlgItem(dialog, kFontFaceList);
      for (int i = 0; i < int(SendMessageA(list, CB_GETCOUNT, 0, 0)); ++i) {
        char face[LF_FACESIZE] = "";
        SendMessageA(list, CB_GETLBTEXT, WPARAM(i), LPARAM(face));
        faces.push_back(face);
      }
      SnapshotWindow(dialog, c.png);
      const LRESULT gothic = SendMessageA(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ＭＳ Ｐゴシック"));
      SendMessageA(list, CB_SETCURSEL, WPARAM(gothic), 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kFontFaceList, CBN_SELCHANGE), LPARAM(list));
      ClickWindow(GetDlgItem(dialog, IDOK), 10, 5);
    };
    OnceIdle(answer);
    const POINT centre = ClientOfCentre(c.item);
    DoubleClickAsUser(view_->m_hWnd, centre.x, centre.y);
    ProcessQtEvents();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(faces.empty());
    for (const std::string& face : faces) EXPECT_EQ(face.find('@'), std::string::npos) << face;
    FormItem item{};
    ASSERT_TRUE(GetFormItem(c.item, &item));
    EXPECT_STREQ(item.font.faceName, "ＭＳ Ｐゴシック");
    EXPECT_STREQ(Object(c.item)->fontBlock.faceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(item.font.pointSize, PostcardItems()[size_t(c.item)].font.pointSize);
  }
}

}  // namespace
