// A memo editor inside a small parent window on a new data file: the parent records every
// notice the editor sends (commands and edit queries) and answers the edit query with the
// editor's own edit check, as the memo view does, unless a test sets its answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "memo/editor/memo_edit_view.h"
#include "memo/tests/records/memo_file.h"
#include "platform/afx/cwnd.h"

class MemoEditorTest : public MemoFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A memo of the personal division whose stored text is `text` (form byte `form`).
  RecKey MemoWithText(const char* title, const std::string& text, uint8_t form = 0);
  // The stored text of a memo, read whole.
  static std::string StoredText(const RecKey& key);
  // The editor's whole text as the control gives it (code page 932, "\r\n" between paragraphs).
  std::string Text() const;
  // Types text at the start as the keyboard would, after a click that passes the edit check.
  void Type(const std::string& text);
  // Handles what Qt and the queue hold.
  static void Pump();

  CWnd host_;
  CMemoEditView* editor_ = nullptr;  // deletes itself with its window
  std::vector<WORD> commands_;       // WM_COMMAND notices, in order
  int queries_ = 0;                  // edit queries (0xDF)
  std::optional<LRESULT> queryAnswer_;

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static MemoEditorTest* current_;
};
