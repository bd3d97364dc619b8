// A small window holding the folder tree and its hidden load tree, standing for the memo view
// and the main program's frame at once: it records every notice the tree sends and answers the
// caret change, the trash-can test and the group confirmation as a test sets them.
#pragma once

#include <vector>

#include "memo/tree/memo_tree_ctrl.h"

struct TreeNotice {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool deleteByDrop;  // the tree's delete-by-drop flag when the notice came
};

class MemoTreeHost : public CWnd {
 public:
  MemoTreeHost(int width = 300, int height = 420);
  ~MemoTreeHost();

  // The notices of one message (WM_COMMAND: of one command id), in order.
  std::vector<TreeNotice> Of(UINT message, UINT command = 0) const;
  int Count(UINT message, UINT command = 0) const { return int(Of(message, command).size()); }

  HWND window = 0;  // this window's handle
  CMemoTreeCtrl tree;
  CMemoTreeCtrl loadTree;  // hidden, as the memo view's load tree is
  std::vector<TreeNotice> notices;
  LRESULT caretAnswer = 1;    // 0x65
  LRESULT trashAnswer = 0;    // 0x401 at the drop
  LRESULT confirmAnswer = 1;  // 0x405

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Runs what is queued for the windows.
void PumpMessages();
