#include "addressprint/render/item_text_drawer.h"

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"

ItemTextDrawer::ItemTextDrawer(const ItemDrawing& drawing) : drawing_(drawing) {}

void ItemTextDrawer::DrawHorizontal(HDC dc, const char* text, int left, int top, int right, int bottom) {
  Draw(dc, text, RECT{left, top, right, bottom}, false);
}

void ItemTextDrawer::DrawVertical(HDC dc, const char* text, int left, int top, int right, int bottom) {
  Draw(dc, text, RECT{left, top, right, bottom}, true);
}

void ItemTextDrawer::Draw(HDC dc, const char* text, const RECT& rect, bool vertical) {
  RECT device{rect.left * 10, rect.top * 10, rect.right * 10, rect.bottom * 10};
  RectToDeviceUnits(&device);
  DrawScaledText(dc, text, device, *drawing_.font, vertical, false, 100, 100, 100, 0, 0, drawing_.scale);
}
