// The file-type dialog and what follows it alike for imports and exports: a chosen converter
// plug-in is run (its own file dialog or the library's), and everything else comes back as the
// chosen row and file for the library's own readers and writers.
#pragma once

#include <string>

#include "exchange/filetype/import_format_row.h"
#include "platform/base/types.h"

struct FileChoice {
  enum Outcome {
    kCancelled,   // a dialog was cancelled, or a plug-in could not be run: nothing to do
    kPluginRan,   // a plug-in did the whole job and returned 0
    kPluginDeclined,  // a plug-in ran and returned another value
    kFile,        // the library's own type: `row` and `path` say which and where
  };
  Outcome outcome = kCancelled;
  ImportFormatRow row{};
  int rowIndex = -1;
  std::string path;
};

// Runs the choice for an import (`import` true) or an export under `owner`.
FileChoice ChooseFileType(HWND owner, bool import);
