// The picture page of the entry dialog, driven by messages: pictures loaded from files (bitmaps
// of several depths, a metafile, JPEG data) and pasted from the clipboard, described and drawn
// into the frame, saved with the address, copied back and deleted; files beyond the size a
// picture may have refused before they are read, damaged clipboard bitmaps refused, and a
// stored link to a bitmap file read as the picture pane reads it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/tests/loaded_addresses.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_ids.h"
#include "address/entry/picture_page.h"
#include "address/tests/entry/entry_dialog_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dib.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/file_dialog_answers.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/found_records.h"
#include "util/records/picture_record.h"
#include "util/tests/picture_samples.h"

namespace {

// A packed DIB of `bits` (8 with a table of `colours` entries, 16, 24), 40 by 20, a red left
// half and a blue right half.
std::string PackedDib(int bits, int colours = 0) {
  const int width = 40, height = 20;
  const int stride = ((width * bits + 31) / 32) * 4;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = WORD(bits);
  header.biClrUsed = DWORD(colours);
  std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
  for (int i = 0; i < colours; ++i) {
    const RGBQUAD colour = i == 0 ? RGBQUAD{0, 0, 255, 0} : i == 1 ? RGBQUAD{255, 0, 0, 0} : RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    dib.append(reinterpret_cast<const char*>(&colour), sizeof colour);
  }
  for (int y = 0; y < height; ++y) {
    std::string row(size_t(stride), '\0');
    for (int x = 0; x < width; ++x) {
      const bool red = x < width / 2;
      if (bits == 8) {
        row[size_t(x)] = char(red ? 0 : 1);
      } else if (bits == 16) {
        const uint16_t pixel = red ? uint16_t(31 << 10) : uint16_t(31);
        std::memcpy(&row[size_t(2 * x)], &pixel, 2);
      } else {
        const char pixel[3] = {char(red ? 0 : 255), 0, char(red ? 255 : 0)};
        std::memcpy(&row[size_t(3 * x)], pixel, 3);
      }
    }
    dib += row;
  }
  return dib;
}

std::string BitmapFile(const std::string& dib) {
#pragma pack(push, 1)
  struct {
    uint16_t type = 0x4D42;
    uint32_t size;
    uint32_t reserved = 0;
    uint32_t offset;
  } file;
#pragma pack(pop)
  file.size = uint32_t(sizeof file + dib.size());
  BITMAPINFOHEADER header;
  std::memcpy(&header, dib.data(), sizeof header);
  const size_t table = header.biBitCount <= 8 ? size_t(header.biClrUsed != 0 ? header.biClrUsed : 1u << header.biBitCount) * 4 : 0;
  file.offset = uint32_t(sizeof file + sizeof header + table);
  return std::string(reinterpret_cast<const char*>(&file), sizeof file) + dib;
}

std::string JpegBytes() { return SamplePicture("jpg", 64, 48); }

// A placeable metafile of one green rectangle, 2 by 1 inches at 1000 units per inch.
std::string PlaceableMetafile() {
  std::vector<uint16_t> words = {1, 9, 0x0300, 0, 0, 1, 7, 0, 0};  // header; size patched below
  const std::vector<uint16_t> origin = {5, 0, 0x020B, 0, 0};
  const std::vector<uint16_t> extent = {5, 0, 0x020C, 1000, 2000};
  const std::vector<uint16_t> brush = {7, 0, 0x02FC, 0, 0xA000, 0x0000, 0};  // solid, RGB(0, 160, 0)
  const std::vector<uint16_t> select = {4, 0, 0x012D, 0};
  const std::vector<uint16_t> rectangle = {7, 0, 0x041B, 900, 1900, 100, 100};
  const std::vector<uint16_t> end = {3, 0, 0};
  for (const auto* record : {&origin, &extent, &brush, &select, &rectangle}) words.insert(words.end(), record->begin(), record->end());
  words.insert(words.end(), end.begin(), end.end());
  const uint32_t size = uint32_t(words.size());
  std::memcpy(&words[3], &size, sizeof size);
  std::string placeable(22, '\0');
  const uint32_t key = 0x9AC6CDD7;
  std::memcpy(&placeable[0], &key, 4);
  const int16_t box[4] = {0, 0, 2000, 1000};
  std::memcpy(&placeable[6], box, sizeof box);
  const uint16_t perInch = 1000;
  std::memcpy(&placeable[14], &perInch, 2);
  return placeable + std::string(reinterpret_cast<const char*>(words.data()), words.size() * 2);
}

class PicturePageTest : public AddressEntryTest {
 protected:
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = scratch_.Path(name);
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return path;
  }
  static std::vector<RecordBytes> StoredPictures() { return FindAllRecords(kPictureType, RKEY_FND, nullptr); }
  static int16_t KindOf(const std::vector<BYTE>& record) { return FieldAt<int16_t>(record, offsetof(PictureHead, kind)); }
  static std::string DataOf(const std::vector<BYTE>& record, size_t trailing) {
    return std::string(reinterpret_cast<const char*>(record.data()) + 26, record.size() - 26 - trailing);
  }
  static void PutOnClipboard(HWND owner, UINT format, const std::string& bytes) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = NewBlockOf(bytes.data(), bytes.size());
    SetClipboardData(format, block);
    CloseClipboard();
  }
  static std::string ClipboardBytes(HWND owner, UINT format) {
    if (!OpenClipboard(owner)) return {};
    std::string bytes;
    if (HANDLE block = GetClipboardData(format); block != 0) {
      const std::vector<char> held = BytesOfBlock(block);
      bytes.assign(held.begin(), held.end());
    }
    CloseClipboard();
    return bytes;
  }
  // The texts of the boxes shown since `from` were asked.
  std::vector<std::string> AskedSince(size_t from) const {
    std::vector<std::string> all = Asked(boxes_);
    return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
  }
  FileDialogAnswers files_;
};

TEST_F(PicturePageTest, PicturesLoadedFromFilesAreDescribedAndTheWrongOnesRefusedWithTheLoadMessage) {
  struct Case {
    const char* name;
    std::string bytes;
    int kind;                 // -1: refused
    const char* description;  // of an accepted one
  } cases[] = {
      {"two hundred.bmp", BitmapFile(PackedDib(8, 200)), kPackedBitmapPicture, "200色ﾋﾞｯﾄﾏｯﾌﾟ"},
      {"high colour.BMP", BitmapFile(PackedDib(16)), kPackedBitmapPicture, "True Color(24ﾋﾞｯﾄ)ﾋﾞｯﾄﾏｯﾌﾟ"},
      {"true colour.bmp", BitmapFile(PackedDib(24)), kPackedBitmapPicture, "True Color(24ﾋﾞｯﾄ)ﾋﾞｯﾄﾏｯﾌﾟ"},
      {"drawing.wmf", PlaceableMetafile(), kMetafilePicture, "Windows Meta File"},
      {"photo.jpg", JpegBytes(), kJpegPicture, ""},
      // Read as a bitmap file by its extension, and no bitmap.
      {"photo.jpeg", JpegBytes(), -1, nullptr},
      // One byte more than a picture may have: refused before it is read.
      {"large.jpg", JpegBytes() + std::string(kMostPictureFileBytes + 1 - JpegBytes().size(), '\0'), -1, nullptr},
      {"large.bmp", std::string(kMostPictureFileBytes + 1, 'B'), -1, nullptr},
  };
  for (const Case& c : cases) {
    const std::string path = File(c.name, c.bytes);
    CAdrsEntryDlg dialog;
    Run(dialog, [&](CAdrsEntryDlg& d) {
      Type(d, IDC_NAME_EDIT, "山田太郎");
      ShowTab(d, 4);
      CPicturePage& page = d.PicturePage();
      ASSERT_TRUE(page.IsWindowVisible());
      EXPECT_FALSE(Enabled(page, IDC_PICTURE_COPY));
      files_.Script({path});
      const size_t asked = boxes_.asked().size();
      Click(page, IDC_PICTURE_LOAD);
      if (c.kind < 0) {
        EXPECT_TRUE(page.Picture().empty()) << c.name;
        ASSERT_EQ(AskedSince(asked).size(), 1u) << c.name;
        EXPECT_EQ(AskedSince(asked)[0].rfind("画像ﾃﾞｰﾀの読み込みに失敗しました。\n[", 0), 0u) << c.name;
        EXPECT_NE(AskedSince(asked)[0].find(c.name), std::string::npos) << c.name;
        EXPECT_EQ(page.IsPictureChanged(), 0) << c.name;
      } else {
        EXPECT_TRUE(AskedSince(asked).empty()) << c.name;
        EXPECT_EQ(KindOf(page.Picture()), c.kind) << c.name;
        EXPECT_EQ(page.Description(), c.description) << c.name;
        EXPECT_TRUE(Enabled(page, IDC_PICTURE_COPY)) << c.name;
        EXPECT_TRUE(Enabled(page, IDC_PICTURE_DELETE)) << c.name;
        ::UpdateWindow(page.m_hWnd);
        SnapshotWindow(d.m_hWnd, std::string("address_entry_picture_") + (c.kind == kPackedBitmapPicture ? "bitmap"
                                                                          : c.kind == kMetafilePicture   ? "metafile"
                                                                                                         : "jpeg"));
      }
      Click(d, IDOK);
    });
    if (c.kind < 0) continue;
    // Saved with the address: the bytes of the file (a 16-bit bitmap as its 24-bit copy).
    const AddressRecord address = LoadedRecords().back();
    std::vector<RecordBytes> stored;
    for (const RecordBytes& record : StoredPictures())
      if (std::memcmp(record.data() + 8, &address.key, 8) == 0) stored.push_back(record);
    ASSERT_EQ(stored.size(), 1u) << c.name;
    EXPECT_EQ(KindOf(stored[0]), c.kind) << c.name;
    if (c.kind == kJpegPicture || c.kind == kMetafilePicture) EXPECT_EQ(DataOf(stored[0], 1), c.bytes) << c.name;
    if (std::string(c.name) == "two hundred.bmp") EXPECT_EQ(DataOf(stored[0], 1), c.bytes.substr(14)) << c.name;
    if (std::string(c.name) == "high colour.BMP") {
      BITMAPINFOHEADER header;
      std::memcpy(&header, stored[0].data() + 26, sizeof header);
      EXPECT_EQ(header.biBitCount, 24) << c.name;
    }
  }
}

TEST_F(PicturePageTest, PastedPicturesKeepTheirKindAndADamagedBitmapIsRefused) {
  const std::string jpeg = JpegBytes();
  std::string damaged = PackedDib(24);
  damaged.resize(damaged.size() / 2);  // its rows run past the block
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 4);
    CPicturePage& page = d.PicturePage();
    struct Case {
      const char* format;
      std::string bytes;
      int kind;  // -1: refused, the picture before stays
    } cases[] = {
        {"CF_VRNZJPEG4", jpeg, kClipJpegPicture},
        {"CF_VRNJPEG4", jpeg, kJpegPicture},
        {"CF_DIB", PackedDib(16), kPackedBitmapPicture},
        {"CF_DIB", damaged, -1},
        // More than a picture may have, from another program.
        {"CF_VRNJPEG4", jpeg + std::string(kMostPictureFileBytes + 1 - jpeg.size(), '\0'), -1},
    };
    int kindBefore = -1;
    for (const Case& c : cases) {
      const UINT format = std::string(c.format) == "CF_DIB" ? CF_DIB : RegisterClipboardFormatA(c.format);
      PutOnClipboard(d.m_hWnd, format, c.bytes);
      const size_t asked = boxes_.asked().size();
      Click(page, IDC_PICTURE_PASTE);
      if (c.kind < 0) {
        EXPECT_EQ(AskedSince(asked), (std::vector<std::string>{"画像ﾃﾞｰﾀの貼り付けに失敗しました。"})) << c.format;
        EXPECT_EQ(KindOf(page.Picture()), kindBefore) << c.format;
        continue;
      }
      EXPECT_TRUE(AskedSince(asked).empty()) << c.format;
      EXPECT_EQ(KindOf(page.Picture()), c.kind) << c.format;
      if (c.kind != kPackedBitmapPicture) EXPECT_EQ(DataOf(page.Picture(), 0), jpeg) << c.format;
      kindBefore = c.kind;
    }
    EXPECT_EQ(page.Description(), "True Color(24ﾋﾞｯﾄ)ﾋﾞｯﾄﾏｯﾌﾟ");
    Click(d, IDCANCEL);
  });
}

TEST_F(PicturePageTest, AMetafileCopiedToTheClipboardPastesBackAsTheSameDrawing) {
  const std::string metafile = PlaceableMetafile();
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 4);
    CPicturePage& page = d.PicturePage();
    files_.Script({File("drawing.wmf", metafile)});
    Click(page, IDC_PICTURE_LOAD);
    ASSERT_EQ(KindOf(page.Picture()), kMetafilePicture);
    Click(page, IDC_PICTURE_COPY);
    Click(page, IDC_PICTURE_DELETE);
    EXPECT_TRUE(page.Picture().empty());
    const size_t asked = boxes_.asked().size();
    Click(page, IDC_PICTURE_PASTE);
    EXPECT_TRUE(AskedSince(asked).empty());
    ASSERT_EQ(KindOf(page.Picture()), kMetafilePicture);
    // A placeable header of the clipboard's size at 1000 units to the inch, then the metafile.
    const std::string pasted = DataOf(page.Picture(), 1);
    ASSERT_GT(pasted.size(), 22u);
    int16_t box[4];
    std::memcpy(box, pasted.data() + 6, sizeof box);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 0);
    EXPECT_EQ(box[2], 2000);
    EXPECT_EQ(box[3], 1000);
    uint16_t perInch;
    std::memcpy(&perInch, pasted.data() + 14, sizeof perInch);
    EXPECT_EQ(perInch, 1000);
    EXPECT_EQ(pasted.substr(22), metafile.substr(22));
    EXPECT_EQ(page.Description(), "Windows Meta File");
    Click(d, IDCANCEL);
  });
}

TEST_F(PicturePageTest, ThePasteButtonFollowsTheClipboardAtEachTick) {
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    ShowTab(d, 4);
    const UINT jpeg = RegisterClipboardFormatA("CF_VRNJPEG4");
    const UINT compressed = RegisterClipboardFormatA("CF_VRNZJPEG4");
    struct Case {
      UINT format;  // 0: an empty clipboard
      bool enabled;
    } cases[] = {{CF_DIB, true}, {0, false}, {CF_TEXT, false}, {jpeg, true}, {0, false}, {compressed, true}, {CF_DIB, true}};
    for (const Case& c : cases) {
      if (c.format != 0) {
        PutOnClipboard(d.m_hWnd, c.format,
                       c.format == CF_DIB ? PackedDib(24) : c.format == CF_TEXT ? std::string("text") : JpegBytes());
      } else {
        ASSERT_TRUE(OpenClipboard(d.m_hWnd));
        EmptyClipboard();
        CloseClipboard();
      }
      d.SendMessage(WM_TIMER, 1, 0);
      EXPECT_EQ(Enabled(d.PicturePage(), IDC_PICTURE_PASTE), c.enabled) << c.format;
      if (c.format == jpeg) SnapshotWindow(d.m_hWnd, "address_entry_picture_paste_jpeg_only");
    }
    Click(d, IDCANCEL);
  });
}

TEST_F(PicturePageTest, ASavedPictureIsShownAgainCopiedBackAndDeletedAndAnUnchangedOneIsNotWritten) {
  const std::string jpeg = JpegBytes();
  std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
  StoreAll(records);
  {
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, 0);
    Run(dialog, [&](CAdrsEntryDlg& d) {
      ShowTab(d, 4);
      files_.Script({File("photo.jpg", jpeg)});
      Click(d.PicturePage(), IDC_PICTURE_LOAD);
      Click(d, IDOK);
    });
  }
  const std::vector<RecordBytes> saved = StoredPictures();
  ASSERT_EQ(saved.size(), 1u);
  {
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, 0);
    Run(dialog, [&](CAdrsEntryDlg& d) {
      ShowTab(d, 4);
      CPicturePage& page = d.PicturePage();
      EXPECT_EQ(page.Picture(), saved[0]);
      EXPECT_TRUE(Enabled(page, IDC_PICTURE_COPY));
      Click(page, IDC_PICTURE_COPY);
      // The bytes the record holds after its head: the file and the byte a loaded file gets after it.
      EXPECT_EQ(ClipboardBytes(d.m_hWnd, RegisterClipboardFormatA("CF_VRNJPEG4")), DataOf(saved[0], 0));
      EXPECT_EQ(DataOf(saved[0], 1), jpeg);
      EXPECT_FALSE(ClipboardBytes(d.m_hWnd, CF_DIB).empty()) << "the picture as a bitmap too";
      Click(d, IDOK);
    });
  }
  EXPECT_EQ(StoredPictures(), saved) << "an unchanged picture is not written";
  {
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, 0);
    Run(dialog, [&](CAdrsEntryDlg& d) {
      ShowTab(d, 4);
      Click(d.PicturePage(), IDC_PICTURE_DELETE);
      EXPECT_FALSE(Enabled(d.PicturePage(), IDC_PICTURE_COPY));
      Click(d, IDOK);
    });
  }
  EXPECT_TRUE(StoredPictures().empty());
}

TEST_F(PicturePageTest, AStoredLinkToABitmapFileIsReadAsThePicturePaneReadsIt) {
  const std::string bitmap = File("linked.bmp", BitmapFile(PackedDib(24)));
  struct Case {
    std::string path;
    bool converted;
  } cases[] = {
      {bitmap, true},
      {"linked.bmp", false},  // not absolute: not read
      {scratch_.path(), false},  // a folder
  };
  for (const Case& c : cases) {
    std::vector<AddressRecord> records = {Address(kPersonDivision, "山田太郎")};
    StoreAll(records);
    std::vector<BYTE> link(26 + c.path.size() + 1, 0);
    PictureHead head{};
    std::memcpy(&head.addressKey, &records[0].key, 8);
    head.kind = kBitmapPathPicture;
    ASSERT_TRUE(MakeNewRecKey(kPictureType, &head.key, 0, &records[0].key, nullptr));
    std::memcpy(link.data(), &head, sizeof head);
    std::memcpy(link.data() + 26, c.path.data(), c.path.size());
    ASSERT_EQ(WriteDBRecord(kPictureType, link.data(), DWORD(link.size())), kRecordDone);
    CAdrsEntryDlg dialog;
    OpenOnRows(dialog, int16_t(LoadedRecords().size() - 1));
    Run(dialog, [&](CAdrsEntryDlg& d) {
      const size_t asked = boxes_.asked().size();
      ShowTab(d, 4);
      CPicturePage& page = d.PicturePage();
      if (c.converted) {
        EXPECT_EQ(KindOf(page.Picture()), kPackedBitmapPicture);
        EXPECT_EQ(page.IsPictureChanged(), 1);
        EXPECT_TRUE(AskedSince(asked).empty());
      } else {
        EXPECT_EQ(KindOf(page.Picture()), kBitmapPathPicture) << c.path;
        EXPECT_EQ(page.IsPictureChanged(), 0) << c.path;
        ASSERT_EQ(AskedSince(asked).size(), 1u) << c.path;
        EXPECT_EQ(AskedSince(asked)[0], "画像ﾃﾞｰﾀの読み込みに失敗しました。\n[" + c.path + "]");
      }
      Click(d, IDCANCEL);
    });
  }
}

}  // namespace
