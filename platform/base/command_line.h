// Command lines split into arguments by the rules of the original platform's C run-time, so
// that a program started with a command line gets the arguments its caller meant.
#pragma once

#include <string>
#include <vector>

// Splits a command line (code page 932). The first argument, the program, ends at the first
// blank outside double quotes and its quotes are dropped; backslashes in it are plain.
// In the other arguments 2n backslashes before a quote give n backslashes and the quote
// opens or closes a quoted part, 2n+1 give n backslashes and a literal quote, two quotes
// inside a quoted part give one literal quote, and other backslashes are plain. The second
// byte of a double-byte character is never taken for a backslash. Blanks are space and tab.
std::vector<std::string> SplitCommandLine(const char* commandLine);
// One argument written so that SplitCommandLine gives it back unchanged as an argument after
// the first, whatever blanks, quotes and backslashes it holds.
std::string QuoteArgument(const std::string& argument);
