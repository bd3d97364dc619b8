#include "main/dialogs/search_animation.h"

#include "main/dialogs/dialog_ids.h"

void ShowNextAnimationFrame(HWND dialog) {
  for (int id = IDC_ANIMATION_FIRST; id <= IDC_ANIMATION_LAST; ++id) {
    HWND frame = ::GetDlgItem(dialog, id);
    if (frame == 0 || !::IsWindowVisible(frame)) continue;
    ::ShowWindow(frame, SW_HIDE);
    int next = id == IDC_ANIMATION_LAST ? IDC_ANIMATION_FIRST : id + 1;
    ::ShowWindow(::GetDlgItem(dialog, next), SW_SHOW);
    return;
  }
}
