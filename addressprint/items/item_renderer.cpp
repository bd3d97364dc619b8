#include "addressprint/items/item_renderer.h"

#include <cstring>
#include <string>

#include "addressprint/forms/item_kinds.h"
#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/templates/illust_drawer.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_objects.h"
#include "util/picture/pictures.h"
#include "util/records/field_text.h"

namespace {

constexpr int kFindOfAddress = 10;

// Whether a name holds more than blanks, half- or full-width ("　" is 0x81 0x40): a company
// name of blanks gets no honorific.
bool HasName(const std::string& name) {
  for (size_t at = 0; at < name.size();) {
    if (name[at] == ' ') {
      ++at;
    } else if (name.compare(at, 2, "\x81\x40") == 0) {
      at += 2;
    } else {
      return true;
    }
  }
  return false;
}

// A movable block's bytes, copied out while it is locked; the block is freed.
std::string TakeBlock(HGLOBAL block) {
  if (block == 0) return {};
  std::string bytes;
  if (const void* data = GlobalLock(block); data != nullptr) {
    bytes.assign(static_cast<const char*>(data), GlobalSize(block));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return bytes;
}

bool IsWork(const AddressRecord& record) { return record.addressee == 1; }

std::string RecipientCode(const AddressRecord& record) {
  return IsWork(record) ? FieldText(record.companyPostalCode) : FieldText(record.postalCode);
}

std::string RecipientAddress(const AddressRecord& record) {
  const auto& field = IsWork(record) ? record.companyAddress : record.address;
  return record.form == kForeignForm ? ComposeForeignAddress(field) : FieldText(field);
}

// The user's own contact lines of the application preferences: 4 the e-mail address, 5 the URL.
std::string UserContact(int line) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  return app != nullptr ? FieldText(app->tel[line]) : std::string();
}

}  // namespace

std::string ComposeForeignAddress(const char (&field)[192]) {
  const ForeignAddress parts = ForeignAddressOf(field);
  std::string line;
  for (const std::string& part :
       {FieldText(parts.street), FieldText(parts.city), FieldText(parts.state), FieldText(parts.country)}) {
    if (part.empty()) continue;
    if (!line.empty()) line += ",";
    line += part;
  }
  return line;
}

CItemRenderer::CItemRenderer(const PrintJobRecord* job, const SenderRecord* sender, bool fitMetafiles)
    : job_(job), sender_(sender), fitMetafiles_(fitMetafiles) {}

int CItemRenderer::KindToDraw(const PrintJobRecord& job, int kind) {
  if (job.category == 3 && IsRecipientPostcodeKind(kind)) return kind + kSenderPostcodeOffset;
  if (IsReplyCard(job)) {
    if (IsSenderPostcodeKind(kind)) return kind - kSenderPostcodeOffset;
    if (IsRecipientPostcodeKind(kind)) return kind + kSenderPostcodeOffset;
  }
  return kind;
}

void CItemRenderer::DrawItem(HDC dc, const FormItem& item, std::string_view picture, const AddressRecord* record, int x,
                             int y, int drawMode) {
  (void)drawMode;  // pictures draw alike on every surface
  FormFontBlock font = item.font;
  font.underline = 0;
  font.strikeOut = 0;
  const HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const COLORREF colour = SetTextColor(dc, font.colour);

  ItemDrawing drawing;
  drawing.dc = dc;
  drawing.item = &item;
  drawing.font = &font;
  drawing.rect = {item.left + x, item.top + y, item.right + x, item.bottom + y};
  drawing.vertical = item.vertical == 1;
  drawing.job = job_;
  drawing.sender = sender_;
  drawing.record = record;
  const int kind = item.kind;
  drawing.kind = KindToDraw(*job_, kind);
  if (job_->paperHeight > 0) drawing.scale = double(MmToDeviceUnits(job_->paperHeight * 10, 1)) / job_->paperHeight;
  drawing.paperArea = {MmToDeviceUnits(job_->offsetX * 100, 0), MmToDeviceUnits(job_->offsetY * 100, 1), 0, 0};
  drawing.paperArea.right = drawing.paperArea.left + MmToDeviceUnits(job_->paperWidth * 100, 0);
  drawing.paperArea.bottom = drawing.paperArea.top + MmToDeviceUnits(job_->paperHeight * 100, 1);

  const bool reply = IsReplyCard(*job_);
  bool draw = true;
  if (kind >= kRecipientPostcodeItem && kind <= kLastFieldItem && record == nullptr) {
    draw = false;
  } else if (IsRecipientPostcodeKind(kind)) {
    drawing.text = RecipientCode(*record);
  } else if (IsSenderPostcodeKind(kind)) {
    drawing.text = FieldText(sender_->postalCode);
  } else if (kind == kRecipientAddressItem) {
    drawing.text = RecipientAddress(*record);
    drawing.foreign = record->form == kForeignForm;
  } else if (kind == kSenderAddressItem) {
    drawing.text = FieldText(sender_->address);
  } else if (kind == kRecipientCompanyItem) {
    drawing.text = FieldText(record->companyName);
    if (drawing.text.empty()) draw = false;
    if (!reply && HasName(drawing.text)) drawing.text += "　御中";
  } else if (kind == kSenderCompanyItem) {
    drawing.text = FieldText(sender_->company);
    if (drawing.text.empty()) draw = false;
    if (reply && HasName(drawing.text)) drawing.text += "　行";
  } else if (kind == kPictureItem) {
    RECT rect{drawing.rect.left * 10, drawing.rect.top * 10, drawing.rect.right * 10, drawing.rect.bottom * 10};
    RectToDeviceUnits(&rect);
    DrawAddressPicture(dc, rect, *record);
    draw = false;
  } else if (IsBarcodeKind(kind)) {
    drawing.withCheck = kind == kBarcodeItem;
    if (reply) {
      drawing.text = FieldText(sender_->postalCode);
      drawing.secondText = FieldText(sender_->address);
    } else {
      drawing.text = RecipientCode(*record);
      drawing.secondText = RecipientAddress(*record);
    }
    if (drawing.text.empty() || drawing.secondText.empty()) draw = false;
  } else if (kind == kMailItem || kind == kSecondMailItem) {
    drawing.kind = kMailItem;
    drawing.text = UserContact(4);
  } else if (kind == kUrlItem || kind == kSecondUrlItem) {
    drawing.kind = kUrlItem;
    drawing.text = UserContact(5);
  } else if (kind == kFreeTextItem) {
    drawing.text = FieldText(item.text);
  } else if (kind == kIllustrationItem) {
    // A preview draws through the enhanced form, as the screen does.
    if (fitMetafiles_ && job_->preview == 1) fitMetafiles_ = false;
    const bool direct = fitMetafiles_ && IsPlaceableMetafile(picture);
    CIllustDrawer().DrawIllustration(dc, picture, drawing.rect.left, drawing.rect.top, drawing.rect.right,
                                     drawing.rect.bottom, direct);
    draw = false;
  }
  if (draw) {
    if (ItemKindDrawer drawer = FindItemKindDrawer(drawing.kind); drawer != nullptr) drawer(drawing);
  }
  SetTextColor(dc, colour);
  SelectObject(dc, pen);
}

void CItemRenderer::DrawAddressPicture(HDC dc, const RECT& rect, const AddressRecord& record) {
  int16_t hits = 0;
  HGLOBAL found = FindDBRecord(kPictureType, kFindOfAddress, &record.key, &hits, 0, 0, 0);
  if (found == 0 || hits <= 0) {
    if (found != 0) GlobalFree(found);
    return;
  }
  std::string bytes = TakeBlock(found);
  if (hits > 1) {
    // Several pictures: a list of keys, of which the first is drawn.
    if (bytes.size() < sizeof(RecKey)) return;
    RecKey first;
    std::memcpy(&first, bytes.data(), sizeof first);
    bytes = TakeBlock(ReadDBRecord(kPictureType, &first));
  }
  DrawPictureRecord(dc, rect, bytes);
}

void CItemRenderer::DrawPictureRecord(HDC dc, const RECT& rect, std::string_view record) {
  if (record.size() <= kPictureRecordHeaderBytes) return;
  int16_t format = 0;
  std::memcpy(&format, record.data() + 16, sizeof format);
  std::string_view data = record.substr(kPictureRecordHeaderBytes);
  if (format == 3 || format == 4) {
    DWORD length = DWORD(data.size());
    const std::string bitmap = TakeBlock(U_mem2Bmp(reinterpret_cast<const BYTE*>(data.data()), &length,
                                                   rect.right - rect.left, rect.bottom - rect.top));
    CIllustDrawer().Draw(dc, bitmap, rect, false);
    return;
  }
  CIllustDrawer().Draw(dc, data, rect, fitMetafiles_ && IsPlaceableMetafile(data));
}
