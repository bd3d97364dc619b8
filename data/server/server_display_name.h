// The names under which the library shows a group server to the user.
#pragma once

// Cuts a name whose last "~" is followed by exactly 8 characters at that "~" (the login
// suffix); at most 63 bytes are kept. Other names stay as they are.
void StripUserSuffix(char* name);

// The name of the server with that number in the data-file preferences' server list, without
// its login suffix: the empty text when no entry has the number, null when the list is empty.
// The text lives in a buffer of the calling thread until its next call.
const char* GetServerDisplayName(int server);
