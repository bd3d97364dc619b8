#include "addressprint/checklists/check_list_renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "addressprint/forms/form_store.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/job/address_read.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/index_reading.h"
#include "addressprint/render/joint_names.h"
#include "addressprint/render/text_lines.h"
#include "addressprint/report/print_status.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/afx/cprintinfo.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/ui.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"

namespace {

constexpr char kSample[] = "ワーク";
constexpr char kFace[] = "標準明朝";
// Rows of the sheets, in 0.01 mm of the reference page.
constexpr int kRow = 350, kGap = 100, kSection = 400, kLogGap = 50;

template <size_t N>
std::string Field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

int Across(int hundredths) { return MmToDeviceUnits(hundredths, 0); }
int Down(int hundredths) { return MmToDeviceUnits(hundredths, 1); }

HFONT MakeFont(HDC dc, const RECT& reference, int points, bool bold, double scale) {
  FormFontBlock block{};
  std::strcpy(block.faceName, kFace);
  block.pointSize = int16_t(points);
  block.bold = bold ? 1 : 0;
  int height = 0, width = 0;
  MeasureFittedFont(dc, kSample, reference, block, scale, &height, &width);
  return height > 0 ? CreateItemFont(dc, block, height, false) : 0;
}

std::string DateText(const AddressDate& date) {
  const uint16_t parts[3] = {uint16_t(date.year), uint16_t(date.month), uint16_t(date.day)};
  return FormatDate(parts);
}

// Draws the labels and values of a sheet row by row under the title's frame.
class Sheet {
 public:
  Sheet(HDC dc, const RECT& frame, HFONT labels, HFONT values)
      : dc_(dc), frame_(frame), labels_(labels), values_(values), top_(frame.bottom + Down(100)) {}

  // A row of (x in 0.01 mm, label, value x, value) cells; the next row follows after the gap.
  struct Cell {
    int labelX;
    const char* label;
    int valueX;
    std::string value;
  };
  void Row(std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) {
      Draw(labels_, c.label, c.labelX);
      Draw(values_, c.value, c.valueX);
    }
    top_ += Down(kRow + kGap);
  }
  void Rule() {
    const int y = top_ - Down(kGap) + Down(200);
    Line(y);
    Line(y - 1);
    top_ = y + Down(kSection);
  }
  // A text that wraps inside a box of `height` from the current row.
  void Box(const char* label, const std::string& value, int height) {
    Draw(labels_, label, 0);
    SelectObject(dc_, values_);
    RECT box{frame_.left + Across(1500), top_, frame_.right, top_ + Down(height)};
    DrawTextA(dc_, value.c_str(), int(value.size()), &box, DT_WORDBREAK);
    top_ += Down(height + kGap);
  }
  int top() const { return top_; }
  const RECT& frame() const { return frame_; }
  void MoveTo(int top) { top_ = top; }
  void Draw(HFONT font, const std::string& text, int x, UINT flags = 0) {
    if (text.empty()) return;
    SelectObject(dc_, font);
    RECT box{frame_.left + Across(x), top_, frame_.right, top_ + Down(kRow)};
    DrawTextA(dc_, text.c_str(), int(text.size()), &box, DT_SINGLELINE | DT_VCENTER | flags);
  }
  void Line(int y) {
    MoveToEx(dc_, frame_.left, y, nullptr);
    LineTo(dc_, frame_.right, y);
  }

 private:
  HDC dc_;
  RECT frame_;
  HFONT labels_, values_;
  int top_;
};

// Whole years since the birth date by the layer's clock; -1 without a date.
int AgeOf(const AddressDate& birth) {
  if (birth.year <= 0 || birth.month <= 0 || birth.day <= 0) return -1;
  const time_t now = ClockSeconds();
  std::tm today{};
  localtime_r(&now, &today);
  int age = today.tm_year + 1900 - birth.year;
  if (today.tm_mon + 1 < birth.month || (today.tm_mon + 1 == birth.month && today.tm_mday < birth.day)) --age;
  return age;
}

// The sign of a birth date: each row's sign ends on its day of the month, the next begins.
std::string ZodiacOf(const AddressDate& birth) {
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

void DrawJointNames(Sheet& s, const AddressRecord& r) {
  s.Row({{0, "連名", 0, ""}, {1500, "氏名", 0, ""}, {9000, "生年月日", 0, ""}, {11300, "続柄", 0, ""},
         {14300, "敬称", 0, ""}, {16000, "印刷", 0, ""}});
  unsigned char header[kJointHeaderBytes] = {};
  JointNameSlot slots[kMaxJointNames] = {};
  const bool read = ReadJointNameRecord(r.key, header, slots) == 1;
  // Only the slots the record really holds, whatever its count says.
  const int held = read ? JointSlotCount(header) : 0;
  for (int k = 0; k < kMaxJointNames; ++k) {
    if (k >= held) {
      s.Row({});
      continue;
    }
    const JointNameSlot& slot = slots[k];
    s.Row({{1500, "", 1500, Field(slot.name)},
           {9000, "", 9000, DateText(slot.birthday)},
           {11300, "", 11300, Field(slot.relation)},
           {14300, "", 14300, Field(slot.honorific)},
           {16000, "", 16000, slot.printFlag != 0 ? "有" : "無"}});
  }
  int16_t family = 0;
  std::memcpy(&family, header + 16, sizeof family);
  s.Row({{0, "　　　　御一同様印刷：", 4000, read ? (family == 1 ? "有" : "無") : ""}});
}

void DrawDataSheet(Sheet& s, const AddressRecord& r) {
  const bool shop = r.division == 0;
  const bool foreign = r.form == kForeignForm;
  const std::string division = shop ? "社名・店名" : r.division == 1 ? "個人" : r.division == 2 ? "会社" : "";
  const std::string name = foreign ? JoinNameParts(r.name) : Field(r.name);
  auto address = [&](const char (&text)[192]) { return foreign ? ComposeForeignAddress(text) : Field(text); };
  static const char* const kBlood[] = {"？型", "Ａ型", "Ｂ型", "Ｏ型", "ＡＢ型"};
  const std::string blood = r.bloodType >= 0 && r.bloodType <= 4 ? kBlood[r.bloodType] : "";
  s.Row({{0, "区分　　　：", 1800, division}, {13600, "シークレット：", 16200, r.secret != 0 ? "ＯＮ" : "ＯＦＦ"}});
  s.Row({{0, "ﾌﾘｶﾞﾅ 　　：", 1800, Field(r.reading)}});
  s.Row({{0, "氏名　　　：", 1800, name},
         {6700, "旧姓　：", 7900, Field(r.maidenName)},
         {13600, "敬称　：", 14900, Field(r.honorific)},
         {17000, "宛先：", 17900, r.addressee != 0 ? "勤務先" : "自宅"}});
  const int age = AgeOf(r.birthday);
  char ageText[16] = {};
  if (age >= 0 && !DateText(r.birthday).empty()) std::snprintf(ageText, sizeof ageText, "%3d", age);
  s.Row({{0, "生年月日　：", 1800, DateText(r.birthday)},
         {5000, "歳", 4400, ageText},
         {6700, "血液型：", 7900, blood},
         {13600, "星座　：", 14900, ZodiacOf(r.birthday)}});
  s.Rule();
  s.Row({{0, "自宅", 4500, ""}, {1450, "〒", 4500, Field(r.postalCode)}});
  s.Row({{1450, "住所", 4500, address(r.address)}});
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    if (r.phones[slot][0] != '\0') s.Row({{1450, "TEL", 4500, Field(r.phones[slot])}});
  }
  s.Rule();
  s.Row({{0, "勤務先", 4500, ""}, {1450, "会社名", 4500, Field(r.companyName)}});
  s.Row({{1450, "カナ会社名", 4500, Field(r.companyReading)}});
  s.Row({{1450, "所属", 4500, Field(r.department)}});
  s.Row({{1450, "役職", 4500, Field(r.title)}});
  s.Row({{1450, "内線番号", 4500, Field(r.extension)}});
  s.Row({{1450, "〒", 4500, Field(r.companyPostalCode)}});
  s.Row({{1450, "住所", 4500, address(r.companyAddress)}});
  for (int slot = 0; slot < kPhoneSlots; ++slot) {
    if (r.workPhones[slot][0] != '\0') s.Row({{1450, "TEL", 4500, Field(r.workPhones[slot])}});
  }
  s.Rule();
  if (!shop) {
    DrawJointNames(s, r);
    s.Rule();
  }
  s.Box("備考", Field(r.notes), 1350);
  s.Rule();
}

// The issue history of the first five history rows found, newest year first: a column pair of
// received and sent marks under each year, a row for each of the eight issue items.
void DrawIssueGrid(Sheet& s, const AddressRecord& r, HFONT labels, HFONT values) {
  unsigned char rows[5 * kHistoryRecordBytes] = {};
  int held = 0;
#pragma pack(push, 1)
  struct {
    RecKey address;
    int16_t kind;
  } find{r.key, kIssueHistoryRow};
#pragma pack(pop)
  int16_t count = 0;
  if (HGLOBAL block = FindDBRecord(kHistoryType, ADRS_FND, &find, &count, 0, 0, 0); block != 0) {
    // Only whole records of the address that the block holds count, five at most.
    const size_t whole = std::min<size_t>(size_t(std::max<int16_t>(count, 0)), GlobalSize(block) / kHistoryRecordBytes);
    if (const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block)); bytes != nullptr) {
      for (size_t i = 0; i < whole && held < 5; ++i) {
        HistoryRecord record;
        std::memcpy(&record, bytes + i * kHistoryRecordBytes, sizeof record);
        if (record.entryKind != kIssueHistoryRow || record.addressKey.word[0] != r.key.word[0] ||
            record.addressKey.word[1] != r.key.word[1])
          continue;
        std::memcpy(rows + size_t(held++) * kHistoryRecordBytes, &record, sizeof record);
      }
      GlobalUnlock(block);
    }
    GlobalFree(block);
  }
  int order[5] = {-1, -1, -1, -1, -1};
  RankHistoryEntries(rows, held, order);
  s.MoveTo(s.top() + Down(200) - Down(kSection) + Down(kGap));
  s.Draw(labels, "発行履歴", 0);
  s.Draw(labels, "名称", 2500);
  for (int column = 0; column < 5; ++column) {
    if (order[column] < 0) continue;
    HistoryRecord record;
    std::memcpy(&record, rows + size_t(order[column]) * kHistoryRecordBytes, sizeof record);
    IssueHistoryBody body;
    std::memcpy(&body, record.body, sizeof body);
    s.Draw(labels, std::to_string(body.year), 6500 + 2500 * column);
  }
  s.MoveTo(s.top() + Down(kRow + kLogGap));
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const int gridTop = s.top();
  for (int item = 0; item < kHistoryItems; ++item) {
    s.MoveTo(gridTop + Down((kRow + kLogGap) * item));
    if (prefs != nullptr) s.Draw(labels, Field(prefs->greetingNames[item]), 2500);
    for (int column = 0; column < 5; ++column) {
      if (order[column] < 0) continue;
      HistoryRecord record;
      std::memcpy(&record, rows + size_t(order[column]) * kHistoryRecordBytes, sizeof record);
      IssueHistoryBody body;
      std::memcpy(&body, record.body, sizeof body);
      const HistoryMarks& marks = body.marks[item];
      const char* received = marks.received == kMarked ? "受" : marks.received == kMourningMark ? "喪" : "";
      const char* sent = marks.issued == kMarked ? "出" : marks.issued == kMourningMark ? "喪" : "";
      s.Draw(values, received, 6500 + 2500 * column);
      s.Draw(values, sent, 6900 + 2500 * column);
    }
  }
  s.MoveTo(gridTop + Down((kRow + kLogGap) * kHistoryItems));
  s.Rule();
}

// History page `page`: who it is, the page number, and the log entries from `*next` in the
// page's columns, top to bottom then left to right; `*next` moves past what was drawn.
void DrawHistoryPage(Sheet& s, const AddressRecord& r, int page, bool portrait, const std::vector<LogEntryBody>& logs,
                     size_t* next, HFONT labels, HFONT values) {
  char number[16];
  std::snprintf(number, sizeof number, "PAGE:%2d", page);
  s.Draw(labels, number, 0, DT_RIGHT);
  s.Row({{0, "氏名　　　：", 1800, r.form == kForeignForm ? JoinNameParts(r.name) : Field(r.name)}});
  s.Row({{0, "ﾌﾘｶﾞﾅ 　　：", 1800, Field(r.reading)}});
  s.Rule();
  if (page == 1) {
    DrawIssueGrid(s, r, labels, values);
    // The log area lies below the grid, where the first page's rows fit.
    s.MoveTo(s.frame().bottom + Down(portrait ? 6200 : 5450) + Down(200));
  } else {
    s.MoveTo(s.top() + Down(200) - Down(kSection));
  }
  const HistoryCapacity capacity = HistoryCapacityOf(portrait);
  const std::vector<int> columns = portrait ? std::vector<int>{2500, 11500} : std::vector<int>{2500, 11200, 19900};
  const int rowsPerColumn = (page == 1 ? capacity.first : capacity.further) / int(columns.size());
  s.Draw(labels, "慶弔記録", 0);
  for (int x : columns) {
    s.Draw(labels, "日付", x);
    s.Draw(labels, "項目", x + 2500);
    s.Draw(labels, "内容", x + 5500);
  }
  const int first = s.top() + Down(kRow + kLogGap);
  for (size_t c = 0; c < columns.size(); ++c) {
    for (int row = 0; row < rowsPerColumn && *next < logs.size(); ++row, ++*next) {
      const LogEntryBody& entry = logs[*next];
      s.MoveTo(first + Down((kRow + kLogGap) * row));
      s.Draw(values, DateText(entry.date), columns[c]);
      s.Draw(values, Field(entry.item), columns[c] + 2500);
      s.Draw(values, Field(entry.content), columns[c] + 5500);
    }
  }
  s.MoveTo(first + Down((kRow + kLogGap) * rowsPerColumn));
  s.Rule();
}

}  // namespace

std::vector<LogEntryBody> ReadLogEntries(const RecKey& address) {
#pragma pack(push, 1)
  struct {
    RecKey address;
    int16_t kind;
  } find{address, kLogEntry};
#pragma pack(pop)
  int16_t count = 0;
  std::vector<LogEntryBody> entries;
  HGLOBAL block = FindDBRecord(kHistoryType, ADRS_FND, &find, &count, 0, 0, 0);
  if (block == 0) return entries;
  // The count is the data file's word: only the whole records the block holds are taken.
  const size_t held = std::min<size_t>(size_t(std::max<int16_t>(count, 0)), GlobalSize(block) / kHistoryRecordBytes);
  if (const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block)); bytes != nullptr) {
    for (size_t i = 0; i < held; ++i) {
      HistoryRecord record;
      std::memcpy(&record, bytes + i * kHistoryRecordBytes, sizeof record);
      if (record.entryKind != kLogEntry || record.addressKey.word[0] != address.word[0] ||
          record.addressKey.word[1] != address.word[1])
        continue;
      LogEntryBody entry;
      std::memcpy(&entry, record.body, sizeof entry);
      entry.item[sizeof entry.item - 1] = '\0';
      entry.content[sizeof entry.content - 1] = '\0';
      entries.push_back(entry);
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return entries;
}

std::vector<CheckPage> CheckListPages(const KeyTableView& keys, const PrintJobRecord& job) {
  std::vector<int> logs(size_t(keys.count()), -1);
  std::vector<bool> shops(size_t(keys.count()), false);
  for (int i = 0; i < keys.count(); ++i) {
    AddressRecord record;
    if (!ReadAddressRecord(keys.Pair(i), &record)) continue;
    shops[size_t(i)] = record.division == 0;
    logs[size_t(i)] = job.form == 2 || shops[size_t(i)] ? 0 : int(ReadLogEntries(record.key).size());
  }
  return PlanCheckPages(job.form, IsPortraitCheckPaper(job.paper), logs, shops);
}

CCheckListRenderer::CCheckListRenderer(HWND owner, HWND progress, const PrintJobRecord* job)
    : owner_(owner), progress_(progress), job_(job) {}

int CCheckListRenderer::PrintPortraitPage(HDC dc, const KeyTableView& keys, int page) {
  return PrintPages(dc, keys, page, true);
}

int CCheckListRenderer::PrintLandscapePage(HDC dc, const KeyTableView& keys, int page) {
  return PrintPages(dc, keys, page, false);
}

void CCheckListRenderer::DrawPreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info) {
  const int page = int(info->m_nCurPage);
  if (page == 1) {
    info->SetMinPage(1);
    info->SetMaxPage(UINT(std::max<size_t>(1, CheckListPages(keys, *job_).size())));
  }
  PrintPages(dc, keys, page, IsPortraitCheckPaper(job_->paper));
}

int CCheckListRenderer::PrintPages(HDC dc, const KeyTableView& keys, int page, bool portrait) {
  failed_ = false;
  BookForm form{};
  LoadBookFormFile(job_->category, job_->paper, job_->form, job_->formFile, &form);
  const std::vector<CheckPage> pages = CheckListPages(keys, *job_);
  const int width = portrait ? 21000 : 29700, height = portrait ? 29700 : 21000;
  const RECT reference{0, 0, Across(width), Down(height)};
  const double scale = job_->paperHeight > 0 ? double(Down(job_->paperHeight * 10)) / job_->paperHeight : 1.0;
  const RECT clip = ClipToPrintArea(CurrentPrinterMetrics(), Across(job_->paperWidth * 100), Down(job_->paperHeight * 100));
  const int usableWidth = job_->paperWidth - form.left - form.right, usableHeight = job_->paperHeight - form.top - form.bottom;
  HFONT title = MakeFont(dc, reference, 16, false, scale), labels = MakeFont(dc, reference, 8, true, scale),
        values = MakeFont(dc, reference, 8, false, scale);
  const bool fonts = title != 0 && labels != 0 && values != 0;
  auto release = [&] {
    for (HFONT font : {title, labels, values})
      if (font != 0) DeleteObject(font);
  };
  if (!fonts || usableWidth <= 0 || usableHeight <= 0) {
    release();
    if (progress_ != 0) ::ShowWindow(progress_, SW_HIDE);
    CPrintStatus().ReportPrintError(owner_, fonts ? 5 : 6, 0);
    failed_ = true;
    return 0;
  }
  const int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  // The reference page scaled onto the paper less the margins, its corner at the margins.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, reference.right, reference.bottom, nullptr);
  SetViewportExtEx(dc, Across(usableWidth * 100), Down(usableHeight * 100), nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, Across((job_->offsetX + form.left) * 100) - clip.left, Down((job_->offsetY + form.top) * 100) - clip.top,
                   nullptr);
  int result = page == -1 ? 0 : 1;
  const size_t first = page == -1 ? 0 : size_t(page - 1);
  for (size_t p = first; p < pages.size(); ++p) {
    const int32_t* pair = keys.Pair(pages[p].record);
    AddressRecord record;
    if (!ReadAddressRecord(pair, &record)) {
      if (progress_ != 0) ::ShowWindow(progress_, SW_HIDE);
      if (CPrintStatus().ReportFontOrDataError(owner_, 2, 0, pair[0], pair[1]) == IDYES) {
        failed_ = true;
        result = 0;
        break;
      }
      if (page != -1) break;
      continue;  // the next page goes on this sheet
    } else {
      // The title line: the form's title, the index character, a double rule.
      const RECT line{reference.left + Across(500), reference.top, reference.right - Across(500), reference.top + Down(700)};
      SelectObject(dc, title);
      RECT box = line;
      DrawTextA(dc, form.title, -1, &box, DT_SINGLELINE | DT_BOTTOM);
      if (job_->breakAtInitial == 1 && job_->printIndex == 1) {
        const std::string initial = IndexCharacter(IndexReading(record, *job_));
        box = line;
        DrawTextA(dc, initial.c_str(), int(initial.size()), &box, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
      }
      const RECT frame{line.left, line.top, line.right, line.bottom + Down(200)};
      Sheet sheet(dc, frame, labels, values);
      sheet.Line(frame.bottom);
      sheet.Line(frame.bottom - 1);
      if (pages[p].history == 0) {
        DrawDataSheet(sheet, record);
      } else {
        const std::vector<LogEntryBody> logs = ReadLogEntries(record.key);
        size_t next = size_t(FirstLogOfHistoryPage(pages[p].history, portrait));
        DrawHistoryPage(sheet, record, pages[p].history, portrait, logs, &next, labels, values);
      }
    }
    if (page != -1 || job_->testPrint == 1 || p + 1 >= pages.size()) break;
    const int ended = Document().endPage(dc);
    const int started = ended >= 0 ? Document().startPage(dc) : 0;
    if (ended < 0 || started <= 0) {
      if (progress_ != 0) ::ShowWindow(progress_, SW_HIDE);
      CPrintStatus().ReportPrintError(owner_, ended < 0 ? ended : -1, ended < 0 ? kEndPageStep : kStartPageStep);
      failed_ = true;
      break;
    }
  }
  RestoreDC(dc, saved);
  release();
  return result;
}
