#include "platform/ui/html_help.h"

#include <atomic>

namespace {

std::atomic<HelpViewer*> installed_viewer{nullptr};

}  // namespace

HelpViewer::~HelpViewer() = default;

HelpViewer* SetHelpViewer(HelpViewer* viewer) { return installed_viewer.exchange(viewer); }

HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
  HelpViewer* viewer = installed_viewer.load();
  if (viewer == nullptr || file == nullptr) return 0;
  return viewer->Show(caller, file, command, data);
}
