#include "data/store/find_conditions.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"

namespace {

int CompareWords(const void* first, const void* second, int count) {
  for (int i = 0; i < count; ++i) {
    uint16_t a, b;
    std::memcpy(&a, static_cast<const BYTE*>(first) + 2 * i, sizeof a);
    std::memcpy(&b, static_cast<const BYTE*>(second) + 2 * i, sizeof b);
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

}  // namespace

int CompareDate(const void* first, const void* second) { return CompareWords(first, second, 3); }

int CompareTime(const void* first, const void* second) { return CompareWords(first, second, 2); }

void GetTodayDate(void* date) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const uint16_t words[3] = {now.wYear, now.wMonth, now.wDay};
  std::memcpy(date, words, sizeof words);
}

int CompareWithToday(const void* date) {
  BYTE today[6];
  GetTodayDate(today);
  return CompareDate(date, today);
}

std::vector<int32_t> ReadKeyList(HGLOBAL list) {
  std::vector<int32_t> keys;
  if (list == 0) return keys;
  const auto* words = static_cast<const int32_t*>(GlobalLock(list));
  if (words == nullptr) return keys;
  SIZE_T count = GlobalSize(list) / sizeof(int32_t);
  for (SIZE_T i = 0; i < count && words[i] != 0; ++i) keys.push_back(words[i]);
  GlobalUnlock(list);
  return keys;
}

int IsKeyInList(HGLOBAL list, int32_t key) {
  if (list == 0) return 1;
  std::vector<int32_t> keys = ReadKeyList(list);
  return std::find(keys.begin(), keys.end(), key) != keys.end() ? 1 : 0;
}

int PassesHideFlag(int32_t filter, BYTE secret) { return filter == 0 || secret == 0 ? 1 : 0; }
