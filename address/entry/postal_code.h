// Japanese postal codes as the entry pages take them: the form a typed code is rewritten to on
// leaving its field, and the check on saving.
#pragma once

#include <string>

// The code without blanks at both ends and without '-': when every character left is a digit,
// those digits with a '-' before the fourth (1234567 and 12-34567 give 123-4567, 1234 gives
// 123-4); otherwise the text unchanged (12a45 stays).
std::string NormalizePostalCode(const std::string& text);
// Null when the code may be stored (empty, or three digits, '-' and four digits), else the
// message that refuses it.
const char* PostalCodeError(const std::string& code);

// A line of the dictionary's lookup lists, "ddd-dddd : address" (or "ddd      : address" for a
// whole area): the code in its first 8 characters without trailing blanks, and the address
// from its twelfth character on; empty where the line is too short to hold them.
std::string CandidateCode(const std::string& line);
std::string CandidateAddress(const std::string& line);
