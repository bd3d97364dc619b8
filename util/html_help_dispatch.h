// WinHelp commands carried out through HTML Help.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"
#include "util/win_help_commands.h"

// Carries out `command` on the compiled help file `path`, which exists: context topic then
// contents pane (HELP_CONTEXT), default topic then contents pane (HELP_CONTENTS), pop-up help
// of a control (HELP_CONTEXTMENU, HELP_WM_HELP: `data` points to the caller's pairs of control
// and context ids), search pane (HELP_FINDER), index pane (HELP_KEY). TRUE when HTML Help gave
// a window back; FALSE for any other command.
BOOL DispatchHelpCommand(HWND window, const std::string& path, UINT command, ULONG_PTR data);

// TRUE when the file system knows the path.
BOOL HelpFileExists(const std::string& path);
