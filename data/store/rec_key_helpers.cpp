#include "data/store/rec_key_helpers.h"

#include <cstring>
#include <string>

#include "data/core/name_compare.h"
#include "platform/base/string_functions.h"

int IsNewRecKey(const RecKey* key) {
  return key != nullptr && GetRecKeySerial(key->word[1]) == 0 ? 1 : 0;
}

int IsSameRecKey(const RecKey* a, const RecKey* b) {
  if (a == nullptr || b == nullptr) return 0;
  return a->word[0] == b->word[0] && a->word[1] == b->word[1] ? 1 : 0;
}

int ClearRecKey(RecKey* key) {
  if (key == nullptr) return 0;
  key->word[0] = key->word[1] = 0;
  return 1;
}

int CompareTextNoCase(const char* a, const char* b, int count) {
  if (count == -1) return CompareNameNoCase(a, b);
  if (count < 0) count = 0;
  // The first `count` bytes of each, compared as whole texts.
  std::string first(a != nullptr ? a : "", a != nullptr ? strnlen(a, count) : 0);
  std::string second(b != nullptr ? b : "", b != nullptr ? strnlen(b, count) : 0);
  return lstrcmpiA(first.c_str(), second.c_str());
}
