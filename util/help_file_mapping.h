// The names of the old help files, mapped onto the compiled help files that ship now.
#pragma once

#include <string>

// The path to open for a help file the caller names: when the file name (without extension,
// ignoring ASCII case) is one of the old names, the same drive and folder with the new name and
// the extension "chm"; otherwise the path unchanged. Paths are code page 932 with "\" or "/"
// separators.
std::string MapHelpFilePath(const std::string& path);
