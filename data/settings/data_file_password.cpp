#include "data/settings/data_file_password.h"

#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/sha256.h"

namespace {

// Iterations slow a search through guessed passwords; the 10-byte field leaves no room for a
// per-file salt, so the derivation is tied to this purpose by a fixed prefix.
constexpr int kIterations = 4096;
constexpr char kPurpose[] = "VRN data-file access password";

}  // namespace

void DeriveDataFilePassword(const char* password, uint8_t out[kDataFilePasswordSize]) {
  std::memset(out, 0, kDataFilePasswordSize);
  if (password == nullptr || *password == '\0') return;
  std::string text(password);
  auto digest = Sha256(std::string(kPurpose, sizeof kPurpose) + text);
  for (int i = 1; i < kIterations; ++i) {
    digest = Sha256(std::string(reinterpret_cast<const char*>(digest.data()), digest.size()) + text);
  }
  out[0] = kDerivedPasswordMark;
  std::memcpy(out + 1, digest.data(), kDataFilePasswordSize - 1);
}

void SetDataFilePassword(DataPrefs* prefs, const char* password) {
  DeriveDataFilePassword(password, prefs->password);
}

bool HasDataFilePassword(const DataPrefs* prefs) {
  for (uint8_t byte : prefs->password) {
    if (byte != 0) return true;
  }
  return false;
}

bool CheckDataFilePassword(const DataPrefs* prefs, const char* entered) {
  return StoredPasswordMatches(prefs->password, entered);
}

bool StoredPasswordMatches(const uint8_t stored[kDataFilePasswordSize], const char* entered) {
  bool empty = true;
  for (int i = 0; i < kDataFilePasswordSize; ++i) empty = empty && stored[i] == 0;
  if (empty) return true;
  const char* text = entered != nullptr ? entered : "";
  if (stored[0] == kDerivedPasswordMark) {
    uint8_t derived[kDataFilePasswordSize];
    DeriveDataFilePassword(text, derived);
    return std::memcmp(derived, stored, kDataFilePasswordSize) == 0;
  }
  // An earlier version's plain text: up to its NUL, or all 10 bytes.
  const char* plain = reinterpret_cast<const char*>(stored);
  size_t length = strnlen(plain, kDataFilePasswordSize);
  return std::strlen(text) == length && std::memcmp(text, plain, length) == 0;
}
