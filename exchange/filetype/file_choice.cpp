#include "exchange/filetype/file_choice.h"

#include <cstring>

#include "data/store/update_times.h"
#include "exchange/filetype/converter_plugin.h"
#include "exchange/filetype/import_file_type_dlg.h"
#include "platform/ui/file_dialog.h"

namespace {

constexpr size_t kPathBytes = 512;

// The open or save dialog for the row's filter; empty when it is cancelled.
std::string AskFile(HWND owner, bool import, const ImportFormatRow& row) {
  std::string filter = FileDialogFilter(row.filter);
  char path[kPathBytes] = "";
  char title[kPathBytes] = "";
  char folder[kPathBytes] = "";
  GetSaveFolder(folder);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path;
  dialog.nMaxFile = import ? 256 : sizeof path;
  dialog.lpstrFileTitle = title;
  dialog.nMaxFileTitle = sizeof title;
  dialog.lpstrInitialDir = folder[0] != '\0' ? folder : nullptr;
  dialog.lpstrDefExt = "CSV";
  if (import) {
    dialog.lpstrTitle = "他形式ﾌｧｲﾙの読み込み";
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return GetOpenFileNameA(&dialog) ? std::string(path) : std::string();
  }
  dialog.lpstrTitle = "他形式ﾌｧｲﾙへ書き出し";
  dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  return GetSaveFileNameA(&dialog) ? std::string(path) : std::string();
}

// The plug-in chosen in the dialog, freed however the run ends.
class ChosenPlugin {
 public:
  explicit ChosenPlugin(HMODULE module) : module_(module) {}
  ~ChosenPlugin() {
    if (module_ != 0) FreeLibrary(module_);
  }
  ChosenPlugin(const ChosenPlugin&) = delete;
  ChosenPlugin& operator=(const ChosenPlugin&) = delete;

 private:
  HMODULE module_;
};

}  // namespace

FileChoice ChooseFileType(HWND owner, bool import) {
  FileChoice choice;
  CImportFileTypeDlg dialog(import, CWnd::FromHandle(owner));
  if (dialog.DoModal() != IDOK) return choice;
  choice.row = dialog.chosen();
  choice.rowIndex = dialog.chosenIndex();
  ChosenPlugin plugin(dialog.pluginModule());
  bool isPlugin = choice.row.libraryName[0] != '\0';
  if (isPlugin && dialog.pluginModule() == 0) {
    ReportMissingPlugin(owner, choice.row.libraryName, dialog.loadError());
    return choice;
  }
  // An export plug-in runs only when it chooses its own file; one with a filter goes through
  // the save dialog and the library's writers, as the text rows do.
  if (isPlugin && (import || choice.row.filter[0] == '\0')) {
    std::string path;
    if (choice.row.filter[0] != '\0') {
      path = AskFile(owner, import, choice.row);
      if (path.empty()) return choice;
    }
    const char* argument = path.empty() ? nullptr : path.c_str();
    int result = 0;
    if (import) {
      auto entry = reinterpret_cast<ExtFileImportProc>(dialog.pluginEntry());
      result = entry != nullptr ? RunConverterImport(entry, owner, argument) : 1;
    } else {
      // A missing entry counts as a run, as an export that returned 0.
      auto entry = reinterpret_cast<ExtFileExportProc>(dialog.pluginEntry());
      result = entry != nullptr ? RunConverterExport(entry, owner, nullptr) : 0;
    }
    choice.outcome = result == 0 ? FileChoice::kPluginRan : FileChoice::kPluginDeclined;
    return choice;
  }
  choice.path = AskFile(owner, import, choice.row);
  if (!choice.path.empty()) choice.outcome = FileChoice::kFile;
  return choice;
}
