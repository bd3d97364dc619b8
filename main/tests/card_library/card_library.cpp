// A card and run-procedure library built only for the tests: it records its calls and answers
// as the test sets.
#include "main/tests/card_library/card_library.h"

#include "platform/ui/ui.h"

namespace {

LRESULT readAnswer = 0;
LRESULT runAnswer = 0;
UINT againCommand = 0;
CardLibraryCalls calls{};

}  // namespace

extern "C" {

LRESULT CardRead(HWND) {
  ++calls.reads;
  return readAnswer;
}

LRESULT CardWrite(HWND) {
  ++calls.writes;
  return 0;
}

LRESULT ReadCard(HWND) {
  ++calls.fixedReads;
  return readAnswer;
}

LRESULT WriteCard(HWND) {
  ++calls.fixedWrites;
  return 0;
}

LRESULT DLLRunProc(HWND frame) {
  ++calls.runs;
  calls.frameEnabledInRun = IsWindowEnabled(frame);
  if (againCommand != 0) SendMessageA(frame, WM_COMMAND, againCommand, 0);
  return runAnswer;
}

void SetCardLibraryAnswers(LRESULT readFlags, LRESULT runResult, UINT again) {
  readAnswer = readFlags;
  runAnswer = runResult;
  againCommand = again;
}

CardLibraryCalls GetCardLibraryCalls() { return calls; }

}  // extern "C"
