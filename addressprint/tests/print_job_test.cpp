// A job through the host's print loop: the page count of each kind of paper, one page call per
// page, postcards on pages of the card's own size, a vanished record asked about, and the
// host's printer settings left as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/job/current_job.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/tests/print_host.h"
#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/ui/tests/pdf_probe.h"

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// A page is the paper to the hundredth of a point that the PDF's reader shows.
constexpr double kPagePoints = 0.01;

ItemForm FreeTextForm(const char* text) {
  ItemForm form;
  form.items.push_back(Item(kFreeTextItem, 100, 100, 900, 300, "ＭＳ 明朝", 14, false, text));
  form.pictures.emplace_back();
  return form;
}

// A picture that prints whatever drawers are installed: a template picture as an illustration.
ItemForm PictureForm() {
  const BYTE* picture = GetMetaFileResource(149);
  uint32_t words = 0;
  std::memcpy(&words, picture + 22 + 6, 4);
  ItemForm form;
  form.items.push_back(Item(kIllustrationItem, 50, 50, 950, 1430));
  form.pictures.emplace_back(reinterpret_cast<const char*>(picture), 22 + size_t(words) * 2);
  form.items.back().pictureSize = int32_t(form.pictures.back().size());
  return form;
}

class PrintJobTest : public PrintHostTest {};

TEST_F(PrintJobTest, PapersPrintOnPagesOfTheirOwnSizeOneRecordAPage) {
  struct Case {
    int category, paper;
    double width, height;  // mm, as the page lies
  } cases[] = {{1, 1, 100, 148}, {1, 9, 200, 148}, {2, 3, 120, 235}, {2, 7, 240, 332}, {4, 1, 201, 102}};
  AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1");
  AddAddress("青木花子", "5300001", "大阪府大阪市北区梅田1-2-3");
  AddAddress("佐藤一郎", "0600001", "北海道札幌市中央区北一条西1");
  for (const Case& c : cases) {
    ChooseForm(c.category, c.paper, 1, FreeTextForm("見本"));
    const std::string name = "paper_" + std::to_string(c.category) + "_" + std::to_string(c.paper);
    ASSERT_EQ(PrintToPdf(JobFromPrefs(), name), 3) << name;
    const auto sizes = PdfPageSizes(PdfPath(name));
    ASSERT_EQ(sizes.size(), 3u) << name;
    for (const auto& size : sizes) {
      EXPECT_NEAR(size.first, c.width * kPointsPerMm, kPagePoints) << name;
      EXPECT_NEAR(size.second, c.height * kPointsPerMm, kPagePoints) << name;
    }
  }
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(PrintJobTest, AJobLeavesTheHostsPrinterSettingsAsTheyWere) {
  AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1");
  ChooseForm(2, 8, 1, FreeTextForm("横長"));  // a landscape envelope
  const std::string before = HostSettingsBytes();
  PrintJobRecord job = JobFromPrefs();
  job.copies = 3;
  ASSERT_EQ(PrintToPdf(job, "envelope"), 1);
  EXPECT_EQ(HostSettingsBytes(), before);
  // The PDF printer makes no copies itself: the library draws the page three times.
  EXPECT_EQ(PdfPageSizes(PdfPath("envelope")).size(), 3u);
  EXPECT_EQ(CurrentJob().copies, 3);
}

TEST_F(PrintJobTest, FourPostcardsGoOnASheetAndTheLastSheetKeepsTheRest) {
  for (const char* name : {"一", "二", "三", "四", "五"}) AddAddress(name, "1000001", "東京都");
  ChooseForm(1, 11, 1, PictureForm());
  ASSERT_EQ(PrintToPdf(JobFromPrefs(), "four"), 2);
  const GreyImage second = RenderPdfPage(PdfPath("four"), 2, 50, "adprn_four_postcards_second_sheet");
  ASSERT_GT(second.width, 0);
  auto inkIn = [&](double left, double top, double right, double bottom) {
    int ink = 0;
    for (int y = int(top * second.height); y < int(bottom * second.height); ++y)
      for (int x = int(left * second.width); x < int(right * second.width); ++x) ink += second.At(x, y) < 128;
    return ink;
  };
  EXPECT_GT(inkIn(0, 0, 0.5, 0.5), 0);  // the fifth card, top left
  EXPECT_EQ(inkIn(0.5, 0, 1, 1), 0);
  EXPECT_EQ(inkIn(0, 0.5, 0.5, 1), 0);
}

TEST_F(PrintJobTest, AVanishedRecordIsAskedAboutAndNoGoesOnWithTheNextPage) {
  AddAddress("山田太郎", "1000001", "東京都");
  ListMissingKey(4711, 1);
  AddAddress("青木花子", "1000001", "東京都");
  ChooseForm(1, 2, 1, FreeTextForm("官製"));
  responder_.Script({IDNO});
  EXPECT_EQ(PrintToPdf(JobFromPrefs(), "gone_no"), 3);
  ASSERT_EQ(responder_.asked().size(), 1u);
  EXPECT_EQ(responder_.asked()[0].text,
            "印刷対象となる住所録データがありません。( ID = [4711] KEY = [1] )\n印刷を中止しますか？");
  responder_.Script({IDYES});
  EXPECT_EQ(PrintToPdf(JobFromPrefs(), "gone_yes"), 2);  // the job stops at the second page
}

TEST_F(PrintJobTest, NothingToPrintIsSaidAndNoJobStarts) {
  struct Case {
    const char* what;
    bool records;
    bool items;
    const char* text;
  } cases[] = {{"no records", false, true, "印刷するデータはありません。"},
               {"no items", true, false, "選択されたフォームに印刷項目が設定されていません。\n印刷を中止します。"}};
  for (const Case& c : cases) {
    ScriptedResponder responder;
    if (c.records) AddAddress("山田太郎", "1000001", "東京都");
    ChooseForm(1, 1, 1, c.items ? FreeTextForm("x") : ItemForm{});
    EXPECT_EQ(PrintToPdf(JobFromPrefs(), "none"), -1) << c.what;
    ASSERT_EQ(responder.asked().size(), 1u) << c.what;
    EXPECT_EQ(responder.asked()[0].text, c.text) << c.what;
  }
}

TEST_F(PrintJobTest, ATestPrintPrintsTheFirstPageOnly) {
  for (const char* name : {"一", "二", "三"}) AddAddress(name, "1000001", "東京都");
  ChooseForm(1, 1, 1, FreeTextForm("試し"));
  PrintJobRecord job = JobFromPrefs();
  job.testPrint = 1;
  EXPECT_EQ(PrintToPdf(job, "test"), 1);
  EXPECT_EQ(PdfPageSizes(PdfPath("test")).size(), 1u);
}

}  // namespace
