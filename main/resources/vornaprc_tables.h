// The parts of the resource library's tables, each made by its own file.
#pragma once

#include <string>
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/resource_menus.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"

// Menus of the screens and the frame's accelerators.
std::vector<ResourceEntry> MenuResources();
// The frame's dialog templates.
std::vector<ResourceEntry> DialogResources();
// The templates of the program's dialogs (tools, preferences, passwords and the rest).
std::vector<ResourceEntry> MainDialogResources();
// Bitmaps, icons and cursors drawn for the program (generated when the library is built).
std::vector<ResourceEntry> PictureResources();
// The trash can's animation clips.
std::vector<ResourceEntry> ClipResources();
// The dust-chute sound.
std::vector<ResourceEntry> SoundResources();
// The string table.
std::vector<StringEntry> StringResources();
// The strings of the program's dialogs.
std::vector<StringEntry> MainDialogStrings();

// A text that lives as long as the library, for templates made from pieces.
const char* InternedText(const std::string& text);
