#include "platform/ui/combo_list.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"

namespace {

constexpr const char* kClassName = "ComboLBox";

struct ComboListState {
  HWND combo = 0;
  const ItemList* items = nullptr;
  int itemHeight = 1;
  int rows = 1;
  int top = 0;
  int highlight = -1;
  bool draggingThumb = false;
  int thumbGrip = 0;  // where in the thumb it was taken, in pixels
};

std::map<HWND, std::unique_ptr<ComboListState>>& States() {
  static auto* states = new std::map<HWND, std::unique_ptr<ComboListState>>;
  return *states;
}

ComboListState* StateOf(HWND list) {
  auto found = States().find(list);
  return found != States().end() ? found->second.get() : nullptr;
}

int Count(const ComboListState& s) { return s.items != nullptr ? s.items->size() : 0; }
bool Scrolls(const ComboListState& s) { return Count(s) > s.rows; }
int LastTop(const ComboListState& s) { return std::max(0, Count(s) - s.rows); }

// The scroll bar of a list with more items than rows: arrows at both ends, the thumb between.
struct BarLayout {
  RECT bar, up, down, thumb;
};

BarLayout LayoutBar(HWND list, const ComboListState& s) {
  RECT client;
  GetClientRect(list, &client);
  int width = GetSystemMetrics(SM_CXVSCROLL);
  BarLayout b{};
  b.bar = RECT{client.right - width, 0, client.right, client.bottom};
  int arrow = std::min<int>(width, client.bottom / 2);
  b.up = RECT{b.bar.left, 0, b.bar.right, arrow};
  b.down = RECT{b.bar.left, client.bottom - arrow, b.bar.right, client.bottom};
  int track = std::max(0, int(b.down.top - b.up.bottom));
  int count = std::max(1, Count(s));
  int length = std::clamp(track * s.rows / count, std::min(8, track), track);
  int offset = LastTop(s) > 0 ? (track - length) * s.top / LastTop(s) : 0;
  b.thumb = RECT{b.bar.left, b.up.bottom + offset, b.bar.right, b.up.bottom + offset + length};
  return b;
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

int ItemAt(HWND list, const ComboListState& s, int x, int y) {
  RECT client;
  GetClientRect(list, &client);
  if (Scrolls(s)) client.right = LayoutBar(list, s).bar.left;
  if (!Inside(client, x, y)) return -1;
  int index = s.top + y / s.itemHeight;
  return index < Count(s) ? index : -1;
}

void ScrollTo(HWND list, ComboListState& s, int top) {
  top = std::clamp(top, 0, LastTop(s));
  if (top == s.top) return;
  s.top = top;
  InvalidateRect(list, nullptr, FALSE);
}

void Highlight(HWND list, ComboListState& s, int index) {
  if (Count(s) == 0) index = -1;
  else index = std::clamp(index, 0, Count(s) - 1);
  if (index >= 0 && index < s.top) ScrollTo(list, s, index);
  if (index >= s.top + s.rows) ScrollTo(list, s, index - s.rows + 1);
  if (index == s.highlight) return;
  s.highlight = index;
  InvalidateRect(list, nullptr, FALSE);
}

void PaintBar(HDC dc, HWND list, const ComboListState& s) {
  BarLayout b = LayoutBar(list, s);
  FillRect(dc, &b.bar, GetSysColorBrush(COLOR_SCROLLBAR));
  DrawFrameControl(dc, &b.up, DFC_SCROLL, DFCS_SCROLLUP | (s.top == 0 ? DFCS_INACTIVE : 0));
  DrawFrameControl(dc, &b.down, DFC_SCROLL, DFCS_SCROLLDOWN | (s.top == LastTop(s) ? DFCS_INACTIVE : 0));
  FillRect(dc, &b.thumb, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &b.thumb, EDGE_RAISED, BF_RECT);
}

void Paint(HWND list, ComboListState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(list, &ps);
  RECT client;
  GetClientRect(list, &client);
  if (Scrolls(s)) {
    PaintBar(dc, list, s);
    client.right = LayoutBar(list, s).bar.left;
  }
  // The box passes the colour request on to its parent, as for its own field.
  HBRUSH background = HBRUSH(SendMessageA(s.combo, WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(list)));
  if (background == 0) background = GetSysColorBrush(COLOR_WINDOW);
  FillRect(dc, &client, background);
  auto font = HGDIOBJ(SendMessageA(s.combo, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != 0 ? SelectObject(dc, font) : 0;
  COLORREF text = GetTextColor(dc);
  const DWORD style = DWORD(GetWindowLongA(s.combo, GWL_STYLE));
  const bool ownerDrawn = (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
  HWND owner = GetParent(s.combo);
  for (int i = s.top; i < Count(s) && i < s.top + s.rows; ++i) {
    RECT row{client.left, (i - s.top) * s.itemHeight, client.right, (i - s.top + 1) * s.itemHeight};
    const bool selected = i == s.highlight;
    if (ownerDrawn) {
      // As an item of the box: the owner's handler tells its boxes apart by the id and handle.
      DRAWITEMSTRUCT item{ODT_COMBOBOX, ControlId(s.combo), UINT(i), ODA_DRAWENTIRE,
                          selected ? UINT(ODS_SELECTED | ODS_FOCUS) : 0, s.combo, dc, row,
                          ULONG_PTR((*s.items)[i].data)};
      int saved = SaveDC(dc);
      SendMessageA(owner, WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
      RestoreDC(dc, saved);
      if (!IsWindow(list) || StateOf(list) != &s) break;
      continue;
    }
    if (selected) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    SetBkMode(dc, TRANSPARENT);
    RECT label = row;
    label.left += 2;
    DrawTextA(dc, (*s.items)[i].text.c_str(), -1, &label, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  }
  SetTextColor(dc, text);
  if (oldFont != 0) SelectObject(dc, oldFont);
  EndPaint(list, &ps);
}

// A press on the scroll bar: an arrow steps a row, the track a page, the thumb is taken.
void PressBar(HWND list, ComboListState& s, int y) {
  BarLayout b = LayoutBar(list, s);
  if (y < b.up.bottom) ScrollTo(list, s, s.top - 1);
  else if (y >= b.down.top) ScrollTo(list, s, s.top + 1);
  else if (y < b.thumb.top) ScrollTo(list, s, s.top - s.rows);
  else if (y >= b.thumb.bottom) ScrollTo(list, s, s.top + s.rows);
  else {
    s.draggingThumb = true;
    s.thumbGrip = y - b.thumb.top;
  }
}

void DragThumb(HWND list, ComboListState& s, int y) {
  BarLayout b = LayoutBar(list, s);
  int travel = (b.down.top - b.up.bottom) - (b.thumb.bottom - b.thumb.top);
  if (travel <= 0) return;
  int offset = std::clamp(y - s.thumbGrip - int(b.up.bottom), 0, travel);
  ScrollTo(list, s, (offset * LastTop(s) + travel / 2) / travel);
}

// Tells the box; the box closes the list, so nothing of the list is used after this.
void Tell(HWND list, const ComboListState& s, WORD code) {
  SendMessageA(s.combo, WM_COMMAND, MAKEWPARAM(0, code), LPARAM(list));
}

LRESULT ComboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboListState* state = StateOf(list);
  if (state == nullptr) return DefWindowProcA(list, message, wParam, lParam);
  ComboListState& s = *state;
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_PAINT:
      Paint(list, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_MOUSEMOVE: {
      if (s.draggingThumb) {
        DragThumb(list, s, y);
        return 0;
      }
      int index = ItemAt(list, s, x, y);
      if (index >= 0) Highlight(list, s, index);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      RECT client;
      GetClientRect(list, &client);
      // The list holds the mouse: a press beside it, the box's own field included, cancels.
      if (!Inside(client, x, y)) {
        Tell(list, s, LBN_SELCANCEL);
        return 0;
      }
      if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        if (Scrolls(s) && x >= LayoutBar(list, s).bar.left) PressBar(list, s, y);
        else if (int index = ItemAt(list, s, x, y); index >= 0) Highlight(list, s, index);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      if (std::exchange(s.draggingThumb, false)) return 0;
      // The release chooses, so that pressing on the box's button, dragging to an item and
      // letting go chooses it as well as a click on the item does.
      int index = ItemAt(list, s, x, y);
      if (index >= 0) {
        Highlight(list, s, index);
        Tell(list, s, LBN_SELCHANGE);
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
      ScrollTo(list, s, s.top - SHORT(HIWORD(wParam)) / WHEEL_DELTA * 3);
      return 0;
    case WM_CAPTURECHANGED:
      // Someone else took the mouse: the list cannot follow it any more.
      if (HWND(lParam) != list && IsWindow(s.combo)) Tell(list, s, LBN_SELCANCEL);
      return 0;
    case WM_DESTROY:
      if (QWidget* widget = WidgetOfWindow(list)) widget->releaseMouse();
      if (GetCapture() == list) {
        s.combo = 0;  // its own release tells nobody
        ReleaseCapture();
      }
      return 0;
    case WM_NCDESTROY:
      States().erase(list);
      return DefWindowProcA(list, message, wParam, lParam);
    default:
      return DefWindowProcA(list, message, wParam, lParam);
  }
}

}  // namespace

HWND OpenComboList(HWND combo, const ItemList* items, int itemHeight, int highlight, const RECT& place) {
  HWND list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER, place.left,
                              place.top, place.right - place.left, place.bottom - place.top, combo, 0, 0, nullptr);
  if (list == 0) return 0;
  auto state = std::make_unique<ComboListState>();
  state->combo = combo;
  state->items = items;
  state->itemHeight = std::max(1, itemHeight);
  RECT client;
  GetClientRect(list, &client);
  state->rows = std::max(1, int(client.bottom) / state->itemHeight);
  ComboListState& s = *state;
  States()[list] = std::move(state);
  SetPropA(list, kNotifyWindowProperty, combo);
  if (highlight >= 0) Highlight(list, s, highlight);
  if (std::shared_ptr<Window> window = FindWindowObject(list)) {
    // The window manager neither places nor focuses it: the keyboard stays with the box.
    QWidget* outer = window->Outer();
    outer->setWindowFlags(outer->windowFlags() | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowStaysOnTopHint);
  }
  ShowWindow(list, SW_SHOWNA);
  SetCapture(list);
  // Presses beside the list come to it: on the program's controls that are Qt's own (an edit),
  // and on X11 on the other windows of the desktop too. (Qt's offscreen platform says it has no
  // pointer to grab, and routes the presses all the same.)
  if (QWidget* widget = WidgetOfWindow(list)) widget->grabMouse();
  return list;
}

int ComboListHighlight(HWND list) {
  ComboListState* s = StateOf(list);
  return s != nullptr ? s->highlight : -1;
}

void SetComboListHighlight(HWND list, int index) {
  if (ComboListState* s = StateOf(list)) Highlight(list, *s, index);
}

int ComboListRows(HWND list) {
  ComboListState* s = StateOf(list);
  return s != nullptr ? s->rows : 0;
}

void RegisterComboListClass() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ComboListProc;
  wc.lpszClassName = kClassName;
  RegisterBuiltInClass(wc, nullptr);
}
