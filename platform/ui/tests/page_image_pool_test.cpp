// The page images of a document are used again: one handed back comes out white for the next
// sheet in the memory it had, while one still shared, or one more than the pool keeps, is let go.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/ui/page_image_pool.h"

namespace {

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

TEST(PageImagePool, AnImageHandedBackIsTheNextOneTakenAndComesBackWhite) {
  PageImagePool pool(2);
  QImage first = pool.Take(QSize(40, 30));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.format(), QImage::Format_RGB32);
  EXPECT_TRUE(AllWhite(first));
  first.fill(Qt::black);
  const uchar* memory = first.constBits();
  pool.Give(std::move(first));
  QImage again = pool.Take(QSize(40, 30));
  EXPECT_EQ(again.constBits(), memory);
  EXPECT_TRUE(AllWhite(again));
  // Of another size, a new one.
  QImage other = pool.Take(QSize(30, 40));
  EXPECT_EQ(other.size(), QSize(30, 40));
  EXPECT_TRUE(AllWhite(other));
}

TEST(PageImagePool, AnImageStillSharedOrBeyondTheCapacityIsNotKept) {
  PageImagePool pool(1);
  QImage shared = pool.Take(QSize(20, 20));
  QImage holder = shared;  // another holder still draws on it
  const uchar* sharedMemory = shared.constBits();
  pool.Give(std::move(shared));
  holder.fill(Qt::black);
  QImage next = pool.Take(QSize(20, 20));
  EXPECT_NE(next.constBits(), sharedMemory);
  EXPECT_FALSE(AllWhite(holder)) << "the holder's drawing is left alone";

  QImage a = pool.Take(QSize(20, 20)), b = pool.Take(QSize(20, 20));
  const uchar* kept = a.constBits();
  pool.Give(std::move(a));
  pool.Give(std::move(b));  // the pool is full
  EXPECT_EQ(pool.Take(QSize(20, 20)).constBits(), kept);
}

}  // namespace
