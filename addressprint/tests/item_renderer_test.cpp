// The item renderer: the kind each item prints as, the data it hands to the drawer of that
// kind (recipient and sender trading places on the reply card), items without an address
// record, the font as the drawers get it, and pictures: an illustration centred in its item, a
// picture record too short for its header drawing nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "addressprint/forms/item_kinds.h"
#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/tests/print_host.h"
#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/ui.h"

namespace {

struct Drawn {
  int kind;
  std::string text, secondText;
  RECT rect;
  int underline;
};
std::vector<Drawn> g_drawn;

void Record(ItemDrawing& drawing) {
  g_drawn.push_back({drawing.kind, drawing.text, drawing.secondText, drawing.rect, drawing.font->underline});
}

class ItemRendererTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    for (int kind = kRecipientPostcodeItem; kind <= kLastFieldItem; ++kind) SetItemKindDrawer(kind, Record);
    SetItemKindDrawer(kFreeTextItem, Record);
    g_drawn.clear();
    record_ = AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1");
    std::strcpy(record_.companyName, "株式会社ヴォルナ");
    std::strcpy(record_.companyPostalCode, "5300001");
    std::strcpy(sender_.postalCode, "0600001");
    std::strcpy(sender_.address, "北海道札幌市");
    std::strcpy(sender_.company, "差出商会");
    job_.category = 1;
    job_.paper = 1;
    job_.paperWidth = 100;
    job_.paperHeight = 148;
    dc_ = CreateCompatibleDC(0);
  }
  void TearDown() override {
    DeleteDC(dc_);
    for (int kind = kRecipientPostcodeItem; kind <= kLastFieldItem; ++kind) SetItemKindDrawer(kind, nullptr);
    SetItemKindDrawer(kFreeTextItem, nullptr);
    PrintHostTest::TearDown();
  }
  // What the drawer got for one item of `kind`, or kind -1 when nothing was drawn.
  Drawn DrawKind(int kind, const AddressRecord* record) {
    g_drawn.clear();
    FormItem item = Item(kind, 100, 200, 300, 400, "ＭＳ 明朝", 12, false, "自由な文");
    item.font.underline = 1;
    CItemRenderer(&job_, &sender_, true).DrawItem(dc_, item, {}, record, 5, 7, 1);
    return g_drawn.empty() ? Drawn{-1, "", "", {}, 0} : g_drawn[0];
  }

  AddressRecord record_{};
  SenderRecord sender_{};
  PrintJobRecord job_{};
  HDC dc_ = 0;
};

TEST_F(ItemRendererTest, EachKindDrawsAsItsKindWithItsData) {
  struct Case {
    int category, paper, kind, drawnAs;
    const char* text;
    const char* secondText;
  } cases[] = {
      {1, 1, 0, 0, "1000001", ""},
      {1, 1, 7, 7, "0600001", ""},
      {1, 10, 0, 7, "1000001", ""},  // the reply card: the record's code in the sender's style
      {1, 10, 7, 0, "0600001", ""},  // and the sender's in the recipient's
      {3, 1, 1, 8, "1000001", ""},   // labels print the recipient's code in the sender's style
      {1, 1, 3, 3, "東京都千代田区千代田1-1", ""},
      {1, 1, 10, 10, "北海道札幌市", ""},
      {1, 1, 5, 5, "株式会社ヴォルナ　御中", ""},
      {1, 10, 5, 5, "株式会社ヴォルナ", ""},
      {1, 1, 12, 12, "差出商会", ""},
      {1, 10, 12, 12, "差出商会　行", ""},
      {1, 1, 19, 19, "1000001", "東京都千代田区千代田1-1"},
      {1, 10, 20, 20, "0600001", "北海道札幌市"},  // the reply card's barcode is the sender's
      {1, 1, 23, 21, "", ""},
      {1, 1, 24, 22, "", ""},
      {1, 1, 14, 14, "", ""},
      {1, 1, 100, 100, "自由な文", ""},
  };
  for (const Case& c : cases) {
    job_.category = int16_t(c.category);
    job_.paper = int16_t(c.paper);
    const Drawn drawn = DrawKind(c.kind, &record_);
    EXPECT_EQ(drawn.kind, c.drawnAs) << c.category << "/" << c.paper << " kind " << c.kind;
    EXPECT_EQ(drawn.text, c.text) << c.category << "/" << c.paper << " kind " << c.kind;
    EXPECT_EQ(drawn.secondText, c.secondText) << c.category << "/" << c.paper << " kind " << c.kind;
  }
}

// A company name of blanks alone, half- or full-width, takes no honorific.
TEST_F(ItemRendererTest, ACompanyNameOfBlanksTakesNoHonorific) {
  std::strcpy(record_.companyName, "　 　");
  std::strcpy(sender_.company, " 　");
  job_.category = 1;
  job_.paper = 1;
  EXPECT_EQ(DrawKind(5, &record_).text, "　 　");
  job_.paper = 10;
  EXPECT_EQ(DrawKind(12, &record_).text, " 　");
  std::strcpy(record_.companyName, "　ヴォルナ ");
  job_.paper = 1;
  EXPECT_EQ(DrawKind(5, &record_).text, "　ヴォルナ 　御中");
}

TEST_F(ItemRendererTest, ItemsAreMovedByTheCellAndNeverUnderlined) {
  const Drawn drawn = DrawKind(3, &record_);
  EXPECT_EQ(drawn.rect.left, 105);
  EXPECT_EQ(drawn.rect.top, 207);
  EXPECT_EQ(drawn.rect.right, 305);
  EXPECT_EQ(drawn.rect.bottom, 407);
  EXPECT_EQ(drawn.underline, 0);
}

TEST_F(ItemRendererTest, WithoutARecordOnlyFreeTextsPrint) {
  for (int kind : {0, 3, 4, 7, 14, 19, 21}) EXPECT_EQ(DrawKind(kind, nullptr).kind, -1) << kind;
  EXPECT_EQ(DrawKind(100, nullptr).text, "自由な文");
  // The address of the work place when the record is addressed there, and its code.
  record_.addressee = 1;
  std::strcpy(record_.companyAddress, "大阪府大阪市北区梅田1-2-3");
  EXPECT_EQ(DrawKind(3, &record_).text, "大阪府大阪市北区梅田1-2-3");
  EXPECT_EQ(DrawKind(1, &record_).text, "5300001");
}

TEST_F(ItemRendererTest, AForeignAddressPrintsItsPartsInOneLine) {
  record_.form = kForeignForm;
  ForeignAddress parts{};
  std::strcpy(parts.country, "USA");
  std::strcpy(parts.state, "CA");
  std::strcpy(parts.city, "Palo Alto");
  std::strcpy(parts.street, "1 Main St");
  SetForeignAddress(record_.address, parts);
  EXPECT_EQ(DrawKind(3, &record_).text, "1 Main St,Palo Alto,CA,USA");
}

// The dark dots of a 300 dpi bitmap drawn by `draw`, as the bounding box of the ink.
RECT InkBox(const std::function<void(HDC)>& draw, int width, int height) {
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  draw(dc);
  SelectObject(dc, old);
  GreyImage grey = GreyOfBitmap(bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  RECT box{width, height, -1, -1};
  for (int y = 0; y < grey.height; ++y)
    for (int x = 0; x < grey.width; ++x)
      if (grey.At(x, y) < 200) box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                                      std::max<LONG>(box.right, x), std::max<LONG>(box.bottom, y)};
  return box;
}

std::string TemplatePicture() {
  const BYTE* picture = GetMetaFileResource(149);
  uint32_t words = 0;
  std::memcpy(&words, picture + 22 + 6, 4);
  return std::string(reinterpret_cast<const char*>(picture), 22 + size_t(words) * 2);
}

TEST_F(ItemRendererTest, AnIllustrationKeepsItsProportionsCentredAMillimetreInsideItsItem) {
  // At 96 dpi the item of 80 x 60 mm, less 1 mm each side, is 41..336 x 41..260 dots; the
  // card's picture of 100 x 148 mm fits its height: 148 dots wide, centred from 114.
  const std::string data = TemplatePicture();
  for (int preview : {0, 1}) {
    job_.preview = preview;
    const RECT box = InkBox(
        [&](HDC dc) {
          SetPrinterMetrics(dc);
          CItemRenderer(&job_, &sender_, true).DrawItem(dc, Item(kIllustrationItem, 100, 100, 900, 700), data, nullptr, 0, 0, 1);
        },
        400, 320);
    EXPECT_NEAR(box.left, 114, 2) << preview;
    EXPECT_NEAR(box.right, 262, 2) << preview;
    EXPECT_NEAR(box.top, 41, 2) << preview;
    EXPECT_NEAR(box.bottom, 260, 2) << preview;
  }
}

std::string PictureRecord(const RecKey& owner, const std::string& picture) {
  std::string record(26, '\0');
  std::memcpy(&record[8], &owner, 8);
  record[16] = 1;  // a metafile
  return record + picture;
}

TEST_F(ItemRendererTest, TheAddresssPictureRecordPrintsItsPicture) {
  AddressRecord owner = AddAddress("画像", "1000001", "東京都");
  std::string record = PictureRecord(owner.key, TemplatePicture());
  RecKey key{};
  ASSERT_TRUE(MakeNewRecKey(kPictureType, &key, 0, &owner.key, nullptr));
  std::memcpy(&record[0], &key, 8);
  ASSERT_EQ(WriteDBRecord(kPictureType, record.data(), DWORD(record.size())), kRecordDone);
  const RECT box = InkBox(
      [&](HDC dc) {
        SetPrinterMetrics(dc);
        CItemRenderer(&job_, &sender_, true).DrawItem(dc, Item(18, 100, 100, 900, 700), {}, &owner, 0, 0, 1);
      },
      400, 320);
  EXPECT_NEAR(box.left, 114, 8);
  EXPECT_NEAR(box.right, 262, 8);
  // Another address has no picture.
  AddressRecord other = AddAddress("無し", "1000001", "東京都");
  const RECT none = InkBox(
      [&](HDC dc) { CItemRenderer(&job_, &sender_, true).DrawItem(dc, Item(18, 100, 100, 900, 700), {}, &other, 0, 0, 1); },
      400, 320);
  EXPECT_LT(none.right, 0);
}

TEST_F(ItemRendererTest, APictureRecordNoLongerThanItsHeaderDrawsNothing) {
  const std::string whole = PictureRecord(record_.key, TemplatePicture());
  for (size_t size : {size_t(0), size_t(16), size_t(20), size_t(26), size_t(27), size_t(60), whole.size() - 1}) {
    const std::string cut = whole.substr(0, size);
    const RECT box = InkBox(
        [&](HDC dc) { CItemRenderer(&job_, &sender_, true).DrawPictureRecord(dc, {20, 20, 300, 300}, cut); }, 400, 320);
    EXPECT_LT(box.right, 0) << size;
  }
  const RECT box = InkBox(
      [&](HDC dc) { CItemRenderer(&job_, &sender_, true).DrawPictureRecord(dc, {20, 20, 300, 300}, whole); }, 400, 320);
  EXPECT_GT(box.right, 0);
}

}  // namespace
