/*
 * Answers colour and metric queries from fixed values, apart from the screen size, which Screen
 * reads from Qt. GetSysColor and GetSysColorBrush read the same table with the same range check,
 * so a brush and its colour agree. Brushes are made on first request and then kept.
 */
#include "platform/ui/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>

#include "platform/ui/gdi_object.h"
#include "platform/ui/message_queue.h"

namespace {

constexpr int kColorCount = 31;

// The position is the COLOR_ value, so the order must match the header: entry 5, white, is
// COLOR_WINDOW. Entry 25 has no name there but must stay, or the entries from COLOR_HOTLIGHT on
// would shift.
constexpr std::array<COLORREF, kColorCount> kColors = {
    RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
    RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 0, 128),     RGB(166, 202, 240),
    RGB(192, 192, 192), RGB(10, 36, 106),   RGB(212, 208, 200),
};

// The application must exist before Qt can name a primary screen. Without a screen the answer is
// 1024 by 768, so callers still get a usable size.
QRect Screen() {
  EnsureApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

DWORD GetSysColor(int index) {
  // Black is 0 too, so a caller can't tell an unknown index from COLOR_WINDOWTEXT by the result.
  if (index < 0 || index >= kColorCount) return 0;
  return kColors[size_t(index)];
}

HBRUSH GetSysColorBrush(int index) {
  // One handle per colour, shared by later callers; 0 marks a brush not made yet.
  static std::array<HBRUSH, kColorCount> brushes{};
  if (index < 0 || index >= kColorCount) return 0;
  if (brushes[size_t(index)] == 0) {
    auto brush = std::make_shared<GdiBrush>();
    brush->stock = true;
    brush->brush = LOGBRUSH{0, kColors[size_t(index)], 0};
    brushes[size_t(index)] = AddHandle(brush);
  }
  return brushes[size_t(index)];
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
    case SM_CXVIRTUALSCREEN: return Screen().width();
    case SM_CYSCREEN:
    case SM_CYMAXIMIZED:
    case SM_CYVIRTUALSCREEN: return Screen().height();
    // The height left under a caption of 19 pixels, the SM_CYCAPTION value: 768 gives 749. The two
    // must change together.
    case SM_CYFULLSCREEN: return Screen().height() - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CYSMCAPTION: return 15;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 19 + 2 * 4;  // the caption inside a sizing frame
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_MOUSEPRESENT:
    case SM_DBCSENABLED:
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}

UINT GetDoubleClickTime() { return 500; }
