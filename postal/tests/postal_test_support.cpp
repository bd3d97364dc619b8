#include "postal/tests/postal_test_support.h"

#include <gtest/gtest.h>

#include "platform/base/folders.h"
#include "platform/ui/ui.h"
#include "postal/zip_dictionary.h"
#include "tools/postal/zip_dictionary_writer.h"

namespace {

std::vector<HWND>& Windows() {
  static std::vector<HWND> windows;
  return windows;
}

}  // namespace

LoadedDictionary::LoadedDictionary() : loaded_(InitZipDictionary(ProgramFolder(), 0) == 1) {}

LoadedDictionary::~LoadedDictionary() {
  if (loaded_) FreeZipDictionary();
}

std::string DictionaryOf(const std::vector<PostalRow>& rows) {
  std::string file, error;
  ZipDictionaryCounts counts;
  EXPECT_TRUE(BuildZipDictionary(rows, &file, &counts, &error)) << error;
  return file;
}

std::string SmallDictionary() {
  return DictionaryOf({
      {600000, 1, "札幌市中央区", ""},
      {600001, 1, "札幌市中央区", "北一条西"},
      {691204, 1, "夕張郡由仁町", "本町"},
      {1000001, 13, "千代田区", "千代田"},
      {1040061, 13, "中央区", "銀座"},
  });
}

HWND MakeList(bool combo) {
  HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
  HWND list = combo ? CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 0, 300, 200,
                                      parent, HMENU(1), 0, nullptr)
                    : CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 380,
                                      200, parent, HMENU(1), 0, nullptr);
  Windows().push_back(parent);
  return list;
}

void ResetLists() {
  for (HWND window : Windows()) DestroyWindow(window);
  Windows().clear();
}

std::vector<std::string> Items(HWND list, bool combo) {
  std::vector<std::string> items;
  LRESULT count = SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[600] = {};
    SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(i), LPARAM(text));
    items.push_back(text);
  }
  return items;
}
