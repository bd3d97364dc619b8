// Japanese postal codes as the entry pages take them: the message that refuses a code on
// saving, and the lines of the dictionary's lookup lists. The code's form is the records
// library's postal-code rule.
#pragma once

#include <string>

// Null when the code may be stored (CheckPostalCode), else the message that refuses it.
const char* PostalCodeError(const std::string& code);

// A line of the dictionary's lookup lists, "ddd-dddd : address" (or "ddd      : address" for a
// whole area): the code in its first 8 characters without trailing blanks, and the address
// from its twelfth character on; empty where the line is too short to hold them.
std::string CandidateCode(const std::string& line);
std::string CandidateAddress(const std::string& line);
