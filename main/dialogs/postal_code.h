// The user's own postal code: seven digits, as 1234567 or 123-4567, in half- or full-width
// characters.
#pragma once

#include <string>

enum class PostalCodeCheck { kValid, kBadFormat, kBadCharacter };

// Checks a postal code; an empty text is valid (no postal code). `normalised` gets the code in
// half-width characters, as typed otherwise.
PostalCodeCheck CheckPostalCode(const std::string& text, std::string* normalised);
