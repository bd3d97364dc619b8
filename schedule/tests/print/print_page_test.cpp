// The page base every print layout builds on, printing to PDF: the paper in device pixels with
// its margins and printing offset, sheets of one, two or three refill forms, the form marks and
// the header, fonts shrunk to their boxes, colours, to-do lines and month steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/tests/pdf_probe.h"
#include "schedule/print/print_page.h"
#include "schedule/tests/print/pdf_printer.h"
#include "testsupport/new_data_file.h"
#include "util/print/paper_forms.h"

namespace {

// A layout that draws nothing of its own and notes the forms it was asked for.
class RecordingPage : public CPrintPage {
 public:
  using CPrintPage::CPrintPage;
  // The base draws first, and drawArea is copied afterwards, so areas holds the rectangle as it
  // stood for that form. Both lists grow together: areas[i] belongs to drawn[i].
  void DrawPage(int page) override {
    CPrintPage::DrawPage(page);
    drawn.push_back(page);
    areas.push_back(drawArea);
  }
  // Notes the request as text, so that width 0 and height 26 become "text 0 26", and hands back no
  // font.
  CFont* SelectTextFont(CFont*, int width, int height) override {
    titleFonts.push_back("text " + std::to_string(width) + " " + std::to_string(height));
    return nullptr;
  }
  // Works like SelectTextFont but adds the date in seconds, so a zero date ends the note with "
  // 0".
  CFont* SelectTextDayFont(CFont*, int width, int height, CTime date) override {
    titleFonts.push_back("day " + std::to_string(width) + " " + std::to_string(height) + " " +
                         std::to_string(date.GetTime()));
    return nullptr;
  }
  std::vector<int> drawn;
  std::vector<CRect> areas;
  std::vector<std::string> titleFonts;
};

// Builds a zeroed paper, so a name cut at the array's size stays terminated and margins not listed
// are 0. The margins go in the order left, top, right, bottom, and the list must not be longer
// than the array.
PRINTPAPER Paper(const char* name, int width, int height, std::initializer_list<int> margins, int sideways = 0) {
  PRINTPAPER paper{};
  std::strncpy(paper.paper.name, name, sizeof paper.paper.name - 1);
  paper.paper.width = int16_t(width);
  paper.paper.height = int16_t(height);
  int i = 0;
  for (int margin : margins) paper.paper.margins[i++] = margin;
  paper.value = uint16_t(sideways);
  return paper;
}

// Gives each test a 300 dpi portrait PDF printer; the expected positions are worked out from that
// device's own figures, not from fixed pixel numbers.
class PrintPageTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    ASSERT_TRUE(MakePdfPrinter(&printer_, DMORIENT_PORTRAIT, 300));
    dataPrefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
  }
  void TearDown() override {
    printer_.DeleteDC();
    NewDataFileTest::TearDown();
  }

  // Multiplies before dividing so that the result is cut to a whole pixel only once. With 2480
  // pixels over 210 mm, X(10) is 24800 / 210 = 118, while dividing first would give 110.
  // Differences need care for the same reason: X(210) - X(15) is 2480 - 177 = 2303, but X(195) is
  // 2302.
  int X(int mm) { return mm * printer_.GetDeviceCaps(HORZRES) / printer_.GetDeviceCaps(HORZSIZE); }
  int Y(int mm) { return mm * printer_.GetDeviceCaps(VERTRES) / printer_.GetDeviceCaps(VERTSIZE); }
  // Starts at zero, so a device that does not fill in the offset counts as having none.
  POINT PrintingOffset() {
    POINT offset{0, 0};
    printer_.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset);
    return offset;
  }

  CDC printer_;
  DataPrefs* dataPrefs_ = nullptr;
};

// The sheet count is the page count divided by the forms per sheet, rounded up. Four pages at
// three per sheet need two sheets, and the second carries form 4 alone; no pages means no sheets.
TEST_F(PrintPageTest, SheetsCarryOneTwoOrThreeForms) {
  struct Case {
    PRINTPAPER paper;
    int pages;
    int sheets;
    std::vector<int> lastSheet;  // the forms the last sheet prints
  };
  const Case cases[] = {
      {Paper("A4", 210, 297, {10, 10, 10, 10}), 3, 3, {3}},
      {Paper("A4", 210, 297, {10, 10, 10, 10}), 0, 0, {}},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}), 4, 2, {4}},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}), 6, 2, {4, 5, 6}},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}), 0, 0, {}},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7902)", 210, 297, {10, 10, 5, 5}), 3, 2, {3}},
      {Paper("ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)", 80, 126, {10, 10, 10, 10}), 2, 2, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper.paper.name) + " " + std::to_string(c.pages));
    // A new page for each case starts with an empty drawn list, so only the last sheet's forms are
    // compared.
    RecordingPage page(&printer_, 1, 0, 0, 0, 0, 1);
    page.SetPaper(c.paper);
    page.pageCount = c.pages;
    ASSERT_EQ(page.GetSheetCount(), c.sheets);
    // Sheets are numbered from 1, so with a count of 0 there is no last sheet to print.
    if (c.sheets == 0) continue;
    page.PrintSheet(c.sheets);
    EXPECT_EQ(page.drawn, c.lastSheet);
  }
}

TEST_F(PrintPageTest, ThePaperBecomesDevicePixelsWithoutMarginsAndPrintingOffset) {
  const POINT offset = PrintingOffset();
  struct Case {
    PRINTPAPER paper;
    CRect area;
  };
  // Each side is converted on its own before subtracting, to match the rounding. For the
  // three-label sheet the width is 210 - 40 = 170 mm and the height (297 - 12) / 3 = 95 mm;
  // sideways the two change places. The two-label sheet halves 297 mm to 148, the odd half
  // millimetre being dropped.
  const Case cases[] = {
      {Paper("A4", 210, 297, {10, 12, 15, 20}),
       CRect(X(10) - offset.x, Y(12) - offset.y, X(210) - X(15) - offset.x, Y(297) - Y(20) - offset.y)},
      // Sideways papers are measured as they lie.
      {Paper("A4", 210, 297, {10, 10, 10, 10}, 1),
       CRect(X(10) - offset.x, Y(10) - offset.y, X(297) - X(10) - offset.x, Y(210) - Y(10) - offset.y)},
      // A refill form keeps the offset: its millimetres count from the printable corner.
      {Paper("ｼｽﾃﾑ手帳", 95, 171, {10, 15, 10, 10}), CRect(X(10), Y(15), X(95) - X(10), Y(171) - Y(10))},
      // One of three labels: 40 mm strip, 12 mm trim.
      {Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}),
       CRect(X(10) - offset.x, Y(10) - offset.y, X(170) - X(5) - offset.x, Y(95) - Y(5) - offset.y)},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}, 1),
       CRect(X(10) - offset.x, Y(10) - offset.y, X(95) - X(5) - offset.x, Y(170) - Y(5) - offset.y)},
      {Paper("ｼｽﾃﾑ手帳(AVERY L7902)", 210, 297, {10, 10, 5, 5}, 1),
       CRect(X(10) - offset.x, Y(10) - offset.y, X(148) - X(5) - offset.x, Y(210) - Y(5) - offset.y)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper.paper.name) + (c.paper.value ? " sideways" : ""));
    CPrintPage page(&printer_, 1, 0, 0, 0, 0, 1);
    page.SetPaper(c.paper);
    // Right after SetPaper both rectangles agree; they part only when a later label of a sheet is
    // drawn.
    EXPECT_EQ(page.pageArea, c.area);
    EXPECT_EQ(page.drawArea, c.area);
  }
}

// pageArea stays at the first label's unshifted place, while the recorded drawArea moves from
// label to label.
TEST_F(PrintPageTest, EachLabelOfASheetIsDrawnInItsOwnPlace) {
  RecordingPage three(&printer_, 1, 0, 0, 0, 0, 1);
  three.SetPaper(Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}));
  three.pageCount = 3;
  three.PrintSheet(1);
  ASSERT_EQ(three.areas.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    CRect expected = three.pageArea;
    // The vertical step is one rounded label height times the index, not the rounded total. With
    // 3507 pixels over 297 mm, 2 * Y(95) is 2242, whereas Y(190) would be 2243.
    expected.OffsetRect(Y(40), i * Y(95));
    EXPECT_EQ(three.areas[size_t(i)], expected) << "label " << i + 1;
  }
  RecordingPage two(&printer_, 1, 0, 0, 0, 0, 1);
  two.SetPaper(Paper("ｼｽﾃﾑ手帳(AVERY L7902)", 210, 297, {10, 10, 5, 5}));
  two.pageCount = 2;
  two.PrintSheet(1);
  ASSERT_EQ(two.areas.size(), 2u);
  EXPECT_EQ(two.areas[0], two.pageArea);
  CRect lower = two.pageArea;
  // The two-label sheet has no side strip, so the second label moves only down, by the halved
  // height of 148 mm.
  lower.OffsetRect(0, Y(148));
  EXPECT_EQ(two.areas[1], lower);
}

// A page of a refill form and one of a label sheet, with their headers, printed to PDF.
TEST_F(PrintPageTest, ARefillFormGetsItsOutlineHolesAndHeader) {
  const std::string path = scratch_.Path("forms.pdf");
  // The third member names the output file, so the print job goes to path, which is rendered again
  // below.
  DOCINFOA info{sizeof info, "ｽｹｼﾞｭｰﾙ印刷", path.c_str(), nullptr, 0};
  ASSERT_GT(printer_.StartDoc(&info), 0);

  ASSERT_GT(printer_.StartPage(), 0);
  RecordingPage form(&printer_, 1, 0, 0, 0, 0, 1);
  form.SetPaper(Paper("ｼｽﾃﾑ手帳", 95, 171, {10, 15, 10, 10}));
  form.titleBandFilled = 1;
  form.pageCount = 1;
  form.PrintSheet(1);
  // RecordingPage draws no header of its own, so the test asks for it after the sheet is printed
  // and before the page ends.
  CSize title = form.DrawHeader("2026年12月 週間予定表", TRUE, nullptr);
  EXPECT_GT(title.cx, 0);
  ASSERT_GT(printer_.EndPage(), 0);

  ASSERT_GT(printer_.StartPage(), 0);
  RecordingPage labels(&printer_, 1, 0, 0, 0, 0, 1);
  labels.SetPaper(Paper("ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, {10, 10, 5, 5}));
  labels.pageCount = 3;
  // The forms are drawn one by one instead of through PrintSheet, which would draw all three
  // before a header could be added to the first.
  for (int n = 1; n <= 3; ++n) {
    labels.DrawPage(n);
    labels.DrawHeader("Label " + CString(char('0' + n)), FALSE, nullptr);
  }
  ASSERT_GT(printer_.EndPage(), 0);
  // The document has to be ended before path is rendered, since the PDF is complete only then.
  ASSERT_GT(printer_.EndDoc(), 0);

  const int dpi = 100;
  const POINT offset = PrintingOffset();
  // Turns printer pixels into rendered ones: at 300 dpi the factor is 100 / 300, a third. The cast
  // to double keeps the division from giving 0.
  const double scale = dpi / double(printer_.GetDeviceCaps(LOGPIXELSX));
  // The darkest dot of the rendering within a box given in the printer's device pixels.
  auto darkest = [&](const GreyImage& image, int left, int top, int right, int bottom) {
    // Starts at white, so a box that lies wholly outside the image gives 255.
    int dark = 255;
    // Device coordinates count from the printable corner but the image from the paper's corner,
    // hence the added offset. With an offset of 50 and a factor of a third, device row 100 falls
    // on image row 50.
    for (int y = int((top + offset.y) * scale); y <= int((bottom + offset.y) * scale); ++y)
      for (int x = int((left + offset.x) * scale); x <= int((right + offset.x) * scale); ++x)
        if (x >= 0 && y >= 0 && x < image.width && y < image.height) dark = std::min(dark, int(image.At(x, y)));
    return dark;
  };
  GreyImage refill = RenderPdfPage(path, 1, dpi, "schedule_print_refill_form");
  ASSERT_GT(refill.width, 0);
  // The first hole (5 mm in, 20 mm down, 4 mm wide) is outlined; its middle stays white.
  EXPECT_LT(darkest(refill, X(4), Y(21), X(6), Y(23)), 220);  // a thin line prints grey here
  // The hole reaches from 5 to 9 mm across and from 20 to 24 mm down, so this box lies 1 mm inside
  // its outline on every side.
  EXPECT_GT(darkest(refill, X(6), Y(21), X(8), Y(23)), 200);
  // Between the third and the fourth hole there is none.
  EXPECT_GT(darkest(refill, X(4), Y(70), X(10), Y(100)), 200);
  // The title band is filled (navy prints dark) just under the top margin.
  EXPECT_LT(darkest(refill, X(60), Y(15) + 3, X(70), Y(15) + 5), 100);
  // Outside the form's outline the sheet is white.
  EXPECT_GT(darkest(refill, X(100), Y(50), X(150), Y(150)), 250);

  GreyImage sheet = RenderPdfPage(path, 2, dpi, "schedule_print_label_sheet");
  ASSERT_GT(sheet.width, 0);
  for (int n = 0; n < 3; ++n) {  // each label's band outline, 40 mm in, one form height apart
    SCOPED_TRACE(n);
    const int top = labels.pageArea.top + n * Y(95);
    const int left = labels.pageArea.left + Y(40);
    // Six pixels either way are about two rendered ones, enough to catch a thin line despite
    // rounding.
    EXPECT_LT(darkest(sheet, left + X(20), top - 6, left + X(30), top + 6), 220);
    EXPECT_GT(darkest(sheet, left - X(20), top - 3, left - X(10), top + 3), 250);  // the strip stays empty
  }
}

// One page is used throughout, so titleFonts collects the three requests in order. The single-byte
// title asks for the text font and the double-byte one for the day font with a zero date; on the
// refill form the height drops from 26 to 16.
TEST_F(PrintPageTest, TheTitleFontDependsOnDoubleByteCharactersAndTheForm) {
  RecordingPage page(&printer_, 1, 0, 0, 0, 0, 1);
  page.SetPaper(Paper("A4", 210, 297, {10, 10, 10, 10}));
  page.DrawHeader("Weekly", FALSE, nullptr);
  page.DrawHeader("週間予定", FALSE, nullptr);
  page.SetPaper(Paper("ｼｽﾃﾑ手帳(ｽﾘﾑ)", 80, 171, {10, 15, 10, 10}));
  page.DrawHeader("Weekly", FALSE, nullptr);
  EXPECT_EQ(page.titleFonts, (std::vector<std::string>{"text 0 26", "day 0 26 0", "text 0 16"}));
  EXPECT_TRUE(CPrintPage::HasDoubleByteChar("abc予"));
  EXPECT_FALSE(CPrintPage::HasDoubleByteChar("ｼｽﾃﾑ abc"));  // half-width katakana is one byte each
}

TEST(PrintPageRecords, ARepeatingToDoBecomesAToDoEntryOfItsKind) {
  for (uint16_t kind : {uint16_t(5), uint16_t(1)}) {
    // The buffer is zeroed and 8 bytes longer than the record, which leaves extra room for the
    // subject. master points into it, so bytes must not be resized while master is in use.
    std::vector<char> bytes(sizeof(RepeatRecord) + 8);
    auto* master = reinterpret_cast<RepeatRecord*>(bytes.data());
    master->key = RecKey{{4, 9}};
    master->repeatKind = kind;
    master->priority = 2;
    master->firstDate = RecordDate{2027, 1, 4};
    std::strcpy(master->subject, "日報");
    StoredEntry todo = CPrintPage::CopyRepeatToToDo(master, bytes.size());
    ASSERT_FALSE(todo.empty());
    const ToDoRecord* record = todo.As<ToDoRecord>();
    // Kind 5 is marked as a daily repeat and kind 1 as another repeat; the mark goes into the
    // second word of repeatKey, while the entry's own key keeps the master's 9.
    EXPECT_EQ(record->repeatKey.word[1], kind == 5 ? kDailyRepeatToDo : kOtherRepeatToDo);
    EXPECT_EQ(record->key.word[1], 9u);
    EXPECT_EQ(int(record->priority), 2);
    EXPECT_STREQ(record->subject, "日報");
  }
  // A size smaller than the fixed record is refused with an empty entry.
  RepeatRecord shortMaster{};
  EXPECT_TRUE(CPrintPage::CopyRepeatToToDo(&shortMaster, sizeof shortMaster - 10).empty());
}

TEST_F(PrintPageTest, FontsShrinkToTheirBoxAndStopAtTheSmallest) {
  FONTBLOCK block{};
  std::strcpy(block.faceName, "ＭＳ Ｐゴシック");
  block.points = 10;
  CPrintPage page(&printer_, 1, 0, 0, 0, 0, 1);
  CFont original;
  original.CreatePointFont(100, "ＭＳ Ｐゴシック", &printer_);
  printer_.SelectObject(&original);

  struct Case {
    int width;
    int height;
  };
  // The first two boxes are limited mainly by height and by width. The last two are too small for
  // a font to fit, so for them the test asks only that a font was created and selected.
  for (const Case c : {Case{60, 40}, Case{20, 200}, Case{1, 1}, Case{0, 30}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CFont font;
    CFont* previous = page.SelectFittingFont(&font, nullptr, 0, block, c.width, c.height, FALSE);
    ASSERT_NE(previous, nullptr);
    // The returned font is the one that was selected before, compared by handle; this is what a
    // caller needs to restore the device context.
    EXPECT_EQ(previous->m_hObject, original.m_hObject);
    TEXTMETRICA metrics{};
    printer_.GetTextMetrics(&metrics);
    EXPECT_NE(font.m_hObject, 0u);
    if (c.width >= 20) {
      EXPECT_LE(metrics.tmHeight, c.height);
      EXPECT_LE(metrics.tmMaxCharWidth, c.width);
    }
    // The original goes back before font is destroyed at the end of the round, because GDI should
    // not delete a font that is still selected.
    printer_.SelectObject(&original);
  }

  CFont fonts[4];
  FittingFont four[4] = {{&fonts[0], {1, 0, 0, 0}, 0}, {&fonts[1], {0, 1, 0, 0}, 0}, {&fonts[2], {}, 0}, {&fonts[3], {}, 0}};
  EXPECT_TRUE(page.SelectFittingFonts(four, block, 40, 40, 12, FALSE));
  TEXTMETRICA metrics{};
  printer_.GetTextMetrics(&metrics);
  EXPECT_LE(metrics.tmHeight, 40);
  printer_.SelectObject(&original);
  // Releases the first set, after it has been deselected, so that the same four objects can take
  // new fonts in the next call.
  for (CFont& f : fonts) f.DeleteObject();
  // No size fits a box of one pixel: the loop ends with the smallest fonts.
  EXPECT_TRUE(page.SelectFittingFonts(four, block, 1, 1, 12, FALSE));
  printer_.SelectObject(&original);
}

// Steps of whole years, given as years or as 12 or 24 months, keep the day passed in: 2026-12-31
// plus 24 months is 2028-12-31. A step of 1 or -1 month lands on the first instead, so 2027-01-10
// minus one month is 2026-12-01. The time of day is dropped, as the 9:00 case shows.
TEST(PrintPageDates, MonthsStepAcrossTheYearEnd) {
  struct Case {
    CTime date;
    int years, months, day;
    CTime expected;
  };
  const Case cases[] = {
      {CTime(2026, 12, 15, 9, 0, 0), 0, 12, 15, CTime(2027, 12, 15, 0, 0, 0)},
      {CTime(2026, 12, 15, 0, 0, 0), 0, 1, 15, CTime(2027, 1, 1, 0, 0, 0)},
      {CTime(2026, 11, 15, 0, 0, 0), 0, 1, 15, CTime(2026, 12, 1, 0, 0, 0)},
      {CTime(2026, 11, 15, 0, 0, 0), 0, 12, 15, CTime(2027, 11, 15, 0, 0, 0)},
      {CTime(2026, 5, 20, 0, 0, 0), 1, 0, 20, CTime(2027, 5, 20, 0, 0, 0)},
      {CTime(2026, 12, 31, 0, 0, 0), 0, 24, 31, CTime(2028, 12, 31, 0, 0, 0)},
      {CTime(2027, 1, 10, 0, 0, 0), 0, -1, 10, CTime(2026, 12, 1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date.Format("%Y-%m-%d")) + " +" + std::to_string(c.months));
    EXPECT_EQ(CPrintPage::AddMonths(c.date, c.years, c.months, c.day).GetTime(), c.expected.GetTime());
  }
}

TEST_F(PrintPageTest, WeekdaysFallInTheColumnsOfTheWeekStart) {
  CPrintPage page(&printer_, 1, 0, 0, 0, 0, 1);
  // Indexed by weekday number, 1 for Sunday to 7 for Saturday, so element 0 is only a filler. With
  // a Monday start Monday (2) moves to column 1 and Sunday (1) to column 7.
  const int sundayFirst[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  const int mondayFirst[8] = {0, 7, 1, 2, 3, 4, 5, 6};
  for (int day = 1; day <= 7; ++day) {
    page.weekStart = 0;
    EXPECT_EQ(page.GetWeekdayColumn(day), sundayFirst[day]) << day;
    // The week start is changed on the same page, so the column must follow its current value at
    // each call.
    page.weekStart = 1;
    EXPECT_EQ(page.GetWeekdayColumn(day), mondayFirst[day]) << day;
  }
}

}  // namespace
