// A 3000 x 2000 photo converted and drawn into a postcard-sized rectangle (148 x 100 mm at
// 96 dots per inch) through vrnutl's picture functions and the imaging control.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/afx/ole_dispatch_driver.h"
#include "platform/base/global_memory.h"
#include "platform/ui/gdi.h"
#include "util/picture/pictures.h"

namespace {

constexpr int kPhotoWidth = 3000;
constexpr int kPhotoHeight = 2000;
constexpr int kPostcardWidth = 559;
constexpr int kPostcardHeight = 378;

// A 24-bit packed DIB with smooth gradients and some grain, as a photo has.
HGLOBAL Photo() {
  size_t row = (size_t(kPhotoWidth) * 3 + 3) & ~size_t(3);
  size_t size = sizeof(BITMAPINFOHEADER) + row * kPhotoHeight;
  HGLOBAL block = GlobalAlloc(GHND, size);
  BYTE* dib = static_cast<BYTE*>(GlobalLock(block));
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = kPhotoWidth;
  header.biHeight = kPhotoHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::memcpy(dib, &header, sizeof header);
  unsigned grain = 12345;
  for (int y = 0; y < kPhotoHeight; ++y) {
    BYTE* p = dib + sizeof header + size_t(y) * row;
    for (int x = 0; x < kPhotoWidth; ++x) {
      grain = grain * 1103515245u + 12345u;
      int noise = int((grain >> 16) & 15);
      p[x * 3] = BYTE((x * 255 / kPhotoWidth + noise) & 0xFF);
      p[x * 3 + 1] = BYTE((y * 255 / kPhotoHeight + noise) & 0xFF);
      p[x * 3 + 2] = BYTE(((x + y) * 255 / (kPhotoWidth + kPhotoHeight) + noise) & 0xFF);
    }
  }
  GlobalUnlock(block);
  return block;
}

class Postcard {
 public:
  Postcard() : dc_(CreateCompatibleDC(0)) {
    bitmap_ = CreateBitmap(kPostcardWidth, kPostcardHeight, 1, 32, nullptr);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Postcard() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

void Prepare() {
  static bool ready = [] {
    AfxOleInit();
    AfxEnableControlContainer();
    return true;
  }();
  (void)ready;
}

// Reduced to 256 colours with dithering, then drawn.
void BM_ConvertTo8BitsAndRender(benchmark::State& state) {
  Prepare();
  HGLOBAL photo = Photo();
  Postcard card;
  for (auto _ : state) {
    HGLOBAL converted = U_BitmapConvert(8, photo);
    U_RenderDIB(card.dc(), converted, 0, 0, kPostcardWidth, kPostcardHeight, 1);
    GlobalFree(converted);
  }
  GlobalFree(photo);
}
BENCHMARK(BM_ConvertTo8BitsAndRender)->Unit(benchmark::kMillisecond);

// Drawn as it is, at full colour.
void BM_Render(benchmark::State& state) {
  Prepare();
  HGLOBAL photo = Photo();
  Postcard card;
  for (auto _ : state) U_RenderDIB(card.dc(), photo, 0, 0, kPostcardWidth, kPostcardHeight, 1);
  GlobalFree(photo);
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
