// Metafile bytes from outside made into metafiles only when every size in them fits: the
// placeable header's key and box, the metafile's own word count, cuts at every byte, lying
// counts and files too large; and the two ways in (stored picture bits, illustration files)
// checking alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "testsupport/scratch_folder.h"
#include "util/picture/placeable_header.h"
#include "util/picture/placeable_metafile.h"

namespace {

constexpr size_t kMetafileWords = 19;  // the head and the two records below

struct Shape {
  bool placeable = true;
  int16_t box[4] = {0, 0, 100, 50};  // left, top, right, bottom
  uint32_t claimedWords = 0;         // 0: the metafile's true size
};

// A metafile of one rectangle, with a placeable header boxing the shape's box when it has one.
std::string Metafile(const Shape& shape = {}) {
  const std::vector<uint16_t> records = {
      7, 0, 0x041B, 40, 90, 10, 10,  // META_RECTANGLE bottom, right, top, left
      3, 0, 0,                       // META_EOF
  };
  std::string bytes;
  if (shape.placeable) {
    bytes.assign(kPlaceableHeaderBytes, '\0');
    std::memcpy(bytes.data(), &kPlaceableKey, 4);
    std::memcpy(bytes.data() + 6, shape.box, sizeof shape.box);
    const uint16_t inch = 96;
    std::memcpy(bytes.data() + 14, &inch, 2);
  }
  const uint32_t size = shape.claimedWords != 0 ? shape.claimedWords : uint32_t(kMetafileWords);
  const uint16_t head[9] = {1, 9, 0x300, uint16_t(size & 0xFFFF), uint16_t(size >> 16), 0, 7, 0, 0};
  bytes.append(reinterpret_cast<const char*>(head), sizeof head);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * 2);
  return bytes;
}

// Whether the stored-picture way makes a metafile of the bytes; its box in `bounds`.
bool MakesMetafile(const std::string& bytes, RECT* bounds) {
  HENHMETAFILE made = PlaceableWmfToEmf(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), bounds);
  if (made == 0) return false;
  DeleteEnhMetaFile(made);
  return true;
}

TEST(PlaceableMetafile, ASoundMetafileWithItsBox) {
  RECT bounds{};
  ASSERT_TRUE(MakesMetafile(Metafile(), &bounds));
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, 100);
  EXPECT_EQ(bounds.bottom, 50);
  EXPECT_TRUE(IsSoundPlaceableMetafile(Metafile()));
}

TEST(PlaceableMetafile, EveryCutAndEveryLyingCountMakesNothing) {
  const std::string sound = Metafile();
  RECT bounds{};
  for (size_t cut = 0; cut < sound.size(); ++cut) {
    EXPECT_FALSE(MakesMetafile(sound.substr(0, cut), &bounds)) << cut;
    EXPECT_FALSE(IsSoundPlaceableMetafile(sound.substr(0, cut))) << cut;
  }
  for (uint32_t words : {uint32_t(0x7FFFFFFF), uint32_t(0xFFFFFFFF), uint32_t(100), uint32_t(kMetafileWords + 1),
                         uint32_t(8)}) {
    Shape lying;
    lying.claimedWords = words;
    EXPECT_FALSE(MakesMetafile(Metafile(lying), &bounds)) << words;
    EXPECT_EQ(bounds.right - bounds.left, 0) << words;
    EXPECT_FALSE(IsSoundPlaceableMetafile(Metafile(lying))) << words;
  }
  EXPECT_EQ(PlaceableWmfToEmf(nullptr, 100, &bounds), HENHMETAFILE(0));
}

// The address book's picture bits and the printing's illustration files were checked by two
// loaders; the one loader takes both checks. Where they differed:
//   bytes                           stored picture (before)  illustration file  now, both ways
//   placeable, box 0,0-100,50       made                     taken              made / taken
//   placeable, box with no width    made                     refused            refused
//   placeable, box upside down      made                     refused            refused
//   no placeable header             made, empty box          refused            made / refused
// A picture without the header has no box to check: the picture bits may be bare, a file the
// user picks as an illustration must carry the header that places it.
TEST(PlaceableMetafile, TheChecksOfBothLoaders) {
  struct Case {
    const char* what;
    Shape shape;
    bool pictureMade;
    bool fileTaken;
  };
  const Case cases[] = {
      {"a sound box", Shape{}, true, true},
      {"a box with no width", Shape{true, {10, 0, 10, 50}, 0}, false, false},
      {"a box with no height", Shape{true, {0, 50, 100, 50}, 0}, false, false},
      {"a box upside down", Shape{true, {0, 50, 100, 0}, 0}, false, false},
      {"a box right to left", Shape{true, {100, 0, 0, 50}, 0}, false, false},
      {"no placeable header", Shape{false, {0, 0, 0, 0}, 0}, true, false},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    const std::string bytes = Metafile(c.shape);
    RECT bounds{1, 1, 1, 1};
    EXPECT_EQ(MakesMetafile(bytes, &bounds), c.pictureMade) << c.what;
    if (!c.shape.placeable) {
      EXPECT_EQ(bounds.right - bounds.left, 0) << c.what;
    }
    EXPECT_EQ(IsSoundPlaceableMetafile(bytes), c.fileTaken) << c.what;
    const std::string path = folder.Path("picture.wmf");
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(LoadWmfFile(path.c_str()) == bytes, c.fileTaken) << c.what;
    EXPECT_EQ(LoadWmfFile(path.c_str()).empty(), !c.fileTaken) << c.what;
  }
}

TEST(PlaceableMetafile, FilesMissingOrTooLargeAreRefused) {
  ScratchFolder folder;
  EXPECT_TRUE(LoadWmfFile(nullptr).empty());
  EXPECT_TRUE(LoadWmfFile(folder.Path("missing.wmf").c_str()).empty());
  // A sound metafile followed by more bytes than any illustration needs.
  std::string large = Metafile();
  large.resize(kMaxIllustrationBytes + 1, '\0');
  ASSERT_TRUE(WriteWholeFile(folder.Path("large.wmf"), large));
  EXPECT_TRUE(LoadWmfFile(folder.Path("large.wmf").c_str()).empty());
  large.resize(kMaxIllustrationBytes);
  ASSERT_TRUE(WriteWholeFile(folder.Path("limit.wmf"), large));
  EXPECT_EQ(LoadWmfFile(folder.Path("limit.wmf").c_str()).size(), kMaxIllustrationBytes);
}

TEST(PlaceableMetafile, TheExtensionInAnyCase) {
  const struct {
    const char* path;
    bool wmf;
  } cases[] = {{"a.wmf", true}, {"/x/B.WMF", true}, {".Wmf", true}, {"a.emf", false},
               {"wmf", false},  {"a.wmf.bak", false}, {"", false},  {nullptr, false}};
  for (const auto& c : cases) EXPECT_EQ(HasWmfExtension(c.path), c.wmf) << (c.path ? c.path : "null");
}

}  // namespace
