// Not in Win32: who owns a file and who may read it, for a program that removes what it left
// in a folder and must never remove what another user put there, and for one that writes a
// file anew in place of another.
#pragma once

#include "platform/base/types.h"

// Whether the file (a link itself, not what it points to) belongs to the user this process
// acts as. FALSE also when there is no such file.
BOOL IsFileOfThisUser(LPCSTR name);

// Whether the file may be loaded as code into this process: a regular file (a link is
// refused) owned by this user or the super-user that neither its group nor others may write,
// in a folder of this user or the super-user that they may not write either (or that keeps
// others from removing what is not theirs, as /tmp does): anyone else who could change the file
// or put another in its place would run code as this user. FALSE also when there is no such
// file.
BOOL IsFileSafeToRun(LPCSTR name);

// Gives the open file `file` the permission bits and the group of the regular file `model`
// that it is written to replace, so that a replacement is readable by no one the old file
// kept out; without such a file (none, or a link), 0600: the user's alone. A group this user
// cannot give is left as it was made. FALSE with the last error when the bits could not be set.
BOOL TakeFileAccessOf(HANDLE file, LPCSTR model);
