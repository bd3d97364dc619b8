// The drawers of the text item kinds, installed when the printing library starts, with the
// barcode font and the barcode library found beside the library.
#include <cstring>
#include <string>

#include "addressprint/forms/item_kinds.h"
#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/render/address_drawer.h"
#include "addressprint/render/barcode_item.h"
#include "addressprint/render/company_name_drawer.h"
#include "addressprint/render/contact_item_drawer.h"
#include "addressprint/render/item_text_drawer.h"
#include "addressprint/render/name_block_drawer.h"
#include "addressprint/render/postcode_printer.h"
#include "data/core/kana_width.h"
#include "data/core/text_edit.h"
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
  const bool senderOnReplyCard = d.job->category == 1 && d.item != nullptr && IsSenderPostcodeKind(d.item->kind);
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

// The address items: widths, kanji numerals and dashes as the job asks, then laid out with
// automatic breaks or on the address's own lines.
void DrawAddress(ItemDrawing& d) {
  constexpr size_t kAddressBytes = 192;
  std::string text = d.text.substr(0, kAddressBytes);
  if (d.job->widthConversion == 1) text = NarrowAlphanumerics(text);
  else if (d.job->widthConversion == 2) text = WidenAlphanumerics(text);
  if (d.job->kanjiNumerals == 1) DigitsToKanji(text);
  if (d.job->hyphenToNo == 1) HyphenToNo(text);
  else if (d.vertical) FullWidthMinusToHyphen(text);
  const RECT& r = Rect(d);
  AddressDrawer drawer(d);
  if (d.job->autoLineBreak == 1) {
    if (d.vertical) drawer.DrawWithBreaksVertical(d.dc, text, r.left, r.top, r.right, r.bottom, d.foreign);
    else drawer.DrawWithBreaks(d.dc, text, r.left, r.top, r.right, r.bottom, d.foreign);
  } else {
    if (d.vertical) drawer.DrawLinesVertical(d.dc, text, r.left, r.top, r.right, r.bottom, d.foreign);
    else drawer.DrawLines(d.dc, text, r.left, r.top, r.right, r.bottom, d.foreign);
  }
}

// The company items come with their honorific suffix from the renderer.
void DrawCompany(ItemDrawing& d) {
  const RECT& r = Rect(d);
  CompanyNameDrawer drawer(d);
  if (d.kind == kRecipientCompanyItem) {
    if (d.vertical) drawer.DrawRecipientCompanyVertical(d.dc, d.text, r.left, r.top, r.right, r.bottom);
    else drawer.DrawRecipientCompany(d.dc, d.text, r.left, r.top, r.right, r.bottom);
  } else {
    if (d.vertical) drawer.DrawSenderCompanyVertical(d.dc, d.text, r.left, r.top, r.right, r.bottom);
    else drawer.DrawSenderCompany(d.dc, d.text, r.left, r.top, r.right, r.bottom);
  }
}

void DrawRecipientNames(ItemDrawing& d) {
  const RECT& r = Rect(d);
  CNameBlockDrawer drawer(d);
  if (d.kind == kRecipientNameItem)
    drawer.DrawRecipientName(d.dc, *d.record, r.left, r.top, r.right, r.bottom, d.vertical);
  else if (d.vertical) drawer.DrawRecipientVertical(d.dc, *d.record, r.left, r.top, r.right, r.bottom);
  else drawer.DrawRecipient(d.dc, *d.record, r.left, r.top, r.right, r.bottom);
}

void DrawSenderNames(ItemDrawing& d) {
  const RECT& r = Rect(d);
  CNameBlockDrawer drawer(d);
  if (d.kind == kSenderNameItem) drawer.DrawSenderOwnName(d.dc, r.left, r.top, r.right, r.bottom, d.vertical);
  else if (d.vertical) drawer.DrawSenderVertical(d.dc, r.left, r.top, r.right, r.bottom);
  else drawer.DrawSender(d.dc, r.left, r.top, r.right, r.bottom);
}

void DrawContact(ItemDrawing& d) {
  const RECT& r = Rect(d);
  CContactItemDrawer drawer(d);
  const SenderRecord& sender = *d.sender;
  auto field = [](const char(&f)[64]) { return std::string(f, strnlen(f, sizeof f)); };
  switch (d.kind) {
    case kRecipientTelItem: drawer.DrawTel(d.dc, *d.record, r.left, r.top, r.right, r.bottom, d.vertical); break;
    case kRecipientTelFaxItem: drawer.DrawTelFax(d.dc, *d.record, r.left, r.top, r.right, r.bottom, d.vertical); break;
    case kSenderTelItem:
      drawer.DrawSenderTel(d.dc, field(sender.tel), r.left, r.top, r.right, r.bottom, d.vertical);
      break;
    case kSenderTelFaxItem:
      drawer.DrawSenderTelFax(d.dc, field(sender.tel), field(sender.fax), r.left, r.top, r.right, r.bottom, d.vertical);
      break;
    case kMailItem: drawer.DrawMail(d.dc, d.text, r.left, r.top, r.right, r.bottom, d.vertical); break;
    case kUrlItem: drawer.DrawUrl(d.dc, d.text, r.left, r.top, r.right, r.bottom, d.vertical); break;
    default: break;
  }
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
  for (int kind : {kRecipientPostcodeItem, kRecipientPostcodeHyphenItem, kRecipientPostcodeBoxedItem})
    SetItemKindDrawer(kind, DrawRecipientCode);
  for (int kind : {kSenderPostcodeItem, kSenderPostcodeHyphenItem, kSenderPostcodeBoxedItem})
    SetItemKindDrawer(kind, DrawSenderCode);
  for (int kind : {kBarcodeItem, kBarcodeWithoutCheckItem}) SetItemKindDrawer(kind, DrawBarcode);
  for (int kind : {kRecipientAddressItem, kSenderAddressItem}) SetItemKindDrawer(kind, DrawAddress);
  for (int kind : {kRecipientCompanyItem, kSenderCompanyItem}) SetItemKindDrawer(kind, DrawCompany);
  for (int kind : {kRecipientJointNamesItem, kRecipientNameItem}) SetItemKindDrawer(kind, DrawRecipientNames);
  for (int kind : {kSenderJointNamesItem, kSenderNameItem}) SetItemKindDrawer(kind, DrawSenderNames);
  for (int kind : {kRecipientTelItem, kRecipientTelFaxItem, kSenderTelItem, kSenderTelFaxItem, kMailItem, kUrlItem})
    SetItemKindDrawer(kind, DrawContact);
  SetItemKindDrawer(kFreeTextItem, DrawFreeText);
}
