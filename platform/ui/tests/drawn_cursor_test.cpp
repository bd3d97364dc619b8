// A cursor drawn in letters: a module's cursor with the drawn picture, its transparent letter
// left out, and its hot spot.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "platform/ui/icon_object.h"
#include "platform/ui/icons.h"
#include "platform/ui/resource_bitmaps.h"

namespace {

const BitmapArt kMark = {{{'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'r', RGB(255, 0, 0)}},
                         {"k...", "kk..", "kkr.", "...."}};

TEST(DrawnCursor, ADrawnCursorShowsItsPictureWithItsHotSpot) {
  static const ModuleResources resources({DrawnCursor(MAKEINTRESOURCEA(218), kMark, '.', 2, 1),
                                          DrawnCursor(MAKEINTRESOURCEA(219), kMark, 0, 9, 9)});
  QCursor cursor = CursorOf(LoadCursorA(0, MAKEINTRESOURCEA(218)));
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(2, 1));
  QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(4, 4));
  EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));
  EXPECT_EQ(image.pixel(2, 2), qRgba(255, 0, 0, 255));
  EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0);
  // Without a transparent letter white stays white; a hot spot past the picture is kept inside.
  QCursor opaque = CursorOf(LoadCursorA(0, MAKEINTRESOURCEA(219)));
  EXPECT_EQ(opaque.hotSpot(), QPoint(3, 3));
  EXPECT_EQ(opaque.pixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(3, 0), qRgba(255, 255, 255, 255));
}

}  // namespace
