// The schedule module loaded as the main program loads it, on a host window of the test's own
// that answers what the module asks its host, records what it tells it, and passes view
// commands back to the module as the main frame does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/modules.h"
#include "platform/ui/ui.h"
#include "schedule/records/link_list.h"
#include "util/records/stored_entry.h"

class HostedModule {
 public:
  using WindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
  // Loads vrn.so from the program folder and makes the host window (not yet shown to it).
  HostedModule();
  // The same for a module built into the test program itself: its window procedure.
  explicit HostedModule(WindowProcedure windowProc);
  // WM_DESTROY to the module, the library unloaded, the host window destroyed.
  ~HostedModule();
  HostedModule(const HostedModule&) = delete;
  HostedModule& operator=(const HostedModule&) = delete;

  bool loaded() const { return windowProc_ != nullptr; }
  HWND host() const { return host_; }
  // What the host sends right after loading: WM_SIZE with the client size, then 32779.
  void Start();
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Handles the queued messages as the host's loop does: the module's pre-translation first.
  void Pump();
  LRESULT Command(UINT command, LPARAM lParam = 0) { return Send(WM_COMMAND, command, lParam); }
  // Sets the active function and the schedule view as the host does, then sends the view
  // command.
  void ShowInitialScreen();
  void ShowScheduleView(int view);
  // The module's current date.
  time_t CurrentDate();
  void SetCurrentDate(int year, int month, int day);

  // The panels of the module: the windows directly inside the host.
  std::vector<HWND> Panels() const;
  HWND VisiblePanel() const;
  HWND InitialView() const;
  HWND weekPanel() const { return weekPanel_; }
  HWND monthPanel() const { return monthPanel_; }

  // A record list inside a panel as a screen's view would have it: lines "kind + text" with
  // the record's block as item data (owned by the list's owner, this object).
  HWND AddRecordList(HWND panel, bool multipleSelection = false);
  void AddLine(HWND list, const std::string& text, const StoredEntry& record);
  // Reads the lines' records anew, as a view does on the records-changed message.
  void ReloadLines(HWND list);

  // What the module told its host.
  std::vector<WPARAM> alarmUpdates;
  std::vector<WPARAM> confirmedDivisions;
  std::vector<UINT> commands;  // WM_COMMAND ids the module's windows sent the host
  int trashed = 0;
  LRESULT confirmAnswer = 1;
  // The server the host says it is logged in to (0: none).
  LRESULT serverId = 0;
  // Whether the pointer is over the host's deletion target; the questions it was asked.
  LRESULT trashAnswer = 0;
  std::vector<WPARAM> trashQuestions;
  // The host's answer to the link target question; none: cancelled. The window that asked is
  // in `editLinkRequester`.
  std::function<LRESULT(LinkRecord*)> editLink;
  LPARAM editLinkRequester = 0;
  // The records and documents the module asked the host to show: target type and the key's 8
  // bytes or the document's path.
  std::vector<std::pair<WPARAM, std::string>> shownRecords;

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Host(UINT message, WPARAM wParam, LPARAM lParam);

  HMODULE library_ = 0;
  WindowProcedure windowProc_ = nullptr;
  void MakeHost();
  HWND host_ = 0;
  HWND weekPanel_ = 0;
  HWND monthPanel_ = 0;
  std::vector<HGLOBAL> blocks_;
};

// A schedule, period schedule or to-do written with a new key; empty on failure.
StoredEntry WriteEntry(int16_t type, const RecordDate& date, const char* subject, RecordTime start = kNoRecordTime,
                       RecordTime end = kNoRecordTime);
// The keys of a key list up to its zero key, within the block's size; empty for 0.
std::vector<RecKey> ReadKeyList(HGLOBAL list);
// The text a record list line of the entry begins with.
std::string LineOf(const StoredEntry& entry);
