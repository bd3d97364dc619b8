#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/afx/collections.h"
#include "platform/afx/ctime.h"

namespace {

TEST(CTime, LocalFieldsArithmeticAndFormat) {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  CTime t(2001, 2, 28, 23, 30, 0);
  EXPECT_EQ(t.GetYear(), 2001);
  EXPECT_EQ(t.GetDayOfWeek(), 4);  // a Wednesday
  CTime next = t + CTimeSpan(0, 1, 0, 0);
  EXPECT_EQ(next.GetMonth(), 3);
  EXPECT_EQ(next.GetDay(), 1);
  EXPECT_EQ((next - t).GetTotalMinutes(), 60);
  EXPECT_EQ(t.Format("%Y/%m/%d %H:%M"), "2001/02/28 23:30");
  // '#' drops the leading zeros of the numbers and leaves texts and "%%" alone.
  CTime early(2001, 3, 5, 7, 8, 9);
  EXPECT_EQ(early.Format("%Y年%#m月%#d日 %#H時%#M分%#S秒"), "2001年3月5日 7時8分9秒");
  EXPECT_EQ(early.Format("%#m/%m %%#d %#a"), "3/03 %#d Mon");
  EXPECT_EQ(CTime(2001, 1, 32, 0, 0, 0).GetMonth(), 2);  // days run over into the next month
  EXPECT_LT(t, next);
  CTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetSeconds(), 4);
}

struct Item : CObject {
  explicit Item(int v) : value(v) {}
  int value;
};

TEST(Collections, APointerArrayGrowsInsertsAndRemoves) {
  CPtrArray array;
  int a = 1, b = 2, c = 3;
  array.Add(&a);
  array.Add(&c);
  array.InsertAt(1, &b);
  EXPECT_EQ(array.GetSize(), 3);
  EXPECT_EQ(array[1], &b);
  array.SetAtGrow(5, &a);
  EXPECT_EQ(array.GetSize(), 6);
  EXPECT_EQ(array.GetAt(4), nullptr);
  array.RemoveAt(0, 2);
  EXPECT_EQ(array[0], &c);
  EXPECT_THROW(array.RemoveAt(3, 5), std::out_of_range);
}

TEST(Collections, AnObjectListWalksBothWaysAndRemovesWhileWalking) {
  Item one(1), two(2), three(3);
  CObList list;
  list.AddTail(&one);
  list.AddTail(&three);
  list.InsertBefore(list.Find(&three), &two);
  std::vector<int> forward;
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) forward.push_back(static_cast<Item*>(list.GetNext(p))->value);
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 3}));
  std::vector<int> backward;
  for (POSITION p = list.GetTailPosition(); p != nullptr;) backward.push_back(static_cast<Item*>(list.GetPrev(p))->value);
  EXPECT_EQ(backward, (std::vector<int>{3, 2, 1}));
  POSITION p = list.GetHeadPosition();
  while (p != nullptr) {
    POSITION current = p;
    if (static_cast<Item*>(list.GetNext(p))->value == 2) list.RemoveAt(current);
  }
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetTail(), &three);
  EXPECT_EQ(list.FindIndex(1), list.Find(&three));
  EXPECT_EQ(list.RemoveHead(), &one);
  EXPECT_EQ(list.Find(&two), nullptr);
}

// A list is an object of its own: handed on as a CObject (a view's update hint), it is known
// again by its class, and an item is not taken for a list.
TEST(Collections, AnObjectListTravelsAsAnObjectAndIsKnownByItsClass) {
  Item one(1);
  CObList list;
  list.AddTail(&one);
  CObject* hint = &list;
  EXPECT_TRUE(hint->IsKindOf(RUNTIME_CLASS(CObList)));
  EXPECT_FALSE(static_cast<CObject*>(&one)->IsKindOf(RUNTIME_CLASS(CObList)));
  auto* back = dynamic_cast<CObList*>(hint);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetHead(), &one);
}

}  // namespace
