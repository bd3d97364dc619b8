#include "addressprint/render/tests/render_fixture.h"

#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "platform/ui/device_context.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/font_resources.h"
#include "platform/ui/printer_dc.h"

namespace {

// The printer metrics of a 600 dpi printer; the context itself is not kept.
void UseSixHundredDpi() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_PRINTQUALITY;
  mode.dmPrintQuality = kDpi;
  HDC ic = CreateICA("winspool", "PDF", nullptr, &mode);
  ASSERT_NE(ic, 0u);
  SetPrinterMetrics(ic);
  DeleteDC(ic);
  ASSERT_EQ(CurrentPrinterMetrics().dpiX, kDpi);
  ASSERT_EQ(CurrentPrinterMetrics().dpiY, kDpi);
}

}  // namespace

int LayoutDots(int tenthsMm) { return MmToDeviceUnits(tenthsMm * 10, 0); }

RenderTest::RenderTest()
    : page_(HundredthsMmToPixels(kPostcardWidthMm * 100, kDpi) + 1,
            HundredthsMmToPixels(kPostcardHeightMm * 100, kDpi) + 1) {
  UseSixHundredDpi();
  // The barcode font as the build makes it beside the library (the tests run in that folder).
  EXPECT_EQ(AddFontResourceExA("cnyubin.ttf", FR_PRIVATE, nullptr), 1);
  job_.category = 1;
  job_.paper = 1;
  job_.form = 1;
  job_.paperWidth = kPostcardWidthMm;
  job_.paperHeight = kPostcardHeightMm;
}

RenderTest::~RenderTest() { SetPrinterMetrics(0); }

ItemDrawing& RenderTest::Item(int kind, RECT rect, const char* face, int points, bool vertical) {
  item_ = FormItem{};
  item_.kind = kind;
  item_.left = rect.left;
  item_.top = rect.top;
  item_.right = rect.right;
  item_.bottom = rect.bottom;
  item_.vertical = vertical ? 1 : 0;
  font_ = FormFontBlock{};
  std::strncpy(font_.faceName, face, sizeof font_.faceName - 1);
  font_.pointSize = int16_t(points);
  item_.font = font_;
  drawing_ = ItemDrawing{};
  drawing_.dc = page_.dc();
  drawing_.item = &item_;
  drawing_.font = &font_;
  drawing_.rect = rect;
  drawing_.kind = kind;
  drawing_.vertical = vertical;
  drawing_.job = &job_;
  drawing_.sender = &sender_;
  drawing_.scale = double(MmToDeviceUnits(job_.paperHeight * 10, 1)) / job_.paperHeight;
  drawing_.paperArea = {0, 0, MmToDeviceUnits(job_.paperWidth * 100, 0), MmToDeviceUnits(job_.paperHeight * 100, 1)};
  return drawing_;
}
