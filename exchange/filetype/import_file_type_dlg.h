// CImportFileTypeDlg: the choice of the file type before every import and export. It lists
// the types the library handles itself, the import presets present in the program folder, the
// fixed converters there and every converter plug-in found beside them, and after OK loads the
// chosen plug-in, which the driver then owns and frees after its one call.
#pragma once

#include "exchange/filetype/format_table.h"
#include "exchange/filetype/import_format_row.h"
#include "platform/afx/afx.h"
#include "platform/base/modules.h"
#include "util/dialogs/help_dialog.h"

class CImportFileTypeDlg : public CHelpDialog {
 public:
  // `import` non-zero: the import list, else the export list.
  CImportFileTypeDlg(BOOL import, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // After IDOK: the chosen row (filter, preset path, library name), its index, the loaded
  // plug-in (0 for the library's own types, or when it no longer loads) and its entry.
  const ImportFormatRow& chosen() const { return chosen_; }
  int chosenIndex() const { return chosenIndex_; }
  HMODULE pluginModule() const { return module_; }
  FARPROC pluginEntry() const { return entry_; }
  // The last error of a plug-in that no longer loaded on OK.
  DWORD loadError() const { return loadError_; }

  // The table the library keeps between dialogs.
  static ImportFormatTable& FormatTable();

 protected:
  DWORD HelpContext() const override { return import_ ? 7990 : 8045; }
  const DWORD* HelpPairs() const override;

  void OnListDoubleClick() { OnOK(); }
  DECLARE_MESSAGE_MAP()

 private:
  void BuildList();
  void Append(int index);
  void InsertFound(int index);

  BOOL import_;
  ImportFormatRow chosen_{};
  int chosenIndex_ = -1;
  HMODULE module_ = 0;
  FARPROC entry_ = nullptr;
  DWORD loadError_ = 0;
};
