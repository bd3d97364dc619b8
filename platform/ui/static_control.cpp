// The "Static" class: text, rectangles, frames, etched lines, bitmaps, icons and owner-drawn statics.
#include <algorithm>
#include <map>

#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui.h"

namespace {

std::map<HWND, HANDLE>& Images() {
  static auto* images = new std::map<HWND, HANDLE>;
  return *images;
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  DWORD type = style & SS_TYPEMASK;
  HWND parent = GetParent(hwnd);
  switch (type) {
    case SS_BLACKRECT: FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYRECT: FillRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITERECT: FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW)); break;
    case SS_BLACKFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITEFRAME: FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOW)); break;
    case SS_ETCHEDHORZ: DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(dc, &client, EDGE_ETCHED, BF_LEFT); break;
    case SS_ETCHEDFRAME: DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT); break;
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT item{ODT_STATIC, ControlId(hwnd), 0, ODA_DRAWENTIRE, 0, hwnd, dc, client, 0};
      SendMessageA(parent, WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
      break;
    }
    case SS_BITMAP:
    case SS_ICON: {
      HBRUSH brush = HBRUSH(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
      if (brush != 0) FillRect(dc, &client, brush);  // no brush: the parent shows through
      auto it = Images().find(hwnd);
      SIZE iconSize;
      if (it != Images().end() && GetIconSize(HICON(it->second), &iconSize)) {
        DrawIcon(dc, 0, 0, HICON(it->second));
      } else if (it != Images().end() && GetObjectType(it->second) == OBJ_BITMAP) {
        BITMAP bm;
        GetObjectA(it->second, sizeof bm, &bm);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, it->second);
        BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
      }
      break;
    }
    default: {
      HBRUSH brush = HBRUSH(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
      if (brush != 0) FillRect(dc, &client, brush);  // no brush: the parent shows through
      UINT format = DT_WORDBREAK | DT_EXPANDTABS;
      if (type == SS_CENTER) format |= DT_CENTER;
      if (type == SS_RIGHT) format |= DT_RIGHT;
      if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) format = DT_SINGLELINE;
      if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
      if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
      if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
      SetBkMode(dc, TRANSPARENT);
      char text[1024];
      GetWindowTextA(hwnd, text, sizeof text);
      DrawTextA(dc, text, -1, &client, format);
      break;
    }
  }
  if (style & SS_SUNKEN) DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
  EndPaint(hwnd, &ps);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      // An icon static of a template names its icon among its module's resources.
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      if ((create->style & SS_TYPEMASK) == SS_ICON && create->lpszName != nullptr && create->lpszName[0] != '\0') {
        if (HICON icon = LoadIconA(create->hInstance, create->lpszName)) Images()[hwnd] = icon;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCDESTROY:
      Images().erase(hwnd);
      return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
      HANDLE previous = Images()[hwnd];
      Images()[hwnd] = HANDLE(message == STM_SETIMAGE ? lParam : LPARAM(wParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return LRESULT(previous);
    }
    case STM_GETIMAGE:
    case STM_GETICON:
      return LRESULT(Images()[hwnd]);
    case WM_LBUTTONUP:
      if (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETTEXT:
    case WM_ENABLE: {
      LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

struct ProgressState {
  int low = 0;
  int high = 100;
  int position = 0;
  int step = 10;
  COLORREF bar = CLR_INVALID;
};

std::map<HWND, ProgressState>& Progress() {
  static auto* states = new std::map<HWND, ProgressState>;
  return *states;
}

LRESULT SetPosition(HWND hwnd, ProgressState& s, int position) {
  int previous = s.position;
  s.position = std::clamp(position, std::min(s.low, s.high), std::max(s.low, s.high));
  InvalidateRect(hwnd, nullptr, TRUE);
  return previous;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ProgressState& s = Progress()[hwnd];
  switch (message) {
    case WM_NCDESTROY:
      Progress().erase(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
      DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
      int range = s.high - s.low;
      if (range > 0) {
        bool vertical = (GetWindowLongA(hwnd, GWL_STYLE) & PBS_VERTICAL) != 0;
        RECT bar = client;
        long long done = s.position - s.low;
        if (vertical) bar.top = bar.bottom - LONG(done * (client.bottom - client.top) / range);
        else bar.right = bar.left + LONG(done * (client.right - client.left) / range);
        HBRUSH brush = CreateSolidBrush(s.bar != CLR_INVALID ? s.bar : GetSysColor(COLOR_HIGHLIGHT));
        FillRect(dc, &bar, brush);
        DeleteObject(brush);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case PBM_SETRANGE: {
      LRESULT previous = MAKELRESULT(s.low, s.high);
      s.low = int(LOWORD(lParam));
      s.high = int(HIWORD(lParam));
      SetPosition(hwnd, s, s.position);
      return previous;
    }
    case PBM_SETRANGE32: {
      LRESULT previous = MAKELRESULT(s.low, s.high);
      s.low = int(wParam);
      s.high = int(lParam);
      SetPosition(hwnd, s, s.position);
      return previous;
    }
    case PBM_GETRANGE:
      return wParam ? s.low : s.high;
    case PBM_SETPOS:
      return SetPosition(hwnd, s, int(wParam));
    case PBM_DELTAPOS:
      return SetPosition(hwnd, s, s.position + int(wParam));
    case PBM_SETSTEP:
      return std::exchange(s.step, int(wParam));
    case PBM_STEPIT: {
      int next = s.position + s.step;
      if (next > s.high) next = s.low + (next - s.high);  // wraps round, as the control does
      return SetPosition(hwnd, s, next);
    }
    case PBM_GETPOS:
      return s.position;
    case PBM_SETBARCOLOR: {
      COLORREF previous = s.bar;
      s.bar = COLORREF(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return LRESULT(previous);
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClasses() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = StaticProc;
  wc.lpszClassName = "Static";
  RegisterBuiltInClass(wc, nullptr);
  WNDCLASSA progress{};
  progress.lpfnWndProc = ProgressProc;
  progress.lpszClassName = "msctls_progress32";
  RegisterBuiltInClass(progress, nullptr);
}
