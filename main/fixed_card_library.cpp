// The File menu's two fixed card commands, served by "VRNCARD.DLL" beside the program. The
// library is loaded for one command (and for each enabled test) and let go at its end; when it
// is missing its commands are simply disabled.
#include "main/main_wnd.h"
#include "main/module_entry.h"
#include "util/program_library.h"

namespace {

constexpr char kFixedCardLibrary[] = "VRNCARD.DLL";
constexpr char kReadCardExport[] = "ReadCard";
constexpr char kWriteCardExport[] = "WriteCard";

// The library loaded from the program's own folder, never from wherever the loader looks.
class FixedCardLibrary {
 public:
  FixedCardLibrary() : library_(LoadProgramLibrary(kFixedCardLibrary)) {}
  ~FixedCardLibrary() {
    if (library_ != 0) FreeLibrary(library_);
  }
  FixedCardLibrary(const FixedCardLibrary&) = delete;
  FixedCardLibrary& operator=(const FixedCardLibrary&) = delete;

  ModuleFrameProc Find(const char* name) const {
    return library_ != 0 ? reinterpret_cast<ModuleFrameProc>(GetProcAddress(library_, name)) : nullptr;
  }

 private:
  HMODULE library_;
};

}  // namespace

void CMainWnd::OnCardRead() {
  FixedCardLibrary library;
  ModuleFrameProc read = library.Find(kReadCardExport);
  if (read == nullptr) return;
  // Only a set of reload flags is taken; anything else means nothing was read.
  LRESULT flags = read(m_hWnd);
  if (flags > 0) ReloadWithProgress("", UINT(flags));
}

void CMainWnd::OnCardWrite() {
  FixedCardLibrary library;
  ModuleFrameProc write = library.Find(kWriteCardExport);
  if (write == nullptr) return;
  CommitPendingEdits();
  write(m_hWnd);
}

void CMainWnd::OnUpdateCardRead(CCmdUI* ui) { ui->Enable(FixedCardLibrary().Find(kReadCardExport) != nullptr); }
void CMainWnd::OnUpdateCardWrite(CCmdUI* ui) { ui->Enable(FixedCardLibrary().Find(kWriteCardExport) != nullptr); }
