#include "addressprint/render/contact_item_drawer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "util/records/field_text.h"

namespace {

constexpr const char* kSample = "ワーク";
constexpr int kSmallestPoints = 5;
constexpr int kTelephone = 0, kFax = 3;
constexpr size_t kNumberBytes = 64, kLabelBytes = 12;

std::string Blanks(int n) { return std::string(size_t(std::max(n, 0)), ' '); }

}  // namespace

std::vector<TelTypeItem> TelephoneTypes() {
  std::vector<TelTypeItem> types;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->telTypes == 0) return types;
  const size_t held = GlobalSize(prefs->telTypes) / sizeof(TelTypeItem);
  const size_t count = std::min<size_t>(prefs->telTypeCount, held);
  if (const auto* items = static_cast<const TelTypeItem*>(GlobalLock(prefs->telTypes)); items != nullptr) {
    types.assign(items, items + count);
    GlobalUnlock(prefs->telTypes);
  }
  return types;
}

void FindPhoneByKind(int kind, const int32_t (&types)[8], const char (&numbers)[8][64], std::string& label,
                     std::string& number) {
  label.clear();
  number.clear();
  const std::vector<TelTypeItem> table = TelephoneTypes();
  for (int slot = 0; slot < 8; ++slot) {
    const std::string slotNumber = FieldText(numbers[slot]);
    for (const TelTypeItem& type : table) {
      const std::string name = FieldText(type.name);
      if (type.telType == kind && int32_t(type.key) == types[slot] && !name.empty() && !slotNumber.empty()) {
        label = name;
        number = slotNumber;
        return;
      }
    }
  }
}

CContactItemDrawer::CContactItemDrawer(ItemDrawing& drawing) : drawing_(drawing) {}

std::string CContactItemDrawer::Converted(const std::string& text, size_t limit) const {
  const int mode = drawing_.job->widthConversion;
  if (mode != 1 && mode != 2) return text.substr(0, limit);
  std::string out(limit * 2 + 2, '\0');
  if (mode == 1) ToHalfWidthString(text.c_str(), limit, out.data(), out.size());
  else ToFullWidthKana(text.c_str(), limit, out.data(), out.size());
  out.resize(strnlen(out.data(), out.size()));
  return out;
}

void CContactItemDrawer::DrawTel(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom,
                                 bool vertical) {
  if (GetDataPrefsPtr() == nullptr) return;
  const bool work = record.addressee == 1;
  std::string label, number;
  FindPhoneByKind(kTelephone, work ? record.workPhoneTypes : record.phoneTypes, work ? record.workPhones : record.phones,
                  label, number);
  if (number.empty()) return;
  Draw(dc, {Converted(label, kLabelBytes) + " " + Converted(number, kNumberBytes)}, RECT{left, top, right, bottom},
       vertical);
}

void CContactItemDrawer::DrawTelFax(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom,
                                    bool vertical) {
  if (GetDataPrefsPtr() == nullptr) return;
  const bool work = record.addressee == 1;
  const auto& types = work ? record.workPhoneTypes : record.phoneTypes;
  const auto& numbers = work ? record.workPhones : record.phones;
  std::string telLabel, tel, faxLabel, fax;
  FindPhoneByKind(kTelephone, types, numbers, telLabel, tel);
  FindPhoneByKind(kFax, types, numbers, faxLabel, fax);
  if (tel.empty() && fax.empty()) return;
  telLabel = Converted(telLabel, kLabelBytes);
  faxLabel = Converted(faxLabel, kLabelBytes);
  std::vector<std::string> lines;
  if (!tel.empty() && !fax.empty()) {
    // Both numbers start in one column.
    const int width = std::max(CellWidth(telLabel), CellWidth(faxLabel));
    telLabel += Blanks(width - CellWidth(telLabel));
    faxLabel += Blanks(width - CellWidth(faxLabel));
  }
  if (!tel.empty()) lines.push_back(telLabel + " " + Converted(tel, kNumberBytes));
  if (!fax.empty()) lines.push_back(faxLabel + " " + Converted(fax, kNumberBytes));
  Draw(dc, lines, RECT{left, top, right, bottom}, vertical);
}

void CContactItemDrawer::DrawSenderTel(HDC dc, const std::string& tel, int left, int top, int right, int bottom,
                                       bool vertical) {
  if (tel.empty()) return;
  const bool half = drawing_.job->widthConversion == 1;
  Draw(dc, {(half ? "TEL " : "ＴＥＬ ") + Converted(tel, kNumberBytes)}, RECT{left, top, right, bottom}, vertical);
}

void CContactItemDrawer::DrawSenderTelFax(HDC dc, const std::string& tel, const std::string& fax, int left, int top,
                                          int right, int bottom, bool vertical) {
  const bool half = drawing_.job->widthConversion == 1;
  std::vector<std::string> lines;
  if (!tel.empty()) lines.push_back((half ? "TEL " : "ＴＥＬ ") + Converted(tel, kNumberBytes));
  if (!fax.empty()) lines.push_back((half ? "FAX " : "ＦＡＸ ") + Converted(fax, kNumberBytes));
  if (lines.empty()) return;
  Draw(dc, lines, RECT{left, top, right, bottom}, vertical);
}

void CContactItemDrawer::DrawMail(HDC dc, const std::string& address, int left, int top, int right, int bottom,
                                  bool vertical) {
  if (GetDataPrefsPtr() == nullptr || address.empty()) return;
  Draw(dc, {Converted("E-MAIL:", kLabelBytes) + " " + address}, RECT{left, top, right, bottom}, vertical);
}

void CContactItemDrawer::DrawUrl(HDC dc, const std::string& url, int left, int top, int right, int bottom,
                                 bool vertical) {
  if (GetDataPrefsPtr() == nullptr || url.empty()) return;
  Draw(dc, {Converted("URL:", kLabelBytes) + " " + url}, RECT{left, top, right, bottom}, vertical);
}

void CContactItemDrawer::Draw(HDC dc, std::vector<std::string> lines, const RECT& layout, bool vertical) {
  FormFontBlock& font = *drawing_.font;
  if ((font.bold & 1) || (font.italic & 1)) {
    for (std::string& line : lines) {
      if (!line.empty()) line += ' ';
    }
  }
  const int n = int(lines.size());
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, CellWidth(line));
  RECT rect{layout.left * 10, layout.top * 10, layout.right * 10, layout.bottom * 10};
  RectToDeviceUnits(&rect);
  const int height = rect.bottom - rect.top, width = rect.right - rect.left;
  int h = 0, a = 0;
  auto measure = [&] {
    if (vertical) MeasureFittedFontVertical(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &a);
    else MeasureFittedFont(dc, kSample, drawing_.paperArea, font, drawing_.scale, &h, &a);
    h = std::abs(h);
    a = std::abs(a);
  };
  for (; font.pointSize > kSmallestPoints; --font.pointSize) {
    measure();
    if (vertical ? h * w / 2 < height : h * n < height) break;
  }
  for (; font.pointSize > kSmallestPoints; --font.pointSize) {
    measure();
    if (vertical ? a * n * 2 < width : a * w < width) break;
  }
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  if (vertical) FullWidthMinusToHyphen(text);
  measure();
  if (vertical) rect.left = rect.right - a * 2 * n;
  else rect.bottom = rect.top + h * n;
  DrawFittedText(dc, text.c_str(), rect, font, vertical, false, 100, 100, 100, 0, 0, drawing_.scale);
}
