#include "exchange/import/import_driver.h"

#include "exchange/filetype/file_choice.h"

int ImportFiles(HWND owner) {
  FileChoice choice = ChooseFileType(owner, true);
  switch (choice.outcome) {
    case FileChoice::kPluginRan:
      // The converters write addresses.
      return kReloadAddresses;
    case FileChoice::kFile:
      // The library's own readers come with the field tables and the mapping dialog.
      return 0;
    default:
      return 0;
  }
}
