// The one rule for Japanese postal codes, which entering, storing and printing a code share: a
// code is seven digits written as three digits, '-' and four digits; what is typed is brought
// to that form where it can be without guessing, and only that form is stored or printed in
// the postal-code boxes.
#pragma once

#include <string>

#include "platform/base/types.h"

// The text with blanks removed at both ends and every '-' removed: when only digits remain (or
// nothing), those digits with a '-' before the fourth (1234567 and 12-34567 give 123-4567, 1234
// gives 123-4, blanks give an empty code); otherwise the text unchanged (12a45 and 123 4567
// stay as typed, for the check to refuse).
VRN_SHARED std::string NormalizePostalCode(const std::string& text);

enum class PostalCodeFault {
  kNone,       // empty, or three digits, '-' and four digits
  kShape,      // not 8 characters long, or a '-' other than one at the fourth
  kCharacter,  // 8 characters, one of them not "0123456789-"
};
// Whether a code may be stored. The length is checked first, then the characters, then the
// place of the '-'.
VRN_SHARED PostalCodeFault CheckPostalCode(const std::string& code);

// The code as the postal-code boxes print it: its normalised form when that is a whole code,
// else empty (an empty code or one that is no postal code prints as plain characters).
VRN_SHARED std::string PrintedPostalCode(const std::string& code);
