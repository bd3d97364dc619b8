// The row of link-kind tabs under the link pane: how many of the available tabs fit beside the
// pane's left edge, whether the two step buttons are needed, and how wide the tabs become to
// fill the row.
#pragma once

struct LinkButtonRow {
  int shown = 0;            // tabs placed
  bool stepButtons = false;
  int buttonWidth = 0;
};

// `available` is the width the row may reach to, `left` the link pane's left edge, `buttons` the
// tabs that can be shown, `buttonWidth` and `stepWidth` the measured widths.
LinkButtonRow ComputeLinkButtonLayout(int available, int left, int buttons, int buttonWidth, int stepWidth);
