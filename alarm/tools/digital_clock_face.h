// CDigitalClockFace: the clock window's digital face, drawn from the program's bitmaps: the
// background (180), the digit strip (185: 0 to 9 and a blank cell), the AM/PM strip (184) and
// the colon (186). 12-hour display puts an AM or PM cell first and reads noon and midnight
// as 0.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int IDB_FACE_BACKGROUND = 180;
inline constexpr int IDB_CLOCK_BAND = 181;
inline constexpr int IDB_FACE_AMPM = 184;
inline constexpr int IDB_FACE_DIGITS = 185;
inline constexpr int IDB_FACE_COLON = 186;
inline constexpr int IDB_ALARM_BUTTON = 201;
inline constexpr int IDB_DESK_MEMO_BUTTON = 202;

class CDigitalClockFace {
 public:
  // Loads the four bitmaps and measures them; returns 1.
  BOOL Load(BOOL twentyFourHour);
  void Set24Hour(BOOL twentyFourHour);
  BOOL Is24Hour() const { return m_b24Hour; }
  // The background's size, by which the clock window sizes itself.
  CSize GetFaceSize() const { return CSize(m_nBackWidth, m_nBackHeight); }
  // The drawn time's width.
  int TotalWidth() const { return m_nTotalWidth; }
  // The time's hours and minutes, centred in the rectangle on the background.
  void Draw(CDC* dc, const CTime& time, const RECT& rect);
  // The same for a time given by its fields (a world city's, which need not exist locally).
  void DrawTime(CDC* dc, int hour, int minute, const RECT& rect);

 private:
  void Blit(CDC* dc, CDC* source, CBitmap& bitmap, int x, int y, int sourceX, int width, int height);
  void DrawTwoDigits(CDC* dc, CDC* source, int x, int y, int value, bool blankLeadingZero);

  BOOL m_b24Hour = TRUE;
  int m_nBackWidth = 0;
  int m_nBackHeight = 0;
  int m_nTotalWidth = 0;
  int m_nHeight = 0;
  int m_nDigitWidth = 0;
  int m_nDigitHeight = 0;
  int m_nAmPmWidth = 0;
  int m_nAmPmHeight = 0;
  int m_nColonWidth = 0;
  int m_nColonHeight = 0;
  CBitmap m_background;
  CBitmap m_digits;
  CBitmap m_ampm;
  CBitmap m_colon;
};
