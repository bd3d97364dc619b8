// The dictionary library driven through the hidden result lists: loaded only from the folder
// of the module that asks, searches by code and by address read back from the list items, the
// town filter, the split, and what is left when the library or its file is missing.
#include "postal/barxlat/zip_dictionary_client.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "postal/barxlat/barxlat_ids.h"
#include "postal/barxlat/tests/barcode_library.h"
#include "testsupport/scratch_folder.h"

namespace {

std::vector<std::string> Items(HWND list) {
  std::vector<std::string> items;
  int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[600] = {};
    SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
    items.push_back(text);
  }
  return items;
}

TEST(ZipDictionaryClient, SearchesTheDictionaryBesideItsModule) {
  // The tests' program folder holds postdic7 and zipdic7.dat, as barxlat's folder does.
  CZipDictionaryClient client(GetModuleHandleA(nullptr));
  ASSERT_EQ(client.Load(), 0);
  EXPECT_EQ(client.SearchByCode("1000001"), 1);
  std::string code = "unchanged", address = "x";
  client.GetCodeResult(0, &code, &address);
  EXPECT_EQ(code, "1000001");
  EXPECT_EQ(address, "東京都千代田区千代田");
  code = "unchanged";
  client.GetCodeResult(1, &code, &address);
  EXPECT_EQ(code, "unchanged");
  EXPECT_EQ(address, "");

  char buffer[512] = "北海道札幌市中央区大通西";
  int listed = client.SearchByAddress(buffer);
  EXPECT_GT(listed, 1);
  EXPECT_EQ(client.FilterAddressResults("北海道", "", "札幌市中央区", ""), listed);
  // The national table has two codes for 大通西, told apart by ranges it does not carry.
  EXPECT_EQ(client.FilterAddressResults("北海道", "", "札幌市中央区", "大通西"), 2);
  client.GetAddressResult(0, &code, &address);
  EXPECT_EQ(code, "0600042");
  EXPECT_EQ(address, "北海道札幌市中央区大通西");

  SeparatedAddress split;
  ASSERT_EQ(client.SplitByDictionary(&split, "北海道夕張郡栗山町角田１", 1), 0);
  EXPECT_STREQ(split.prefecture, "北海道");
  EXPECT_STREQ(split.town, "夕張郡栗山町");
  EXPECT_STREQ(split.rest, "角田１");

  // One hidden window holds the lists and the bar the load moved.
  HWND lists = client.ResultListsWindow();
  HWND progress = GetDlgItem(lists, IDC_DICTIONARY_PROGRESS);
  ASSERT_NE(progress, 0u);
  EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 100);
  EXPECT_EQ(GetParent(client.CodeResults()), lists);
  EXPECT_EQ(GetParent(client.AddressResults()), lists);

  // The hidden lists as they stand, drawn for a person to look at.
  ShowWindow(client.CodeResults(), SW_SHOW);
  ShowWindow(client.AddressResults(), SW_SHOW);
  ShowWindow(lists, SW_SHOW);
  WindowImage image = SnapshotWindow(lists, "barxlat_result_lists");
  EXPECT_FALSE(image.empty());
  ShowWindow(lists, SW_HIDE);

  client.ResetCodeResults();
  EXPECT_TRUE(Items(client.CodeResults()).empty());
  client.Unload();
  EXPECT_EQ(client.SearchByCode("1000001"), 0) << "unloaded: nothing to search with";
}

TEST(ZipDictionaryClient, ReportsAMissingLibraryOrDictionaryFile) {
  ScratchFolder scratch;
  struct Case {
    const char* what;
    bool library;
    int load;
  };
  const Case cases[] = {{"no library", false, 1}, {"no dictionary file", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string folder = LibraryFolder(scratch.Path(c.what), c.library, false);
    // Any module of that folder: its folder is where the client looks.
    HMODULE module = LoadLibraryA(SystemPath(folder + "/barxlat.DLL").c_str());
    ASSERT_NE(module, HMODULE(0));
    {
      CZipDictionaryClient client(module);
      EXPECT_EQ(client.Load(), c.load);
      EXPECT_EQ(client.SearchByCode("1000001"), 0);
      SeparatedAddress split;
      std::memset(&split, 'x', sizeof split);
      EXPECT_EQ(client.SplitByDictionary(&split, "東京都千代田区", 1), 1);
    }
    FreeLibrary(module);
  }
}

}  // namespace
