#include "network/vrnnetdl/group_passwords.h"

#include <cstring>
#include <string.h>

#include "data/settings/data_file_password.h"

static_assert(kGroupPasswordSize == kDataFilePasswordSize);

bool GroupPasswordMatches(const char stored[kGroupPasswordSize], const char* entered) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(stored);
  bool empty = true;
  for (int i = 0; i < kGroupPasswordSize; ++i) empty = empty && bytes[i] == 0;
  // The data library lets anything through an empty field; a group set to the empty password
  // takes only the empty text, as it always did.
  if (empty) return entered == nullptr || *entered == '\0';
  return StoredPasswordMatches(bytes, entered);
}

TypedPassword::TypedPassword(CWnd* dialog, int control) {
  ::GetDlgItemTextA(dialog->m_hWnd, control, text_, sizeof text_);
}

TypedPassword::~TypedPassword() { explicit_bzero(text_, sizeof text_); }
