// A library file's icons are found by their place among its icon resources; files without icons
// of this system, and programs, give none.
#include <gtest/gtest.h>

#include "platform/base/modules.h"
#include "platform/ui/icons.h"

namespace {

SIZE SizeOf(HICON icon) {
  SIZE size{};
  GetIconSize(icon, &size);
  return size;
}

TEST(ExtractIcon, TheIconsOfALibraryComeInTheirListedOrder) {
  EXPECT_EQ(uintptr_t(ExtractIconA(0, "iconmod.dll", UINT(-1))), 2u);
  HICON first = ExtractIconA(0, "iconmod.dll", 0);
  ASSERT_NE(first, HICON(0));
  EXPECT_EQ(SizeOf(first).cx, 32);  // number 4 comes before number 9
  HICON second = ExtractIconA(0, "iconmod.dll", 1);
  ASSERT_NE(second, HICON(0));
  EXPECT_EQ(SizeOf(second).cx, 16);
  EXPECT_EQ(ExtractIconA(0, "iconmod.dll", 2), HICON(0));
  // The library was loaded only for the look-up; the icons are the caller's and outlive it.
  EXPECT_EQ(GetModuleHandleA("iconmod.dll"), HMODULE(0));
  EXPECT_EQ(SizeOf(first).cy, 32);
  EXPECT_TRUE(DestroyIcon(first));
  EXPECT_TRUE(DestroyIcon(second));
  EXPECT_FALSE(DestroyIcon(first));
}

TEST(ExtractIcon, ALoadedLibraryStaysLoaded) {
  HMODULE library = LoadLibraryA("iconmod.dll");
  ASSERT_NE(library, HMODULE(0));
  HICON icon = ExtractIconA(0, "iconmod.dll", 0);
  EXPECT_NE(icon, HICON(0));
  EXPECT_EQ(GetModuleHandleA("iconmod.dll"), library);
  DestroyIcon(icon);
  FreeLibrary(library);
}

TEST(ExtractIcon, FilesWithoutIconsGiveNone) {
  const char* files[] = {"", "missing.dll", "/bin/true", "vrnbase.dll"};
  for (const char* file : files) {
    EXPECT_EQ(ExtractIconA(0, file, 0), HICON(0)) << file;
    EXPECT_EQ(uintptr_t(ExtractIconA(0, file, UINT(-1))), 0u) << file;
  }
  EXPECT_EQ(ExtractIconA(0, nullptr, 0), HICON(0));
}

}  // namespace
