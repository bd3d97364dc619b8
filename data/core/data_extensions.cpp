#include "data/core/data_extensions.h"

#include <strings.h>

#include <cstring>

#include "data/core/library_state.h"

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

int GetDataExt(const char* name, char* extension) {
  std::strcpy(extension, Library().dataFileExtension[0] != '\0' ? Library().dataFileExtension : ".VR4");
  if (name == nullptr) return 0;
  size_t length = strlen(name);
  const char* last = length >= 4 ? name + length - 4 : name;
  if (last[0] == '.') {
    if (strlen(last) != 4 || !IsDataExtension(last + 1)) return 0;
    std::memcpy(extension, last, 5);
    return 1;
  }
  const char* letters = name + length + 1;
  if (letters[0] == '\0' || letters[1] == '\0' || letters[2] == '\0' || !IsDataExtension(letters)) return 0;
  extension[0] = '.';
  std::memcpy(extension + 1, letters, 3);
  extension[4] = '\0';
  return 1;
}

int SetDataExt(char* name, const char* extension) {
  if (name == nullptr || extension == nullptr) return 0;
  char letters[4] = {};
  size_t count = 0;
  for (const char* at = extension; *at != '\0' && count < 3; ++at)
    if (*at != '.') letters[count++] = *at;
  size_t length = strlen(name);
  char* out = length >= 4 && name[length - 4] == '.' ? name + length - 3 : name + length + 1;
  std::memcpy(out, letters, count + 1);
  return 0;
}
