/*
 * Works out where everything in the memo window goes, from plain numbers and without touching a
 * window. LayOutMemoView fixes the two split lines first, then lets FitStrip choose how many
 * link-type buttons fit and how wide they are, PlaceStrip give them rectangles, and PlacePanes
 * place the rest around the split lines. PlaceStrip and PlacePanes can also be run again on a
 * finished layout, after a strip scroll or a change of the ruler, because they read the sizes the
 * earlier steps left in it. A left of -1 marks a hidden rectangle.
 */
#include "memo/view/memo_view_layout.h"

namespace {

constexpr float kHundredth = 0.01f;  // 0x3C23D70A, a hair below a hundredth
constexpr RECT kHidden{-1, 0, 0, 0};

// The available buttons in strip order.
int AvailableIndices(const MemoStrip& strip, int* out) {
  int n = 0;
  for (int i = 0; i < kLinkTypeCount; ++i)
    if (strip.available[i]) out[n++] = i;
  return n;
}

}  // namespace

float SplitFractionOf(int percent) { return static_cast<float>(percent * kHundredth); }

int SplitPercentOf(float fraction) { return static_cast<int>(fraction * 100.0f); }

// With 5 buttons of width 50, arrows of 10 and a space of 200, 5 * 50 + 12 is too wide, so two
// arrows are added and the count falls to 3 (150 + 20 + 12 = 182). The buttons then widen to 56,
// which fills the 200 exactly.
void FitStrip(int space, MemoStrip* s) {
  int n = 0;
  for (bool a : s->available) n += a ? 1 : 0;
  int d = 12;
  s->scrollArrows = 0;
  if (n * s->buttonWidth + 12 > space) {
    s->scrollArrows = 2;
    n -= 1;
    d = 13;
    while (n > 0 && n * s->buttonWidth + 2 * s->arrowWidth + d > space) {
      n -= 1;
      d -= 1;
    }
  }
  // Leaving here also protects the widening loop below: with no buttons its test would not depend
  // on the width and might not end.
  if (n <= 0) {
    s->scrollArrows = 0;
    s->shown = 0;
    return;
  }
  while (n * (s->buttonWidth + 1) + s->arrowWidth * s->scrollArrows + d <= space) s->buttonWidth += 1;
  s->shown = n;
}

// Lays the shown buttons out from left to right with a one-pixel gap, between the arrows if there
// are any. It needs the sizes and the count from FitStrip.
void PlaceStrip(int treeWidth, int cy, MemoStrip* s) {
  const int y = cy - s->buttonHeight - 7;
  int x = treeWidth + 6;
  s->left = s->right = kHidden;
  if (s->scrollArrows != 0) {
    s->left = RECT{x, y, x + s->arrowWidth, y + s->buttonHeight + 2};
    x = treeWidth + s->arrowWidth + 7;
  }
  int placed = 0;
  for (int i = 0; i < kLinkTypeCount; ++i) {
    if (s->on[i] && placed < s->shown) {
      s->buttons[i] = RECT{x, y, x + s->buttonWidth, y + s->buttonHeight};
      x += s->buttonWidth + 1;
      ++placed;
    } else {
      s->buttons[i] = kHidden;
    }
  }
  if (s->scrollArrows != 0) s->right = RECT{x, y, x + s->arrowWidth, y + s->buttonHeight + 2};
}

// Slides the run of shown buttons one place left among the available ones: with 0, 3 and 4
// available and 3 and 4 on, 0 goes on and 4 off. False means the run is already at the start or
// empty.
bool ScrollStripLeft(MemoStrip* s) {
  int order[kLinkTypeCount];
  const int n = AvailableIndices(*s, order);
  if (n == 0 || s->on[order[0]]) return false;
  int first = -1, last = -1;
  for (int k = 0; k < n; ++k) {
    if (!s->on[order[k]]) continue;
    if (first < 0) first = k;
    last = k;
  }
  if (first <= 0) return false;
  s->on[order[first - 1]] = true;
  s->on[order[last]] = false;
  return true;
}

bool ScrollStripRight(MemoStrip* s) {
  int order[kLinkTypeCount];
  const int n = AvailableIndices(*s, order);
  if (n == 0 || s->on[order[n - 1]]) return false;
  int first = -1, last = -1;
  for (int k = 0; k < n; ++k) {
    if (!s->on[order[k]]) continue;
    if (first < 0) first = k;
    last = k;
  }
  if (last < 0) return false;
  // In range, because the last available button was found off above, so last is at most n - 2.
  s->on[order[last + 1]] = true;
  s->on[order[first]] = false;
  return true;
}

void PlacePanes(const MemoLayoutInput& in, MemoLayout* l) {
  const RECT c{0, 0, in.cx, in.cy};
  const int w = l->treeWidth;
  const int b = l->editBottom;
  const int i = in.icon;
  const int linkH = l->strip.buttonHeight;
  const int bandBottom = c.top + i + 5;
  l->tree = RECT{c.left + 2, bandBottom, w - 2, c.bottom - linkH - 10};
  l->picture = RECT{w + 1, bandBottom, c.right - 2, b};
  // Hidden when no width remains right of the tree, as in compact mode, where the tree takes the
  // full width. Its top follows the editor's bottom but stays below the title band.
  l->linkPane = RECT{w + 1 < c.right - 2 ? w + 1 : -1, bandBottom < b + 4 ? b + 3 : bandBottom, c.right - 2,
                     c.bottom - (linkH + 10)};
  l->vSplitter = RECT{w - 2, c.top + 2, w + 1, c.bottom - 2};
  l->hSplitter = RECT{w - 1, b, c.right - 2, b + 3};
  l->formatBar = RECT{w + 2, i - 18, w + 225, i + 8};
  const int rulerTop = c.top + i + 4;
  l->ruler = RECT{rulerTop + 20 >= b ? -1 : w + 2, rulerTop, c.right - 2, rulerTop + 20};
  l->edit = RECT{w + 1, bandBottom + (in.rulerShown ? 19 : 0), c.right - 2, b};
  l->titleText = RECT{w + 7, 0, w + 243, i - 17};
  l->logo = RECT{c.left, c.top, w - 2, c.top + i + 1};
  // The arrows sit 31 pixels from the right edge, or right after the format bar when space is
  // short, and each hides by itself: with a tree of 300 and a width of 550 the first shows and the
  // second does not.
  const int x = c.right - (w + 225) >= 31 ? c.right - 31 : w + 227;
  const int t = (i + 3) / 2 - 4;
  l->prevButton = c.right - 1 < x + 13 ? kHidden : RECT{x, t, x + 13, t + 19};
  l->nextButton = c.right + 1 < x + 27 ? kHidden : RECT{x + 14, t, x + 27, t + 19};
}

MemoLayout LayOutMemoView(const MemoLayoutInput& in) {
  MemoLayout l;
  if (in.compact) {
    l.treeWidth = in.cx;
    l.editBottom = in.cy;
  } else {
    // The product in wider precision, as it was always taken: 600 x 0.7f is 419, not 420.
    l.treeWidth = static_cast<int>(double(in.cx) * double(in.splitX));
    l.editBottom = static_cast<int>(double(in.cy) * double(in.splitY));
  }
  MemoStrip& s = l.strip;
  s.buttonWidth = in.linkText.cx + 2;
  s.buttonHeight = in.linkText.cy + 2;
  s.arrowWidth = (in.linkText.cx + 2) / 5;
  if (l.treeWidth < 0) l.treeWidth = 0;
  if (l.treeWidth > in.cx) l.treeWidth = in.cx - 2;
  if (l.editBottom > in.cy - s.buttonHeight - 15) l.editBottom = in.cy - s.buttonHeight - 15;
  // The minimum is applied last and so wins in a low window: with an icon of 32 the editor's
  // bottom is at least 38, even if the strip then overlaps.
  if (l.editBottom < in.icon + 6) l.editBottom = in.icon + 6;
  s.available = {in.scheduleModule, in.scheduleModule, in.addressModule, true, true};
  s.on = s.available;
  FitStrip(in.cx - l.treeWidth, &s);
  // The strip's window starts at its first button and is as wide as the buttons that fit:
  // with every available button on, the right arrow would find the last one on already.
  for (int k = 0, inWindow = 0; k < kLinkTypeCount; ++k) {
    if (!s.on[k]) continue;
    s.on[k] = inWindow < s.shown;
    ++inWindow;
  }
  PlaceStrip(l.treeWidth, in.cy, &s);
  // Offsets from the present split lines, as the splitter bars expect: a tree of 300 in a width of
  // 1000 may be dragged by -299 to 700.
  l.limits = RECT{1 - l.treeWidth, in.icon + 7 - l.editBottom, in.cx - l.treeWidth,
                  in.cy - s.buttonHeight - l.editBottom - 11};
  PlacePanes(in, &l);
  return l;
}
