// The peers' scrambling of desk mail: an exclusive or with the key text, its own inverse.
// It keeps a text from being read at a glance and nothing more; it is no encryption.
#include <cstring>

#include "network/netsess/netsess.h"

namespace {

// What a key of one character is extended with; every program of the system uses the same.
constexpr char kKeyFill = '#';

}  // namespace

int Vrmail_SecureMail(const char* key, void* buffer, int length) {
  if (length < 2 || buffer == nullptr || key == nullptr || key[0] == '\0') return 0;
  char twoCharacters[3] = {key[0], kKeyFill, '\0'};
  const char* stream = key[1] == '\0' ? twoCharacters : key;
  size_t keyLength = std::strlen(stream);
  auto* bytes = static_cast<unsigned char*>(buffer);
  int last = length - 1;  // never changed
  int paired = 2 * (last / 2);
  for (int i = 0; i < paired; ++i) bytes[i] ^= static_cast<unsigned char>(stream[static_cast<size_t>(i) % keyLength]);
  if (last % 2 == 1) bytes[length - 2] ^= static_cast<unsigned char>(stream[0]);
  return 0;
}
