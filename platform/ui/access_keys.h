// Access keys: the character after a single "&" in a menu title or a control's label, which
// Alt and that character choose.
#pragma once

#include <string>

// The access key of a text (code page 932): the character after a single "&" ("&&" is an
// ampersand); 0 when it has none.
char AccessKeyOf(const std::string& text);
// Whether a typed key chooses an access key: the same character, letters of either case.
bool IsAccessKey(char access, char typed);
