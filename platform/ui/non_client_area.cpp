#include "platform/ui/non_client_area.h"

#include <algorithm>

#include "platform/ui/non_client.h"
#include "platform/ui/rect.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_styles.h"

namespace {

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int FrameWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

int EdgeWidth(DWORD exStyle) {
  if (exStyle & WS_EX_CLIENTEDGE) return GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

int CaptionHeight(DWORD style, DWORD exStyle) {
  if (!HasCaption(style)) return 0;
  return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

}  // namespace

bool HasNonClientArea(DWORD style, DWORD exStyle, bool menu) {
  return menu || FrameWidth(style, exStyle) > 0 || EdgeWidth(exStyle) > 0 || HasCaption(style);
}

NonClientLayout DefaultNonClientLayout(DWORD style, DWORD exStyle, bool menu, int width, int height) {
  NonClientLayout layout;
  // A minimised window is its caption bar.
  bool minimized = (style & WS_MINIMIZE) != 0;
  if (minimized) menu = false;
  layout.frame = FrameWidth(style, exStyle);
  layout.edge = EdgeWidth(exStyle);
  int f = layout.frame;
  int top = f;
  if (int caption = CaptionHeight(style, exStyle); caption > 0) {
    // The caption's last row is a line of the frame's colour.
    layout.caption = RECT{f, top, width - f, top + caption - 1};
    top += caption;
    if (style & WS_SYSMENU) {
      bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
      // Dialog frames and tool windows show no icon.
      if (!tool && !(exStyle & WS_EX_DLGMODALFRAME)) {
        int side = GetSystemMetrics(SM_CXSMICON);
        int y = layout.caption.top + (caption - 1 - side) / 2;
        layout.icon = RECT{layout.caption.left + 2, y, layout.caption.left + 2 + side, y + side};
      }
      int buttonHeight = caption - 1 - 4;
      int buttonWidth = tool ? buttonHeight : GetSystemMetrics(SM_CXSIZE) - 2;
      int right = layout.caption.right - 2;
      int y = layout.caption.top + 2;
      layout.closeButton = RECT{right - buttonWidth, y, right, y + buttonHeight};
      right = layout.closeButton.left - 2;
      if (!tool && (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
        layout.maximizeButton = RECT{right - buttonWidth, y, right, y + buttonHeight};
        layout.minimizeButton = RECT{layout.maximizeButton.left - buttonWidth, y, layout.maximizeButton.left, y + buttonHeight};
      }
    }
  }
  if (menu) {
    layout.menuBar = RECT{f, top, width - f, top + GetSystemMetrics(SM_CYMENU)};
    top = layout.menuBar.bottom;
  }
  int e = layout.edge;
  layout.client = RECT{f + e, top + e, std::max(f + e, width - f - e), std::max(top + e, height - f - e)};
  if (minimized) layout.client = RECT{f + e, top + e, f + e, top + e};
  return layout;
}

SIZE WindowSizeForClient(DWORD style, DWORD exStyle, bool menu, int clientWidth, int clientHeight) {
  NonClientLayout empty = DefaultNonClientLayout(style, exStyle, menu, 0, 0);
  int left = empty.client.left, top = empty.client.top;  // what lies above and left of the client
  int sides = empty.frame + empty.edge;                  // and right of and below it
  return SIZE{left + clientWidth + sides, top + clientHeight + sides};
}

LRESULT HitTestNonClient(const NonClientLayout& layout, DWORD style, DWORD exStyle, POINT point, SIZE window) {
  if (point.x < 0 || point.y < 0 || point.x >= window.cx || point.y >= window.cy) return HTNOWHERE;
  auto in = [&point](const RECT& r) {
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
  };
  if (in(layout.client)) return HTCLIENT;
  if (in(layout.closeButton)) return HTCLOSE;
  if (in(layout.maximizeButton)) return HTMAXBUTTON;
  if (in(layout.minimizeButton)) return HTMINBUTTON;
  if (in(layout.caption)) {
    bool icon = !IsRectEmpty(&layout.icon);
    return icon && point.x < layout.icon.right ? HTSYSMENU : HTCAPTION;
  }
  if (in(layout.menuBar)) return HTMENU;
  // A minimised window is taken by its caption anywhere; it has no size to change.
  if (style & WS_MINIMIZE) return HTCAPTION;
  bool inFrame = point.x < layout.frame || point.y < layout.frame || point.x >= window.cx - layout.frame ||
                 point.y >= window.cy - layout.frame;
  if (!inFrame || !(style & WS_THICKFRAME)) return HTBORDER;
  // The corners reach along the edges as far as a caption button is wide.
  int corner = GetSystemMetrics(SM_CXSIZE) + layout.frame;
  bool left = point.x < corner, right = point.x >= window.cx - corner;
  bool top = point.y < corner, bottom = point.y >= window.cy - corner;
  if (point.y < layout.frame) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (point.y >= window.cy - layout.frame) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  if (point.x < layout.frame) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
  return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}
