/*
 * Works out where the tabs, the arrow buttons and the page lie, from the window's size and style
 * and the TabState. LayOutTabs is the centre: hit testing, scrolling and page adjustment each call
 * it anew, so they agree with what is painted. ShowTab alone changes the state, and there only the
 * first tab shown. Callers check an index with ValidTab before using it on the layout.
 */
#include "platform/ui/tab_control_layout.h"

#include <algorithm>

#include "platform/ui/control_support.h"
#include "platform/ui/ui.h"

namespace {

// Unselected tabs stand this far below the top of their row; the selected one rises to it.
constexpr int kTabTop = 2;
// The page area lies this far inside the frame.
constexpr int kPageInset = 4;
constexpr int kArrowSize = 16;

// The taller of text and image plus 6: a font of 12 with images of 16 gives 22.
int TabHeight(const TabState& s) { return std::max(s.fontHeight, int(TabImageSize(s.images).cy)) + 6; }

int TabWidth(HWND hwnd, const TabState& s, const Tab& tab) {
  int width = ControlTextExtent(hwnd, tab.text).cx + 2 * kTabLabelPadding;
  // The gap separates image and text, so a tab without text does without it.
  if (TabHasImage(s, tab)) width += TabImageSize(s.images).cx + (tab.text.empty() ? 0 : kTabImageGap);
  return width;
}

// Rows as wide as the control; the row of the selected tab goes next to the page and the
// others keep their order above it.
void LayOutRows(HWND hwnd, const TabState& s, int width, TabLayout& layout) {
  int height = TabHeight(s);
  std::vector<int> rowOf(s.tabs.size());
  // Rows start 2 pixels in, which leaves room for the selected tab to widen to the control's edge.
  int row = 0, x = 2;
  for (size_t i = 0; i < s.tabs.size(); ++i) {
    int w = TabWidth(hwnd, s, s.tabs[i]);
    // The first test keeps a tab wider than the control on the row it starts, instead of leaving
    // an empty row above it.
    if (x > 2 && x + w > width - 2) {
      ++row;
      x = 2;
    }
    rowOf[i] = row;
    layout.tabs[i] = RECT{x, 0, x + w, 0};
    x += w;
  }
  int rows = row + 1;
  int selectedRow = ValidTab(s, s.selected) ? rowOf[size_t(s.selected)] : 0;
  for (size_t i = 0; i < s.tabs.size(); ++i) {
    // Rotates the rows so that the selected one gets 0, the bottom. With three rows and row 1
    // selected, row 2 gets 1 and row 0 gets 2, the top. Adding rows keeps the remainder from going
    // negative.
    int fromBottom = (rowOf[i] - selectedRow + rows) % rows;
    int top = kTabTop + (rows - 1 - fromBottom) * height;
    layout.tabs[i].top = top;
    layout.tabs[i].bottom = top + height;
  }
  layout.bandHeight = kTabTop + rows * height;
  layout.visibleRight = width;
}

}  // namespace

DWORD TabStyle(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

SIZE TabImageSize(HIMAGELIST list) {
  int width = 0, height = 0;
  // A missing list counts as size 0 by 0, so the height can be computed without a special case.
  if (list == 0 || !ImageList_GetIconSize(list, &width, &height)) return SIZE{0, 0};
  return SIZE{width, height};
}

bool TabHasImage(const TabState& s, const Tab& tab) {
  return s.images != 0 && tab.image >= 0 && tab.image < ImageList_GetImageCount(s.images);
}

// The cast keeps the comparison signed. No index is valid in an empty control, which also ends the
// loops that count up with this test.
bool ValidTab(const TabState& s, int index) { return index >= 0 && index < int(s.tabs.size()); }

TabLayout LayOutTabs(HWND hwnd, const TabState& s) {
  TabLayout layout;
  layout.tabs.resize(s.tabs.size());
  RECT client{};
  GetClientRect(hwnd, &client);
  if (TabStyle(hwnd) & TCS_MULTILINE) {
    LayOutRows(hwnd, s, client.right, layout);
    return layout;
  }
  int height = TabHeight(s);
  layout.bandHeight = kTabTop + height;
  int x = 2, total = 0;
  for (size_t i = 0; i < s.tabs.size(); ++i) {
    int w = TabWidth(hwnd, s, s.tabs[i]);
    // Moves the start left by the tabs scrolled out: with a first tab of 50 and firstShown 1, x
    // begins at -48 and the second tab lands at 2.
    if (int(i) < s.firstShown) x -= w;
    total += w;
  }
  for (size_t i = 0; i < s.tabs.size(); ++i) {
    int w = TabWidth(hwnd, s, s.tabs[i]);
    layout.tabs[i] = RECT{x, kTabTop, x + w, kTabTop + height};
    x += w;
  }
  layout.visibleRight = client.right;
  // The 4 is a margin of 2 on both sides. A scrolled row keeps its arrows even when all tabs would
  // fit, so the user can scroll back.
  layout.arrows = s.firstShown > 0 || total + 4 > client.right;
  if (layout.arrows) {
    int top = std::max(0, layout.bandHeight - kArrowSize - 1);
    layout.right = RECT{client.right - kArrowSize, top, client.right, top + kArrowSize};
    layout.left = RECT{layout.right.left - kArrowSize, top, layout.right.left, top + kArrowSize};
    // In a control 200 wide the buttons start at 168 and 184, and the tabs end at 166.
    layout.visibleRight = layout.left.left - 2;
  }
  return layout;
}

RECT SelectedTabRect(const TabLayout& layout, int index) {
  RECT r = layout.tabs[size_t(index)];
  InflateRect(&r, 2, 0);
  r.top -= kTabTop;
  r.bottom += 2;
  return r;
}

int TabAt(HWND hwnd, const TabState& s, POINT at, UINT* flags) {
  TabLayout layout = LayOutTabs(hwnd, s);
  if (flags != nullptr) *flags = TCHT_NOWHERE;
  // Tabs may run on under the arrow buttons; what lies there is not visible and must not be hit.
  if (at.x >= layout.visibleRight) return -1;
  // The selected tab first: it overlaps its neighbours.
  std::vector<int> order;
  if (ValidTab(s, s.selected)) order.push_back(s.selected);
  for (int i = 0; ValidTab(s, i); ++i) {
    if (i != s.selected) order.push_back(i);
  }
  for (int i : order) {
    RECT r = i == s.selected ? SelectedTabRect(layout, i) : layout.tabs[size_t(i)];
    // The part drawn over the page does not count as the tab.
    if (i == s.selected) r.bottom = layout.tabs[size_t(i)].bottom;
    if (!PtInRect(&r, at)) continue;
    if (flags != nullptr) {
      const Tab& tab = s.tabs[size_t(i)];
      bool onImage = TabHasImage(s, tab) && at.x < r.left + kTabLabelPadding + TabImageSize(s.images).cx;
      *flags = onImage ? TCHT_ONITEMICON : TCHT_ONITEMLABEL;
    }
    return i;
  }
  return -1;
}

void ShowTab(HWND hwnd, TabState& s, int index) {
  if (!ValidTab(s, index) || (TabStyle(hwnd) & TCS_MULTILINE)) return;
  // A tab scrolled out to the left becomes the first one shown.
  if (index < s.firstShown) {
    s.firstShown = index;
    return;
  }
  while (s.firstShown < index) {
    // Laid out again at each step, because scrolling shifts the tabs. A tab too wide to fit stops
    // the loop when it is the first shown.
    TabLayout layout = LayOutTabs(hwnd, s);
    if (layout.tabs[size_t(index)].right <= layout.visibleRight) return;
    ++s.firstShown;
  }
}

// Turns the control's rectangle into its page area, or back if larger is set. With a band of 24,
// 0, 0, 200, 100 becomes 4, 28, 196, 96; the flipped sign undoes that.
void AdjustTabRect(HWND hwnd, const TabState& s, bool larger, RECT* r) {
  if (r == nullptr) return;
  int top = LayOutTabs(hwnd, s).bandHeight + kPageInset;
  int sign = larger ? -1 : 1;
  r->left += sign * kPageInset;
  r->right -= sign * kPageInset;
  r->top += sign * top;
  r->bottom -= sign * kPageInset;
}
