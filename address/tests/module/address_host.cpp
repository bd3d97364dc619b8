/*
 * Plays the main program for the address module. The host window hands its messages to Handle,
 * which records what was asked in the public vectors and answers from values the test sets
 * beforehand; false means the message is not answered here. Start sends the size and then the open
 * command, while ShowAddressBook changes the current function before the view command and drains
 * the queue afterwards. Windows are looked up by control id on each call, so no handle is kept.
 */
#include "address/tests/module/address_host.h"

#include <algorithm>
#include <cstring>

#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "util/module_messages.h"

AddressHost::AddressHost(int width, int height)
    : host_(width, height, [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
        return Handle(message, wParam, lParam, answer);
      }) {}

bool AddressHost::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  *answer = 0;
  switch (message) {
    case WM_MAIN_TRASHHITTEST:
      trashQuestions.push_back(wParam);
      *answer = trashAnswer;
      return true;
    case WM_MAIN_GETPRINTERDEFAULTS: return true;
    case WM_MAIN_CONFIRMGROUP:
      groupQuestions.push_back(wParam);
      *answer = std::find(lockedGroups.begin(), lockedGroups.end(), wParam) != lockedGroups.end() ? 0 : groupAnswer;
      return true;
    case WM_COMMAND:
      commands.push_back({UINT(LOWORD(wParam)), lParam});
      return true;
    case WM_MODULE_EDITLINK: {
      auto* link = reinterpret_cast<LinkRecord*>(wParam);
      // Copied before the answer runs, since editLinkAnswer may fill the same record and the test
      // wants it as the module sent it.
      editLinks.push_back(*link);
      *answer = editLinkAnswer(link);
      return true;
    }
    case WM_MODULE_SELECTRECORD:
      selectedKeys.push_back(*reinterpret_cast<const RecKey*>(lParam));
      return true;
    case WM_MODULE_SHOWRECORD: {
      const char* target = reinterpret_cast<const char*>(lParam);
      // A document link points to a path, kept with its closing zero; other types point to a
      // RecKey, kept as raw bytes.
      std::vector<char> bytes = wParam == kDocumentLink ? std::vector<char>(target, target + std::strlen(target) + 1)
                                                         : std::vector<char>(target, target + sizeof(RecKey));
      shownRecords.push_back({wParam, bytes});
      return true;
    }
    default: return false;
  }
}

void AddressHost::Start() {
  host_.SendClientSize();
  Command(kFileOpenCommand);
}

void AddressHost::ShowAddressBook() {
  if (auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr()); prefs != nullptr) prefs->activeFunction = kAddressFunction;
  Command(kShowAddressBook);
  Pump();
}

HWND AddressHost::View() const { return GetDlgItem(host_.window(), int(kViewControlId)); }

HWND AddressHost::Table() const { return GetDlgItem(View(), int(kTableControlId)); }
