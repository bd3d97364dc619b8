/*
 * Fills the file-type list and turns the user's choice into a row and, for a converter, a loaded
 * module with its entry. BuildList stores each type in the shared table and ties its list entry to
 * the table index through the item data, because positions in the list differ from indices once
 * types are skipped or inserted. OnOK goes back from the selected entry to the row by that index.
 * Plug-ins are loaded briefly while the list is built and again on OK, when the module stays
 * loaded for the caller.
 */
#include "exchange/filetype/import_file_type_dlg.h"

#include "exchange/filetype/converter_plugin.h"
#include "exchange/filetype/file_type_ids.h"
#include "exchange/module/library_help.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "platform/ui/controls.h"

namespace {

// Pairs of control ID and help topic, ended by a pair of zeros.
const DWORD kImportHelpPairs[] = {IDC_FILE_TYPE_LIST, 3003, 0, 0};
const DWORD kExportHelpPairs[] = {IDC_FILE_TYPE_LIST, 3093, 0, 0};

// Found plug-ins go in after the first entry, so the last found comes first.
constexpr int kFoundPosition = 1;

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // A folder that bears the name of a preset does not count as the file.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CImportFileTypeDlg, CHelpDialog)
  ON_LBN_DBLCLK(IDC_FILE_TYPE_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

CImportFileTypeDlg::CImportFileTypeDlg(BOOL import, CWnd* parent)
    : CHelpDialog(IDD_IMPORT_FILE_TYPE, parent, ShowImpExpHelp), import_(import) {}

ImportFormatTable& CImportFileTypeDlg::FormatTable() {
  // One table serves every dialog, and BuildList clears it, so a row needed later has to be copied
  // out.
  static ImportFormatTable table;
  return table;
}

const DWORD* CImportFileTypeDlg::HelpPairs() const { return import_ ? kImportHelpPairs : kExportHelpPairs; }

BOOL CImportFileTypeDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  if (!import_) SetWindowText("ｴｸｽﾎﾟｰﾄﾌｧｲﾙの選択");
  BuildList();
  // Entry 0 is the data file type, as found plug-ins go in from position 1 on.
  SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_SETCURSEL, 0, 0);
  return TRUE;
}

void CImportFileTypeDlg::Append(int index) {
  const ImportFormatRow* row = FormatTable().Row(index);
  LRESULT item = SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_ADDSTRING, 0, LPARAM(row->label));
  // A negative result means that the entry was not added, so there is nothing to tie the index to.
  if (item >= 0) SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_SETITEMDATA, WPARAM(item), LPARAM(index));
}

void CImportFileTypeDlg::InsertFound(int index) {
  const ImportFormatRow* row = FormatTable().Row(index);
  // If an import finds two plug-ins, they get indices 12 and 13, and the list shows 13 at position
  // 1 and 12 at position 2.
  LRESULT item = SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_INSERTSTRING, kFoundPosition, LPARAM(row->label));
  if (item >= 0) SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_SETITEMDATA, WPARAM(item), LPARAM(index));
}

void CImportFileTypeDlg::BuildList() {
  ImportFormatTable& table = FormatTable();
  table.Reset();
  SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_RESETCONTENT, 0, 0);
  const char* preset = nullptr;
  for (int index = kFormatDataFile; index <= kFormatTabText; ++index) {
    table.Store(index, FixedFormatRow(index, &preset));
    Append(index);
  }
  // An export lists no presets or fixed converters, so its found plug-ins are numbered from 3.
  int next = kFormatFirstPreset;
  if (import_) {
    // The presets and fixed converters keep their indices whether or not the earlier ones
    // are present.
    for (int index = kFormatFirstPreset; index < kFormatFirstFixedConverter; ++index) {
      ImportFormatRow row = FixedFormatRow(index, &preset);
      // Rows 3 to 7 each name a preset file, so `preset` is not null here.
      std::string path = SystemPath(ProgramFolder()) + "/" + preset;
      if (!FileExists(path)) continue;
      SetFormatText(row.presetPath, path.c_str());
      table.Store(index, row);
      Append(index);
    }
    for (int index = kFormatFirstFixedConverter; index < kFormatFixedRows; ++index) {
      ImportFormatRow row = FixedFormatRow(index, &preset);
      table.Store(index, row);
      // Loading is the test of whether the converter can be offered; one that fails keeps its row
      // in the table but gets no list entry.
      HMODULE module = LoadConverterPlugin(row.libraryName);
      if (module == 0) continue;
      FreeLibrary(module);
      Append(index);
    }
    next = kFormatFixedRows;
  }
  for (const std::string& file : FindConverterPluginFiles()) {
    ImportFormatRow row;
    if (!AskConverterPlugin(file, import_ != FALSE, &row)) continue;
    table.Store(next, row);
    InsertFound(next);
    // Counts only accepted plug-ins, so their indices have no gaps.
    ++next;
  }
}

void CImportFileTypeDlg::OnOK() {
  LRESULT item = SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_GETCURSEL, 0, 0);
  // With nothing selected the list returns a negative value, and the dialog stays open.
  if (item < 0) return;
  chosenIndex_ = int(SendDlgItemMessage(IDC_FILE_TYPE_LIST, LB_GETITEMDATA, WPARAM(item), 0));
  const ImportFormatRow* row = FormatTable().Row(chosenIndex_);
  if (row == nullptr) return;
  chosen_ = *row;
  module_ = 0;
  entry_ = nullptr;
  if (chosen_.libraryName[0] != '\0') {
    module_ = LoadConverterPlugin(chosen_.libraryName);
    if (module_ != 0) {
      entry_ = GetProcAddress(module_, import_ ? kExtFileImport : kExtFileExport);
    } else {
      // Read at once, before another system call can replace it.
      loadError_ = GetLastError();
    }
  }
  // Closes with IDOK even after a failed load; the caller sees the zero module and reports
  // loadError().
  EndDialog(IDOK);
}
