#include "exchange/export/export_driver.h"

#include "exchange/filetype/file_choice.h"

int ExportFiles(HWND owner) {
  FileChoice choice = ChooseFileType(owner, false);
  switch (choice.outcome) {
    case FileChoice::kPluginRan:
      return kExportPluginRan;
    case FileChoice::kFile:
      // The library's own writers come with the field tables and the export-format dialog.
      return 0;
    default:
      return 0;
  }
}
