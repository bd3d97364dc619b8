// Mail addresses as the system hands them to the desktop's mail program: a plain
// local-part@domain of letters, digits and a few marks, nothing a mail program could take
// for a header, a query (?attach=...) or a second address.
#pragma once

#include <string>

// Whether `text` is one such address (at most 254 bytes, a dotted domain).
bool IsMailAddress(const std::string& text);
// "mailto:" and the address with blanks at both ends trimmed; empty when what is left is no
// such address.
std::string MailtoLink(const std::string& address);
