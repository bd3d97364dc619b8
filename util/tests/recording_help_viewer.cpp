#include "util/tests/recording_help_viewer.h"

#include "platform/base/tick_count.h"

RecordingHelpViewer::RecordingHelpViewer() : previous_(SetHelpViewer(this)) {}

RecordingHelpViewer::~RecordingHelpViewer() { SetHelpViewer(previous_); }

void RecordingHelpViewer::Answer(std::initializer_list<HWND> windows) {
  answers_.insert(answers_.end(), windows);
}

HWND RecordingHelpViewer::Show(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
  HelpCall call{caller, file, command, data, GetTickCount(), {}, {}};
  if (command == HH_DISPLAY_SEARCH && data != 0) {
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
  for (int i = 0; topics[i] != 0 || topics[i + 1] != 0; i += 2) pairs.emplace_back(topics[i], topics[i + 1]);
  return pairs;
}
