/*
 * Draws a clock's hours and minutes by copying cells out of bitmap strips over a background. Load
 * must run first, since the cell sizes used in drawing come from the measured bitmaps. Draw hands
 * a time's fields to DrawTime, which lays down the background and then moves x rightwards past the
 * AM/PM cell, the hour, the colon and the minutes.
 */
#include "alarm/tools/digital_clock_face.h"

namespace {

constexpr int kBlankCell = 10;

// A bitmap that did not load measures 0 by 0, so its part takes no width in the layout.
CSize Measure(CBitmap& bitmap) {
  BITMAP info{};
  if (bitmap.m_hObject == 0 || !bitmap.GetBitmap(&info)) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

void LoadInto(CBitmap& bitmap, int id) {
  bitmap.DeleteObject();
  bitmap.LoadBitmap(UINT(id));
}

}  // namespace

BOOL CDigitalClockFace::Load(BOOL twentyFourHour) {
  LoadInto(m_background, IDB_FACE_BACKGROUND);
  LoadInto(m_digits, IDB_FACE_DIGITS);
  LoadInto(m_ampm, IDB_FACE_AMPM);
  LoadInto(m_colon, IDB_FACE_COLON);
  const CSize back = Measure(m_background);
  m_nBackWidth = back.cx;
  m_nBackHeight = back.cy;
  const CSize digits = Measure(m_digits);
  // The strip is eleven equal cells: 143 pixels wide gives 13 per digit.
  m_nDigitWidth = digits.cx / 11;
  m_nDigitHeight = digits.cy;
  const CSize ampm = Measure(m_ampm);
  m_nAmPmWidth = ampm.cx / 2;
  m_nAmPmHeight = ampm.cy;
  const CSize colon = Measure(m_colon);
  m_nColonWidth = colon.cx;
  m_nColonHeight = colon.cy;
  m_nHeight = m_nDigitHeight;
  // Comes last because the total width is summed from the sizes measured above.
  Set24Hour(twentyFourHour);
  return 1;
}

void CDigitalClockFace::Set24Hour(BOOL twentyFourHour) {
  m_b24Hour = twentyFourHour;
  // With digits 13 wide, a colon of 6 and an AM/PM cell of 20, this gives 58 for 24 hours and 78
  // for 12.
  m_nTotalWidth = m_nColonWidth + 4 * m_nDigitWidth + (twentyFourHour ? 0 : m_nAmPmWidth);
}

void CDigitalClockFace::Blit(CDC* dc, CDC* source, CBitmap& bitmap, int x, int y, int sourceX, int width,
                             int height) {
  if (bitmap.m_hObject == 0) return;
  CBitmap* old = source->SelectObject(&bitmap);
  dc->BitBlt(x, y, width, height, source, sourceX, 0, SRCCOPY);
  // A bitmap can be selected into only one DC at a time and not deleted while selected, so the
  // former one goes back.
  source->SelectObject(old);
}

void CDigitalClockFace::DrawTwoDigits(CDC* dc, CDC* source, int x, int y, int value, bool blankLeadingZero) {
  const int tens = value / 10;
  const int ones = value % 10;
  Blit(dc, source, m_digits, x + m_nDigitWidth, y, ones * m_nDigitWidth, m_nDigitWidth, m_nDigitHeight);
  // An hour of 9 shows a blank and 9, while a minute of 5 shows 05.
  const int tensCell = tens == 0 && blankLeadingZero ? kBlankCell : tens;
  Blit(dc, source, m_digits, x, y, tensCell * m_nDigitWidth, m_nDigitWidth, m_nDigitHeight);
}

void CDigitalClockFace::Draw(CDC* dc, const CTime& time, const RECT& rect) {
  DrawTime(dc, time.GetHour(), time.GetMinute(), rect);
}

void CDigitalClockFace::DrawTime(CDC* dc, int hour, int minute, const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  int x = rect.left;
  int y = rect.top;
  // A rectangle narrower than the time gets it from its left edge; the background is centred even
  // then and overhangs both sides.
  if (width > m_nTotalWidth) x += (width - m_nTotalWidth) / 2;
  if (height > m_nHeight) y += (height - m_nHeight) / 2;
  CDC source;
  source.CreateCompatibleDC(dc);
  Blit(dc, &source, m_background, rect.left + (width - m_nBackWidth) / 2, rect.top + (height - m_nBackHeight) / 2, 0,
       m_nBackWidth, m_nBackHeight);
  if (!m_b24Hour) {
    const bool afternoon = hour >= 12;
    if (afternoon) hour -= 12;
    Blit(dc, &source, m_ampm, x, y, afternoon ? m_nAmPmWidth : 0, m_nAmPmWidth, m_nAmPmHeight);
    x += m_nAmPmWidth;
  }
  // The remainder keeps the tens digit within the strip's cells 0 to 9.
  DrawTwoDigits(dc, &source, x, y, hour % 100, true);
  x += 2 * m_nDigitWidth;
  Blit(dc, &source, m_colon, x, y, 0, m_nColonWidth, m_nColonHeight);
  x += m_nColonWidth;
  DrawTwoDigits(dc, &source, x, y, minute % 60, false);
}
