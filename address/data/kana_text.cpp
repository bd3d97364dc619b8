/*
 * Scans a text, which must not be null, up to its first non-digit.
 */
#include "address/data/kana_text.h"

int32_t IsAllDigits(const char* text) {
  for (; *text != '\0'; ++text)
    if (*text < '0' || *text > '9') return 0;
  return 1;
}
