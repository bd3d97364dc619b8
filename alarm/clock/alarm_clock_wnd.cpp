/*
 * Runs the desktop clock window, digital or analog, with a row for each chosen city. Preferences
 * flow into the city table, RecalcLayout turns that table and the picture sizes into row height,
 * least width and window size, and painting reads the results. A timer drives the repainting. The
 * dial is kept as a ready bitmap and rebuilt when its size changes. The digital buttons'
 * rectangles are set by painting and read by the mouse handlers, so a click is judged by what was
 * last drawn.
 */
#include "alarm/clock/alarm_clock_wnd.h"

#include <algorithm>
#include <cstring>

#include "alarm/clock/clock_flags.h"
#include "alarm/clock/companion_library.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/clock.h"
#include "platform/ui/non_client.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr int kAnalogLeast = 131;
constexpr int kAnalogBareHeight = 120;
constexpr int kDialInset = 8;
// The band picture is cut by columns: 0 to 2 are the left end, 3 to 24 the piece that is repeated,
// 26 and 27 the right end.
constexpr int kBandLeftColumns = 3;
constexpr int kBandMiddleFirst = 3;
constexpr int kBandMiddleWidth = 22;
constexpr int kBandRightFirst = 26;
constexpr int kBandRightColumns = 2;

// A missing bitmap measures 0 x 0, which the callers use as the sign to fall back or draw nothing.
CSize Measure(const CBitmap& bitmap) {
  BITMAP info{};
  if (bitmap.m_hObject == 0 || !bitmap.GetBitmap(&info)) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

// The old bitmap is deleted first, as the object can hold only one handle.
void Reload(CBitmap& bitmap, int id) {
  bitmap.DeleteObject();
  bitmap.LoadBitmap(UINT(id));
}

}  // namespace

BEGIN_MESSAGE_MAP(CAlarmClockWnd, CToolFrameWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_NCHITTEST()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_RBUTTONDBLCLK, OnRButtonDblClkDefault)
  ON_MESSAGE(WM_CLOCK_CITYCHANGE, OnCityChange)
END_MESSAGE_MAP()

CAlarmClockWnd::CAlarmClockWnd() { m_pPrefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr()); }

CAlarmClockWnd::~CAlarmClockWnd() = default;

// Missing preferences and any stored value other than kAnalogClock count as digital.
int CAlarmClockWnd::ClockKind() const {
  return m_pPrefs != nullptr && m_pPrefs->clockKind == kAnalogClock ? kAnalogClock : kDigitalClock;
}

BOOL CAlarmClockWnd::CreateClock(LPCSTR className, LPCSTR title, const RECT& client) {
  return CreateEx(WS_EX_TOOLWINDOW, className, title, WS_POPUP | WS_THICKFRAME | WS_CLIPCHILDREN, client.left,
                  client.top, client.right - client.left, client.bottom - client.top, 0, 0, nullptr);
}

int CAlarmClockWnd::OnCreate(LPCREATESTRUCTA) {
  if (Default() == -1) return -1;
  int count = 0;
  // Counting stops at the first empty slot, so cities have to be stored without gaps: the slots 5,
  // 9, 0, 12 give two cities.
  if (m_pPrefs != nullptr)
    while (count < kWorldClockCities && m_pPrefs->worldClocks[count].city != 0) ++count;
  m_cities.count = count;
  m_cities.twentyFourHour = m_pPrefs == nullptr || m_pPrefs->timeFormat == 0;
  m_face.Load(m_cities.twentyFourHour);
  Reload(m_band, IDB_CLOCK_BAND);
  Reload(m_deskMemoButton, IDB_DESK_MEMO_BUTTON);
  Reload(m_alarmButton, IDB_ALARM_BUTTON);
  m_bandSize = Measure(m_band);
  m_deskMemoSize = Measure(m_deskMemoButton);
  m_alarmSize = Measure(m_alarmButton);
  m_font.CreatePointFont(90, "ＭＳ ゴシック");
  SetTimer(kClockTimer, kClockTimerMs, nullptr);
  // Sent, not posted, so the cities and the layout are ready before creation ends. It has to
  // follow the pictures and the font, which RecalcLayout measures.
  SendMessage(WM_CLOCK_CITYCHANGE, 0, 0);
  return 0;
}

void CAlarmClockWnd::OnDestroy() {
  Default();
  KillTimer(kClockTimer);
  KillTimer(kMinuteStartTimer);
}

// Refreshes the details of the cities but not their number or the hour format; whoever changes
// those must set them in m_cities before sending the message.
LRESULT CAlarmClockWnd::OnCityChange(WPARAM kindChanged, LPARAM) {
  CompanionLibrary companion;
  for (int n = 0; n < m_cities.count && n < kWorldClockCities; ++n) {
    ClockCity& city = m_cities.cities[n];
    // Cleared first, so a city the library does not know shows no name instead of the previous
    // occupant's.
    city = ClockCity{};
    if (m_pPrefs == nullptr) continue;
    const WorldClockSlot& slot = m_pPrefs->worldClocks[n];
    city.summer = slot.summerTime != 0;
    if (const CityInf* record = companion.FindCity(uint16_t(slot.city))) {
      city.name = record->name;
      // The library stores offsets without sign plus a west flag, and the sign goes to both parts:
      // 3 hours 30 west becomes -3 and -30.
      const int sign = record->west ? -1 : 1;
      city.hours = sign * record->hours;
      city.minutes = sign * record->minutes;
      city.zone = companion.CityZone(record->cityId);
    }
  }
  m_face.Set24Hour(m_cities.twentyFourHour);
  RecalcLayout(kindChanged == 1);
  return 0;
}

void CAlarmClockWnd::RecalcLayout(BOOL kindChanged) {
  int widest = 0;
  {
    // The block gives the device context back before the window is resized.
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    for (int n = 0; n < m_cities.count; ++n) {
      SIZE extent{};
      ::GetTextExtentPoint32A(dc.m_hDC, m_cities.cities[n].name.c_str(), int(m_cities.cities[n].name.size()), &extent);
      widest = std::max(widest, int(extent.cx));
    }
    dc.SelectObject(old);
  }
  // Without the band picture the digital face sets the row height.
  m_nRowHeight = m_bandSize.cy > 0 ? m_bandSize.cy : m_face.GetFaceSize().cy;
  int rows = m_cities.count;
  const int faceWidth = m_face.GetFaceSize().cx;
  int width = faceWidth + widest + 8;
  const bool analog = ClockKind() == kAnalogClock;
  if (!analog) {
    // The digital clock has one more row on top, for its face and buttons, and keeps at least 72
    // pixels beside the face for the buttons.
    rows += 1;
    width = std::max(width, faceWidth + 72);
  }
  // Has to be set before SetWindowPos below, because the resulting OnSize compares the new size
  // with it.
  m_nMinWidth = width + 4;
  const int rowsHeight = rows * m_nRowHeight;
  CRect client;
  GetClientRect(&client);
  int cx = width;
  int cy = rowsHeight;
  if (analog) {
    // After a change of kind the dial gets a space as high as the window is wide: two rows of 20
    // and a width of 150 give a height of 190. Otherwise a larger size the window already has is
    // kept.
    if (kindChanged) {
      if (m_cities.count > 0) {
        cy = rowsHeight + width;
      } else {
        cx = kAnalogLeast;
        cy = kAnalogBareHeight;
      }
    } else {
      cx = std::max(cx, client.Width());
      cy = std::max(std::max(cy, rowsHeight + kAnalogBareHeight), client.Height());
    }
  }
  const CSize before = client.Size();
  CRect window;
  GetWindowRect(&window);
  const int borderX = window.Width() - client.Width();
  const int borderY = window.Height() - client.Height();
  SetWindowPos(nullptr, 0, 0, cx + borderX, cy + borderY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect now;
  GetClientRect(&now);
  const CRect dial = DialRect();
  ComputeClockHands(&m_hands, dial.CenterPoint().x, dial.CenterPoint().y, dial.Width());
  // A changed size has already rebuilt the dial through OnSize. With the same size no such message
  // comes, so it is done here.
  if (analog && now.Size() == before) RebuildDial();
  Invalidate();
}

// Takes the largest square above the city rows, centred across and aligned to the top, then insets
// it by 8. A client area of 200 x 180 with 40 for the rows gives a side of 140 and a dial from
// (38, 8) to (162, 132).
CRect CAlarmClockWnd::DialRect() const {
  CRect client;
  GetClientRect(&client);
  client.bottom -= CityRowsHeight();
  const int side = std::min(client.Width(), client.Height());
  CRect dial(client.left + (client.Width() - side) / 2, client.top, 0, 0);
  dial.right = dial.left + side;
  dial.bottom = dial.top + side;
  dial.DeflateRect(kDialInset, kDialInset);
  return dial;
}

void CAlarmClockWnd::RebuildDial() {
  m_dial.DeleteObject();
  const CRect dial = DialRect();
  // Stored even for an empty dial, since PaintAnalog compares it to see whether the bitmap still
  // fits.
  m_dialSize = dial.Size();
  if (dial.Width() <= 0 || dial.Height() <= 0) return;
  CClientDC screen(this);
  m_dial.CreateCompatibleBitmap(&screen, dial.Width(), dial.Height());
  CDC target;
  target.CreateCompatibleDC(&screen);
  CBitmap* oldTarget = target.SelectObject(&m_dial);
  // This plain colour remains as the dial if one of the three pictures cannot be loaded.
  target.FillSolidRect(0, 0, dial.Width(), dial.Height(), GetFrameColor());
  CompanionLibrary companion;
  CBitmap background, picture, mask;
  background.Attach(companion.LoadBitmap(kDialBackgroundBitmap));
  picture.Attach(companion.LoadBitmap(kDialPictureBitmap));
  mask.Attach(companion.LoadBitmap(kDialMaskBitmap));
  if (background.m_hObject != 0 && picture.m_hObject != 0 && mask.m_hObject != 0) {
    CDC source;
    source.CreateCompatibleDC(&screen);
    // The picture where the mask is white, the background elsewhere.
    struct Step {
      CBitmap* bitmap;
      DWORD rop;
    } steps[] = {{&background, SRCCOPY}, {&picture, SRCINVERT}, {&mask, SRCAND}, {&background, SRCINVERT}};
    // The order matters. After two steps a pixel holds background XOR picture; the mask keeps that
    // where white and zeroes it where black; the last XOR leaves the picture in the first case and
    // the background in the second.
    for (const Step& step : steps) {
      const CSize size = Measure(*step.bitmap);
      CBitmap* old = source.SelectObject(step.bitmap);
      target.StretchBlt(0, 0, dial.Width(), dial.Height(), &source, 0, 0, size.cx, size.cy, step.rop);
      source.SelectObject(old);
    }
  }
  // A bitmap can be selected in only one device context at a time, and PaintAnalog selects this
  // one into its own.
  target.SelectObject(oldTarget);
}

void CAlarmClockWnd::OnSize(UINT, int cx, int cy) {
  RebuildDial();
  int leastX = m_nMinWidth;
  int leastY = CityRowsHeight() + (ClockKind() == kAnalogClock ? 0 : m_nRowHeight);
  if (ClockKind() == kAnalogClock) {
    const CRect dial = DialRect();
    ComputeClockHands(&m_hands, dial.CenterPoint().x, dial.CenterPoint().y, dial.Width());
    leastX = std::max(m_nMinWidth, kAnalogLeast);
    leastY = CityRowsHeight() + kAnalogBareHeight;
  }
  // The row height is 0 until the first layout, so sizes arriving during creation are left alone.
  // Growing the window brings another WM_SIZE, which then finds the least size met and stops.
  if (m_nRowHeight > 0 && (cx < leastX || cy < leastY)) {
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, std::max(cx, leastX) + window.Width() - client.Width(),
                 std::max(cy, leastY) + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CAlarmClockWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
  if (ClockKind() != kAnalogClock) {
    CToolFrameWnd::OnGetMinMaxInfo(info);
    return;
  }
  // With a least width of 154 and 40 for the rows, the smallest window is 160 wide and 40 + 160 -
  // 4 = 196 high.
  const int width = std::max(m_nMinWidth, kAnalogLeast) + 6;
  info->ptMinTrackSize.x = width;
  info->ptMinTrackSize.y = CityRowsHeight() + width - 4;
}

LRESULT CAlarmClockWnd::OnNcHitTest(CPoint point) {
  if (ClockKind() == kAnalogClock) return CToolFrameWnd::OnNcHitTest(point);
  // Reporting the border as client area keeps the digital clock from being resized by dragging its
  // edges.
  return HTCLIENT;
}

// The mouse is captured while a button is held, so the release is received even outside the window
// and the button cannot stay drawn as pressed.
void CAlarmClockWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (ClockKind() == kDigitalClock && m_rcDeskMemo.PtInRect(point)) {
    m_bDeskMemoPressed = TRUE;
    InvalidateRect(&m_rcDeskMemo, FALSE);
    ::SetCapture(m_hWnd);
    return;
  }
  if (ClockKind() == kDigitalClock && m_rcAlarm.PtInRect(point)) {
    m_bAlarmPressed = TRUE;
    InvalidateRect(&m_rcAlarm, FALSE);
    ::SetCapture(m_hWnd);
    return;
  }
  CToolFrameWnd::OnLButtonDown(flags, point);
}

// Of two quick clicks the second arrives as a double click; without this the button would miss it.
void CAlarmClockWnd::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CAlarmClockWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bDeskMemoPressed || m_bAlarmPressed) {
    // Rectangle and command are chosen before the flags that select them are cleared.
    const CRect pressed = m_bDeskMemoPressed ? m_rcDeskMemo : m_rcAlarm;
    const UINT command = m_bDeskMemoPressed ? ID_DESK_MEMO_NEW : ID_ALARM_SETTINGS;
    m_bDeskMemoPressed = m_bAlarmPressed = FALSE;
    ::ReleaseCapture();
    InvalidateRect(&pressed, FALSE);
    // Letting go outside the button cancels the click, and so does an open modal dialog. The
    // command is posted, so it runs after this handler has returned.
    if (pressed.PtInRect(point) && MainFrame() != nullptr && !MainFrame()->IsModalOpen())
      MainFrame()->PostMessage(WM_COMMAND, command, 0);
    return;
  }
  CToolFrameWnd::OnLButtonUp(flags, point);
}

// Goes straight to Windows' default handling and bypasses the base class.
LRESULT CAlarmClockWnd::OnRButtonDblClkDefault(WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(m_hWnd, WM_RBUTTONDBLCLK, wParam, lParam);
}

void CAlarmClockWnd::OnTimer(UINT_PTR id) {
  if (id == kMinuteStartTimer) {
    // The frame had the second's tick wait for a minute's beginning: it goes on from there.
    KillTimer(kMinuteStartTimer);
    SetTimer(kClockTimer, kClockTimerMs, nullptr);
  } else if (id != kClockTimer) {
    Default();
    return;
  }
  m_bStarted = TRUE;
  if (MainFrame() != nullptr) MainFrame()->OnClockTick();
  // The analog clock's second hand moves every tick; the digital face changes once a minute.
  const time_t minute = ClockSeconds() / 60;
  // Whole minutes are compared: second 119 belongs to minute 1 and 120 to minute 2, so the first
  // tick from 120 on repaints the digital face.
  if (ClockKind() == kAnalogClock || minute != m_lastMinute) {
    m_lastMinute = minute;
    Invalidate(FALSE);
  }
}

void CAlarmClockWnd::SetTopMost(BOOL on) {
  // A null window here means HWND_TOP. Both calls carry SWP_SHOWWINDOW, so a hidden clock becomes
  // visible whichever state is asked for.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetWindowPos(m_hWnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CAlarmClockWnd::GetPlacementRect(RECT* rect) const {
  GetWindowRect(rect);
  AdjustFrameRect(rect, FALSE, TRUE);
}

void CAlarmClockWnd::MoveToRect(const RECT& client) {
  // The whole frame goes around the rectangle, so that the client area comes back at the size
  // it was stored with.
  CRect window, inside;
  GetWindowRect(&window);
  GetClientRect(&inside);
  // The window has no caption, so the difference is split evenly: a 206 x 186 window around 200 x
  // 180 has 3 on each side, and a rectangle starting at (100, 50) puts the frame at (97, 47).
  const int borderX = (window.Width() - inside.Width()) / 2;
  const int borderY = (window.Height() - inside.Height()) / 2;
  MoveWindow(client.left - borderX, client.top - borderY, client.right - client.left + 2 * borderX,
             client.bottom - client.top + 2 * borderY, TRUE);
}

void CAlarmClockWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  if (ClockKind() == kAnalogClock)
    PaintAnalog(&dc, client);
  else
    PaintDigital(&dc, client);
}

void CAlarmClockWnd::PaintBand(CDC* dc, CDC* source, int left, int top, int width) {
  if (m_band.m_hObject == 0 || width <= 0) return;
  CBitmap* old = source->SelectObject(&m_band);
  const int height = m_bandSize.cy;
  dc->BitBlt(left, top, std::min(kBandLeftColumns, width), height, source, 0, 0, SRCCOPY);
  int x = left + kBandLeftColumns;
  const int end = left + width - kBandRightColumns;
  // For a width of 60 the middle runs from 3 to 58 in pieces of 22, 22 and 11; the right end then
  // fills 58 and 59.
  while (x < end) {
    const int piece = std::min(kBandMiddleWidth, end - x);
    dc->BitBlt(x, top, piece, height, source, kBandMiddleFirst, 0, SRCCOPY);
    x += piece;
  }
  if (width > kBandLeftColumns + kBandRightColumns)
    dc->BitBlt(end, top, kBandRightColumns, height, source, kBandRightFirst, 0, SRCCOPY);
  source->SelectObject(old);
}

void CAlarmClockWnd::PaintButton(CDC* dc, CDC* source, CBitmap& bitmap, const CSize& size, int centreX, int top,
                                 BOOL pressed, CRect* rect) {
  // The bitmap holds two pictures, one above the other, so the button is half its height. The
  // rectangle is set even without a bitmap; it is then empty and no click hits it.
  const int half = size.cy / 2;
  rect->SetRect(centreX - size.cx / 2, top + (m_nRowHeight - half) / 2, 0, 0);
  rect->right = rect->left + size.cx;
  rect->bottom = rect->top + half;
  if (bitmap.m_hObject == 0) return;
  CBitmap* old = source->SelectObject(&bitmap);
  // The lower half is the button held down.
  dc->BitBlt(rect->left, rect->top, size.cx, half, source, 0, pressed ? half : 0, SRCCOPY);
  source->SelectObject(old);
}

void CAlarmClockWnd::PaintDigital(CDC* dc, const CRect& client) {
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(GetFrameColor());
  CDC source;
  source.CreateCompatibleDC(dc);
  const int faceWidth = m_face.GetFaceSize().cx;
  const int bandWidth = client.Width() - faceWidth;
  CRect face(client.right - faceWidth, client.top, client.right, client.top + m_nRowHeight);
  m_face.Draw(dc, CTime::GetCurrentTime(), face);
  // The band comes before the buttons, which lie on it at a quarter and three quarters of its
  // width: at 20 and 60 for a band of 80.
  PaintBand(dc, &source, client.left, client.top, bandWidth);
  PaintButton(dc, &source, m_deskMemoButton, m_deskMemoSize, client.left + bandWidth / 4, client.top,
              m_bDeskMemoPressed, &m_rcDeskMemo);
  PaintButton(dc, &source, m_alarmButton, m_alarmSize, client.left + bandWidth * 3 / 4, client.top, m_bAlarmPressed,
              &m_rcAlarm);
  PaintCityRows(dc, client, client.top + m_nRowHeight);
}

void CAlarmClockWnd::PaintCityRows(CDC* dc, const CRect& client, int top) {
  if (m_cities.count == 0) return;
  CDC source;
  source.CreateCompatibleDC(dc);
  const int faceWidth = m_face.GetFaceSize().cx;
  const int bandWidth = client.Width() - faceWidth;
  CFont* oldFont = dc->SelectObject(&m_font);
  // Read once, so that all rows show the same moment even if a minute begins during painting.
  const time_t now = ClockSeconds();
  for (int n = 0; n < m_cities.count && n < kWorldClockCities; ++n) {
    const int y = top + n * m_nRowHeight;
    PaintBand(dc, &source, client.left, y, bandWidth);
    const ClockCity& city = m_cities.cities[n];
    CRect name(client.left, y, client.left + bandWidth, y + m_nRowHeight);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->DrawText(city.name.c_str(), int(city.name.size()), &name, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    const SYSTEMTIME time = CityTime(city, now);
    CRect face(client.right - faceWidth, y, client.right, y + m_nRowHeight);
    m_face.DrawTime(dc, time.wHour, time.wMinute, face);
  }
  dc->SelectObject(oldFont);
}

void CAlarmClockWnd::PaintAnalog(CDC* dc, const CRect& client) {
  const CRect dial = DialRect();
  if (dial.Width() > 0 && dial.Height() > 0) {
    // Covers a dial not built yet or built for another size. The hands are then drawn on an
    // off-screen copy that reaches the window in one step, without flicker.
    if (m_dial.m_hObject == 0 || m_dialSize != dial.Size()) RebuildDial();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap frame;
    frame.CreateCompatibleBitmap(dc, dial.Width(), dial.Height());
    CBitmap* oldFrame = memory.SelectObject(&frame);
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* oldSource = source.SelectObject(&m_dial);
    memory.BitBlt(0, 0, dial.Width(), dial.Height(), &source, 0, 0, SRCCOPY);
    source.SelectObject(oldSource);
    // The tables are in client coordinates; the memory picture starts at the dial's corner.
    ::SetViewportOrgEx(memory.m_hDC, -dial.left, -dial.top, nullptr);
    const CTime now = CTime::GetCurrentTime();
    // The hour hand's position depends on the minutes too. The red second hand is drawn last and
    // lies over the other two.
    memory.Polygon(m_hands.hour[HourHandPosition(now.GetHour(), now.GetMinute())], 4);
    memory.Polygon(m_hands.minute[now.GetMinute() % 60], 4);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = memory.SelectObject(&red);
    const POINT* second = m_hands.second[now.GetSecond() % 60];
    memory.MoveTo(second[0]);
    memory.LineTo(second[1]);
    // The red pen must be out of the device context before it is destroyed at the end of the
    // block.
    memory.SelectObject(oldPen);
    ::SetViewportOrgEx(memory.m_hDC, 0, 0, nullptr);
    dc->BitBlt(dial.left, dial.top, dial.Width(), dial.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFrame);
    // A sunken edge around the dial.
    CRect edge = dial;
    // The outer frame lies 3 pixels outside the dial and the inner one 1 pixel, with the colours
    // reversed. Both fit within the inset of 8 that DialRect leaves.
    edge.InflateRect(3, 3);
    const COLORREF grey = RGB(128, 128, 128), white = RGB(255, 255, 255);
    dc->FillSolidRect(edge.left, edge.top, edge.Width(), 1, white);
    dc->FillSolidRect(edge.left, edge.top, 1, edge.Height(), white);
    dc->FillSolidRect(edge.left, edge.bottom - 1, edge.Width(), 1, grey);
    dc->FillSolidRect(edge.right - 1, edge.top, 1, edge.Height(), grey);
    edge.DeflateRect(2, 2);
    dc->FillSolidRect(edge.left, edge.top, edge.Width(), 1, grey);
    dc->FillSolidRect(edge.left, edge.top, 1, edge.Height(), grey);
    dc->FillSolidRect(edge.left, edge.bottom - 1, edge.Width(), 1, white);
    dc->FillSolidRect(edge.right - 1, edge.top, 1, edge.Height(), white);
  }
  // The rows stay at the bottom edge, so extra height goes to the dial.
  PaintCityRows(dc, client, client.bottom - CityRowsHeight());
}
