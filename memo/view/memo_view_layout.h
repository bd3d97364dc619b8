// The memo window's layout as numbers: where the split lines fall in a client area, the panes'
// rectangles around them, how far the splitters may be dragged, and how many link-type buttons
// the strip along the bottom holds. A rectangle whose left is -1 stands for a hidden pane.
#pragma once

#include <array>

#include "platform/ui/ui_types.h"

inline constexpr int kLinkTypeCount = 5;  // schedule, to-do, address book, memo pad, document
inline constexpr int kScheduleLinkButton = 0;
inline constexpr int kToDoLinkButton = 1;
inline constexpr int kAddressLinkButton = 2;

// The split share a stored percent gives: percent x the single-precision 0.01, kept in single
// precision (30 % is 0.29999998, 50 % is 0.5).
float SplitFractionOf(int percent);
// The percent a share is stored as again (truncated).
int SplitPercentOf(float fraction);

struct MemoLayoutInput {
  int cx = 0;
  int cy = 0;
  int icon = 32;             // the system's icon height
  SIZE linkText{};           // "ｽｹｼﾞｭｰﾙ" in the strip's font
  float splitX = 0.3f;
  float splitY = 0.7f;
  bool compact = false;      // the memo pad shares the screen
  bool scheduleModule = true;
  bool addressModule = true;
  bool rulerShown = true;    // the ruler stands above the editor
};

struct MemoStrip {
  int buttonWidth = 0;
  int buttonHeight = 0;
  int arrowWidth = 0;
  int shown = 0;         // buttons that fit
  int scrollArrows = 0;  // 0, or 2 when the scroll arrows are shown
  std::array<bool, kLinkTypeCount> available{};
  std::array<bool, kLinkTypeCount> on{};  // available and inside the strip's window
  std::array<RECT, kLinkTypeCount> buttons{};
  RECT left{-1, 0, 0, 0};
  RECT right{-1, 0, 0, 0};
};

struct MemoLayout {
  int treeWidth = 0;   // the vertical split line
  int editBottom = 0;  // the horizontal split line
  RECT tree{}, edit{}, picture{}, linkPane{}, vSplitter{}, hSplitter{}, formatBar{}, ruler{}, titleText{}, logo{};
  RECT prevButton{}, nextButton{};
  RECT limits{};  // the splitters' drag offsets: left = min x, top = min y, right = max x, bottom = max y
  MemoStrip strip;
};

// Split lines, clamping, splitter limits, the strip reset to its start, and every rectangle.
MemoLayout LayOutMemoView(const MemoLayoutInput& in);
// The rectangles that hang on the split lines and the ruler flag (after a change of either).
void PlacePanes(const MemoLayoutInput& in, MemoLayout* layout);

// The strip fitted to the width beside the tree (how many buttons, how wide, whether with
// scroll arrows), then placed for the client height by its on-flags.
void FitStrip(int space, MemoStrip* strip);
void PlaceStrip(int treeWidth, int cy, MemoStrip* strip);
// The strip's window moved by one button; false (nothing changed) at its end.
bool ScrollStripLeft(MemoStrip* strip);
bool ScrollStripRight(MemoStrip* strip);
