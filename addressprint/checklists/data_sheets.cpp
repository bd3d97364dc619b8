#include "addressprint/checklists/data_sheets.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "addressprint/checklists/phone_slots.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/render/joint_names.h"
#include "addressprint/render/record_fields.h"
#include "addressprint/render/text_lines.h"
#include "platform/base/clock.h"
#include "util/records/field_text.h"
#include "util/records/prefs_tables.h"

namespace {

using T = CheckSheet::Text;
T L(int x, std::string text, int width = 0) { return CheckSheet::L(x, std::move(text), width); }
T V(int x, std::string text, int width = 0) { return CheckSheet::V(x, std::move(text), width); }

std::string DateText(const AddressDate& date) {
  const uint16_t parts[3] = {uint16_t(date.year), uint16_t(date.month), uint16_t(date.day)};
  return FormatDate(parts);
}

std::string DivisionText(const AddressRecord& r) {
  if (r.division == 0) return "社名・店名";
  if (r.division == 1) return "個人";
  if (r.division == 2) return "会社";
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return {};
  const LockedBlock<const DivisionInf> groups = GroupTable(*prefs);
  const DivisionInf* group = FindListedGroup(groups, r.division, true);
  return group != nullptr ? FieldText(group->name) : std::string();
}

std::string Secret(const AddressRecord& r) { return r.secret != 0 ? "ＯＮ" : "ＯＦＦ"; }
std::string Name(const AddressRecord& r) { return r.form == kForeignForm ? JoinNameParts(r.name) : FieldText(r.name); }
std::string AddressOf(const AddressRecord& r, const char (&text)[192]) {
  return r.form == kForeignForm ? ComposeForeignAddress(text) : FieldText(text);
}
std::string AgeText(const AddressDate& birth) {
  const int age = ComputeAge(birth);
  if (age < 0 || DateText(birth).empty()) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%3d", age);
  return text;
}

// The two lines of an address on a 150 mm value field; the whole text on the first line when
// it fits.
void SplitAddress(std::string text, int charWidth, std::string& first, std::string& second) {
  first.clear();
  second.clear();
  SplitTextInTwo(charWidth, CheckSheet::Across(15000), text, first, second);
  if (first.empty()) {
    first = text;
    second.clear();
  }
}

std::string OneLine(std::string text) {
  JoinLines(text);
  return text;
}

// A field row of the home and work sections: label at 14.5 mm, its colon at 40, value at 45.
T FieldLabel(const std::string& label) { return L(1450, label, 2000); }
T Colon(const std::string& label) { return L(4000, label.empty() ? "" : "：", 1000); }
// The second line of an address has a blank label and no colon.
constexpr char kBlankLabel[] = "　　　　　　　　　　　";

void FieldRow(CheckSheet& s, const std::string& label, const std::string& value, const char* section = nullptr) {
  s.Row({L(0, section != nullptr ? section : "", 4500), FieldLabel(label), Colon(label == kBlankLabel ? "" : label),
         V(4500, value)});
}

void SlotRow(CheckSheet& s, const char* label, const PhoneSlot& slot, const char* section = nullptr) {
  FieldRow(s, label, slot.number, section);
}

void FurtherRow(CheckSheet& s, const PhoneSlot& slot) { FieldRow(s, slot.name, slot.number); }

// The joint names the record holds (whatever its count claims) and whether the whole family
// is named; `x` gives the columns of name, birth date, relation, honorific and print flag.
void JointRows(CheckSheet& s, const AddressRecord& r, const int (&x)[5], bool pictureLabel) {
  s.Row({L(0, "連名"), L(x[0], "氏名"), L(x[1], "生年月日"), L(x[2], "続柄"), L(x[3], "敬称"), L(x[4], "印刷"),
         L(15500, pictureLabel ? "画像" : "")});
  unsigned char header[kJointHeaderBytes] = {};
  JointNameSlot slots[kMaxJointNames] = {};
  const bool read = ReadJointNameRecord(r.key, header, slots) == 1;
  const int held = read ? JointSlotCount(header) : 0;
  for (int k = 0; k < kMaxJointNames; ++k) {
    if (k >= held) {
      s.Row({});
      continue;
    }
    const JointNameSlot& slot = slots[k];
    s.Row({V(x[0], FieldText(slot.name), 8000), V(x[1], DateText(slot.birthday), 2000), V(x[2], FieldText(slot.relation), 2500),
           V(x[3], FieldText(slot.honorific), 1500), V(x[4], slot.printFlag != 0 ? "有" : "無", 1500)});
  }
  int16_t family = 0;
  std::memcpy(&family, header + 16, sizeof family);
  s.Row({L(0, "　　　　御一同様印刷："), V(4000, read ? (family == 1 ? "有" : "無") : "", 1000)});
}

void DrawPicture(HDC dc, const CheckSheet& s, const AddressRecord& r, const PrintJobRecord& job, int x, int width,
                 int top, int height) {
  if (job.printPictures != 1) return;
  CItemRenderer(&job, nullptr, job.preview != 1).DrawAddressPicture(dc, s.BoxAt(x, width, top, CheckSheet::Down(height)), r);
}

// The notes under their label in a box of `height` from the label's row, then the rule.
void NotesRows(CheckSheet& s, const char* label, int x, int width, int height, const AddressRecord& r, int ruleBelow,
               int ruleLength = 0) {
  s.Box(x, width, height, FieldText(r.notes));
  s.Row({L(0, label)});
  s.Rule(ruleBelow, ruleLength);
}

}  // namespace

int ComputeAge(const AddressDate& birth) {
  if (birth.year <= 0 || birth.month <= 0 || birth.day <= 0) return -1;
  const time_t now = ClockSeconds();
  std::tm today{};
  localtime_r(&now, &today);
  int age = today.tm_year + 1900 - birth.year;
  if (today.tm_mon + 1 < birth.month || (today.tm_mon + 1 == birth.month && today.tm_mday < birth.day)) --age;
  return age;
}

std::string ZodiacOf(const AddressDate& birth) {
  // Each row's sign ends on its day of the month; the next one begins after it.
  static const struct {
    int lastDay;
    const char* sign;
  } kSigns[12] = {{20, "山羊座"}, {18, "水瓶座"}, {20, "魚座"}, {20, "牡羊座"}, {21, "牡牛座"}, {21, "双子座"},
                  {22, "蟹座"},   {22, "獅子座"}, {23, "乙女座"}, {23, "天秤座"}, {22, "蠍座"},   {21, "射手座"}};
  if (birth.month < 1 || birth.month > 12 || birth.day <= 0) return {};
  int row = birth.month - 1;
  if (birth.day > kSigns[row].lastDay) row = (row + 1) % 12;
  return kSigns[row].sign;
}

void DrawIdentityRows(CheckSheet& s, const AddressRecord& r, bool portrait, bool history) {
  const std::string blood = BloodTypeText(r.bloodType);
  if (portrait) {
    s.Row({L(0, "区分　　　："), V(1800, DivisionText(r), 4400), L(13600, "シークレット："), V(16200, Secret(r), 2000)});
    s.Row({L(0, "ﾌﾘｶﾞﾅ 　　："), V(1800, FieldText(r.reading))});
    s.Row({L(0, "氏名　　　："), V(1800, Name(r), 4600), L(6700, "旧姓　："), V(7900, FieldText(r.maidenName), 4600),
           L(13600, "敬称　："), V(14900, FieldText(r.honorific), 1500), L(17000, "宛先："),
           V(17900, r.addressee != 0 ? "勤務先" : "自宅", 2000)});
    s.Row({L(0, "分類１　　："), V(1800, ClassificationName(r.classes[0]), 4600), L(6700, "分類２："),
           V(7900, ClassificationName(r.classes[1]), 4600), L(13600, "分類３："),
           V(14900, ClassificationName(r.classes[2]), 4600)});
    s.Row({L(0, "生年月日　："), V(1800, DateText(r.birthday), 4000), L(5000, "歳"), V(4400, AgeText(r.birthday), 1000),
           L(6700, "血液型："), V(7900, blood, 4000), L(13600, "星座　："), V(14900, ZodiacOf(r.birthday), 4000)});
    return;
  }
  s.Row({L(0, "区分　　　："), V(2200, DivisionText(r), 4000), L(6700, "シークレット："), V(9400, Secret(r), 2000),
         L(11000, "分類１："), V(12500, ClassificationName(r.classes[0]), 4000), L(16900, "分類２："),
         V(18300, ClassificationName(r.classes[1]), 4000), L(22800, "分類３："),
         V(24400, ClassificationName(r.classes[2]), 4000)});
  s.Row({L(0, "氏名　　　："), V(2200, Name(r), 4200), L(6700, history ? "ﾌﾘｶﾞﾅ 　　：" : "ﾌﾘｶﾞﾅ 　　　："),
         V(9400, FieldText(r.reading), 7300), L(history ? 17000 : 16900, "旧姓："), V(18000, FieldText(r.maidenName), 2500),
         L(21000, "敬称："), V(22000, FieldText(r.honorific), 1500), L(25000, "宛先："),
         V(26000, r.addressee != 0 ? "勤務先" : "自宅", 2000)});
  s.Row({L(0, "生年月日　："), V(2200, DateText(r.birthday), 4000), L(5000, "歳"), V(4400, AgeText(r.birthday), 1000),
         L(6700, history ? "血液型　　：" : "血液型　　　："), V(9400, blood, 4000), L(13600, history ? "星座　：" : "星座："),
         V(history ? 15200 : 14700, ZodiacOf(r.birthday), 4000)});
}

void DrawPersonSheetPortrait(HDC dc, CheckSheet& s, const AddressRecord& r, const PrintJobRecord& job,
                             int valueCharWidth) {
  const PhoneSlots phones = SortPhoneSlots(r);
  DrawIdentityRows(s, r, true, false);
  s.Rule();
  std::string first, second;
  SplitAddress(AddressOf(r, r.address), valueCharWidth, first, second);
  FieldRow(s, "〒", FieldText(r.postalCode), "自宅");
  FieldRow(s, "住所", first);
  FieldRow(s, kBlankLabel, second);
  SlotRow(s, "TEL", phones.home[0]);
  SlotRow(s, "携帯", phones.home[1]);
  SlotRow(s, "E-MAIL", phones.home[2]);
  SlotRow(s, "URL", phones.home[3]);
  for (const PhoneSlot& slot : phones.homeFurther) FurtherRow(s, slot);
  s.Rule();
  SplitAddress(AddressOf(r, r.companyAddress), valueCharWidth, first, second);
  FieldRow(s, "会社名", FieldText(r.companyName), "勤務先");
  FieldRow(s, "カナ会社名", FieldText(r.companyReading));
  FieldRow(s, "所属", FieldText(r.department));
  FieldRow(s, "役職", FieldText(r.title));
  FieldRow(s, "内線番号", FieldText(r.extension));
  FieldRow(s, "〒", FieldText(r.companyPostalCode));
  FieldRow(s, "住所", first);
  FieldRow(s, kBlankLabel, second);
  SlotRow(s, "TEL", phones.work[0]);
  SlotRow(s, "携帯", phones.work[1]);
  SlotRow(s, "FAX", phones.work[2]);
  SlotRow(s, "E-MAIL", phones.work[3]);
  SlotRow(s, "URL", phones.work[4]);
  for (const PhoneSlot& slot : phones.workFurther) FurtherRow(s, slot);
  s.Rule();
  JointRows(s, r, {1500, 9000, 11300, 14300, 16000}, false);
  s.Rule();
  const int notesTop = s.top();
  NotesRows(s, "備考", 1500, 0, 1350, r, 1250);
  if (job.printPictures == 1) {
    s.Skip(1450);
    s.Row({L(0, "画像")});
    DrawPicture(dc, s, r, job, 2000, 17000, notesTop + CheckSheet::Down(1350 + 1000), 6500);
  }
}

void DrawPersonSheetLandscape(HDC dc, CheckSheet& s, const AddressRecord& r, const PrintJobRecord& job) {
  const PhoneSlots phones = SortPhoneSlots(r);
  DrawIdentityRows(s, r, false, false);
  s.Rule();
  FieldRow(s, "〒", FieldText(r.postalCode), "自宅");
  FieldRow(s, "住所", OneLine(AddressOf(r, r.address)));
  s.Row({FieldLabel("TEL"), Colon("TEL"), V(4500, phones.home[0].number), L(10000, "携帯　　　："),
         V(12300, phones.home[1].number)});
  SlotRow(s, "E-MAIL", phones.home[2]);
  SlotRow(s, "URL", phones.home[3]);
  for (const PhoneSlot& slot : phones.homeFurther) FurtherRow(s, slot);
  s.Rule();
  s.Row({L(0, "勤務先", 4500), FieldLabel("会社名"), Colon("会社名"), V(4500, FieldText(r.companyName), 10500),
         L(15000, "カナ会社名　：", 4500), V(17800, FieldText(r.companyReading))});
  s.Row({FieldLabel("所属"), Colon("所属"), V(4500, FieldText(r.department), 10500), L(15000, "役職　　　　："),
         V(17800, FieldText(r.title))});
  FieldRow(s, "内線番号", FieldText(r.extension));
  FieldRow(s, "〒", FieldText(r.companyPostalCode));
  FieldRow(s, "住所", OneLine(AddressOf(r, r.companyAddress)));
  s.Row({FieldLabel("TEL"), Colon("TEL"), V(4500, phones.work[0].number, 5700), L(10000, "携帯　　　："),
         V(12300, phones.work[1].number, 5700), L(20000, "FAX 　　　："), V(22500, phones.work[2].number, 5700)});
  SlotRow(s, "E-MAIL", phones.work[3]);
  SlotRow(s, "URL", phones.work[4]);
  for (const PhoneSlot& slot : phones.workFurther) FurtherRow(s, slot);
  s.Rule();
  JointRows(s, r, {1500, 7000, 9300, 12300, 14000}, job.printPictures == 1);
  s.Rule(200, 15000);
  NotesRows(s, "備考", 1500, 14500, 2350, r, 4200);
  DrawPicture(dc, s, r, job, 16000, 11000, s.frame().bottom + CheckSheet::Down(11500), 7000);
}

void DrawShopSheetPortrait(HDC dc, CheckSheet& s, const AddressRecord& r, const PrintJobRecord& job,
                           int valueCharWidth) {
  const PhoneSlots phones = SortPhoneSlots(r);
  s.Row({L(0, "区分　　　："), V(2000, "社名・店名", 4000), L(13600, "シークレット："), V(16200, Secret(r), 2000)});
  s.Row({L(0, "ﾌﾘｶﾞﾅ 　　："), V(2000, FieldText(r.reading))});
  s.Row({L(0, "社名・店名："), V(2000, Name(r), 4200)});
  s.Row({L(0, "分類１　　："), V(2000, ClassificationName(r.classes[0]), 4000), L(6700, "分類２："),
         V(8300, ClassificationName(r.classes[1]), 4000), L(13600, "分類３："),
         V(15100, ClassificationName(r.classes[2]), 4000)});
  s.Rule();
  std::string first, second;
  SplitAddress(AddressOf(r, r.address), valueCharWidth, first, second);
  const std::pair<const char*, std::string> rows[] = {
      {"〒　　　　：", FieldText(r.postalCode)},  {"住所　　　：", first},
      {"　　　　　　", second},               {"TEL 　　　：", phones.home[0].number},
      {"FAX 　　　：", phones.homeFurther[0].number}, {"E-MAIL　　：", phones.home[2].number},
      {"URL 　　　：", phones.home[3].number}};
  for (const auto& [label, value] : rows) s.Row({L(0, label), V(2200, value)});
  s.Rule();
  const int notesTop = s.top();
  NotesRows(s, "備考　　　：", 2200, 0, 1350, r, 1250);
  if (job.printPictures == 1) {
    s.Skip(1450);
    s.Row({L(0, "画像")});
    DrawPicture(dc, s, r, job, 2000, 17000, notesTop + CheckSheet::Down(1350 + 1000), 18000);
  }
}

void DrawShopSheetLandscape(HDC dc, CheckSheet& s, const AddressRecord& r, const PrintJobRecord& job) {
  const PhoneSlots phones = SortPhoneSlots(r);
  s.Row({L(0, "区分　　　："), V(2200, "社名・店名", 4000), L(6700, "シークレット："), V(9500, Secret(r), 2000)});
  s.Row({L(0, "社名・店名："), V(2200, Name(r), 4200), L(6700, "ﾌﾘｶﾞﾅ 　　　："), V(9500, FieldText(r.reading))});
  s.Row({L(0, "分類１　　　："), V(2200, ClassificationName(r.classes[0]), 4000), L(9000, "分類２："),
         V(10400, ClassificationName(r.classes[1]), 4000), L(18000, "分類３："),
         V(19500, ClassificationName(r.classes[2]), 4000)});
  s.Rule();
  s.Row({L(0, "〒　　　　："), V(2200, FieldText(r.postalCode))});
  s.Row({L(0, "住所　　　："), V(2200, AddressOf(r, r.address))});
  s.Row({L(0, "TEL 　　　："), V(2200, phones.home[0].number), L(10000, "FAX 　　　："),
         V(12400, phones.homeFurther[0].number)});
  s.Row({L(0, "E-MAIL　　："), V(2200, phones.home[2].number)});
  s.Row({L(0, "URL 　　　："), V(2200, phones.home[3].number)});
  s.Rule();
  NotesRows(s, "備考", 2200, 0, 1350, r, 1250);
  DrawPicture(dc, s, r, job, 3000, 20000, s.frame().bottom + CheckSheet::Down(7000), 11500);
}
