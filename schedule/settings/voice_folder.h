// The folder of the voice set the application preferences choose, and the wave files in it,
// for the sound choosers of the holiday rules and the categories.
#pragma once

#include <vector>

#include "platform/afx/cstring.h"

// The voice folder followed by "\Normal\" (voice kinds 0 to 2) or "\Hobby\" (3); empty for
// another kind or without preferences.
CString VoiceFolder();
// The voice kind of the application preferences (0 without them).
int VoiceKind();
// The names of the files matching the folder and "*.WAV", as the folder lists them.
std::vector<CString> VoiceFiles(const CString& folder);
