// How a scroll bar control looks, seen in the Qt widget that draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"

namespace {

class ScrollBarLookTest : public testing::Test {
 protected:
  void SetUp() override { parent_ = MakeTopLevel(300, 240); }
  void TearDown() override { ResetTestWindows(); }
  HWND parent_ = 0;
};

// The bar draws every pixel of its own (Qt draws nothing beneath it), and looks disabled only
// when it is disabled itself: a disabled window it lies in, a modal dialog's owner, leaves its
// look alone.
TEST_F(ScrollBarLookTest, ABarPaintsAllItsPixelsAndGreysOnlyWhenDisabledItself) {
  HWND bar = CreateWindowExA(0, WC_SCROLLBARA, "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 200, parent_,
                             HMENU(0xFFFF), 0, nullptr);
  ASSERT_NE(bar, 0u);
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  PumpMessages();
  QWidget* widget = FindWindowObject(bar)->widget;
  ASSERT_NE(widget, nullptr);
  auto look = [widget] {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());  // no background
    return image;
  };
  QImage enabled = look();
  int untouched = 0;
  for (int y = 0; y < enabled.height(); ++y)
    for (int x = 0; x < enabled.width(); ++x) untouched += enabled.pixel(x, y) == qRgb(255, 0, 255) ? 1 : 0;
  EXPECT_EQ(untouched, 0);
  EnableWindow(parent_, FALSE);
  EXPECT_EQ(look(), enabled);
  EnableWindow(parent_, TRUE);
  EnableWindow(bar, FALSE);
  EXPECT_NE(look(), enabled);
  EnableWindow(bar, TRUE);
  EXPECT_EQ(look(), enabled);
}

}  // namespace
