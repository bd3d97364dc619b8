// The state of one tab control and where its parts lie: the tabs in one row along the top
// (with two arrow buttons at the right when they do not fit), or with TCS_MULTILINE in as many
// rows as they need, the row of the selected tab next to the page; the page frame below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/tab_control.h"

struct Tab {
  std::string text;
  int image = -1;
  LPARAM data = 0;
  DWORD state = 0;
};

struct TabState {
  std::vector<Tab> tabs;
  int selected = -1;
  int firstShown = 0;  // one row: the tab at the left edge
  HIMAGELIST images = 0;
  int fontHeight = 13;
  bool focused = false;
  bool clickPending = false;
};

struct TabLayout {
  std::vector<RECT> tabs;  // each tab as drawn when not selected
  int bandHeight = 0;      // where the page frame begins
  int visibleRight = 0;    // tabs are cut off here (at the arrows)
  bool arrows = false;     // one row too wide: the arrow buttons show
  RECT left{}, right{};    // the arrow buttons
};

// Padding left and right of a tab's label, and between its image and text.
inline constexpr int kTabLabelPadding = 6;
inline constexpr int kTabImageGap = 4;

DWORD TabStyle(HWND hwnd);
SIZE TabImageSize(HIMAGELIST list);
bool TabHasImage(const TabState& s, const Tab& tab);
bool ValidTab(const TabState& s, int index);
// Where every part lies at the control's present size.
TabLayout LayOutTabs(HWND hwnd, const TabState& s);
// The selected tab's rectangle: a little larger than the others, risen to the top of its row.
RECT SelectedTabRect(const TabLayout& layout, int index);
// The tab at a client point, -1 for none (TCHT_ flags in `flags` unless it is null).
int TabAt(HWND hwnd, const TabState& s, POINT at, UINT* flags);
// Moves a single row so that a tab shows whole.
void ShowTab(HWND hwnd, TabState& s, int index);
// Between the whole control and its page area: `larger` grows a page area into the control.
void AdjustTabRect(HWND hwnd, const TabState& s, bool larger, RECT* r);
