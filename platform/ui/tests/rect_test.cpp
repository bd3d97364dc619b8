/*
 * Checks rectangle intersection, union, emptiness and point tests, with right and bottom edges
 * counting as outside.
 */
#include "platform/ui/rect.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, IntersectAndUnion) {
  RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, out;
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  EXPECT_EQ(out.left, 5);
  EXPECT_EQ(out.bottom, 10);
  EXPECT_TRUE(UnionRect(&out, &a, &b));
  EXPECT_EQ(out.right, 20);
  RECT far{30, 30, 40, 40};
  // The rectangles lie apart, and `out` still holds the union, so the failing call must empty it.
  EXPECT_FALSE(IntersectRect(&out, &a, &far));
  EXPECT_TRUE(IsRectEmpty(&out));
}

TEST(Rect, PointInsideExcludesRightAndBottomEdges) {
  RECT r{0, 0, 10, 10};
  EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
  EXPECT_TRUE(PtInRect(&r, POINT{9, 9}));
  EXPECT_FALSE(PtInRect(&r, POINT{10, 5}));
  EXPECT_FALSE(PtInRect(&r, POINT{5, 10}));
}

}  // namespace
