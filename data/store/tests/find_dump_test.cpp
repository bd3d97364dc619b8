#include "data/store/find_dump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/global_memory.h"

namespace {

template <class T>
void Put(char* argument, size_t offset, T value) {
  std::memcpy(argument + offset, &value, sizeof value);
}

std::string Dump(int type, int findType, const void* argument, const char* prefix = "p") {
  char line[2048];
  FormatFindDump(type, findType, argument, prefix, line, sizeof line);
  return line;
}

HGLOBAL KeyList(std::initializer_list<int32_t> keys) {
  HGLOBAL block = GlobalAlloc(GHND, (keys.size() + 1) * sizeof(int32_t));
  auto* out = static_cast<int32_t*>(GlobalLock(block));
  for (int32_t key : keys) *out++ = key;
  GlobalUnlock(block);
  return block;
}

TEST(FindDump, NoArgumentAndUnknownFindTypes) {
  char argument[64] = {};
  EXPECT_EQ(Dump(11, 999, argument), "p 11/999 検索ｷｰ=NULL");
  EXPECT_EQ(Dump(1011, 99, argument), "p 11/99 検索ｷｰ=NULL");
  EXPECT_EQ(Dump(1, 1, nullptr), "p 01/01 検索ｷｰ=NULL");
  EXPECT_EQ(Dump(1, 9, argument), "p 01/09 検索ﾀｲﾌﾟｴﾗｰ");
  EXPECT_EQ(Dump(1, 20, argument), "p 01/20 検索ﾀｲﾌﾟｴﾗｰ");
}

TEST(FindDump, DateFindWithItsDivisionList) {
  char argument[64] = {};
  const int16_t words[] = {2001, 2, 3, 2001, 2, 28, 9, 0, 17, 30};
  std::memcpy(argument, words, sizeof words);
  HGLOBAL list = KeyList({5, 12});
  Put<HGLOBAL>(argument, 20, list);
  Put<int32_t>(argument, 24, 1);
  EXPECT_EQ(Dump(1, 1, argument),
            "p\n        <DATE_FKEY>:Date:2001/02/03-2001/02/28 Time:09:00-17:30 Division:5/12 "
            "Secret:1");
  GlobalFree(list);
}

TEST(FindDump, ToDoFindShowsItsOptions) {
  char argument[64] = {};
  const int16_t words[] = {2001, 1, 1, 2001, 12, 31};
  std::memcpy(argument, words, sizeof words);
  Put<int32_t>(argument, 16, -1);
  Put<int32_t>(argument, 20, 1);
  Put<int32_t>(argument, 24, 0);
  Put<int32_t>(argument, 28, 1);
  Put<int32_t>(argument, 32, 0);
  Put<int32_t>(argument, 36, 1);
  EXPECT_EQ(Dump(3, 3, argument),
            "p\n        <TODO_FKEY>:Date:2001/01/01-2001/12/31 Division: Group=-1 通常=1 終了=0 "
            "期限切=1 非表示=1 Secret:0");
}

TEST(FindDump, KeyListsStopAtTheirEnd) {
  EXPECT_EQ(FormatKeyList(0), "");
  HGLOBAL unterminated = GlobalAlloc(GHND, 2 * sizeof(int32_t));
  auto* keys = static_cast<int32_t*>(GlobalLock(unterminated));
  keys[0] = 7;
  keys[1] = 8;
  GlobalUnlock(unterminated);
  EXPECT_EQ(FormatKeyList(unterminated), "7/8");
  GlobalFree(unterminated);
}

}  // namespace
