// The "tooltips_class32" class: the tools, the tool under the mouse, and the pop-up window
// that shows its text, drawn with GDI.
#include "platform/ui/tooltip.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_watch.h"

namespace {

struct Tool {
  UINT flags = 0;
  HWND hwnd = 0;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = 0;
  std::string text;
  bool callback = false;
  LPARAM data = 0;
};

struct TipState {
  std::vector<Tool> tools;
  bool active = true;
  int under = -1;  // the tool under the mouse
  bool shown = false;
  bool poppedHere = false;  // hidden by a click or TTM_POP: shown again once the mouse leaves
  POINT cursor{};  // where the mouse was last, in screen coordinates
  UINT initial = 500, autopop = 5000, reshow = 100;
  int maxWidth = -1;
  COLORREF background = 0, ink = 0;
  std::vector<HWND> watched;
};

constexpr UINT kShowTimer = 1;
constexpr UINT kPopTimer = 2;
constexpr int kMarginX = 4, kMarginY = 2;
// The most bytes taken from a text a TTN_NEEDTEXTA answer points at.
constexpr size_t kMaxAnswer = 1024;

ControlStates<TipState>& States() {
  static auto* states = new ControlStates<TipState>;
  return *states;
}

bool IsCallback(LPCSTR text) { return text == LPSTR_TEXTCALLBACKA; }
bool IsResourceId(LPCSTR text) { return text != nullptr && uintptr_t(text) <= 0xFFFF; }

bool SameTool(const Tool& tool, HWND hwnd, UINT_PTR id) { return tool.hwnd == hwnd && tool.id == id; }

int FindTool(const TipState& s, const TOOLINFOA* info) {
  if (info == nullptr || info->cbSize < TTTOOLINFOA_V1_SIZE) return -1;
  for (size_t i = 0; i < s.tools.size(); ++i) {
    if (SameTool(s.tools[i], info->hwnd, info->uId)) return int(i);
  }
  return -1;
}

// The window whose mouse messages belong to a tool.
HWND ToolWindow(const Tool& tool) { return (tool.flags & TTF_IDISHWND) ? HWND(tool.id) : tool.hwnd; }

// Texts that name a string resource are not kept: the layer has no string tables.
void SetText(Tool& tool, LPCSTR text) {
  tool.callback = IsCallback(text);
  tool.text = tool.callback || text == nullptr || IsResourceId(text) ? "" : text;
}

void FillInfo(const Tool& tool, TOOLINFOA* out) {
  out->uFlags = tool.flags;
  out->hwnd = tool.hwnd;
  out->uId = tool.id;
  out->rect = tool.rect;
  out->hinst = tool.instance;
  if (out->cbSize >= offsetof(TOOLINFOA, lpReserved)) out->lParam = tool.data;
  // The text is copied only into a buffer the caller gives; the old contract's 80 bytes.
  if (tool.callback) out->lpszText = LPSTR_TEXTCALLBACKA;
  else if (out->lpszText != nullptr && !IsCallback(out->lpszText)) CopyWholeChars(tool.text, out->lpszText, 80);
}

// The tool at a point of a window's client area, -1 for none.
int ToolAt(const TipState& s, HWND hwnd, POINT at) {
  for (size_t i = 0; i < s.tools.size(); ++i) {
    const Tool& tool = s.tools[i];
    if (tool.flags & TTF_IDISHWND) {
      if (HWND(tool.id) == hwnd) return int(i);
    } else if (tool.hwnd == hwnd && PtInRect(&tool.rect, at)) {
      return int(i);
    }
  }
  return -1;
}

void NotifyTool(HWND hwnd, const Tool& tool, NMHDR& header, UINT code) {
  header.hwndFrom = hwnd;
  header.idFrom = tool.id;
  header.code = code;
  SendMessageA(tool.hwnd, WM_NOTIFY, WPARAM(tool.id), LPARAM(&header));
}

// The text to show for a tool: its own, or its window's answer to TTN_NEEDTEXTA.
std::string TextOf(HWND hwnd, TipState& s, int index) {
  Tool tool = s.tools[size_t(index)];
  std::string text = tool.text;
  if (tool.callback) {
    NMTTDISPINFOA ask{};
    ask.lpszText = ask.szText;
    ask.uFlags = tool.flags;
    ask.lParam = tool.data;
    NotifyTool(hwnd, tool, ask.hdr, TTN_NEEDTEXTA);
    ask.szText[sizeof ask.szText - 1] = '\0';
    if (ask.lpszText == nullptr || IsCallback(ask.lpszText) || IsResourceId(ask.lpszText)) text.clear();
    else text.assign(ask.lpszText, strnlen(ask.lpszText, kMaxAnswer));
    // The tool may have gone while its window answered.
    if ((ask.uFlags & TTF_DI_SETITEM) && index < int(s.tools.size()) && SameTool(s.tools[size_t(index)], tool.hwnd, tool.id)) {
      s.tools[size_t(index)].text = text;
      s.tools[size_t(index)].callback = false;
    }
  }
  if (GetWindowLongA(hwnd, GWL_STYLE) & TTS_NOPREFIX) return text;
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" shows one
    shown.push_back(text[i]);
  }
  return shown;
}

UINT TextFormat(const TipState& s) { return DT_NOPREFIX | (s.maxWidth >= 0 ? DT_WORDBREAK : 0); }

void Pop(HWND hwnd, TipState& s) {
  KillTimer(hwnd, kShowTimer);
  KillTimer(hwnd, kPopTimer);
  if (!s.shown) return;
  s.shown = false;
  ShowWindow(hwnd, SW_HIDE);
  if (s.under >= 0 && s.under < int(s.tools.size())) {
    NMHDR header{};
    NotifyTool(hwnd, s.tools[size_t(s.under)], header, TTN_POP);
  }
}

// Below the mouse, or with TTF_CENTERTIP centred below the tool; screen coordinates.
POINT TipPosition(const Tool& tool, POINT cursor, int width) {
  if (!(tool.flags & TTF_CENTERTIP)) return POINT{cursor.x, cursor.y + 20};
  RECT area = tool.rect;
  HWND window = ToolWindow(tool);
  if (tool.flags & TTF_IDISHWND) GetClientRect(window, &area);
  MapWindowPoints(window, 0, reinterpret_cast<POINT*>(&area), 2);
  return POINT{(area.left + area.right - width) / 2, area.bottom + 2};
}

// Shows the tip of the tool under the mouse below the mouse, sized to its text. An empty text
// shows nothing.
void Show(HWND hwnd, TipState& s) {
  KillTimer(hwnd, kShowTimer);
  if (!s.active || s.under < 0 || s.under >= int(s.tools.size())) return;
  int index = s.under;
  std::string text = TextOf(hwnd, s, index);
  if (!IsWindow(hwnd) || s.under != index) return;
  if (text.empty()) {
    Pop(hwnd, s);
    return;
  }
  SetWindowTextA(hwnd, text.c_str());
  HDC dc = GetDC(hwnd);
  HFONT font = HFONT(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  RECT box{0, 0, s.maxWidth >= 0 ? s.maxWidth : 10000, 0};
  DrawTextA(dc, text.c_str(), -1, &box, TextFormat(s) | DT_CALCRECT);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  int width = box.right + 2 * kMarginX + 2, height = box.bottom + 2 * kMarginY + 2;
  POINT at = TipPosition(s.tools[size_t(index)], s.cursor, width);
  // Created topmost (WS_EX_TOPMOST), it needs no raising; nor does it take the activation.
  SetWindowPos(hwnd, 0, at.x, at.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd, nullptr, TRUE);
  bool wasShown = std::exchange(s.shown, true);
  if (!wasShown) {
    NMHDR header{};
    NotifyTool(hwnd, s.tools[size_t(index)], header, TTN_SHOW);
  }
  if (IsWindow(hwnd)) SetTimer(hwnd, kPopTimer, s.autopop, nullptr);
}

// The mouse over a window: a new tool waits the initial delay (the reshow delay while a tip
// is up); no tool hides the tip.
void MouseAt(HWND hwnd, TipState& s, HWND over, POINT client) {
  POINT screen = client;
  ClientToScreen(over, &screen);
  s.cursor = screen;
  int index = ToolAt(s, over, client);
  if (index == s.under) return;
  bool wasShown = s.shown;
  if (wasShown && index < 0) Pop(hwnd, s);
  s.under = index;
  s.poppedHere = false;
  if (index < 0 || !s.active) return;
  SetTimer(hwnd, kShowTimer, wasShown ? s.reshow : s.initial, nullptr);
}

void Relay(HWND hwnd, TipState& s, const MSG* msg) {
  if (msg == nullptr || !s.active) return;
  switch (msg->message) {
    case WM_MOUSEMOVE:
      MouseAt(hwnd, s, msg->hwnd, POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)});
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // A click hides the tip until the mouse moves to another tool.
      Pop(hwnd, s);
      s.poppedHere = true;
      return;
    default:
      return;
  }
}

void Watch(HWND hwnd, TipState& s, HWND tool) {
  if (std::find(s.watched.begin(), s.watched.end(), tool) != s.watched.end()) return;
  bool ok = WatchWindow(tool, hwnd, [hwnd](HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT*) {
    bool mouse = message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONUP);
    if (mouse) {
      MSG msg{window, message, wParam, lParam, 0, {0, 0}};
      SendMessageA(hwnd, TTM_RELAYEVENT, 0, LPARAM(&msg));
    }
    return false;
  });
  if (ok) s.watched.push_back(tool);
}

void Unwatch(HWND hwnd, TipState& s, HWND tool) {
  for (const Tool& t : s.tools) {
    if ((t.flags & TTF_SUBCLASS) && ToolWindow(t) == tool) return;  // another tool needs it
  }
  std::erase(s.watched, tool);
  UnwatchWindow(tool, hwnd);
}

BOOL AddTool(HWND hwnd, TipState& s, const TOOLINFOA* info) {
  if (info == nullptr || info->cbSize < TTTOOLINFOA_V1_SIZE) return FALSE;
  Tool tool;
  tool.flags = info->uFlags;
  tool.hwnd = info->hwnd;
  tool.id = info->uId;
  tool.rect = info->rect;
  tool.instance = info->hinst;
  if (info->cbSize >= offsetof(TOOLINFOA, lpReserved)) tool.data = info->lParam;
  SetText(tool, info->lpszText);
  // The same tool again replaces the first.
  int existing = FindTool(s, info);
  if (existing >= 0) s.tools[size_t(existing)] = tool;
  else s.tools.push_back(tool);
  if (tool.flags & TTF_SUBCLASS) Watch(hwnd, s, ToolWindow(tool));
  return TRUE;
}

void DeleteTool(HWND hwnd, TipState& s, const TOOLINFOA* info) {
  int index = FindTool(s, info);
  if (index < 0) return;
  if (index == s.under) {
    Pop(hwnd, s);
    s.under = -1;
  } else if (index < s.under) {
    --s.under;
  }
  HWND window = ToolWindow(s.tools[size_t(index)]);
  s.tools.erase(s.tools.begin() + index);
  Unwatch(hwnd, s, window);
}

void Paint(HWND hwnd, const TipState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  HBRUSH paper = CreateSolidBrush(s.background);
  FillRect(dc, &client, paper);
  DeleteObject(paper);
  FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
  char text[1024] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  HFONT font = HFONT(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, s.ink);
  RECT area{client.left + kMarginX + 1, client.top + kMarginY + 1, client.right - kMarginX - 1, client.bottom - kMarginY - 1};
  DrawTextA(dc, text, -1, &area, TextFormat(s));
  if (old != 0) SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

UINT Delay(LPARAM lParam, UINT standard) { return SHORT(LOWORD(lParam)) < 0 ? standard : LOWORD(lParam); }

LRESULT TooltipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: a tool's window may destroy the control while it answers a notification.
  std::shared_ptr<TipState> keep = States().For(hwnd, message);
  if (message == WM_NCCREATE) {
    keep->background = GetSysColor(COLOR_INFOBK);
    keep->ink = GetSysColor(COLOR_INFOTEXT);
  }
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY)
    return DefWindowProcA(hwnd, message, wParam, lParam);
  TipState& s = *keep;
  switch (message) {
    case WM_DESTROY:
      for (HWND tool : s.watched) UnwatchWindow(tool, hwnd);
      s.watched.clear();
      return 0;
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      if (wParam == kShowTimer) Show(hwnd, s);
      else if (wParam == kPopTimer) Pop(hwnd, s);
      return 0;
    case TTM_ACTIVATE:
      s.active = wParam != 0;
      if (!s.active) Pop(hwnd, s);
      return 0;
    case TTM_SETDELAYTIME:
      switch (wParam) {
        case TTDT_INITIAL: s.initial = Delay(lParam, 500); break;
        case TTDT_AUTOPOP: s.autopop = Delay(lParam, 5000); break;
        case TTDT_RESHOW: s.reshow = Delay(lParam, 100); break;
        case TTDT_AUTOMATIC: {
          UINT initial = Delay(lParam, 500);
          s.initial = initial;
          s.autopop = initial * 10;
          s.reshow = initial / 5;
          break;
        }
        default: break;
      }
      return 0;
    case TTM_GETDELAYTIME:
      switch (wParam) {
        case TTDT_AUTOPOP: return s.autopop;
        case TTDT_RESHOW: return s.reshow;
        default: return s.initial;
      }
    case TTM_ADDTOOLA: return AddTool(hwnd, s, reinterpret_cast<const TOOLINFOA*>(lParam));
    case TTM_DELTOOLA:
      DeleteTool(hwnd, s, reinterpret_cast<const TOOLINFOA*>(lParam));
      return 0;
    case TTM_NEWTOOLRECTA: {
      auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
      int index = FindTool(s, info);
      if (index >= 0) s.tools[size_t(index)].rect = info->rect;
      return 0;
    }
    case TTM_RELAYEVENT:
      Relay(hwnd, s, reinterpret_cast<const MSG*>(lParam));
      return 0;
    case TTM_GETTOOLINFOA: {
      auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
      int index = FindTool(s, info);
      if (index < 0) return FALSE;
      FillInfo(s.tools[size_t(index)], info);
      return TRUE;
    }
    case TTM_SETTOOLINFOA: {
      auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
      if (FindTool(s, info) >= 0) AddTool(hwnd, s, info);
      return 0;
    }
    case TTM_HITTESTA: {
      auto* hit = reinterpret_cast<TTHITTESTINFOA*>(lParam);
      if (hit == nullptr) return FALSE;
      int index = ToolAt(s, hit->hwnd, hit->pt);
      if (index < 0) return FALSE;
      if (hit->ti.cbSize >= TTTOOLINFOA_V1_SIZE) FillInfo(s.tools[size_t(index)], &hit->ti);
      return TRUE;
    }
    case TTM_GETTEXTA: {
      auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
      int index = FindTool(s, info);
      if (index < 0 || info->lpszText == nullptr || IsCallback(info->lpszText)) return 0;
      int size = wParam != 0 ? int(std::min<WPARAM>(wParam, 0x7FFFFFFF)) : 80;
      return CopyWholeChars(s.tools[size_t(index)].text, info->lpszText, size);
    }
    case TTM_UPDATETIPTEXTA: {
      auto* info = reinterpret_cast<const TOOLINFOA*>(lParam);
      int index = FindTool(s, info);
      if (index < 0) return 0;
      SetText(s.tools[size_t(index)], info->lpszText);
      if (s.shown && index == s.under) Show(hwnd, s);
      return 0;
    }
    case TTM_GETTOOLCOUNT: return LRESULT(s.tools.size());
    case TTM_GETCURRENTTOOLA: {
      if (!s.shown || s.under < 0) return FALSE;
      auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
      if (info != nullptr && info->cbSize >= TTTOOLINFOA_V1_SIZE) FillInfo(s.tools[size_t(s.under)], info);
      return TRUE;
    }
    case TTM_SETTIPBKCOLOR:
      s.background = COLORREF(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case TTM_SETTIPTEXTCOLOR:
      s.ink = COLORREF(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case TTM_GETTIPBKCOLOR: return s.background;
    case TTM_GETTIPTEXTCOLOR: return s.ink;
    case TTM_SETMAXTIPWIDTH: return std::exchange(s.maxWidth, int(lParam));
    case TTM_GETMAXTIPWIDTH: return s.maxWidth;
    case TTM_POP:
      Pop(hwnd, s);
      s.poppedHere = true;
      return 0;
    case TTM_POPUP:
      Show(hwnd, s);
      return 0;
    case TTM_UPDATE:
      if (s.shown) Show(hwnd, s);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterTooltipClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = TooltipProc;
  wc.lpszClassName = TOOLTIPS_CLASSA;
  RegisterBuiltInClass(wc, nullptr);
}
