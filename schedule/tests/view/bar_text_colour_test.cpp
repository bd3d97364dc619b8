// The text on a coloured bar: black on the seven light COLORREF values (0x00BBGGRR, so 0x0000FF
// is red and 0xFF0000 blue), white on the dark ones, for every colour the colour lists offer.
#include "schedule/view/bar_text_colour.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Case {
  COLORREF fill;
  const char* name;
  COLORREF text;
};

const Case kCases[] = {
    {0xFF0000, "blue", kWhite},      {0x00FF00, "green", kBlack},    {0x00FFFF, "yellow", kBlack},
    {0x0000FF, "red", kBlack},       {0xFF00FF, "magenta", kBlack},  {0xFFFF00, "cyan", kBlack},
    {0x000080, "dark red", kWhite},  {0x008000, "dark green", kWhite}, {0x800000, "dark blue", kWhite},
    {0x008080, "olive", kBlack},     {0x800080, "purple", kWhite},   {0x808000, "teal", kWhite},
    {0xC0C0C0, "silver", kBlack},    {0x808080, "grey", kWhite},     {0x000000, "black", kWhite},
    {0xFFFFFF, "white", kWhite},     {0x0000FE, "nearly red", kWhite},
};

TEST(BarTextColourTest, LightBarsTakeBlackTextAndDarkOnesWhite) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BarTextColour(c.fill), c.text);
  }
  // The values are COLORREFs: red is the low byte.
  EXPECT_EQ(RGB(255, 0, 0), COLORREF(0x0000FF));
  EXPECT_EQ(BarTextColour(RGB(255, 0, 0)), kBlack);
  EXPECT_EQ(BarTextColour(RGB(0, 0, 255)), kWhite);
}

}  // namespace
