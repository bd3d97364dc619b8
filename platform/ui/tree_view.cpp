// The "SysTreeView32" class: its window procedure answers the TVM_ messages and turns the
// mouse and the keys into selections, openings, drags and label edits.
#include "platform/ui/tree_view.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/tree_view_label_edit.h"
#include "platform/ui/tree_view_operations.h"
#include "platform/ui/ui.h"

namespace {

constexpr UINT_PTR kLabelEditTimer = 42;

ControlStates<TreeViewState>& States() {
  static auto* states = new ControlStates<TreeViewState>;
  return *states;
}

void NotifySimple(HWND hwnd, UINT code) {
  NMHDR header{};
  SendNotify(hwnd, header, code);
}

enum class Press { Released, Dragged, Cancelled };

// Follows a pressed button, as Win32 tree views do before they decide between a click and a
// drag: the mouse moving beyond the drag distance makes it a drag, the button coming up a
// click. Other messages are handled meanwhile; the mouse messages of the press are used up.
Press TrackPress(HWND hwnd, POINT from, bool right, POINT* released) {
  SetCapture(hwnd);
  Press result = Press::Cancelled;
  int dx = GetSystemMetrics(SM_CXDRAG), dy = GetSystemMetrics(SM_CYDRAG);
  MSG msg;
  while (IsWindow(hwnd) && GetCapture() == hwnd) {
    if (!GetMessageA(&msg, 0, 0, 0)) {
      PostQuitMessage(int(msg.wParam));  // the outer loop must see it too
      break;
    }
    bool mine = msg.hwnd == hwnd;
    if (mine && msg.message == WM_MOUSEMOVE) {
      POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      if (std::abs(at.x - from.x) > dx || std::abs(at.y - from.y) > dy) {
        result = Press::Dragged;
        break;
      }
      continue;
    }
    if (mine && msg.message == (right ? WM_RBUTTONUP : WM_LBUTTONUP)) {
      *released = POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      result = Press::Released;
      break;
    }
    if (mine && (msg.message == (right ? WM_LBUTTONDOWN : WM_RBUTTONDOWN) ||
                 (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))) {
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
  return result;
}

void ButtonDown(HWND hwnd, TreeViewState& s, POINT at, bool right) {
  bool hadFocus = s.focused;
  HTREEITEM caretBefore = s.caret;
  KillTimer(hwnd, kLabelEditTimer);
  s.labelEditCandidate = 0;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return;  // the parent closed the tree on NM_SETFOCUS
  TVHITTESTINFO hit = HitTest(hwnd, s, at);
  if (!right && (hit.flags & TVHT_ONITEMBUTTON)) {
    ExpandTreeItem(hwnd, s, hit.hItem, TVE_TOGGLE, true);
    return;
  }
  bool onItem = hit.hItem != 0 && (hit.flags & TVHT_ONITEM);
  if (!right && onItem) SelectCaret(hwnd, s, hit.hItem, TVC_BYMOUSE);
  if (!IsWindow(hwnd)) return;
  POINT released{};
  Press press = TrackPress(hwnd, at, right, &released);
  if (!IsWindow(hwnd)) return;
  if (press == Press::Dragged) {
    if (onItem && s.items.valid(hit.hItem) && !(TreeViewStyle(hwnd) & TVS_DISABLEDRAGDROP)) {
      NotifyTree(hwnd, right ? TVN_BEGINRDRAG : TVN_BEGINDRAG, 0, TVITEMA{}, DescribeItem(s, hit.hItem), at);
    }
    return;
  }
  if (press != Press::Released) return;
  if (right) {
    NMHDR header{};
    if (SendNotify(hwnd, header, NM_RCLICK) == 0 && IsWindow(hwnd)) {
      POINT screen = released;
      ClientToScreen(hwnd, &screen);
      SendMessageA(hwnd, WM_CONTEXTMENU, WPARAM(hwnd), MAKELPARAM(screen.x, screen.y));
    }
    return;
  }
  NotifySimple(hwnd, NM_CLICK);
  // A second click on the caret's label, once the double-click time has passed, edits it.
  if (IsWindow(hwnd) && (TreeViewStyle(hwnd) & TVS_EDITLABELS) && hadFocus && hit.hItem == caretBefore &&
      hit.hItem == s.caret && (hit.flags & TVHT_ONITEMLABEL)) {
    s.labelEditCandidate = hit.hItem;
    SetTimer(hwnd, kLabelEditTimer, GetDoubleClickTime(), nullptr);
  }
}

void DoubleClick(HWND hwnd, TreeViewState& s, POINT at) {
  KillTimer(hwnd, kLabelEditTimer);
  s.labelEditCandidate = 0;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return;
  TVHITTESTINFO hit = HitTest(hwnd, s, at);
  if (hit.flags & TVHT_ONITEMBUTTON) {
    ExpandTreeItem(hwnd, s, hit.hItem, TVE_TOGGLE, true);
    return;
  }
  NMHDR header{};
  if (SendNotify(hwnd, header, NM_DBLCLK) != 0 || !IsWindow(hwnd)) return;
  if (hit.hItem != 0 && (hit.flags & TVHT_ONITEM)) ExpandTreeItem(hwnd, s, hit.hItem, TVE_TOGGLE, true);
}

// The caret moved by a key, or 0 for a key that does not move it.
HTREEITEM KeyTarget(HWND hwnd, TreeViewState& s, WPARAM key) {
  UpdateRows(s);
  if (s.rows.empty()) return 0;
  int row = RowOf(s, s.caret);
  int last = int(s.rows.size()) - 1;
  int page = std::max(1, WholeRows(hwnd, s) - 1);
  auto at = [&](int r) { return s.rows[size_t(std::clamp(r, 0, last))]; };
  if (row < 0) return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END ? at(0) : 0;
  const TreeNode& node = s.items[s.caret];
  switch (key) {
    case VK_UP: return at(row - 1);
    case VK_DOWN: return at(row + 1);
    case VK_PRIOR: return at(row - page);
    case VK_NEXT: return at(row + page);
    case VK_HOME: return at(0);
    case VK_END: return at(last);
    case VK_BACK: return node.parent;
    case VK_LEFT:
      if ((node.state & TVIS_EXPANDED) && s.items.ShowsChildren(s.caret)) return 0;
      return node.parent;
    case VK_RIGHT:
      return (node.state & TVIS_EXPANDED) ? node.first : 0;
    default: return 0;
  }
}

void ExpandAll(HWND hwnd, TreeViewState& s, HTREEITEM item) {
  std::vector<HTREEITEM> pending{item};
  while (!pending.empty()) {
    HTREEITEM at = pending.back();
    pending.pop_back();
    if (!s.items.valid(at)) continue;
    ExpandTreeItem(hwnd, s, at, TVE_EXPAND, true);
    if (!IsWindow(hwnd)) return;
    if (!s.items.valid(at)) continue;
    for (HTREEITEM child = s.items[at].first; child != 0; child = s.items[child].next) pending.push_back(child);
  }
}

void KeyDown(HWND hwnd, TreeViewState& s, WPARAM key) {
  NMTVKEYDOWN down{};
  down.wVKey = WORD(key);
  SendNotify(hwnd, down.hdr, TVN_KEYDOWN);
  if (!IsWindow(hwnd)) return;
  bool caretValid = s.items.valid(s.caret);
  switch (key) {
    case VK_RETURN:
      NotifySimple(hwnd, NM_RETURN);
      return;
    case VK_ADD:
      if (caretValid) ExpandTreeItem(hwnd, s, s.caret, TVE_EXPAND, true);
      return;
    case VK_SUBTRACT:
      if (caretValid) ExpandTreeItem(hwnd, s, s.caret, TVE_COLLAPSE, true);
      return;
    case VK_MULTIPLY:
      if (caretValid) ExpandAll(hwnd, s, s.caret);
      return;
    case VK_LEFT:
      if (caretValid && (s.items[s.caret].state & TVIS_EXPANDED) && s.items.ShowsChildren(s.caret)) {
        ExpandTreeItem(hwnd, s, s.caret, TVE_COLLAPSE, true);
        return;
      }
      break;
    case VK_RIGHT:
      if (caretValid && !(s.items[s.caret].state & TVIS_EXPANDED) && s.items.ShowsChildren(s.caret)) {
        ExpandTreeItem(hwnd, s, s.caret, TVE_EXPAND, true);
        return;
      }
      break;
    default:
      break;
  }
  if (HTREEITEM target = KeyTarget(hwnd, s, key)) SelectCaret(hwnd, s, target, TVC_BYKEYBOARD);
}

void Scroll(HWND hwnd, TreeViewState& s, bool vertical, WORD code, int thumb) {
  UpdateScrollBars(hwnd, s);
  RECT client{};
  GetClientRect(hwnd, &client);
  int position = vertical ? s.top : s.left;
  int line = vertical ? 1 : s.indent;
  int page = vertical ? std::max(1, WholeRows(hwnd, s) - 1) : std::max(1, int(client.right));
  switch (code) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = thumb; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = 0x7FFFFFFF / 2; break;
    default: return;
  }
  if (vertical) {
    ScrollTreeTo(hwnd, s, position);
  } else {
    if (s.edit != 0) EndLabelEdit(hwnd, s, false);
    s.left = position;
    TreeChanged(hwnd, s);
  }
}

BOOL ItemRect(HWND hwnd, TreeViewState& s, WPARAM textOnly, RECT* rect) {
  if (rect == nullptr) return FALSE;
  HTREEITEM item = *reinterpret_cast<const HTREEITEM*>(rect);
  UpdateScrollBars(hwnd, s);
  int row = RowOf(s, item);
  if (row < 0) return FALSE;
  TreeRowParts parts = RowParts(hwnd, s, row);
  *rect = textOnly ? parts.label : parts.row;
  return TRUE;
}

LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: the parent may destroy the control while it answers a notification.
  std::shared_ptr<TreeViewState> keep = States().For(hwnd, message);
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY) return DefWindowProcA(hwnd, message, wParam, lParam);
  TreeViewState& s = *keep;
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_CREATE:
      // Until told otherwise a tree draws in the font of the desktop's icons, the GUI font.
      if (SendMessageA(hwnd, WM_GETFONT, 0, 0) == 0) {
        DefWindowProcA(hwnd, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
      }
      MeasureItemHeight(hwnd, s);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, kLabelEditTimer);
      EndLabelEdit(hwnd, s, true);
      // The parent frees what the items' values hold as each item goes.
      s.caret = s.dropHilite = 0;
      s.items.Clear([hwnd, &s](HTREEITEM gone) { NotifyTree(hwnd, TVN_DELETEITEM, 0, DescribeItem(s, gone), TVITEMA{}); });
      return 0;
    case WM_PAINT:
      PaintTreeView(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      DefWindowProcA(hwnd, message, wParam, lParam);
      MeasureItemHeight(hwnd, s);
      TreeChanged(hwnd, s);
      return 0;
    case WM_SETREDRAW:
      s.redraw = wParam != 0;
      DefWindowProcA(hwnd, message, wParam, lParam);
      if (s.redraw) TreeChanged(hwnd, s);
      return 0;
    case WM_SIZE:
      TreeChanged(hwnd, s);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scroll(hwnd, s, message == WM_VSCROLL, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      ScrollTreeTo(hwnd, s, s.top - SHORT(HIWORD(wParam)) / WHEEL_DELTA * 3);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      ButtonDown(hwnd, s, at, message == WM_RBUTTONDOWN);
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick(hwnd, s, at);
      return 0;
    case WM_TIMER:
      if (wParam != kLabelEditTimer) return 0;
      KillTimer(hwnd, kLabelEditTimer);
      if (std::exchange(s.labelEditCandidate, 0) == s.caret && s.caret != 0) BeginLabelEdit(hwnd, s, s.caret);
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, s, wParam);
      return 0;
    case WM_CHAR:
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifySimple(hwnd, s.focused ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TVM_INSERTITEMA:
      return InsertTreeItem(hwnd, s, reinterpret_cast<const TVINSERTSTRUCTA*>(lParam));
    case TVM_DELETEITEM:
      return DeleteTreeItem(hwnd, s, HTREEITEM(lParam));
    case TVM_EXPAND:
      return ExpandTreeItem(hwnd, s, HTREEITEM(lParam), wParam, false);
    case TVM_GETITEMRECT:
      return ItemRect(hwnd, s, wParam, reinterpret_cast<RECT*>(lParam));
    case TVM_GETCOUNT:
      return s.items.size();
    case TVM_GETINDENT:
      return s.indent;
    case TVM_SETINDENT:
      s.indent = std::max(int(wParam), 4);
      TreeChanged(hwnd, s);
      return 0;
    case TVM_GETIMAGELIST:
      return wParam == TVSIL_STATE ? s.stateImages : wParam == TVSIL_NORMAL ? s.normalImages : 0;
    case TVM_SETIMAGELIST: {
      if (wParam != TVSIL_STATE && wParam != TVSIL_NORMAL) return 0;
      HIMAGELIST& slot = wParam == TVSIL_STATE ? s.stateImages : s.normalImages;
      HIMAGELIST previous = std::exchange(slot, HIMAGELIST(lParam));
      MeasureItemHeight(hwnd, s);
      TreeChanged(hwnd, s);
      return previous;
    }
    case TVM_GETNEXTITEM:
      return NextTreeItem(hwnd, s, wParam, HTREEITEM(lParam));
    case TVM_SELECTITEM: {
      HTREEITEM item = HTREEITEM(lParam);
      if (item != 0 && !s.items.valid(item)) return FALSE;
      switch (wParam) {
        case TVGN_CARET: return SelectCaret(hwnd, s, item, TVC_UNKNOWN);
        case TVGN_DROPHILITE: SetDropHilite(hwnd, s, item); return TRUE;
        case TVGN_FIRSTVISIBLE:
          if (!EnsureTreeItemVisible(hwnd, s, item)) return FALSE;
          ScrollTreeTo(hwnd, s, RowOf(s, item));
          return TRUE;
        default: return FALSE;
      }
    }
    case TVM_GETITEMA:
      return GetTreeItem(s, reinterpret_cast<TVITEMA*>(lParam));
    case TVM_SETITEMA:
      return SetTreeItem(hwnd, s, reinterpret_cast<const TVITEMA*>(lParam));
    case TVM_GETITEMSTATE:
      return s.items.valid(HTREEITEM(wParam)) ? LRESULT(s.items[HTREEITEM(wParam)].state & UINT(lParam)) : 0;
    case TVM_EDITLABELA:
      return BeginLabelEdit(hwnd, s, HTREEITEM(lParam));
    case TVM_GETEDITCONTROL:
      return s.edit;
    case TVM_ENDEDITLABELNOW: {
      bool editing = s.edit != 0;
      EndLabelEdit(hwnd, s, wParam != 0);
      return editing ? TRUE : FALSE;
    }
    case TVM_GETVISIBLECOUNT:
      return WholeRows(hwnd, s);
    case TVM_HITTEST: {
      auto* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
      if (hit == nullptr) return 0;
      UpdateScrollBars(hwnd, s);
      TVHITTESTINFO answer = HitTest(hwnd, s, hit->pt);
      hit->flags = answer.flags;
      hit->hItem = answer.hItem;
      return answer.hItem;
    }
    case TVM_ENSUREVISIBLE:
      return EnsureTreeItemVisible(hwnd, s, HTREEITEM(lParam));
    case TVM_GETITEMHEIGHT:
      return s.itemHeight;
    case TVM_SETITEMHEIGHT: {
      int previous = s.itemHeight;
      s.itemHeightSet = SHORT(LOWORD(wParam)) > 0;
      if (s.itemHeightSet) s.itemHeight = SHORT(LOWORD(wParam));
      MeasureItemHeight(hwnd, s);
      TreeChanged(hwnd, s);
      return previous;
    }
    case TVM_GETBKCOLOR:
      return s.background == CLR_NONE ? LRESULT(-1) : LRESULT(s.background);
    case TVM_GETTEXTCOLOR:
      return s.text == CLR_NONE ? LRESULT(-1) : LRESULT(s.text);
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
      COLORREF& slot = message == TVM_SETBKCOLOR ? s.background : s.text;
      COLORREF previous = std::exchange(slot, COLORREF(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return previous == CLR_NONE ? LRESULT(-1) : LRESULT(previous);
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

std::shared_ptr<TreeViewState> FindTreeViewState(HWND hwnd) { return States().Find(hwnd); }

void RegisterTreeViewClass() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = TreeViewProc;
  wc.lpszClassName = WC_TREEVIEWA;
  RegisterBuiltInClass(wc, nullptr);
}
