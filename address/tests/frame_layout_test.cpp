// Where the frame puts the address view: the margins' area, their reset, the left part of a
// split address screen and the part beside another function.
#include "address/frame/frame_layout.h"

#include <gtest/gtest.h>

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(AddressFrameLayout, MarginsCutTheAreaAndOneOutOfRangeResetsAll) {
  struct Case {
    int32_t margins[4];
    RECT area;
    int32_t after[4];
  } cases[] = {
      {{17, 47, 108, 34}, {17, 47, 692, 566}, {17, 47, 108, 34}},
      {{17, 47, 111, 34}, {24, 45, 774, 523}, {17, 47, 108, 34}},
      {{-1, 0, 0, 0}, {24, 45, 774, 523}, {17, 47, 108, 34}},
      {{0, 0, 110, 110}, {0, 0, 690, 490}, {0, 0, 110, 110}},
  };
  for (const Case& c : cases) {
    int32_t margins[4] = {c.margins[0], c.margins[1], c.margins[2], c.margins[3]};
    RECT area = ViewAreaOf(margins, 800, 600);
    EXPECT_TRUE(Same(area, c.area)) << area.left << "," << area.top << "," << area.right << "," << area.bottom;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(margins[i], c.after[i]) << i;
  }
  EXPECT_TRUE(Same(ViewAreaOf(nullptr, 800, 600), RECT{24, 45, 774, 523}));
}

TEST(AddressFrameLayout, TheViewTakesItsPartOfTheSplitScreen) {
  const RECT area{17, 47, 692, 566};
  struct Case {
    SplitState split;
    bool placed;
    RECT place;
  } cases[] = {
      // The address book split in halves: 675 x 50 / 100 - 1 = 336 wide, 519 high.
      {{kAddressFunction, 1, 50, 0, 0}, true, {17, 47, 17 + 336, 566}},
      {{kAddressFunction, 0, 50, 0, 0}, true, area},
      // The schedule with the address book beside it at 60 percent: from 17 + 405 + 1.
      {{kScheduleFunction, 0, 0, kAddressFunction, 60}, true, {423, 47, 692, 566}},
      {{kMemoFunction, 0, 0, kAddressFunction, 60}, true, {423, 47, 692, 566}},
      {{kScheduleFunction, 0, 0, kAddressFunction, 0}, false, {}},
      {{kToDoFunction, 0, 0, kMemoFunction, 50}, false, {}},
      {{0, 0, 0, kAddressFunction, 50}, false, {}},
  };
  for (const Case& c : cases) {
    RECT place{-7, -7, -7, -7};
    EXPECT_EQ(ViewPlacement(area, c.split, &place), c.placed) << c.split.function;
    if (c.placed) {
      EXPECT_TRUE(Same(place, c.place)) << place.left << "," << place.top << "," << place.right << "," << place.bottom;
    }
  }
}

}  // namespace
