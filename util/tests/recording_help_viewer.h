// A help viewer for tests: installed for its lifetime, it records every HtmlHelpA call and
// answers with windows the test chooses.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/html_help.h"

struct HelpCall {
  HWND caller;
  std::string file;
  UINT command;
  DWORD_PTR data;
  DWORD tick;  // GetTickCount at the call
  // HH_DISPLAY_SEARCH: the query block and its text as they were during the call.
  HH_FTS_QUERY query;
  std::string query_text;
};

class RecordingHelpViewer : public HelpViewer {
 public:
  RecordingHelpViewer();
  ~RecordingHelpViewer() override;

  // Appends answers, used in order by the next calls (then 0).
  void Answer(std::initializer_list<HWND> windows);
  const std::vector<HelpCall>& calls() const { return calls_; }

  HWND Show(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) override;

 private:
  HelpViewer* previous_;
  std::deque<HWND> answers_;
  std::vector<HelpCall> calls_;
};

// The control and topic pairs of a pop-up call's table, up to its closing pair of zeros.
std::vector<std::pair<DWORD, DWORD>> TopicPairs(DWORD_PTR table);
// The topic that F1 (WM_HELP) and the context menu both give `control` of `window`, through a
// viewer of its own; 0 when either asks no viewer or the two differ.
DWORD ControlHelpTopic(HWND window, int control);
