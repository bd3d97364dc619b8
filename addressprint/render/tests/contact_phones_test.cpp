// The telephone items of a recipient: the first phone slot whose type has the kind wins,
// whatever the order of the data file's telephone-type table; the table's count is trusted
// only as far as its block holds entries; with both numbers, the shorter type name is padded
// so that both numbers start in one column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "addressprint/render/contact_item_drawer.h"
#include "addressprint/tests/print_host.h"
#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/tests/pdf_probe.h"

void InstallItemKindDrawers();

namespace {

class ContactPhones : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    savedTypes_ = Prefs().telTypes;
    savedCount_ = Prefs().telTypeCount;
  }
  void TearDown() override {
    if (Prefs().telTypes != savedTypes_) GlobalFree(Prefs().telTypes);
    Prefs().telTypes = savedTypes_;
    Prefs().telTypeCount = savedCount_;
    PrintHostTest::TearDown();
  }
  // The table: (key, name, kind) each; `claimed` is the count the preferences give.
  void SetTypes(const std::vector<std::tuple<DWORD, const char*, uint16_t>>& types, uint16_t claimed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, types.size() * sizeof(TelTypeItem));
    auto* items = static_cast<TelTypeItem*>(GlobalLock(block));
    for (size_t i = 0; i < types.size(); ++i) {
      items[i].key = std::get<0>(types[i]);
      std::strcpy(items[i].name, std::get<1>(types[i]));
      items[i].telType = std::get<2>(types[i]);
    }
    GlobalUnlock(block);
    Prefs().telTypes = block;
    Prefs().telTypeCount = claimed;
  }
  HGLOBAL savedTypes_ = 0;
  uint16_t savedCount_ = 0;
};

TEST_F(ContactPhones, TheFirstSlotOfTheKindWinsWhateverTheTablesOrder) {
  SetTypes({{7, "携帯", 0}, {3, "自宅FAX", 3}, {5, "自宅", 0}}, 3);
  int32_t types[8] = {3, 0, 0, 5, 7};
  char numbers[8][64] = {"03-1111-2222", "", "", "03-3333-4444", "090-5555-6666"};
  std::string label, number;
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(label, "自宅");
  EXPECT_EQ(number, "03-3333-4444");
  FindPhoneByKind(3, types, numbers, label, number);
  EXPECT_EQ(label, "自宅FAX");
  EXPECT_EQ(number, "03-1111-2222");
  // A slot without a number is passed over.
  std::strcpy(numbers[3], "");
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(number, "090-5555-6666");
}

TEST_F(ContactPhones, ACountPastTheTablesBlockReadsOnlyTheEntriesItHolds) {
  SetTypes({{5, "自宅", 0}}, 900);
  int32_t types[8] = {9, 5};
  char numbers[8][64] = {"1", "2"};
  std::string label, number;
  FindPhoneByKind(0, types, numbers, label, number);
  EXPECT_EQ(number, "2");
  FindPhoneByKind(3, types, numbers, label, number);
  EXPECT_EQ(number, "");
  EXPECT_EQ(label, "");
}

// Ink rows of a page's band of columns: (top, bottom, left, right) each, right exclusive.
struct InkLine {
  int top, bottom, left, right;
};
std::vector<InkLine> InkLines(const GreyImage& page, int left, int right) {
  std::vector<InkLine> lines;
  bool inside = false;
  for (int y = 0; y <= page.height; ++y) {
    int first = -1, last = -1;
    for (int x = left; y < page.height && x < right; ++x) {
      if (page.At(x, y) >= 128) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0 && !inside) lines.push_back({y, y, first, last + 1});
    if (first >= 0) {
      InkLine& line = lines.back();
      line.bottom = y + 1;
      line.left = std::min(line.left, first);
      line.right = std::max(line.right, last + 1);
    }
    inside = first >= 0;
  }
  return lines;
}

TEST_F(ContactPhones, BothNumbersOfTheTelFaxItemStartInOneColumn) {
  // "自宅" is four half-width cells and "FAX" three: padded, both numbers (of one length) end
  // at one place; unpadded, the FAX number would end a cell (6 points, 50 dots) to the left.
  InstallItemKindDrawers();
  SetTypes({{5, "自宅", 0}, {3, "FAX", 3}}, 2);
  struct Case {
    const char* name;
    const char* tel;
    const char* fax;
    size_t lines;
  };
  const Case cases[] = {
      {"both", "03-1111-2222", "06-3333-2222", 2},
      {"telephone alone", "03-1111-2222", "", 1},
      {"FAX alone", "", "06-3333-2222", 1},
      {"neither", "", "", 0},
  };
  constexpr int kDpi = 600;
  const int left = 100 * kDpi / 254, right = 900 * kDpi / 254;  // the item's columns, about
  AddressRecord record = AddAddress("山田 太郎", "160-0023", "東京都新宿区西新宿2-8-1");
  ItemForm form;
  form.items = {Item(6, 100, 100, 900, 400, "ＭＳ ゴシック", 12)};
  form.pictures.resize(1);
  ChooseForm(1, 1, 1, form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.phoneTypes[0] = 5;
    std::strcpy(record.phones[0], c.tel);
    record.phoneTypes[1] = 3;
    std::strcpy(record.phones[1], c.fax);
    ASSERT_EQ(RewriteDBRecord(kAddressType, &record, sizeof record), kRecordDone);
    ASSERT_EQ(PrintToPdf(JobFromPrefs(), "telfax"), 1);
    const GreyImage page = RenderPdfPage(PdfPath("telfax"), 1, kDpi, std::string("tel_fax_") + (c.lines == 2 ? "both" : ""));
    ASSERT_GT(page.width, 0);
    const auto lines = InkLines(page, left - 20, right + 20);
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines == 2) {
      EXPECT_NEAR(lines[0].left, lines[1].left, 12);  // both type names flush left, but for their bearings
      EXPECT_NEAR(lines[0].right, lines[1].right, 6);
    }
  }
}

}  // namespace
