// CAlarmClockWnd: the alarm program's clock on the desktop, a digital face or an analog dial
// with the times of up to ten world cities below. Its one-second timer is the program's tick;
// two buttons of the digital face ask the frame for a new desk memo and the alarm settings.
#pragma once

#include <ctime>

#include "alarm/clock/clock_hands.h"
#include "alarm/clock/world_time.h"
#include "alarm/tools/digital_clock_face.h"
#include "alarm/tools/tool_frame_wnd.h"

struct AlermPrefs;

// The clock reloads its world cities; wParam 1 when the clock kind has changed.
inline constexpr UINT WM_CLOCK_CITYCHANGE = 0x0464;

inline constexpr int kDigitalClock = 0;
inline constexpr int kAnalogClock = 1;

class CAlarmClockWnd : public CToolFrameWnd {
 public:
  CAlarmClockWnd();
  ~CAlarmClockWnd() override;

  // The preferences the clock reads (kind, format, cities); the program's own record unless a
  // test gives another.
  void SetPrefs(AlermPrefs* prefs) { m_pPrefs = prefs; }
  AlermPrefs* Prefs() const { return m_pPrefs; }
  // Makes the clock, hidden, as a tool window of the program's class with its client area at
  // `client`.
  BOOL CreateClock(LPCSTR className, LPCSTR title, const RECT& client);

  // Keeps the window in the topmost band or takes it out, and shows it.
  void SetTopMost(BOOL on);
  // The window rectangle less the frame an unfocused window does not show.
  void GetPlacementRect(RECT* rect) const;
  // Moves the window so that its client area lies at the rectangle (screen).
  void MoveToRect(const RECT& client);
  // The layout for the cities and the clock kind; `kindChanged` lets the kind's own size win.
  void RecalcLayout(BOOL kindChanged);

  ClockCityTable& CityTable() { return m_cities; }
  int ClockKind() const;
  int RowHeight() const { return m_nRowHeight; }
  int MinimumWidth() const { return m_nMinWidth; }
  const CRect& DeskMemoButtonRect() const { return m_rcDeskMemo; }
  const CRect& AlarmButtonRect() const { return m_rcAlarm; }
  const ClockHands& Hands() const { return m_hands; }
  // The dial's square (client coordinates) for the present size.
  CRect DialRect() const;

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnDestroy();
  void OnTimer(UINT_PTR id);
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  LRESULT OnNcHitTest(CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  LRESULT OnRButtonDblClkDefault(WPARAM wParam, LPARAM lParam);
  LRESULT OnCityChange(WPARAM kindChanged, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  int CityRowsHeight() const { return m_cities.count * m_nRowHeight; }
  void RebuildDial();
  void PaintDigital(CDC* dc, const CRect& client);
  void PaintAnalog(CDC* dc, const CRect& client);
  void PaintCityRows(CDC* dc, const CRect& client, int top);
  void PaintBand(CDC* dc, CDC* source, int left, int top, int width);
  void PaintButton(CDC* dc, CDC* source, CBitmap& bitmap, const CSize& size, int centreX, int top, BOOL pressed,
                   CRect* rect);

  AlermPrefs* m_pPrefs = nullptr;
  CDigitalClockFace m_face;
  CBitmap m_dial;
  CSize m_dialSize;
  CBitmap m_band;
  CBitmap m_deskMemoButton;
  CBitmap m_alarmButton;
  CSize m_bandSize;
  CSize m_deskMemoSize;
  CSize m_alarmSize;
  CRect m_rcDeskMemo;
  CRect m_rcAlarm;
  BOOL m_bDeskMemoPressed = FALSE;
  BOOL m_bAlarmPressed = FALSE;
  CFont m_font;
  time_t m_lastMinute = -1;
  BOOL m_bStarted = FALSE;
  ClockCityTable m_cities;
  ClockHands m_hands{};
  int m_nMinWidth = 0;
  int m_nRowHeight = 0;
};
