// Resources are found in the module they are asked of: the program's and a loaded library's
// tables with the same ids stay apart, and a library's go when it is unloaded.
#include "platform/base/resources.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"

namespace {

const char kProgramBlock[] = "program block";
const char kNeutralBlock[] = "neutral";

const ModuleResources kProgramResources(
    {
        {RT_RCDATA, MAKEINTRESOURCEA(100), kProgramBlock, sizeof kProgramBlock},
        {RT_RCDATA, "START256", kNeutralBlock, sizeof kNeutralBlock},
    },
    {
        {203, "プログラムの文字列"},
        {204, "ｱｲｳ漢字"},
    });

// More strings of the program in a second table: one id both tables have, a gap after 206.
const ModuleResources kMoreProgramStrings({}, {
                                              {204, "二つ目の表の204"},
                                              {205, "五"},
                                              {206, "六"},
                                              {208, "八"},
                                          });

std::string Block(HMODULE module, LPCSTR name, LPCSTR type) {
  HRSRC found = FindResourceA(module, name, type);
  if (found == 0) return "(none)";
  HGLOBAL block = LoadResource(module, found);
  auto* data = static_cast<const char*>(LockResource(block));
  return data != nullptr ? std::string(data, SizeofResource(module, found) - 1) : "(unlocked)";
}

std::string String(HMODULE module, UINT id) {
  char buffer[256];
  LoadStringA(module, id, buffer, sizeof buffer);
  return buffer;
}

class LibraryResources : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibraryA("stringmod.dll");
    ASSERT_NE(library_, 0u);
  }
  void TearDown() override {
    if (library_ != 0) FreeLibrary(library_);
  }
  HMODULE library_ = 0;
};

TEST_F(LibraryResources, TheSameIdsGiveEachModuleItsOwnContents) {
  EXPECT_EQ(String(library_, 203), "ライブラリの文字列");
  EXPECT_EQ(String(0, 203), "プログラムの文字列");
  EXPECT_EQ(String(GetModuleHandleA(nullptr), 203), "プログラムの文字列");
  EXPECT_EQ(Block(library_, MAKEINTRESOURCEA(100), RT_RCDATA), "module block");
  EXPECT_EQ(Block(0, MAKEINTRESOURCEA(100), RT_RCDATA), "program block");
  // The program has no string 101, the library no string 204.
  EXPECT_EQ(String(0, 101), "");
  EXPECT_EQ(String(library_, 204), "");
}

TEST_F(LibraryResources, NamesAndTypesMatchAsWin32MatchesThem) {
  struct Case {
    HMODULE module;
    LPCSTR name;
    LPCSTR type;
    const char* expected;
  };
  const Case cases[] = {
      {0, "START256", RT_RCDATA, "neutral"},
      {0, "start256", RT_RCDATA, "neutral"},  // names are compared without case
      {0, "#100", RT_RCDATA, "program block"},
      {0, MAKEINTRESOURCEA(100), RT_BITMAP, "(none)"},  // the type must match too
      {library_, MAKEINTRESOURCEA(149), "metafile", "日本語の版"},
      {library_, "START256", RT_RCDATA, "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Block(c.module == 0 ? 0 : library_, c.name, c.type), c.expected)
        << (IS_INTRESOURCE(c.name) ? std::to_string(uintptr_t(c.name)) : c.name);
  }
  SetLastError(0);
  EXPECT_EQ(FindResourceA(library_, MAKEINTRESOURCEA(999), RT_RCDATA), 0u);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
}

TEST_F(LibraryResources, ALanguageFallsBackToItsPrimaryLanguageThenToNeutral) {
  const WORD japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
  EXPECT_NE(FindResourceExA(library_, "METAFILE", MAKEINTRESOURCEA(149), japanese), 0u);
  EXPECT_NE(FindResourceExA(library_, "METAFILE", MAKEINTRESOURCEA(149), MAKELANGID(LANG_JAPANESE, 2)), 0u);
  EXPECT_EQ(FindResourceExA(library_, "METAFILE", MAKEINTRESOURCEA(149), MAKELANGID(0x09, 1)), 0u);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_LANG_NOT_FOUND);
  // A neutral resource serves every language.
  EXPECT_NE(FindResourceExA(library_, RT_RCDATA, MAKEINTRESOURCEA(100), japanese), 0u);
}

TEST_F(LibraryResources, NamesAreListedTextsFirstThenNumbersInOrder) {
  // A type of its own, so that nothing another test adds is listed.
  for (LPCSTR name : {MAKEINTRESOURCEA(100), "beta", MAKEINTRESOURCEA(7), "ALPHA"}) {
    AddModuleResource(0, {"LISTED", name, kNeutralBlock, sizeof kNeutralBlock});
  }
  AddModuleResource(0, {"LISTED", MAKEINTRESOURCEA(100), kNeutralBlock, sizeof kNeutralBlock,
                        MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)});
  std::vector<std::string> names;
  auto collect = [](HMODULE, LPCSTR, LPSTR name, LONG_PTR param) -> BOOL {
    auto* list = reinterpret_cast<std::vector<std::string>*>(param);
    list->push_back(IS_INTRESOURCE(name) ? "#" + std::to_string(uintptr_t(name)) : std::string(name));
    return TRUE;
  };
  EXPECT_TRUE(EnumResourceNamesA(0, "listed", collect, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "BETA", "#7", "#100"}));

  // A callback that stops ends the walk; a type the module lacks is reported.
  int calls = 0;
  auto stop = [](HMODULE, LPCSTR, LPSTR, LONG_PTR param) -> BOOL {
    ++*reinterpret_cast<int*>(param);
    return FALSE;
  };
  EXPECT_FALSE(EnumResourceNamesA(library_, "METAFILE", stop, reinterpret_cast<LONG_PTR>(&calls)));
  EXPECT_EQ(calls, 1);
  SetLastError(0);
  EXPECT_FALSE(EnumResourceNamesA(library_, RT_GROUP_ICON, collect, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
}

TEST_F(LibraryResources, AnUnloadedLibraryTakesItsResourcesWithIt) {
  HRSRC found = FindResourceA(library_, MAKEINTRESOURCEA(100), RT_RCDATA);
  ASSERT_NE(found, 0u);
  HGLOBAL block = LoadResource(library_, found);
  ASSERT_TRUE(FreeLibrary(library_));
  HMODULE gone = library_;
  library_ = 0;
  EXPECT_EQ(LockResource(block), nullptr);
  EXPECT_EQ(SizeofResource(gone, found), 0u);
  EXPECT_EQ(String(gone, 203), "");
  // Loaded again, it has them again.
  library_ = LoadLibraryA("stringmod.dll");
  EXPECT_EQ(String(library_, 203), "ライブラリの文字列");
}

// A library freed while something else keeps it mapped (here the loader's own reference, as
// a library that links it would) is not unloaded; loaded again it still has its resources.
TEST_F(LibraryResources, ALibraryLoadedAgainWhileStillMappedKeepsItsResources) {
  char path[1024];
  ASSERT_GT(GetModuleFileNameA(library_, path, sizeof path), 0u);
  void* held = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(held, nullptr);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(FreeLibrary(library_));
    library_ = LoadLibraryA("stringmod.dll");
    ASSERT_NE(library_, 0u);
    EXPECT_EQ(String(library_, 203), "ライブラリの文字列") << round;
    EXPECT_EQ(Block(library_, MAKEINTRESOURCEA(100), RT_RCDATA), "module block") << round;
  }
  dlclose(held);
}

TEST(Resources, AStringIsCutToTheBufferAtACharacterBoundary) {
  struct Case {
    int size;
    const char* expected;
    int length;
  };
  // "ｱｲｳ漢字": three one-byte kana and two double-byte kanji (7 bytes).
  const Case cases[] = {{256, "ｱｲｳ漢字", 7}, {8, "ｱｲｳ漢字", 7}, {7, "ｱｲｳ漢", 5},
                        {6, "ｱｲｳ漢", 5},     {5, "ｱｲｳ", 3},       {1, "", 0}};
  for (const Case& c : cases) {
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadStringA(0, 204, buffer, c.size), c.length) << c.size;
    EXPECT_STREQ(buffer, c.expected) << c.size;
  }
  char buffer[4] = "abc";
  EXPECT_EQ(LoadStringA(0, 999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(LoadStringA(0, 204, nullptr, 10), 0);
}

// A run of consecutive ids is read at once, across the module's tables, each id as
// FindModuleString finds it, and ends at the first id missing.
TEST(Resources, ARunOfStringsEndsAtTheFirstMissingId) {
  struct Case {
    UINT first;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {203, {"プログラムの文字列", "ｱｲｳ漢字", "五", "六"}},
      {205, {"五", "六"}},
      {207, {}},
      {208, {"八"}},
      {0xFFFFFFFFu, {}},
  };
  for (const Case& c : cases) {
    std::vector<const char*> run = FindModuleStringRun(0, c.first);
    ASSERT_EQ(run.size(), c.texts.size()) << c.first;
    for (size_t i = 0; i < run.size(); ++i) {
      EXPECT_EQ(run[i], c.texts[i]) << c.first + i;
      EXPECT_EQ(run[i], FindModuleString(0, UINT(c.first + i))) << c.first + i;
    }
  }
}

TEST(Resources, ResourcesAddedAtRunTimeReplaceTheirNamesake) {
  static const char first[] = "first", second[] = "second";
  AddModuleResource(0, {RT_RCDATA, MAKEINTRESOURCEA(700), first, sizeof first});
  HRSRC found = FindResourceA(0, MAKEINTRESOURCEA(700), RT_RCDATA);
  EXPECT_EQ(Block(0, MAKEINTRESOURCEA(700), RT_RCDATA), "first");
  AddModuleResource(0, {RT_RCDATA, MAKEINTRESOURCEA(700), second, sizeof second});
  EXPECT_EQ(Block(0, MAKEINTRESOURCEA(700), RT_RCDATA), "second");
  EXPECT_EQ(LockResource(LoadResource(0, found)), nullptr);  // the replaced block is gone
}

}  // namespace
