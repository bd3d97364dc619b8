#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/base/modules.h"
#include "platform/base/resources.h"
#include "platform/ui/gdi.h"
#include "platform/ui/metafile.h"
#include "platform/ui/metafile_records.h"

namespace {

// The ids the library holds, as address printing's table of papers names them.
std::set<int> ExpectedIds() {
  std::set<int> ids{149, 150, 151, 152, 155, 156, 157, 180, 182, 183, 184, 185, 187, 188, 191, 192, 193,
                    228, 230, 233, 236, 238, 240, 243, 246, 248, 250, 252, 254, 257, 259, 262, 264, 267,
                    269, 272, 274, 276, 278, 280, 282, 286, 290, 294, 298, 302, 306, 452, 453};
  for (int id = 161; id <= 169; ++id) ids.insert(id);
  for (int id = 195; id <= 201; ++id) ids.insert(id);
  for (int id = 211; id <= 226; ++id) ids.insert(id);
  for (int id = 401; id <= 429; ++id) ids.insert(id);
  return ids;
}

uint16_t Word(const BYTE* p, size_t at) { return uint16_t(p[at] | p[at + 1] << 8); }
int16_t Signed(const BYTE* p, size_t at) { return int16_t(Word(p, at)); }
uint32_t Dword(const BYTE* p, size_t at) { return Word(p, at) | uint32_t(Word(p, at + 2)) << 16; }

DWORD ResourceSize(int id) {
  HMODULE module = ModuleOfAddress(reinterpret_cast<const void*>(&GetMetaFileResource));
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), kMetafileResourceType);
  return found ? SizeofResource(module, found) : 0;
}

TEST(MetafileResourceTest, OnlyTheListedIdsHavePictures) {
  const std::set<int> expected = ExpectedIds();
  for (int id : {149, 453}) EXPECT_NE(GetMetaFileResource(DWORD(id)), nullptr) << id;
  for (int id : {148, 153, 454, 0}) EXPECT_EQ(GetMetaFileResource(DWORD(id)), nullptr) << id;
  // A value beyond the integer ids is no name's address either.
  EXPECT_EQ(GetMetaFileResource(0x10000 + 149), nullptr);
  std::set<int> found;
  for (int id = 0; id < 1000; ++id) {
    if (GetMetaFileResource(DWORD(id))) found.insert(id);
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(GetMetaFileResource(401),
            GetMetaFileResource(401));  // the resource itself, no copy
}

TEST(MetafileResourceTest, EveryPictureHasASoundPlaceableHeaderAndFraming) {
  for (int id : ExpectedIds()) {
    SCOPED_TRACE(id);
    const BYTE* p = GetMetaFileResource(DWORD(id));
    ASSERT_NE(p, nullptr);
    const DWORD size = ResourceSize(id);
    ASSERT_GT(size, 40u);
    EXPECT_EQ(Dword(p, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Word(p, 4), 0);
    uint16_t sum = 0;
    for (size_t at = 0; at < 20; at += 2) sum ^= Word(p, at);
    EXPECT_EQ(Word(p, 20), sum);
    EXPECT_EQ(Dword(p, 16), 0u);
    // The metafile header: in memory, 9 words, version 3, its size in words.
    EXPECT_EQ(Word(p, 22), 1);
    EXPECT_EQ(Word(p, 24), 9);
    EXPECT_EQ(Word(p, 26), 0x300);
    EXPECT_EQ(Dword(p, 28) * 2 + 22, size);
    EXPECT_EQ(Word(p, 38), 0);
    EXPECT_EQ(CheckWindowsMetafile(p + 22, size - 22), size - 22);
    const int left = Signed(p, 6), top = Signed(p, 8), right = Signed(p, 10), bottom = Signed(p, 12);
    EXPECT_LT(left, right);
    EXPECT_LT(top, bottom);
    const int unitsPerInch = Word(p, 14);
    if (id == 411 || id == 419) {
      EXPECT_EQ(left, 0);
      EXPECT_EQ(top, 0);
      EXPECT_EQ(unitsPerInch, id == 411 ? 600 : 96);
      EXPECT_EQ(right, id == 411 ? 2392 : 378);
      EXPECT_EQ(bottom, id == 411 ? 3524 : 559);
    } else {
      EXPECT_EQ(unitsPerInch, 1000);
      EXPECT_LT(left, 0);
      EXPECT_LT(top, 0);
    }
  }
}

TEST(MetafileResourceTest, AnA4LabelSheetStartsAtTheSheetsCorner) {
  const BYTE* p = GetMetaFileResource(200);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Signed(p, 6), -4134);
  EXPECT_EQ(Signed(p, 8), -5847);
  EXPECT_EQ(Signed(p, 10) - Signed(p, 6), 8268);
  EXPECT_EQ(Signed(p, 12) - Signed(p, 8), 11694);
}

// Plays a picture fitted to a white bitmap `width` pixels wide, as address
// printing plays it under a layout, and keeps the result as
// build/screens/template_<id>.png.
QImage Played(int id, int width) {
  const BYTE* p = GetMetaFileResource(DWORD(id));
  const DWORD size = ResourceSize(id);
  const int boxWidth = Signed(p, 10) - Signed(p, 6), boxHeight = Signed(p, 12) - Signed(p, 8);
  const int height = width * boxHeight / boxWidth;
  HMETAFILE metafile = SetMetaFileBitsEx(UINT(size - 22), p + 22);
  EXPECT_NE(metafile, 0u);
  HDC screen = GetDC(0);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, width, height};
  FillRect(memory, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  SaveDC(memory);
  SetMapMode(memory, MM_ANISOTROPIC);
  SetViewportExtEx(memory, width, height, nullptr);
  EXPECT_TRUE(PlayMetaFile(memory, metafile));
  RestoreDC(memory, -1);
  SelectObject(memory, old);
  QImage image(width, height, QImage::Format_RGB32);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  EXPECT_EQ(GetDIBits(memory, bitmap, 0, UINT(height), image.bits(), &info, DIB_RGB_COLORS), height);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(0, screen);
  DeleteMetaFile(metafile);
  const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
  if (folder && folder[0]) {
    mkdir(folder, 0755);
    image.save(QString::fromStdString(std::string(folder) + "/template_" + std::to_string(id) + ".png"), "PNG");
  }
  return image;
}

bool Inked(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// Every paper's picture draws the sheet's outline; the print on a postcard (150), which the
// print-position page moves over the blank card (151), draws none, only what a print puts there.
TEST(MetafileResourceTest, EveryPictureDrawsTheSheetOutlineInsideItsBox) {
  constexpr int kPrintOnCard = 150;
  for (int id : ExpectedIds()) {
    SCOPED_TRACE(id);
    const QImage image = Played(id, 240);
    ASSERT_FALSE(image.isNull());
    // The outline runs along every edge of the box, and the sheet inside stays
    // mostly blank.
    const int w = image.width(), h = image.height();
    int edges = 0, inked = 0;
    for (int x = 0; x < w; ++x) edges += Inked(image, x, 0) || Inked(image, x, 1);
    for (int y = 0; y < h; ++y) edges += Inked(image, 0, y) || Inked(image, 1, y);
    for (int y = 2; y < h - 2; ++y) {
      for (int x = 2; x < w - 2; ++x) inked += Inked(image, x, y);
    }
    if (id == kPrintOnCard) {
      EXPECT_EQ(edges, 0);
    } else {
      EXPECT_GT(edges, (w + h) * 9 / 10);
    }
    EXPECT_GT(inked, w * h / 300);  // some design beyond the outline
    EXPECT_LT(inked, w * h / 2);
  }
}

// The print and the blank card share no ink: laid over each other at the same size, each is
// told from the other by its colours, and most of the print falls on blank card.
TEST(MetafileResourceTest, ThePrintOnACardIsToldApartFromTheBlankCard) {
  const QImage print = Played(150, 240), card = Played(151, 240);
  ASSERT_FALSE(print.isNull());
  ASSERT_EQ(print.size(), card.size());
  int printed = 0, onBlank = 0, sameColour = 0;
  for (int y = 0; y < print.height(); ++y) {
    for (int x = 0; x < print.width(); ++x) {
      if (!Inked(print, x, y)) continue;
      ++printed;
      if (!Inked(card, x, y)) ++onBlank;
      if (Inked(card, x, y) && print.pixel(x, y) == card.pixel(x, y)) ++sameColour;
    }
  }
  ASSERT_GT(printed, 0);
  EXPECT_GT(onBlank, printed * 8 / 10);
  EXPECT_LT(sameColour, printed / 50);
}

}  // namespace
