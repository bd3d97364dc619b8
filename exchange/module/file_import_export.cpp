// The library's one door, FileImportExport, and its application object. Every call sets up
// the library state anew and puts back the current folder that file dialogs may move.
#include <cstring>
#include <string>

#include "data/settings/prefs_handles.h"
#include "exchange/export/export_driver.h"
#include "exchange/import/import_driver.h"
#include "exchange/module/imp_exp_app.h"
#include "exchange/module/library_state.h"
#include "exchange/vrnimexp.h"
#include "platform/afx/library_lifetime.h"
#include "platform/afx/module_state.h"
#include "platform/base/files.h"

namespace {

CImpExpApp theApp;
AfxLibraryLifetime lifetime(theApp);
ImpExpState state;

enum FileImportExportType {
  kImport = 1,
  kExport = 2,
  kDuplicateCheck = 3,
  kReadSettings = 4,
  kWriteSettings = 5,
  kPreTranslate = 6,
};

// The current folder of the process, put back on every way out.
class KeptCurrentFolder {
 public:
  KeptCurrentFolder() {
    char folder[MAX_PATH] = "";
    if (GetCurrentDirectoryA(sizeof folder, folder) != 0) folder_ = folder;
  }
  ~KeptCurrentFolder() {
    if (!folder_.empty()) SetCurrentDirectoryA(folder_.c_str());
  }
  KeptCurrentFolder(const KeptCurrentFolder&) = delete;
  KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

 private:
  std::string folder_;
};

}  // namespace

CImpExpApp& ImpExpApp() { return theApp; }
ImpExpState& LibraryState() { return state; }

int FileImportExport(HWND owner, int type, LPARAM argument) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  if (type == kPreTranslate) {
    // Offered every message nobody else took: nothing more than the application's routing.
    auto* message = reinterpret_cast<MSG*>(argument);
    return message != nullptr && theApp.PreTranslateMessage(message) ? 1 : 0;
  }
  state = ImpExpState{};
  state.owner = owner;
  state.instance = AfxGetInstanceHandle();
  state.appPrefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  state.dataPrefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  KeptCurrentFolder folder;
  int result = 0;
  switch (type) {
    case kImport:
      result = ImportFiles(owner);
      break;
    case kExport:
      result = ExportFiles(owner);
      break;
    default:
      break;
  }
  state = ImpExpState{};
  return result;
}
