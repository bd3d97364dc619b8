#include "data/store/data_extensions.h"

#include <strings.h>

#include <cstring>

namespace {

const char* const kDataExtensions[] = {"VR4", "bk4", "VRN", "vmc", "va4"};

bool IsDataExtension(const char* letters) {
  for (const char* known : kDataExtensions)
    if (strncasecmp(letters, known, 3) == 0) return true;
  return false;
}

}  // namespace

int CutDataExtension(char* name, int restore) {
  if (name == nullptr) return 0;
  size_t length = strlen(name);
  if (!restore) {
    if (length < 4 || name[length - 4] != '.' || !IsDataExtension(name + length - 3)) return 0;
    name[length - 4] = '\0';
    return 1;
  }
  char* letters = name + length + 1;
  if (letters[0] == '\0' || letters[1] == '\0' || letters[2] == '\0' || !IsDataExtension(letters))
    return 0;
  name[length] = '.';
  letters[3] = '\0';
  return 1;
}
