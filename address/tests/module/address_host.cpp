#include "address/tests/module/address_host.h"

#include <algorithm>
#include <cstring>

#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "util/module_messages.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kHostClass[] = "VrnTestAddressHost";
AddressHost* current = nullptr;

const char* HostClass() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kHostClass;
    return RegisterClassA(&wc) != 0;
  }();
  return registered ? kHostClass : nullptr;
}

}  // namespace

AddressHost::AddressHost(int width, int height) {
  current = this;
  host_ = CreateWindowExA(0, HostClass(), "host", WS_POPUP, 0, 0, width, height, 0, 0, 0, nullptr);
  SetWindowLongPtrA(host_, GWLP_WNDPROC, LONG_PTR(&HostProc));
  ShowWindow(host_, SW_SHOW);
}

AddressHost::~AddressHost() {
  WindowProc(host_, WM_DESTROY, 0, 0);
  DestroyWindow(host_);
  current = nullptr;
}

LRESULT CALLBACK AddressHost::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (current == nullptr || current->host_ != window) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_MAIN_TRASHHITTEST:
      current->trashQuestions.push_back(wParam);
      return current->trashAnswer;
    case WM_MAIN_GETPRINTERDEFAULTS: return 0;
    case WM_MAIN_CONFIRMGROUP:
      current->groupQuestions.push_back(wParam);
      if (std::find(current->lockedGroups.begin(), current->lockedGroups.end(), wParam) != current->lockedGroups.end())
        return 0;
      return current->groupAnswer;
    case WM_COMMAND:
      current->commands.push_back({UINT(LOWORD(wParam)), lParam});
      return 0;
    case WM_MODULE_EDITLINK: {
      auto* link = reinterpret_cast<LinkRecord*>(wParam);
      current->editLinks.push_back(*link);
      return current->editLinkAnswer(link);
    }
    case WM_MODULE_SELECTRECORD:
      current->selectedKeys.push_back(*reinterpret_cast<const RecKey*>(lParam));
      return 0;
    case WM_MODULE_SHOWRECORD: {
      const char* target = reinterpret_cast<const char*>(lParam);
      std::vector<char> bytes = wParam == kDocumentLink ? std::vector<char>(target, target + std::strlen(target) + 1)
                                                         : std::vector<char>(target, target + sizeof(RecKey));
      current->shownRecords.push_back({wParam, bytes});
      return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

void AddressHost::Start() {
  RECT client;
  GetClientRect(host_, &client);
  Send(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  Command(kFileOpenCommand);
}

void AddressHost::ShowAddressBook() {
  if (auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr()); prefs != nullptr) prefs->activeFunction = kAddressFunction;
  Command(kShowAddressBook);
  Pump();
}

LRESULT AddressHost::Send(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(host_, message, wParam, lParam); }

void AddressHost::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

HWND AddressHost::View() const { return GetDlgItem(host_, int(kViewControlId)); }

HWND AddressHost::Table() const { return GetDlgItem(View(), int(kTableControlId)); }
