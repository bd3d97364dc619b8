// The frame's side of the clock: making and placing it at start, storing its place at the
// end, hiding or showing it, and its settings dialog.
#include <algorithm>

#include "alarm/clock/clock_flags.h"
#include "alarm/clock/clock_placement.h"
#include "alarm/clock/clock_set_dlg.h"
#include "alarm/frame/main_frame.h"
#include "alarm/frame/program_windows.h"
#include "alarm/tools/digital_clock_face.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/ui.h"

namespace {

AlermPrefs* Preferences() { return static_cast<AlermPrefs*>(GetAlermPrefsPtr()); }

// Loads the digital face's background just to measure it; a picture that cannot be loaded counts
// as 0 by 0.
CSize FaceBackgroundSize() {
  CBitmap face;
  BITMAP info{};
  if (!face.LoadBitmap(UINT(IDB_FACE_BACKGROUND)) || !face.GetBitmap(&info)) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

// Judges the stored rectangle against the primary screen, the only one SM_CXSCREEN and SM_CYSCREEN
// describe.
bool OffTheDesktop(const RECT& stored) {
  const CSize face = FaceBackgroundSize();
  return ClockRectOffDesktop(stored, SIZE{face.cx, face.cy},
                             SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});
}

}  // namespace

// The window is made at a provisional size, then moved to its stored place, laid out and only then
// shown or hidden. False means that the window could not be created.
bool CMainFrame::CreateClock() {
  AlermPrefs* prefs = Preferences();
  m_nCityCount = 0;
  // The list ends at the first zero city, so a gap hides what follows: cities 5, 0, 7 count as
  // one.
  if (prefs != nullptr)
    while (m_nCityCount < kWorldClockCities && prefs->worldClocks[m_nCityCount].city != 0) ++m_nCityCount;
  RECT stored{};
  if (prefs != nullptr) stored = {prefs->clockRect[0], prefs->clockRect[1], prefs->clockRect[2], prefs->clockRect[3]};
  // An empty rectangle leads to the default placement below.
  if (OffTheDesktop(stored)) stored = {};
  m_wndClock.SetMainFrame(this);
  if (!m_wndClock.CreateClock(ProgramWindowClass().c_str(), m_clockTitle.c_str(), CRect(0, 0, 100, 40))) return false;
  CRect client;
  m_wndClock.GetClientRect(&client);
  // A clock without a stored place (or one that was off the desktop) stands at the top left
  // at the size its layout gives.
  if (stored.right <= stored.left || stored.bottom <= stored.top)
    stored = {stored.left, stored.top, stored.left + client.Width(), stored.top + client.Height()};
  m_wndClock.MoveToRect(stored);
  // Runs after the move, so the digital layout works with the final rectangle.
  if (m_wndClock.ClockKind() == kDigitalClock) m_wndClock.RecalcLayout(FALSE);
  // `clockHidden` holds several flags despite its name; the selector picks the top-most or the
  // hidden one.
  if (prefs != nullptr && IsFlagBitSet(prefs->clockHidden, kTopMostSelector)) m_wndClock.SetTopMost(TRUE);
  if (IsClockHidden())
    m_wndClock.ShowWindow(SW_HIDE);
  else
    m_wndClock.ShowWindow(SW_SHOW);
  return true;
}

void CMainFrame::StoreClockPlacement() {
  AlermPrefs* prefs = Preferences();
  // At the end of the program the window may already be destroyed; the place stored earlier is
  // then kept.
  if (prefs == nullptr || m_wndClock.m_hWnd == 0 || !::IsWindow(m_wndClock.m_hWnd)) return;
  CRect placement;
  m_wndClock.GetPlacementRect(&placement);
  CRect client;
  m_wndClock.GetClientRect(&client);
  // Stores a rectangle of the client's size centred in the window's placement, matching the client
  // size CreateClock falls back on. A placement from 100 to 310 with a client 200 wide gives left
  // 100 + (210 - 200) / 2 = 105 and right 305.
  const int left = placement.left + (placement.Width() - client.Width()) / 2;
  const int top = placement.top + (placement.Height() - client.Height()) / 2;
  prefs->clockRect[0] = left;
  prefs->clockRect[1] = top;
  prefs->clockRect[2] = left + client.Width();
  prefs->clockRect[3] = top + client.Height();
}

void CMainFrame::OnClockShow() {
  AlermPrefs* prefs = Preferences();
  if (prefs == nullptr || m_wndClock.m_hWnd == 0) return;
  // The stored flag, not the window's real visibility, decides the direction, so every other place
  // that shows or hides the clock must agree with it.
  if (IsFlagBitSet(prefs->clockHidden, kHiddenSelector)) {
    m_wndClock.ShowWindow(SW_SHOW);
    SetFlagBit(&prefs->clockHidden, kHiddenSelector, FALSE);
  } else {
    m_wndClock.ShowWindow(SW_HIDE);
    SetFlagBit(&prefs->clockHidden, kHiddenSelector, TRUE);
  }
}

void CMainFrame::OnClockSettings() {
  AlermPrefs* prefs = Preferences();
  if (prefs == nullptr || m_wndClock.m_hWnd == 0) return;
  // Taken before the dialog runs, because the dialog works on these same preferences and the old
  // kind could not be told afterwards.
  const uint8_t kindBefore = prefs->clockKind;
  CClockSetDlg dialog(this, prefs);
  m_bModalOpen = TRUE;
  const INT_PTR answer = dialog.DoModal();
  // Cleared before the answer is looked at, so that a cancelled dialog does not leave the frame
  // marked as busy.
  m_bModalOpen = FALSE;
  if (answer != IDOK) return;
  m_nCityCount = dialog.CityCount();
  ClockCityTable& table = m_wndClock.CityTable();
  // The table must be up to date before the message below: SendMessage returns only after the
  // clock has handled it. Its wParam is 1 when the clock kind changed.
  table.count = m_nCityCount;
  table.twentyFourHour = prefs->timeFormat == 0;
  m_wndClock.SendMessage(WM_CLOCK_CITYCHANGE, prefs->clockKind != kindBefore ? 1 : 0, 0);
  m_wndClock.SetTopMost(IsFlagBitSet(prefs->clockHidden, kTopMostSelector));
  m_wndClock.Invalidate();
  // Visibility is applied again from the flag, since the dialog may have changed it.
  m_wndClock.ShowWindow(IsFlagBitSet(prefs->clockHidden, kHiddenSelector) ? SW_HIDE : SW_SHOW);
}
