#include "address/data/search_progress.h"

#include "address/data/address_book.h"
#include "address/data/search_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_loop.h"

SearchProgress::SearchProgress(int count, const char* text) : dialog_(GetSearchProgressDlg()), count_(count) {
  if (dialog_ == 0) return;
  SetDlgItemTextA(dialog_, kSearchProgressText, text);
  SendDlgItemMessageA(dialog_, kSearchProgressBar, PBM_SETPOS, 0, 0);
}

bool SearchProgress::Stopped(int position) {
  if (dialog_ == 0 || count_ <= 0) return false;
  // The window is served once per step of the bar: a round of messages per record would
  // cost more than the work.
  int percent = (position + 1) * 100 / count_;
  if (position != 0 && percent == percent_) return false;
  percent_ = percent;
  MSG message;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (GetSearchStopFlag() != 0) return true;
  // The dialog may have gone with the stop.
  if (GetSearchProgressDlg() != 0)
    SendDlgItemMessageA(dialog_, kSearchProgressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  return false;
}
