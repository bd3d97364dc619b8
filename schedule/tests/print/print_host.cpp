/*
 * Creates a real popup window whose procedure answers the printer-defaults message and logs
 * command ids. One CPrintDialog holds the settings from construction to destruction, so what a
 * dialog changes through the returned pointer can be read back with Settings(). The desktop
 * printer list is replaced for the same span.
 */
#include "schedule/tests/print/print_host.h"

#include "platform/base/global_memory.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

namespace {

const char* HostClass() {
  // The static initialiser registers the window class once, on the first call, however many hosts
  // follow.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnPrintHost";
    RegisterClassA(&wc);
    return "VrnPrintHost";
  }();
  return name;
}

}  // namespace

PrintHost::PrintHost(bool printer) : hasPrinter(printer) {
  // Only the PDF printer: the default printer writes files.
  SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; });
  defaults.GetDefaults();
  // Only the settings and name handles are kept; zeroing hDC leaves no stale handle in the
  // structure handed out.
  if (defaults.m_pd.hDC != 0) ::DeleteDC(defaults.m_pd.hDC);
  defaults.m_pd.hDC = 0;
  CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0);
}

PrintHost::~PrintHost() {
  DestroyWindow();
  GlobalFree(defaults.m_pd.hDevMode);
  GlobalFree(defaults.m_pd.hDevNames);
  SetDesktopPrintersForTesting(nullptr);
}

DEVMODEA PrintHost::Settings() const {
  DEVMODEA copy{};
  if (const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(defaults.m_pd.hDevMode)); mode != nullptr) {
    copy = *mode;
    GlobalUnlock(defaults.m_pd.hDevMode);
  }
  return copy;
}

LRESULT PrintHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MAIN_GETPRINTERDEFAULTS) return hasPrinter ? LRESULT(&defaults.m_pd) : 0;
  if (message == WM_COMMAND) commands.push_back(UINT(LOWORD(wParam)));
  return CWnd::WindowProc(message, wParam, lParam);
}
