#include "platform/afx/window_classes.h"

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_styles.h"

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static auto* names = new std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, std::string>;
  auto key = std::make_tuple(classStyle, cursor, background, icon);
  auto it = names->find(key);
  if (it != names->end()) return it->second.c_str();
  char name[64];
  std::snprintf(name, sizeof name, "Afx:%x:%x:%x:%x", classStyle, unsigned(cursor), unsigned(background),
                unsigned(icon));
  WNDCLASSA wc{};
  wc.style = classStyle;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.lpszClassName = name;
  // A class of that name that the program registered itself does as well.
  WNDCLASSA existing;
  if (RegisterClassA(&wc) == 0 && !GetClassInfoA(0, name, &existing)) return nullptr;
  return names->emplace(key, name).first->second.c_str();
}

LPCSTR AfxPlainWndClass() {
  static LPCSTR name = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(0, LPCSTR(IDC_ARROW)));
  return name;
}

LPCSTR AfxFrameOrViewClass() {
  static LPCSTR name = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorA(0, LPCSTR(IDC_ARROW)),
                                           HBRUSH(COLOR_WINDOW + 1));
  return name;
}

LPCSTR AfxControlBarClass() {
  static LPCSTR name = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(0, LPCSTR(IDC_ARROW)), HBRUSH(COLOR_BTNFACE + 1));
  return name;
}
