// The address module built into the test program, on a host window of the test's own that
// answers what the module asks its host (drag feedback over its trash) and records the commands
// the module's windows post it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "testsupport/module_host_window.h"
#include "util/records/link_records.h"

class AddressHost {
 public:
  AddressHost(int width, int height);
  AddressHost(const AddressHost&) = delete;
  AddressHost& operator=(const AddressHost&) = delete;

  HWND host() const { return host_.window(); }
  // What the main program sends after loading: WM_SIZE with the client size, then 32779.
  void Start();
  // Makes the address book the current function and sends the module its view command.
  void ShowAddressBook();
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return host_.Send(message, wParam, lParam); }
  LRESULT Command(UINT command, LPARAM lParam = 0) { return Send(WM_COMMAND, command, lParam); }
  // Handles the queued messages, the module's pre-translation first.
  void Pump() { ModuleHostWindow::Pump(); }

  // The module's view (the child of the host with id 0xFFFF) and its table.
  HWND View() const;
  HWND Table() const;

  // Whether the pointer is over the host's trash; the questions asked; the commands posted or
  // sent to the host with their lParam.
  LRESULT trashAnswer = 0;
  std::vector<WPARAM> trashQuestions;
  std::vector<std::pair<UINT, LPARAM>> commands;
  // The answer to the group check (0 refused), the groups refused whatever it is, and the
  // divisions asked about.
  LRESULT groupAnswer = 1;
  std::vector<WPARAM> lockedGroups;
  std::vector<WPARAM> groupQuestions;
  // The host's pick of a link target: fills the record and answers (0 cancelled); the records
  // asked about as they came.
  std::function<LRESULT(LinkRecord*)> editLinkAnswer = [](LinkRecord*) { return LRESULT(0); };
  std::vector<LinkRecord> editLinks;
  // The records asked to be shown: the type and the key's 8 bytes or the document's path.
  std::vector<std::pair<WPARAM, std::vector<char>>> shownRecords;
  // The keys the module asked its list to select.
  std::vector<RecKey> selectedKeys;

 private:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);

  ModuleHostWindow host_;
};
