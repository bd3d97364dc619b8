/*
 * Drops tabs until the rest fit beside both step buttons, then widens those left to fill the row.
 */
#include "address/view/link_button_row.h"

LinkButtonRow ComputeLinkButtonLayout(int available, int left, int buttons, int buttonWidth, int stepWidth) {
  LinkButtonRow row;
  int n = buttons;
  int w = buttonWidth;
  int margin = 13;
  if (available - n * w - margin < left) {
    row.stepButtons = true;
    n -= 1;
    while (n > 0 && available - 2 * stepWidth - w * n - margin < left) {
      --n;
      --margin;
    }
  }
  if (n <= 0) {
    row.stepButtons = false;
    n = 0;
  } else {
    // With available 300, left 0, five tabs of 60 and steps of 15, four tabs stay and grow to 64.
    int steps = row.stepButtons ? 2 * stepWidth : 0;
    while (available - n * (w + 1) - steps - margin >= left) ++w;
  }
  row.shown = n;
  row.buttonWidth = w;
  return row;
}
