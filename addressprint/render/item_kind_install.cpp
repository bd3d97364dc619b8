// The drawers of the text item kinds, installed when the printing library starts, with the
// barcode font and the barcode library found beside the library.
#include <string>

#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/render/barcode_item.h"
#include "addressprint/render/item_text_drawer.h"
#include "addressprint/render/postcode_printer.h"
#include "platform/base/modules.h"
#include "platform/ui/font_resources.h"

namespace {

constexpr const char* kBarcodeFontFile = "cnyubin.ttf";
constexpr const char* kBarcodeLibrary = "BARXLAT.DLL";

const RECT& Rect(const ItemDrawing& d) { return d.rect; }

void DrawRecipientCode(ItemDrawing& d) {
  CPostcodePrinter printer(d);
  const RECT& r = Rect(d);
  // The sender's code on the reply card prints across, whatever the item's writing.
  const bool senderOnReplyCard = d.job->category == 1 && d.item != nullptr && d.item->kind > 6;
  if (d.vertical && !senderOnReplyCard) printer.DrawVertical(d.dc, d.kind, d.text, r.left, r.top, r.right, r.bottom);
  else printer.DrawHorizontal(d.dc, d.kind, d.text, r.left, r.top, r.right, r.bottom);
}

void DrawSenderCode(ItemDrawing& d) {
  const RECT& r = Rect(d);
  CPostcodePrinter(d).DrawSenderCode(d.dc, d.kind, d.text, r.left, r.top, r.right, r.bottom);
}

void DrawBarcode(ItemDrawing& d) {
  const RECT& r = Rect(d);
  BarcodeItemDrawer drawer(d, d.withCheck ? 1 : 0);
  if (d.vertical) drawer.DrawVertical(d.dc, d.text.c_str(), d.secondText.c_str(), r.left, r.top, r.right, r.bottom);
  else drawer.DrawHorizontal(d.dc, d.text.c_str(), d.secondText.c_str(), r.left, r.top, r.right, r.bottom);
}

void DrawFreeText(ItemDrawing& d) {
  const RECT& r = Rect(d);
  ItemTextDrawer drawer(d);
  if (d.vertical) drawer.DrawVertical(d.dc, d.text.c_str(), r.left, r.top, r.right, r.bottom);
  else drawer.DrawHorizontal(d.dc, d.text.c_str(), r.left, r.top, r.right, r.bottom);
}

}  // namespace

void InstallItemKindDrawers() {
  const std::string folder = GetModuleFolder(ModuleOfAddress(reinterpret_cast<const void*>(&InstallItemKindDrawers)));
  SetBarcodeLibraryPath(folder + kBarcodeLibrary);
  AddFontResourceExA((folder + kBarcodeFontFile).c_str(), FR_PRIVATE, nullptr);
  for (int kind : {0, 1, 2}) SetItemKindDrawer(kind, DrawRecipientCode);
  for (int kind : {7, 8, 9}) SetItemKindDrawer(kind, DrawSenderCode);
  for (int kind : {19, 20}) SetItemKindDrawer(kind, DrawBarcode);
  SetItemKindDrawer(kFreeTextItem, DrawFreeText);
}
