// The panes beside the address table on a data file of known addresses: the detail list row by
// row, the picture pane with sound and damaged pictures of every kind, the business card in its
// three layouts, and the metafile conversion's checks of what a picture claims.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "address/card/adrs_card_pane.h"
#include "address/data/address_book.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/picture/adrs_picture_pane.h"
#include "address/picture/picture_fit.h"
#include "address/table/adrs_list_pane.h"
#include "address/tests/module/address_screen_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/found_records.h"
#include "util/records/picture_record.h"

namespace {

// A 100 x 50 packed bitmap of 24 bits: blue left half, red right half.
std::vector<BYTE> Bitmap(int width = 100, int height = 50) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  // Bitmap rows are padded to a multiple of four bytes: 100 pixels give 300 bytes as they are,
  // while 33 pixels would give 99 and be padded to 100. The default bitmap is thus 40 + 300 * 50 =
  // 15040 bytes long.
  int stride = (width * 3 + 3) & ~3;
  std::vector<BYTE> dib(sizeof header + size_t(stride) * height, 0);
  std::memcpy(dib.data(), &header, sizeof header);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      BYTE* p = dib.data() + sizeof header + size_t(y) * stride + size_t(x) * 3;
      // The pixel's bytes run blue, green, red, so index 0 makes the left half blue and index 2
      // the right half red. As all rows are alike, the bottom-up row order does not matter here.
      p[x < width / 2 ? 0 : 2] = 255;
    }
  }
  return dib;
}

// A metafile of one rectangle, with a placeable header boxing 0, 0 to 100, 50.
std::vector<BYTE> Metafile(uint32_t claimedWords = 0) {
  // Each record starts with its own length in words as a 32-bit number, low word first: the
  // rectangle has 2 words of length, 1 of function and 4 of parameters, which makes 7.
  std::vector<uint16_t> records = {
      7, 0, 0x041B, 40, 90, 10, 10,  // META_RECTANGLE bottom, right, top, left
      3, 0, 0,                       // META_EOF
  };
  // The true length in words of the 9-word head and the 10 words of records, 19 in all. The 22
  // bytes of the placeable header in front are not counted.
  uint32_t words = uint32_t(9 + records.size());
  std::vector<BYTE> bytes(22, 0);
  const uint32_t key = 0x9AC6CDD7;
  std::memcpy(bytes.data(), &key, 4);
  const int16_t box[4] = {0, 0, 100, 50};
  std::memcpy(bytes.data() + 6, box, sizeof box);
  const uint16_t inch = 96;
  std::memcpy(bytes.data() + 14, &inch, 2);
  // Zero asks for the true length; another value goes into the head as a false claim while the
  // bytes stay the same. Metafile(5000) claims 10000 bytes where only 38 follow the placeable
  // header.
  uint32_t size = claimedWords != 0 ? claimedWords : words;
  uint16_t head[9] = {1, 9, 0x300, uint16_t(size & 0xFFFF), uint16_t(size >> 16), 0, 7, 0, 0};
  bytes.insert(bytes.end(), reinterpret_cast<BYTE*>(head), reinterpret_cast<BYTE*>(head) + sizeof head);
  bytes.insert(bytes.end(), reinterpret_cast<BYTE*>(records.data()),
               reinterpret_cast<BYTE*>(records.data()) + records.size() * 2);
  return bytes;
}

// A bitmap file of the packed bitmap.
std::vector<BYTE> BitmapFile(const std::vector<BYTE>& dib) {
  std::vector<BYTE> file(14, 0);
  file[0] = 'B';
  file[1] = 'M';
  uint32_t size = uint32_t(14 + dib.size());
  std::memcpy(file.data() + 2, &size, 4);
  // The pixels start right after the 14-byte file header and the 40-byte bitmap header, at 54.
  // This holds only for bitmaps without a colour table, as the ones made by Bitmap are.
  uint32_t offset = 14 + 40;
  std::memcpy(file.data() + 10, &offset, 4);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

// Adds pictures, pane settings and row selection to the address screen. The tests store their
// records and choose the formats first, then call Open, and only then use Show and the panes. An
// index i counts in stored_, where addresses a test adds itself go to the end.
class AddressPanesTest : public AddressScreenTest {
 protected:
  // Stores a picture of the kind for the stored address i.
  void StorePicture(int i, int16_t kind, const std::vector<BYTE>& data) {
    PictureHead head{};
    head.addressKey = stored_[size_t(i)].key;
    head.kind = kind;
    // Fills head.key, so it has to run before the head is copied into the record. A failed ASSERT
    // leaves only this helper and not the test that called it.
    ASSERT_TRUE(MakeNewRecKey(kPictureType, &head.key, 0, &head.addressKey, nullptr));
    std::vector<BYTE> record(sizeof head);
    std::memcpy(record.data(), &head, sizeof head);
    record.insert(record.end(), data.begin(), data.end());
    ASSERT_EQ(WriteDBRecord(kPictureType, record.data(), DWORD(record.size())), kRecordDone);
  }
  CMainWnd* Frame() const { return AdrsApp().Frame(); }
  CAdrsView* View() const { return Frame()->View(); }
  // Makes the stored address i current, as a click on its row does.
  void Show(int i) {
    // SelectRow takes the row number counted from 1 that RecordNumberOf gives. Pumping afterwards
    // handles what the selection queued, so that the panes have caught up before a test reads
    // them.
    View()->Table()->SelectRow(RecordNumberOf(i), FALSE);
    host_->Pump();
  }
  // Finds the row of a stored address by comparing the second word of the keys in a copy of the
  // module's record list. Rows count from 1, so the first record gives 1, and 0 means the address
  // is not in the list, which the delete test relies on.
  int RecordNumberOf(int i) const {
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    int number = 0;
    for (int r = 0; r < int(records.size()); ++r)
      if (records[r].key.word[1] == stored_[size_t(i)].key.word[1]) number = r + 1;
    return number;
  }
  // Writes the pane choice straight into the preferences: two flags for the detail list and the
  // picture pane, and a number for the card. The tests call it before Open, with card 1 for the
  // business card and 0 otherwise.
  void SetFormats(bool detail, bool picture, int card) {
    Prefs().addressEntry[0] = detail ? 1 : 0;
    Prefs().addressEntry[1] = picture ? 1 : 0;
    Prefs().word2806 = uint16_t(card);
  }
  // The detail items of every kind: name, reading, postal code, address, phones by slot, the
  // company's name, its address and phones, birthday, notes.
  void ListDetailItems() {
    std::vector<uint16_t> items = {0, 1, 4, 6, 27, 32, 56, 58};
    // Both phone ranges include their ends and hold 20 items each, so together with the eight
    // above there are 48 items.
    for (uint16_t phone = 7; phone <= 26; ++phone) items.push_back(phone);
    for (uint16_t phone = 33; phone <= 52; ++phone) items.push_back(phone);
    for (int kind = 0; kind < 4; ++kind) {
      if (Prefs().firstItems[kind] != 0) GlobalFree(Prefs().firstItems[kind]);
      // Each kind gets a block of its own, because the line above frees them one by one; a handle
      // shared by the four kinds would be freed four times on the next call.
      HGLOBAL block = NewBlockOf(items.data(), items.size() * 2);
      Prefs().firstItems[kind] = block;
      Prefs().firstItemCounts[kind] = uint16_t(items.size());
    }
  }
};

TEST_F(AddressPanesTest, TheDetailListShowsEachLineAndOneBlockPerPhoneType) {
  SetPhoneTypes({PhoneType(501, "自宅", 0), PhoneType(502, "携帯", 1), PhoneType(503, "FAX", 3)});
  ListDetailItems();
  AddressRecord& r = stored_[1];
  std::strcpy(r.postalCode, "100-0005");
  std::strcpy(r.address, "東京都千代田区丸の内\r\n一丁目１番１号\r\nヴォルナビル");
  std::strcpy(r.phones[0], "03-1111-2222");
  r.phoneTypes[0] = 501;
  std::strcpy(r.phones[1], "090-3333-4444");
  r.phoneTypes[1] = 502;
  std::strcpy(r.phones[2], "080-5555-6666");
  r.phoneTypes[2] = 502;
  std::strcpy(r.companyName, "株式会社ヴォルナ");
  // Notes of 70 lines: the address has more rows than the item table has entries.
  std::string notes;
  for (int line = 0; line < 70; ++line) notes += std::to_string(line % 10) + "\r\n";
  std::strcpy(r.notes, notes.c_str());
  // The rewrite stamps the clock's now, which the last row shows.
  FixedClock later("2026-06-11 09:30:15");
  // The changed address is written before Open, so the list loads it with the new phones and
  // notes.
  ASSERT_EQ(RewriteDBRecord(kAddressType, &r, sizeof r), kRecordDone);
  Open(900, 560);
  Show(1);
  const std::vector<DetailRow>& rows = View()->Detail()->Rows();
  std::vector<std::pair<std::string, std::string>> shown;
  for (const DetailRow& row : rows) shown.push_back({row.name, row.value});
  // Gives the first row with the name, or -1. Only the first row of a block carries a name; the
  // rows after it have an empty one and are reached by counting on from the first.
  auto at = [&](const std::string& name) {
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i].first == name) return int(i);
    return -1;
  };
  int address = at("住所");
  ASSERT_GE(address, 0);
  ASSERT_LT(size_t(address + 2), shown.size());
  EXPECT_EQ(shown[size_t(address)].second, "東京都千代田区丸の内");
  EXPECT_EQ(shown[size_t(address) + 1], (std::pair<std::string, std::string>{"", "一丁目１番１号"}));
  EXPECT_EQ(shown[size_t(address) + 2], (std::pair<std::string, std::string>{"", "ヴォルナビル"}));
  int mobile = at("携帯");
  ASSERT_GE(mobile, 0);
  EXPECT_EQ(shown[size_t(mobile)].second, "090-3333-4444");
  // Two numbers of the same type share one block: the type's name stands beside the first number
  // only, and the second follows in the order of the slots.
  EXPECT_EQ(shown[size_t(mobile) + 1], (std::pair<std::string, std::string>{"", "080-5555-6666"}));
  // The home type has a single number, so its block is one row and the mobile block starts right
  // after it.
  EXPECT_EQ(at("自宅"), mobile - 1);
  // The type FAX is defined but no number uses it, so it gets no row at all.
  EXPECT_EQ(at("FAX"), -1);
  int notesRow = at("備考");
  ASSERT_GE(notesRow, 0);
  // Strictly greater, because the 70 notes rows from notesRow on must be followed by at least one
  // more row, the one with the time of the last update.
  EXPECT_GT(rows.size(), size_t(notesRow + 70));
  EXPECT_EQ(rows[size_t(notesRow) + 69].value, "9");
  const int updated = at("最終更新日時");
  ASSERT_GE(updated, 0);
  // The clock's 2026-06-11 09:30:15 is shown without leading zeros in the month and the hour.
  EXPECT_EQ(shown[size_t(updated)].second, "2026年6月11日 9時30分15秒");
  // Every row goes to the desk memo, one line each, the notes' last line too.
  ASSERT_TRUE(View()->Detail()->CopyAsText());
  std::string text;
  ASSERT_TRUE(OpenClipboard(0));
  if (HGLOBAL block = HGLOBAL(GetClipboardData(CF_TEXT)); block != 0) {
    // The clipboard keeps ownership of the block, so its bytes are copied and the handle is not
    // freed. A block can be larger than its text, hence the cut at the first zero.
    const std::vector<char> bytes = BytesOfBlock(block);
    text.assign(bytes.data(), strnlen(bytes.data(), bytes.size()));
  }
  CloseClipboard();
  // Each row ends with a line break, the last one included, so the breaks count the rows.
  EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\n')), rows.size());
  EXPECT_NE(text.find("\r\n               9\r\n               0\r\n               1\r\n"), std::string::npos);
  EXPECT_NE(text.find("住所           東京都千代田区丸の内\r\n               一丁目１番１号\r\n"), std::string::npos);
  SnapshotWindow(host_->host(), "address_table_with_detail_list");
}

TEST_F(AddressPanesTest, ABitmapIsScaledIntoThePaneAndCentred) {
  StorePicture(1, kPackedBitmapPicture, [] {
    std::vector<BYTE> data = Bitmap();
    data.push_back(0);  // the stored bitmap fills the record but for its last byte
    return data;
  }());
  SetFormats(true, true, 0);
  Open(900, 560);
  Show(1);
  CAdrsPicturePane* picture = View()->Picture();
  ASSERT_TRUE(picture->HasPicture());
  // Drawn once the pane paints.
  RenderWindow(host_->host());
  const RECT& drawn = picture->DrawnRect();
  RECT client;
  GetClientRect(picture->m_hWnd, &client);
  // The expected place comes from FitPicture on the client area less one pixel at each edge, so
  // this part checks what the pane does with its area. The fixed numbers further down check
  // FitPicture itself: at 398 wide, a 100 x 50 picture is 398 * 50 / 100 = 199 high.
  RECT expected = FitPicture(RECT{1, 1, client.right - 1, client.bottom - 1}, 100, 50);
  EXPECT_EQ(drawn.left, expected.left);
  EXPECT_EQ(drawn.top, expected.top);
  EXPECT_EQ(drawn.right - drawn.left, expected.right - expected.left);
  SnapshotWindow(host_->host(), "address_detail_list_with_picture");
  // The example of a 400 x 400 pane: 398 x 199 from (2, 99).
  RECT fitted = FitPicture(RECT{1, 1, 399, 399}, 100, 50);
  EXPECT_EQ(fitted.left, 2);
  EXPECT_EQ(fitted.top, 99);
  EXPECT_EQ(fitted.right - fitted.left, 398);
  EXPECT_EQ(fitted.bottom - fitted.top, 199);
}

TEST_F(AddressPanesTest, DamagedPicturesLeaveThePaneEmpty) {
  ScratchFolder files;
  const std::string folder = files.path();
  const std::string goodFile = files.Path("good.bmp");
  {
    std::vector<BYTE> bytes = BitmapFile(Bitmap());
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the pane reads it.
    std::ofstream(goodFile, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  const std::string lyingFile = files.Path("lying.bmp");
  {
    std::vector<BYTE> dib = Bitmap();
    int32_t height = 5000;
    // Offset 8 is the height in the bitmap header. At 300 bytes a row, 5000 rows would need
    // 1500000 bytes where the file holds 15000. The file itself exists, so the case expects an
    // empty pane and no message.
    std::memcpy(dib.data() + 8, &height, 4);
    std::vector<BYTE> bytes = BitmapFile(dib);
    std::ofstream(lyingFile, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  const std::string pipe = files.Path("pipe.bmp");
  // Opening a pipe that nobody writes to blocks the reader, so a pane that simply opened the link
  // would hang the test here. The link to /dev/zero is the similar case of a source that never
  // ends.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto path = [](const std::string& p) {
    // A link is stored as the path's bytes with a closing zero. The last case of the table leaves
    // the zero out on purpose, with 300 letters and no end.
    std::vector<BYTE> bytes(p.begin(), p.end());
    bytes.push_back(0);
    return bytes;
  };
  std::vector<BYTE> lyingHeader = Bitmap();
  int32_t wide = 100000;
  // Offset 4 is the width: 100000 pixels make rows of 300000 bytes, and the whole block is only
  // about 15000 long.
  std::memcpy(lyingHeader.data() + 4, &wide, 4);
  std::vector<BYTE> lyingColours = Bitmap();
  uint16_t eight = 8;
  std::memcpy(lyingColours.data() + 14, &eight, 2);
  uint32_t colours = 70000;
  // Offset 14 is the bits per pixel and offset 32 the number of colours used. With 8 bits the
  // header can have a colour table, and 70000 entries of 4 bytes would take 280000 bytes.
  std::memcpy(lyingColours.data() + 32, &colours, 4);
  std::vector<BYTE> lyingSize = Bitmap();
  uint32_t headerSize = 5000;
  // With a header of 5000 bytes the 15000 bytes of pixels would end at 20000, beyond the 15041
  // bytes stored.
  std::memcpy(lyingSize.data(), &headerSize, 4);
  // A case expects one of three outcomes: a picture is drawn, the pane stays empty silently
  // because the data contradicts itself, or it stays empty and one message names the file, because
  // the link leads to no ordinary file.
  struct Case {
    const char* what;
    int16_t kind;
    std::vector<BYTE> data;
    bool shown;
    bool missingMessage;
  } cases[] = {
      {"a sound bitmap", kPackedBitmapPicture, Bitmap(), true, false},
      {"a header wider than its bits", kPackedBitmapPicture, lyingHeader, false, false},
      {"more colours than the block holds", kPackedBitmapPicture, lyingColours, false, false},
      {"a header size past the block", kPackedBitmapPicture, lyingSize, false, false},
      {"a bitmap of one byte", kPackedBitmapPicture, {0}, false, false},
      {"a sound metafile", kMetafilePicture, Metafile(), true, false},
      {"a metafile longer than its bytes", kMetafilePicture, Metafile(5000), false, false},
      {"a metafile shorter than its head", kMetafilePicture, {1, 0, 9, 0}, false, false},
      {"a linked bitmap file", kBitmapPathPicture, path(goodFile), true, false},
      {"a linked file whose bitmap lies", kBitmapPathPicture, path(lyingFile), false, false},
      {"a linked folder", kBitmapPathPicture, path(folder), false, true},
      {"a linked device", kBitmapPathPicture, path("/dev/zero"), false, true},
      {"a linked pipe", kBitmapPathPicture, path(pipe), false, true},
      {"a relative link", kBitmapPathPicture, path("good.bmp"), false, true},
      {"a missing file", kBitmapPathPicture, path(files.Path("gone.bmp")), false, true},
      {"a link without its end", kBitmapPathPicture, std::vector<BYTE>(300, 'a'), false, true},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    AddressRecord record = Address(kPersonDivision, "画像", "ｶﾞｿﾞｳ");
    // Stored before it is copied into stored_, because StorePicture and Show find the address by
    // the key in that copy.
    StoreAddress(&record);
    stored_.push_back(record);
    std::vector<BYTE> data = cases[c].data;
    // A stored bitmap fills its record but for the last byte.
    if (cases[c].kind == kPackedBitmapPicture) data.push_back(0);
    StorePicture(int(stored_.size()) - 1, cases[c].kind, data);
  }
  SetFormats(false, true, 0);
  Open(900, 560);
  ScriptedResponder boxes;
  for (size_t c = 0; c < std::size(cases); ++c) {
    // The responder collects the boxes of the whole loop, so each case counts only those added
    // since this point.
    size_t asked = boxes.asked().size();
    // The cases' addresses are the last in stored_. With 5 addresses there before and 16 cases
    // added, case 0 is at 21 - 16 + 0 = 5.
    Show(int(stored_.size() - std::size(cases) + c));
    CAdrsPicturePane* picture = View()->Picture();
    RenderWindow(host_->host());
    // An empty rectangle means nothing was drawn. Sound pictures come before damaged ones in the
    // table, so a rectangle left over from the previous address would show up as a failure.
    bool drawn = picture->DrawnRect().right > picture->DrawnRect().left;
    EXPECT_EQ(drawn, cases[c].shown) << cases[c].what;
    EXPECT_EQ(boxes.asked().size() - asked, cases[c].missingMessage ? 1u : 0u) << cases[c].what;
    // The count is tested again because a failed EXPECT does not stop the loop, and back() on an
    // empty list would be undefined.
    if (cases[c].missingMessage && boxes.asked().size() > asked) {
      // Searching backwards from position 0 can match only at the very start, so this checks the
      // beginning of the message and leaves the file name after it open.
      EXPECT_EQ(boxes.asked().back().text.rfind("ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙが存在しません。(ﾌｧｲﾙ名=", 0), 0u) << cases[c].what;
      EXPECT_EQ(boxes.asked().back().caption, "エラー");
    }
    if (c == 0) SnapshotWindow(host_->host(), "address_picture_pane");
  }
}

TEST_F(AddressPanesTest, TheCardDrawsTheShopHomeAndWorkLayouts) {
  SetPhoneTypes({PhoneType(501, "電話", 0), PhoneType(502, "携帯", 1), PhoneType(503, "FAX", 3),
                 PhoneType(504, "ﾒｰﾙ", 5), PhoneType(505, "URL", 7)});
  // Fills the first five slots with one number for each of the types 501 to 505, in the home or
  // the work fields. The three cards therefore show the same numbers and differ by layout.
  auto fill = [](AddressRecord* r, bool work) {
    auto& phones = work ? r->workPhones : r->phones;
    auto& types = work ? r->workPhoneTypes : r->phoneTypes;
    const char* numbers[] = {"03-1234-5678", "090-1111-2222", "03-1234-5679", "info@vorna.example", "https://vorna.example/"};
    for (int s = 0; s < 5; ++s) {
      std::strcpy(phones[s], numbers[s]);
      types[s] = 501 + s;
    }
  };
  AddressRecord shop = Address(kShopDivision, "喫茶ヴォルナ", "ｷｯｻｳﾞｫﾙﾅ");
  std::strcpy(shop.postalCode, "150-0001");
  std::strcpy(shop.address, "東京都渋谷区神宮前一丁目二番三号　ヴォルナ表参道ビルディング一階受付窓口");
  fill(&shop, false);
  AddressRecord home = Address(kPersonDivision, "山本花子", "ﾔﾏﾓﾄﾊﾅｺ");
  std::strcpy(home.postalCode, "230-0001");
  std::strcpy(home.address, "神奈川県横浜市鶴見区矢向1-2-3");
  fill(&home, false);
  AddressRecord work = Address(kCompanyDivision, "高橋誠", "ﾀｶﾊｼﾏｺﾄ");
  // The work card's record sets addressee and fills the company's fields and the work phones; its
  // home address and home phones are not set here.
  work.addressee = 1;
  std::strcpy(work.companyName, "ヴォルナ情報システム株式会社");
  std::strcpy(work.department, "開発本部 第二開発部 住所録グループ");
  std::strcpy(work.title, "主任");
  std::strcpy(work.companyPostalCode, "530-0001");
  std::strcpy(work.companyAddress, "大阪府大阪市北区梅田三丁目四番五号 ヴォルナ梅田タワー二十階");
  fill(&work, true);
  for (AddressRecord* r : {&shop, &home, &work}) {
    StoreAddress(r);
    stored_.push_back(*r);
  }
  SetFormats(false, false, 1);
  Open(900, 560);
  struct Case {
    // Indexes into stored_: the fixture's own addresses take 0 to 4, and the three added above
    // follow in the order they were stored.
    int index;
    const char* png;
    size_t slots;
    const char* firstText;
  } cases[] = {
      {5, "address_card_shop", 7, "喫茶ヴォルナ"},
      {6, "address_card_home", 7, "山本花子"},
      {7, "address_card_work", 11, "ヴォルナ情報システム株式会社"},
  };
  for (const Case& c : cases) {
    Show(c.index);
    HWND card = View()->Card()->m_hWnd;
    ASSERT_TRUE(IsWindowVisible(card)) << c.png;
    SnapshotWindow(host_->host(), c.png);
    // Refers to the pane's own list, read after the snapshot has rendered the window. Showing
    // another address changes what the pane holds, so the list is fetched again below after each
    // Show and render.
    const std::vector<CardSlot>& slots = View()->Card()->Slots();
    ASSERT_EQ(slots.size(), c.slots) << c.png;
    EXPECT_EQ(slots[0].text, c.firstText);
    for (const CardSlot& slot : slots) {
      // A field the address leaves empty still has its slot, which is why the count is fixed for
      // each layout, but there is no text to find a height for.
      if (slot.text.empty()) continue;
      // Every text found a height that fits its box.
      EXPECT_GT(slot.heightLimit, 0) << c.png << " " << slot.text;
    }
  }
  // The shop's long address is split over two lines; the home phones share one line.
  Show(5);
  RenderWindow(host_->host());
  // The second line of a split address begins with a full-width space, so searching for the break
  // and the space together finds the split.
  EXPECT_NE(View()->Card()->Slots()[2].text.find("\n　"), std::string::npos);
  Show(6);
  RenderWindow(host_->host());
  // The type named 電話 is printed as TEL while 携帯 keeps its name, and two spaces follow each
  // number, the last one too.
  EXPECT_EQ(View()->Card()->Slots()[3].text, "TEL:03-1234-5678  携帯:090-1111-2222  ");
  Show(7);
  RenderWindow(host_->host());
  const std::vector<CardSlot>& slots = View()->Card()->Slots();
  // The department is split at its last space, which is dropped; the earlier space stays inside
  // the first part.
  EXPECT_EQ(slots[1].text + "|" + slots[2].text, "開発本部 第二開発部|住所録グループ");
  // The department is capped below the company name's size.
  EXPECT_LE(slots[1].heightLimit, slots[0].heightLimit - 2);
}

TEST_F(AddressPanesTest, DeleteTakesTheFirstPictureOfTheFocusedPaneWithoutAsking) {
  std::vector<BYTE> first = Bitmap();
  first.push_back(0);
  std::vector<BYTE> second = Bitmap(40, 40);
  second.push_back(0);
  StorePicture(1, kPackedBitmapPicture, first);
  StorePicture(1, kPackedBitmapPicture, second);
  // Another address gets a picture as well, to show that the deletes below touch only the current
  // address.
  StorePicture(2, kPackedBitmapPicture, first);
  SetFormats(true, true, 0);
  Open(900, 560);
  // Asks the data file anew on each call, so the counts tell what is stored and not what the pane
  // shows.
  auto picturesOf = [&](int i) { return FindAllRecords(kPictureType, ADRS_FND, &stored_[size_t(i)].key); };
  ASSERT_EQ(picturesOf(1).size(), 2u);
  Show(1);
  CAdrsPicturePane* picture = View()->Picture();
  // With the focus in the table, delete takes the address with both its pictures, and the
  // undo brings them back.
  SetFocus(View()->Table()->m_hWnd);
  host_->Command(kDeleteCommand);
  host_->Pump();
  EXPECT_TRUE(picturesOf(1).empty());
  EXPECT_EQ(RecordNumberOf(1), 0);
  host_->Command(kUndoCommand);
  host_->Pump();
  EXPECT_EQ(picturesOf(1).size(), 2u);
  // The delete took the current row out of the list, so the address is made current again before
  // its picture is deleted.
  Show(1);
  // Delete reaches the picture only while its pane has the focus, and asks the host about its
  // trash as a delete of addresses does.
  SetFocus(picture->m_hWnd);
  // Emptied so that only the picture's own question is left to compare, without those from the
  // delete in the table.
  host_->trashQuestions.clear();
  host_->Command(kDeleteCommand);
  host_->Pump();
  EXPECT_EQ(host_->trashQuestions, std::vector<WPARAM>{0});
  std::vector<RecordBytes> left = picturesOf(1);
  ASSERT_EQ(left.size(), 1u);
  // The record is the head followed by the data as it was stored, extra byte included. Equality
  // with the second picture proves that the one stored first was deleted.
  EXPECT_EQ(std::vector<BYTE>(left[0].begin() + sizeof(PictureHead), left[0].end()), second);
  EXPECT_EQ(picturesOf(2).size(), 1u);
  // The pane shows what is left, and cut deletes as delete does.
  ASSERT_TRUE(picture->HasPicture());
  RenderWindow(host_->host());
  // The remaining picture is 40 x 40, so it is drawn as a square; the deleted 100 x 50 one would
  // be twice as wide as high.
  EXPECT_EQ(picture->DrawnRect().right - picture->DrawnRect().left, picture->DrawnRect().bottom - picture->DrawnRect().top);
  host_->Command(kCutCommand);
  host_->Pump();
  EXPECT_TRUE(picturesOf(1).empty());
  EXPECT_FALSE(picture->HasPicture());
  // Nothing left to delete: nothing happens.
  picture->DeletePicture();
  EXPECT_EQ(picturesOf(2).size(), 1u);
  SnapshotWindow(host_->host(), "address_picture_deleted");
}

}  // namespace
