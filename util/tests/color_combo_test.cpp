// The dialogs' one colour combo: its fifteen basic colours, the colour it selects and remembers
// (among every line, or the first sixteen), its lines as drawn, and its selection field's height.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx/window_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "util/controls/color_combo.h"
#include "util/tests/canvas.h"

namespace {

// Where the copies that this combo replaced differed, and what it does:
//   what                     | schedule dialogs   | address classes    | group colour      | now
//   lines searched for a     | every line         | the first 16       | the first 16, else| per combo: every
//   colour                   |                    |                    | a custom line     | line, or the first 16
//   the colour bar           | outlined with the  | filled, no outline | outlined          | outlined
//                            | current pen        |                    |                   |
//   the field with no line   | background filled  | left as it was     | background filled | background filled
//   fitting the field to the | grows only         | grows only         | grows or shrinks  | grows only
//   control's font           |                    |                    |                   |
//   measuring a line         | font height + 2    | nothing            | nothing           | font height + 2 (asked
//                            |                    |                    |                   | only of a combo the
//                            |                    |                    |                   | object makes itself)
//   on subclassing           | 15 lines added     | emptied, 15 added  | 16 named lines    | 15 added; the group
//                            |                    |                    |                   | adds names and white
//   current colour from the  | yes                | yes                | no, read from the | yes (the group reads
//   line drawn as selected   |                    |                    | selection         | the selection first)

// A combo that adds colours of its own before the basic ones, as the address book's
// classification page and the category combo do.
class OwnColoursFirst : public CColorCombo {
 public:
  using CColorCombo::CColorCombo;
  void AddAtTop(COLORREF colour) { AddColourLine(0, colour); }
};

class ColorComboTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 220, 240, 0, 0));
  }
  void TearDown() override {
    for (auto& combo : combos_) combo->UnsubclassWindow();
    host_.DestroyWindow();
    combos_.clear();
  }
  // A drop-down list on the host, with `font` set before it is subclassed by a new combo.
  template <class Combo = CColorCombo>
  Combo& Make(HFONT font = 0, int y = 10, int searchedLines = kEveryColourLine) {
    HWND window = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10,
                                  y, 120, 200, host_.m_hWnd, HMENU(300 + combos_.size()), 0, nullptr);
    if (font != 0) SendMessageA(window, WM_SETFONT, WPARAM(font), FALSE);
    auto combo = std::make_unique<Combo>(searchedLines);
    Combo& made = *combo;
    combos_.push_back(std::move(combo));
    EXPECT_TRUE(made.SubclassWindow(window));
    return made;
  }
  static std::vector<COLORREF> Colours(CComboBox& combo) {
    std::vector<COLORREF> colours;
    for (int i = 0; i < combo.GetCount(); ++i) colours.push_back(COLORREF(combo.GetItemData(i)));
    return colours;
  }

  CWnd host_;
  std::vector<std::unique_ptr<CColorCombo>> combos_;
};

TEST_F(ColorComboTest, ItOffersTheFifteenBasicColoursInTheirOrder) {
  CColorCombo& colours = Make();
  EXPECT_EQ(Colours(colours), std::vector<COLORREF>(kBasicColours, kBasicColours + kBasicColourCount));
  EXPECT_EQ(colours.Color(), kNoColour);
}

TEST_F(ColorComboTest, SelectingAColourSelectsItsLineOrNoneAndRemembersIt) {
  struct Case {
    COLORREF colour;
    int line;
    COLORREF remembered;
  };
  const Case cases[] = {{0xFF0000, 0, 0xFF0000},   {0x000080, 6, 0x000080}, {0x008080, 9, 0x008080},
                        {0x000000, 14, 0x000000},  {0x123456, -1, kNoColour},
                        {kNoColour, -1, kNoColour}};  // white is not a basic colour
  CColorCombo& colours = Make();
  for (const Case& c : cases) {
    colours.SelectColor(c.colour);
    EXPECT_EQ(colours.GetCurSel(), c.line) << std::hex << c.colour;
    EXPECT_EQ(colours.Color(), c.remembered) << std::hex << c.colour;
  }
}

TEST_F(ColorComboTest, ALimitedSearchLooksAtTheFirstSixteenLinesOnly) {
  OwnColoursFirst& every = Make<OwnColoursFirst>(0, 10);
  OwnColoursFirst& firstSixteen = Make<OwnColoursFirst>(0, 40, kFirstSixteenColourLines);
  for (OwnColoursFirst* combo : {&every, &firstSixteen}) {
    combo->AddAtTop(0x654321);
    combo->AddAtTop(0x123456);
  }
  // Black is now line 16, the seventeenth.
  struct Case {
    OwnColoursFirst* combo;
    COLORREF colour;
    int line;
  };
  const Case cases[] = {{&every, 0x000000, 16},        {&firstSixteen, 0x000000, -1},
                        {&every, 0x654321, 1},         {&firstSixteen, 0x654321, 1},
                        {&firstSixteen, 0x808080, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.combo->FindColor(c.colour), c.line) << std::hex << c.colour;
    c.combo->SelectColor(c.colour);
    EXPECT_EQ(c.combo->GetCurSel(), c.line) << std::hex << c.colour;
    EXPECT_EQ(c.combo->Color(), c.line >= 0 ? c.colour : kNoColour) << std::hex << c.colour;
  }
}

TEST_F(ColorComboTest, ALineIsDrawnAsABarOfItsColourOutlinedOnItsBackground) {
  constexpr COLORREF kUntouched = 0x00FF00FF;
  constexpr COLORREF kBar = 0x008080;
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  struct Case {
    const char* line;
    UINT itemID;
    UINT state;
    COLORREF background;  // at the line's edge
    COLORREF outline;     // one pixel in
    COLORREF inside;
    COLORREF current;     // the colour remembered afterwards
  };
  const Case cases[] = {
      {"a line", 9, 0, window, 0x000000, kBar, kNoColour},
      {"the selected line", 9, ODS_SELECTED, highlight, 0x000000, kBar, kBar},
      {"the field without a line", UINT(-1), ODS_SELECTED, highlight, highlight, highlight, kNoColour},
  };
  for (const Case& c : cases) {
    CColorCombo& colours = Make();
    HWND window = colours.m_hWnd;
    Canvas canvas(40, 18, kUntouched);
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    DRAWITEMSTRUCT item{ODT_COMBOBOX, 300, c.itemID, ODA_DRAWENTIRE, c.state, window, canvas.dc(), {0, 0, 40, 18},
                        c.itemID == UINT(-1) ? 0 : kBar};
    colours.DrawItem(&item);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), c.background) << c.line;
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 5), c.outline) << c.line;
    EXPECT_EQ(GetPixel(canvas.dc(), 20, 9), c.inside) << c.line;
    EXPECT_EQ(colours.Color(), c.current) << c.line;
  }
}

TEST_F(ColorComboTest, TheFocusedLineGetsAFocusRectangle) {
  CColorCombo& colours = Make();
  HWND window = colours.m_hWnd;
  Canvas plain(40, 18, 0), focused(40, 18, 0);
  DRAWITEMSTRUCT item{ODT_COMBOBOX, 300, 2, ODA_DRAWENTIRE, 0, window, plain.dc(), {0, 0, 40, 18}, 0x00FFFF};
  colours.DrawItem(&item);
  item.itemState = ODS_FOCUS;
  item.hDC = focused.dc();
  colours.DrawItem(&item);
  int differing = 0;
  for (int x = 0; x < 40; ++x) differing += GetPixel(plain.dc(), x, 0) != GetPixel(focused.dc(), x, 0);
  EXPECT_GT(differing, 0) << "no focus rectangle on the line's top edge";
  EXPECT_EQ(GetPixel(focused.dc(), 20, 9), COLORREF(0x00FFFF));
}

TEST_F(ColorComboTest, TheSelectionFieldGrowsForATallerFontAndNeverShrinks) {
  HFONT tallFont = CreateFontA(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  HFONT smallFont = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  HWND plain = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0, 0, 100, 100,
                               host_.m_hWnd, HMENU(399), 0, nullptr);
  const int before = int(SendMessageA(plain, CB_GETITEMHEIGHT, WPARAM(-1), 0));
  DestroyWindow(plain);
  CColorCombo& standard = Make(0, 10);
  CColorCombo& tall = Make(tallFont, 50);
  CColorCombo& small = Make(smallFont, 100);
  EXPECT_EQ(standard.GetItemHeight(-1), before);
  EXPECT_EQ(small.GetItemHeight(-1), before);
  // The tall font's height less the system font's.
  CClientDC dc(&tall);
  TEXTMETRICA system{}, own{};
  dc.GetTextMetrics(&system);
  HGDIOBJ old = SelectObject(dc.m_hDC, tallFont);
  dc.GetTextMetrics(&own);
  SelectObject(dc.m_hDC, old);
  ASSERT_GT(own.tmHeight, system.tmHeight);
  EXPECT_EQ(tall.GetItemHeight(-1), before + own.tmHeight - system.tmHeight);
  MEASUREITEMSTRUCT measure{ODT_COMBOBOX, 301, 0, 0, 0, 0};
  tall.MeasureItem(&measure);
  EXPECT_EQ(int(measure.itemHeight), own.tmHeight + 2);
  for (auto& combo : combos_) ::DestroyWindow(combo->UnsubclassWindow());
  combos_.clear();
  DeleteObject(tallFont);
  DeleteObject(smallFont);
}

TEST_F(ColorComboTest, TheSelectionFieldShowsTheChosenSwatch) {
  CColorCombo& colours = Make();
  HWND combo = colours.m_hWnd;
  colours.SelectColor(0x0000FF);
  const WindowImage image = SnapshotWindow(host_.m_hWnd, "util_color_combo");
  RECT field;
  ::GetWindowRect(combo, &field);
  ::ScreenToClient(host_.m_hWnd, reinterpret_cast<POINT*>(&field.left));
  EXPECT_EQ(image.At(field.left + 6, field.top + 8), COLORREF(0x0000FF));
  colours.SelectColor(0x123456);
  const WindowImage empty = SnapshotWindow(host_.m_hWnd, "util_color_combo_no_colour");
  EXPECT_NE(empty.At(field.left + 6, field.top + 8), COLORREF(0x0000FF));
}

}  // namespace
