/*
 * Takes the place of the help viewer while a test runs, so that a window's help requests can be
 * checked. Show keeps each call in calls_ and takes its return value from the front of answers_.
 * ControlHelpTopic builds on this: it sends a window both help messages and compares the topics
 * that TopicPairs finds in the two recorded tables.
 */
#include "util/tests/recording_help_viewer.h"

#include "platform/base/tick_count.h"
#include "platform/ui/ui.h"

RecordingHelpViewer::RecordingHelpViewer() : previous_(SetHelpViewer(this)) {}

// Viewers nest: each puts back the one it replaced, so they must be destroyed in reverse order.
RecordingHelpViewer::~RecordingHelpViewer() { SetHelpViewer(previous_); }

void RecordingHelpViewer::Answer(std::initializer_list<HWND> windows) {
  answers_.insert(answers_.end(), windows);
}

HWND RecordingHelpViewer::Show(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
  HelpCall call{caller, file, command, data, GetTickCount(), {}, {}};
  if (command == HH_DISPLAY_SEARCH && data != 0) {
    // Copied during the call, because data points to the caller's block, which may be gone
    // afterwards.
    call.query = *reinterpret_cast<const HH_FTS_QUERY*>(data);
    if (call.query.pszSearchQuery != nullptr) call.query_text = call.query.pszSearchQuery;
  }
  calls_.push_back(call);
  if (answers_.empty()) return 0;
  HWND answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::vector<std::pair<DWORD, DWORD>> TopicPairs(DWORD_PTR table) {
  const auto* topics = reinterpret_cast<const DWORD*>(table);
  std::vector<std::pair<DWORD, DWORD>> pairs;
  // A pair with a single zero, such as (5, 0), is kept; only (0, 0) ends the table.
  for (int i = 0; topics[i] != 0 || topics[i + 1] != 0; i += 2) pairs.emplace_back(topics[i], topics[i + 1]);
  return pairs;
}

DWORD ControlHelpTopic(HWND window, int control) {
  RecordingHelpViewer viewer;
  viewer.Answer({window, window});
  HWND handle = GetDlgItem(window, control);
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, control, HANDLE(handle), 0, {0, 0}};
  SendMessageA(window, WM_HELP, 0, LPARAM(&info));
  SendMessageA(window, WM_CONTEXTMENU, WPARAM(handle), MAKELPARAM(10, 10));
  if (viewer.calls().size() != 2) return 0;
  DWORD topics[2] = {0, 0};
  // A control without a pair in a table leaves that topic 0.
  for (int call = 0; call < 2; ++call)
    for (const auto& [id, topic] : TopicPairs(viewer.calls()[size_t(call)].data))
      if (id == DWORD(control)) topics[call] = topic;
  return topics[0] == topics[1] ? topics[0] : 0;
}
