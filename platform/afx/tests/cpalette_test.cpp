/*
 * The tests build a palette description as raw bytes, create a CPalette from it, and follow the
 * handle through GDI. The first shows that the object owns its handle: the palette is gone once
 * the object leaves its block. The second selects a palette into a memory context and back, and
 * shows that the CPalette pointers SelectPalette returns do not own what they wrap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/afx.h"

namespace {

std::vector<BYTE> Description(std::initializer_list<PALETTEENTRY> entries) {
  // LOGPALETTE already contains one entry, so the buffer holds one more than is filled: three
  // entries take 8 + 12 = 20 bytes.
  std::vector<BYTE> bytes(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = WORD(entries.size());
  std::copy(entries.begin(), entries.end(), palette->palPalEntry);
  return bytes;
}

TEST(CPaletteTest, OwnsItsPaletteAndReadsItsEntries) {
  std::vector<BYTE> bytes = Description({{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}});
  HPALETTE handle;
  {
    CPalette palette;
    EXPECT_EQ(palette.GetEntryCount(), 0);
    ASSERT_TRUE(palette.CreatePalette(reinterpret_cast<LOGPALETTE*>(bytes.data())));
    // The raw handle is kept because it is examined after the object is destroyed.
    handle = palette;
    EXPECT_EQ(GetObjectType(handle), OBJ_PAL);
    EXPECT_EQ(palette.GetEntryCount(), 3);
    PALETTEENTRY entries[2]{};
    EXPECT_EQ(palette.GetPaletteEntries(1, 2, entries), 2u);
    EXPECT_EQ(entries[0].peRed, 4);
    EXPECT_EQ(entries[1].peBlue, 9);
    EXPECT_FALSE(palette.CreatePalette(reinterpret_cast<LOGPALETTE*>(bytes.data())));  // holds one
  }
  EXPECT_EQ(GetObjectType(handle), 0u);  // deleted with the object
}

TEST(CPaletteTest, SelectsIntoAContextAndHandsBackTheStockPalette) {
  std::vector<BYTE> bytes = Description({{10, 20, 30, 0}});
  CPalette palette;
  ASSERT_TRUE(palette.CreatePalette(reinterpret_cast<LOGPALETTE*>(bytes.data())));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));

  CPalette* previous = dc.SelectPalette(&palette, FALSE);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->GetSafeHandle(), GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(dc.RealizePalette(), 0u);
  CPalette* again = dc.SelectPalette(previous, FALSE);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetSafeHandle(), palette.GetSafeHandle());
  EXPECT_EQ(dc.SelectPalette(nullptr, FALSE)->GetSafeHandle(), GetStockObject(DEFAULT_PALETTE));
  CDC::DeleteTempMap();
  EXPECT_EQ(GetObjectType(palette), OBJ_PAL);  // the temporary did not delete it
}

}  // namespace
