// The extensions of data files, and cutting one off a name while keeping its letters behind
// the terminator, so that the same buffer can show the bare name and get the extension back.
#pragma once

#include "platform/base/types.h"

// Without `restore`: when the name ends in a dot and a known data extension, a NUL replaces the
// dot (1), else nothing (0). With `restore`: when the three bytes after the name's NUL form a
// known extension, the dot comes back and a NUL follows the letters (1), else 0. The buffer
// must hold four bytes after the visible name.
int CutDataExtension(char* name, int restore);

// Sets `extension` (5 bytes) to the current data extension, then to the name's own known
// extension: its last four bytes when they are a dot and a known extension, else the three
// letters kept after the NUL of a cut name. 1 when the name has a known extension, else 0.
VRN_API int GetDataExt(const char* name, char* extension);

// Gives the name an extension (with or without its dot; at most three letters are used): over
// the letters after the dot of a name that ends in a dot and three bytes, else into the bytes
// after the NUL of a cut name, leaving the visible name unchanged. Returns 0.
VRN_API int SetDataExt(char* name, const char* extension);
