// Metafile pictures on the clipboard: a copied CF_METAFILEPICT comes back with its size and a
// metafile of the same bytes, which the clipboard owns; damaged ones are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/clipboard_store.h"
#include "platform/ui/metafile_records.h"
#include "platform/ui/tests/metafile_builder.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"

namespace {

Bytes Picture() {
  WmfBuilder w;
  w.Objects(1);
  w.Add(META_SETWINDOWEXT, {100, 200});
  w.Add(META_CREATEBRUSHINDIRECT, {int(BS_SOLID), 0x00FF, 0, 0});
  w.Add(META_SELECTOBJECT, {0});
  w.Add(META_RECTANGLE, {100, 200, 0, 0});
  return w.Build();
}

// What a picture's copy command puts on the clipboard: a METAFILEPICT naming a new metafile.
HGLOBAL PictureBlock(const Bytes& bits, HMETAFILE* metafile) {
  *metafile = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
  METAFILEPICT p{MM_ANISOTROPIC, 2540, 1270, *metafile};
  std::memcpy(GlobalLock(block), &p, sizeof p);
  GlobalUnlock(block);
  return block;
}

class ClipboardMetafileTest : public testing::Test {
 protected:
  void SetUp() override { window_ = MakeTopLevel(); }
  void TearDown() override { ResetTestWindows(); }
  HWND window_ = 0;
};

TEST_F(ClipboardMetafileTest, ACopiedPictureComesBackWithItsSizeAndItsMetafile) {
  Bytes bits = Picture();
  HMETAFILE original = 0;
  HGLOBAL block = PictureBlock(bits, &original);
  ASSERT_TRUE(OpenClipboard(window_));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_NE(SetClipboardData(CF_METAFILEPICT, block), 0u);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(DeleteMetaFile(original));  // the clipboard took it
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));

  // Read back through the session's store, as another process reads it.
  ASSERT_TRUE(OpenClipboard(window_));
  HGLOBAL pasted = GetClipboardData(CF_METAFILEPICT);
  ASSERT_NE(pasted, 0u);
  METAFILEPICT p;
  std::memcpy(&p, GlobalLock(pasted), sizeof p);
  GlobalUnlock(pasted);
  EXPECT_EQ(p.mm, MM_ANISOTROPIC);
  EXPECT_EQ(p.xExt, 2540);
  EXPECT_EQ(p.yExt, 1270);
  Bytes back(GetMetaFileBitsEx(p.hMF, 0, nullptr));
  ASSERT_EQ(back.size(), bits.size());
  GetMetaFileBitsEx(p.hMF, UINT(back.size()), back.data());
  EXPECT_EQ(back, bits);
  // The picture plays.
  HDC screen = GetDC(0);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 10);
  HGDIOBJ old = SelectObject(memory, bitmap);
  SetMapMode(memory, MM_ANISOTROPIC);
  SetViewportExtEx(memory, 20, 10, nullptr);
  EXPECT_TRUE(PlayMetaFile(memory, p.hMF));
  SetMapMode(memory, MM_TEXT);
  EXPECT_EQ(GetPixel(memory, 10, 5), RGB(255, 0, 0));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(0, screen);
  ASSERT_TRUE(CloseClipboard());
  // The reader's metafile lasts until the clipboard is opened again.
  ASSERT_TRUE(OpenClipboard(window_));
  EXPECT_FALSE(DeleteMetaFile(p.hMF));
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(ClipboardMetafileTest, DamagedPicturesAreRefused) {
  ASSERT_TRUE(OpenClipboard(window_));
  EmptyClipboard();
  // A block too short for a METAFILEPICT, and one that names no metafile: the caller keeps them.
  HGLOBAL shortBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
  EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, shortBlock), 0u);
  HGLOBAL noMetafile = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
  EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, noMetafile), 0u);
  EXPECT_EQ(GlobalFree(shortBlock), 0u);
  EXPECT_EQ(GlobalFree(noMetafile), 0u);
  CloseClipboard();

  // Bytes another process left in the store whose metafile is damaged.
  ClipboardContents contents = ReadClipboardContents();
  Bytes bits = Picture();
  std::string kept(12, '\0');
  kept.append(reinterpret_cast<const char*>(bits.data()), bits.size() - 6);  // no end record
  contents.items = {{CF_METAFILEPICT, kept}};
  ASSERT_TRUE(WriteClipboardContents(&contents));
  ASSERT_TRUE(OpenClipboard(window_));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
  EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), 0u);
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace
