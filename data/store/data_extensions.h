// The extensions of data files, and cutting one off a name while keeping its letters behind
// the terminator, so that the same buffer can show the bare name and get the extension back.
#pragma once

// Without `restore`: when the name ends in a dot and a known data extension, a NUL replaces the
// dot (1), else nothing (0). With `restore`: when the three bytes after the name's NUL form a
// known extension, the dot comes back and a NUL follows the letters (1), else 0. The buffer
// must hold four bytes after the visible name.
int CutDataExtension(char* name, int restore);
