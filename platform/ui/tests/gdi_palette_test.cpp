/*
 * Checks palettes as GDI objects: made from a LOGPALETTE, read back, selected into a memory device
 * context and deleted. PaletteBlock supplies the descriptions, with entries whose values follow
 * from their index, so a test can tell which entry it got. Stock objects serve both as the palette
 * a new context holds and as handles of the wrong kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui.h"

namespace {

// A LOGPALETTE with room for `count` entries, which are i*10, i*20, i*30.
struct PaletteBlock {
  // LOGPALETTE ends in an array that already has one entry, so the block has room for one more
  // than count.
  explicit PaletteBlock(WORD count) : bytes(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY)) {
    auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = count;
    for (WORD i = 0; i < count; ++i) {
      palette->palPalEntry[i] = {BYTE(i * 10), BYTE(i * 20), BYTE(i * 30), 0};
    }
  }
  LOGPALETTE* get() { return reinterpret_cast<LOGPALETTE*>(bytes.data()); }
  std::vector<BYTE> bytes;
};

TEST(GdiPaletteTest, KeepsTheEntriesAsAGdiObject) {
  PaletteBlock block(5);
  HPALETTE palette = CreatePalette(block.get());
  ASSERT_NE(palette, 0u);
  EXPECT_EQ(GetObjectType(palette), OBJ_PAL);
  // With no buffer and a count of 0 the call answers how many entries there are.
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 5u);
  WORD count = 0;
  EXPECT_EQ(GetObjectA(palette, sizeof count, &count), int(sizeof count));
  EXPECT_EQ(count, 5);

  PALETTEENTRY entries[8]{};
  // Entries 3 and 4 remain from start 3 of 5: red is 3 * 10 = 30 in the first, blue 4 * 30 = 120
  // in the second.
  EXPECT_EQ(GetPaletteEntries(palette, 3, 8, entries), 2u);  // only what there is
  EXPECT_EQ(entries[0].peRed, 30);
  EXPECT_EQ(entries[1].peBlue, 120);
  // Start 5 is just past the last entry, 4, and gives none.
  EXPECT_EQ(GetPaletteEntries(palette, 5, 1, entries), 0u);

  EXPECT_TRUE(DeleteObject(palette));
  EXPECT_EQ(GetObjectType(palette), 0u);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 0u);
}

TEST(GdiPaletteTest, RefusesBadDescriptions) {
  PaletteBlock wrongVersion(2);
  wrongVersion.get()->palVersion = 0x200;
  PaletteBlock empty(1);
  // Made with one entry and then set to 0, so the version stays right and only the count is
  // refused.
  empty.get()->palNumEntries = 0;
  EXPECT_EQ(CreatePalette(nullptr), 0u);
  EXPECT_EQ(CreatePalette(wrongVersion.get()), 0u);
  EXPECT_EQ(CreatePalette(empty.get()), 0u);
  EXPECT_EQ(GetPaletteEntries(HPALETTE(GetStockObject(BLACK_BRUSH)), 0, 0, nullptr), 0u);
}

TEST(GdiPaletteTest, SelectsIntoAContextAndHandsThePreviousBack) {
  HDC dc = CreateCompatibleDC(0);
  PaletteBlock block(3);
  HPALETTE palette = CreatePalette(block.get());
  HPALETTE stock = HPALETTE(GetStockObject(DEFAULT_PALETTE));
  ASSERT_NE(stock, 0u);
  EXPECT_EQ(GetObjectType(stock), OBJ_PAL);

  EXPECT_EQ(SelectPalette(dc, palette, FALSE), stock);
  EXPECT_EQ(RealizePalette(dc), 0u);  // true colour: nothing to map
  EXPECT_EQ(SelectPalette(dc, stock, TRUE), palette);
  EXPECT_EQ(SelectPalette(dc, stock, TRUE), stock);

  // A stock palette survives DeleteObject; a deleted palette is no longer handed back.
  EXPECT_EQ(SelectPalette(dc, palette, FALSE), stock);
  DeleteObject(palette);
  EXPECT_EQ(SelectPalette(dc, stock, FALSE), stock);
  EXPECT_TRUE(DeleteObject(stock));
  EXPECT_EQ(GetObjectType(stock), OBJ_PAL);
  DeleteDC(dc);
}

TEST(GdiPaletteTest, FailsOnWhatIsNotAContextOrPalette) {
  PaletteBlock block(2);
  HPALETTE palette = CreatePalette(block.get());
  HDC dc = CreateCompatibleDC(0);
  EXPECT_EQ(SelectPalette(0, palette, FALSE), 0u);
  // A palette's handle is not 0 but names no context, so the kind of the object must be checked
  // too.
  EXPECT_EQ(SelectPalette(HDC(palette), palette, FALSE), 0u);
  EXPECT_EQ(SelectPalette(dc, HPALETTE(GetStockObject(WHITE_BRUSH)), FALSE), 0u);
  EXPECT_EQ(RealizePalette(0), GDI_ERROR);
  EXPECT_EQ(RealizePalette(HDC(palette)), GDI_ERROR);
  DeleteDC(dc);
  DeleteObject(palette);
}

}  // namespace
