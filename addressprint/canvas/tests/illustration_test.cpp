// Illustrations on the layout canvas: a bitmap or placeable metafile picked from the album
// folder through the viewer's stand-in, placed, stored into the form, saved, reloaded and
// drawn; damaged files refused with a message, the form unchanged.
#include <gtest/gtest.h>

#include <cstring>

#include "addressprint/canvas/pixlook.h"
#include "addressprint/canvas/tests/canvas_host.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/base/folders.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/file_dialog_answers.h"
#include "testsupport/scoped_variables.h"

namespace {

constexpr int kSide = 16;

// A 16 x 16 bitmap file of one colour, 24 bits.
std::string BitmapFile(uint8_t red, uint8_t green, uint8_t blue) {
  const uint32_t rowBytes = kSide * 3, pixels = rowBytes * kSide;
  std::string file(14 + 40 + pixels, '\0');
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&file[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&file[at], &v, 2); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, kSide);
  put32(22, kSide);
  put16(26, 1);
  put16(28, 24);
  put32(34, pixels);
  for (uint32_t i = 0; i < pixels; i += 3) {
    file[54 + i] = char(blue);
    file[54 + i + 1] = char(green);
    file[54 + i + 2] = char(red);
  }
  return file;
}

// A placeable metafile of the template library: a postcard's blank design.
std::string MetafileFile() {
  const BYTE* picture = GetMetaFileResource(149);
  uint32_t words = 0;
  std::memcpy(&words, picture + 22 + 6, 4);
  return std::string(reinterpret_cast<const char*>(picture), 22 + size_t(words) * 2);
}

class IllustrationTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    program_ = scratch_.Path("program");
    variables_.Set("VRN_PROGRAM_DIR", program_.c_str());
    ASSERT_TRUE(MakeFolders(program_ + "/STAMP", 0700));
  }

  std::string Stamp(const std::string& name, const std::string& bytes) {
    const std::string path = program_ + "/STAMP/" + name;
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return path;
  }

  // Picks the file through the viewer's stand-in, pasted at the paper's top-left corner.
  void Paste(const std::string& path) {
    answers_.Script({path});
    const RECT paper = canvas_->GetPaperBox();
    canvas_->PasteIllustration({paper.left + 20, paper.top + 20, paper.left + 60, paper.top + 60});
  }

  std::string program_;
  ScopedVariables variables_;
  FileDialogAnswers answers_;
};

TEST_F(IllustrationTest, APickedPictureIsPlacedThirtyMillimetresSquare) {
  const struct {
    const char* name;
    std::string bytes;
    bool metafile;
  } cases[] = {{"stamp.bmp", BitmapFile(255, 0, 0), false}, {"stamp.WMF", MetafileFile(), true}};
  for (const auto& c : cases) {
    Open({Item(3, 500, 800, 700, 1400, "ＭＳ 明朝", 20, true), Item(14, 750, 800, 950, 1400, "ＭＳ 明朝", 26, true)});
    const size_t asked = answers_.asked().size();
    Paste(Stamp(c.name, c.bytes));
    ASSERT_EQ(answers_.asked().size(), asked + 1);
    EXPECT_EQ(answers_.asked().back().folder, program_ + "/STAMP");
    EXPECT_EQ(answers_.asked().back().title, "スタンプ");
    ASSERT_EQ(canvas_->GetItemCount(), 3) << c.name;
    // A metafile goes on top; a bitmap under every text.
    const int index = c.metafile ? 2 : 0;
    const CanvasItem& item = canvas_->GetItem(index);
    EXPECT_EQ(item.kind, kIllustrationItem);
    EXPECT_EQ(item.selected, 1);
    EXPECT_EQ(canvas_->GetMode(), kCanvasOne);
    EXPECT_EQ(notices_.back(), 1u);
    if (c.metafile) {
      EXPECT_EQ(item.picture, c.bytes);
    } else {
      // The bitmap as a packed DIB: the file without its 14-byte head.
      ASSERT_GE(item.picture.size(), c.bytes.size() - 14);
      EXPECT_EQ(item.picture.substr(0, c.bytes.size() - 14), c.bytes.substr(14));
    }
    const FormItem stored = Stored()[size_t(index)];
    EXPECT_NEAR(stored.right - stored.left, 300, 1);
    EXPECT_NEAR(stored.bottom - stored.top, 300, 1);
  }
}

TEST_F(IllustrationTest, AStoredIllustrationIsSavedReloadedAndDrawn) {
  Open({Item(3, 100, 200, 400, 900, "ＭＳ 明朝", 20, true)});
  Paste(Stamp("red.bmp", BitmapFile(255, 0, 0)));
  ASSERT_EQ(canvas_->GetItemCount(), 2);
  ASSERT_TRUE(canvas_->StoreItems());
  ChooseForm(1, 1, 1, context_.items);
  const PrintJobRecord job = JobFromPrefs();

  ItemForm loaded;
  ASSERT_TRUE(LoadItemFormFile(1, 1, 1, job.formFile, &loaded).ok);
  ASSERT_EQ(loaded.items.size(), 2u);
  EXPECT_EQ(loaded.items[0].kind, kIllustrationItem);
  EXPECT_EQ(loaded.pictures[0], context_.items.pictures[0]);
  canvas_.reset();
  Open(loaded.items);
  context_.items.pictures = loaded.pictures;
  canvas_->LoadItems();
  ASSERT_EQ(canvas_->GetItemCount(), 2);
  EXPECT_EQ(canvas_->GetItem(0).picture, loaded.pictures[0]);

  const WindowImage image = SnapshotWindow(hostWindow_, "canvas_illustration_reloaded");
  RECT frame = canvas_->GetItem(0).GetRect();
  OffsetRect(&frame, 10 + 1, 10 + 1);  // the canvas stands at 10, 10 in its host, inside a border
  const int area = (frame.right - frame.left) * (frame.bottom - frame.top);
  EXPECT_GT(image.Count(frame, RGB(255, 0, 0)), area / 2);
}

TEST_F(IllustrationTest, ADamagedFileIsRefusedAndTheFormStaysAsItWas) {
  const std::string metafile = MetafileFile();
  std::string wrongSize = metafile;
  const uint32_t words = 0x7FFFFFF0;
  std::memcpy(&wrongSize[22 + 6], &words, 4);
  std::string noBox = metafile;
  std::memset(&noBox[6], 0, 8);
  const std::string bitmap = BitmapFile(0, 0, 255);
  std::string hugeBitmap = bitmap;
  const uint32_t height = 0x100000;
  std::memcpy(&hugeBitmap[22], &height, 4);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut.wmf", metafile.substr(0, metafile.size() / 2)},
      {"size.wmf", wrongSize},
      {"nobox.wmf", noBox},
      {"text.wmf", "not a picture at all, only words"},
      {"cut.bmp", bitmap.substr(0, 100)},
      {"tall.bmp", hugeBitmap},
  };
  Open({Item(3, 100, 200, 400, 900, "ＭＳ 明朝", 20, true)});
  const std::vector<FormItem> before = context_.items.items;
  for (const auto& c : cases) {
    responder_.Script({IDOK});
    Paste(Stamp(c.name, c.bytes));
    ASSERT_FALSE(responder_.asked().empty()) << c.name;
    EXPECT_EQ(responder_.asked().back().text, kDamagedIllustrationMessage) << c.name;
    EXPECT_EQ(canvas_->GetItemCount(), 1) << c.name;
  }
  EXPECT_EQ(context_.items.items.size(), before.size());
  const std::vector<FormItem> after = Stored();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(std::memcmp(&after[0], &before[0], sizeof(FormItem)), 0);
}

TEST_F(IllustrationTest, ACancelledPickAddsNothing) {
  Open({});
  Paste("");
  EXPECT_EQ(canvas_->GetItemCount(), 0);
  EXPECT_EQ(canvas_->GetMode(), kCanvasNone);
}

}  // namespace
