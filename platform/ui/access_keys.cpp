/*
 * Walks code page 932 text by character to its first single ampersand, and matches keys with only
 * a-z folded to upper case.
 */
#include "platform/ui/access_keys.h"

#include "platform/base/cp932.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

char AccessKeyOf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsCp932LeadByte(BYTE(text[i])) && i + 1 < text.size()) {
      ++i;
    } else if (text[i] == '&' && i + 1 < text.size()) {
      if (text[i + 1] != '&') return text[i + 1];
      // "A&&&B" passes the pair and yields B.
      ++i;
    }
  }
  return 0;
}

bool IsAccessKey(char access, char typed) { return access != 0 && Upper(access) == Upper(typed); }
