// The frame's layout: its controls placed on resizing, the toolbar, and the side bar of
// function buttons with its pages.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/area_dlg.h"
#include "main/frame_buttons.h"
#include "main/main_wnd.h"
#include "main/resource_ids.h"

namespace {

constexpr RECT kDefaultMargins = {17, 47, 108, 34};
constexpr int kMaxMargin = 110;

constexpr int kSideBarTop = 203;
constexpr int kSideBarLimit = 775;
constexpr int kSideButtonWidth = 41;
constexpr int kSideButtonHeight = 46;
constexpr int kSideButtonAcross = 43;
constexpr int kSideButtonDown = 47;
constexpr int kSideBarInset = 3;
constexpr int kPageButtonSize = 32;

// Parses "left,top,right,bottom"; missing parts keep the defaults.
RECT ParseMargins(const char* text) {
  RECT margins = kDefaultMargins;
  LONG* parts[] = {&margins.left, &margins.top, &margins.right, &margins.bottom};
  const char* p = text;
  for (LONG* part : parts) {
    if (p == nullptr || *p == '\0') break;
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    if (end != p) *part = LONG(value);
    p = std::strchr(p, ',');
    if (p != nullptr) ++p;
  }
  return margins;
}

bool MarginsInRange(const RECT& m) {
  bool allZero = m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0;
  auto inRange = [](LONG v) { return v >= 0 && v <= kMaxMargin; };
  return !allZero && inRange(m.left) && inRange(m.top) && inRange(m.right) && inRange(m.bottom);
}

}  // namespace

Screen CMainWnd::CurrentScreen() const {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  uint16_t screen = data != nullptr ? data->activeFunction : 0;
  return screen <= kMemoScreen ? Screen(screen) : kInitialScreen;
}

Screen CMainWnd::SplitPartnerOf(Screen screen) const {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return kInitialScreen;
  uint16_t partner = 0;
  switch (screen) {
    case kScheduleScreen: partner = data->scheduleSplit; break;
    case kToDoScreen: partner = data->todoSplit; break;
    case kAddressScreen: partner = data->addressSplit; break;
    case kMemoScreen: partner = data->memoSplit; break;
    default: break;
  }
  return partner <= kMemoScreen ? Screen(partner) : kInitialScreen;
}

void CMainWnd::OnSize(UINT kind, int cx, int cy) {
  if (!m_controlsMade || m_previewMode) {
    CFrameWnd::OnSize(kind, cx, cy);
    return;
  }
  if (kind == SIZE_MINIMIZED) return;
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());

  if (IsZoomed()) {
    m_lastWindowRect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  } else {
    GetWindowRect(&m_lastWindowRect);
  }
  if (app != nullptr) app->maximized = IsZoomed() ? 1 : 0;

  RECT stored = kDefaultMargins;
  if (app != nullptr) {
    stored = {app->margins[0], app->margins[1],
              app->margins[2], app->margins[3]};
  }
  if (!MarginsInRange(stored)) {
    CString text;
    text.LoadString(IDS_MARGINS);
    stored = ParseMargins(text);
    if (app != nullptr) {
      app->margins[0] = stored.left;
      app->margins[1] = stored.top;
      app->margins[2] = stored.right;
      app->margins[3] = stored.bottom;
    }
  }
  m_margins = stored;

  m_connectionIcon.MoveWindow(20, 14, 16, 16);
  if (m_areaDialog != nullptr && m_areaDialog->m_hWnd != 0) {
    int width = cx - m_margins.right - m_margins.left;
    int height = cy - m_margins.bottom - m_margins.top;
    m_areaDialog->MoveWindow(m_margins.left, m_margins.top, width, height);
    m_areaDialog->CenterFirstChild();
  }
  m_clockButton.MoveWindow(cx - 86, 91, 72, 37);
  if (m_animation.m_hWnd != 0) m_animation.MoveWindow(cx - 101, cy - 72, 100, 72);
  m_progressStrip = {20, cy - 22, cx - 108, cy - 2};

  SendToWindowModules(WM_SIZE, kind, MAKELPARAM(cx, cy), MAKELPARAM(cx, cy), MAKELPARAM(cx, cy));
  if (m_frameless && m_created) SetFramelessRegion();

  LayoutToolbar(cx, FALSE);
  m_sideBarVisible = std::min(2 * std::max(1, (cy - 326) / 47), kSideBarButtons);
  BuildSideBar();
  LayoutSideBar();
}

void CMainWnd::LayoutToolbar(int width, BOOL repaint) {
  if (repaint) SetRedraw(FALSE);
  for (int i = 18; i < kToolButtonCount; ++i) m_toolButtons[i].ShowWindow(SW_HIDE);
  Screen screen = CurrentScreen();
  bool moduleScreen = screen != kInitialScreen;
  bool addressOrMemo = screen == kAddressScreen || screen == kMemoScreen;
  bool communication = IsModuleVisible(kCommunicationModule);

  int x = kToolbarLeft;
  auto place = [&](CFuncButton& button, bool shown, bool enabled) {
    if (!shown) {
      button.ShowWindow(SW_HIDE);
      return;
    }
    button.MoveWindow(x, kToolbarTop, kToolbarButtonSize, kToolbarButtonSize);
    button.EnableWindow(enabled);
    button.ShowWindow(SW_SHOW);
    x += kToolbarStep;
  };
  place(m_toolButtons[0], true, m_dataFileUsable);      // new
  place(m_toolButtons[1], true, m_dataFileUsable);      // open
  place(m_toolButtons[2], true, m_dataFileUsable);      // save
  place(m_toolButtons[3], true, moduleScreen);          // print
  place(m_toolButtons[4], true, moduleScreen);          // search
  place(m_toolButtons[5], addressOrMemo, moduleScreen);  // replace
  place(m_toolButtons[6], IsModuleVisible(kMemoModule), true);                  // quick memo
  place(m_toolButtons[7], addressOrMemo && communication, true);                // mail
  place(m_toolButtons[8], screen == kAddressScreen && communication, moduleScreen);  // dial
  place(m_toolButtons[9], true, m_dataFileUsable);      // measure and date conversion
  place(m_toolButtons[10], true, moduleScreen);         // new data
  place(m_toolButtons[11], true, moduleScreen);         // update data

  if (width > 0) {
    const int kindX[] = {width - 240, width - 207, width - 174, width - 141};
    Screen partner = SplitPartnerOf(screen);
    bool shopNames = screen == kAddressScreen ||
                     ((screen == kScheduleScreen || screen == kToDoScreen || screen == kMemoScreen) &&
                      partner == kAddressScreen);
    for (int i = 0; i < 4; ++i) {
      CFuncButton& button = m_toolButtons[12 + i];
      if (i == 3 && !shopNames) {
        button.ShowWindow(SW_HIDE);
        continue;
      }
      button.MoveWindow(kindX[i], kToolbarTop, kToolbarButtonSize, kToolbarButtonSize);
      button.EnableWindow(moduleScreen);
      button.ShowWindow(SW_SHOW);
    }
  }
  if (repaint) {
    SetRedraw(TRUE);
    RECT client;
    GetClientRect(&client);
    RECT strip = {kToolbarLeft, kToolbarTop, client.right - kToolbarLeft, kToolbarTop + kToolbarButtonSize + 1};
    RedrawWindow(&strip, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

std::vector<SideBarItem> CMainWnd::SideBarItems() const {
  std::vector<const ModuleEntry*> ordered;
  for (int i = 0; i < m_moduleCount; ++i) {
    if (m_modules[i].order > 0) ordered.push_back(&m_modules[i]);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ModuleEntry* a, const ModuleEntry* b) { return a->order < b->order; });
  int current = 0;
  switch (CurrentScreen()) {
    case kScheduleScreen: current = kScheduleModule; break;
    case kToDoScreen: current = kToDoModule; break;
    case kAddressScreen: current = kAddressModule; break;
    default: break;
  }
  std::vector<SideBarItem> items;
  for (const ModuleEntry* e : ordered) {
    // The initial screen has no file of its own and is always there.
    if (e != &m_modules[0] && !IsModuleVisible(e->type)) continue;
    items.push_back({UINT(e->commandId), e->buttonCaption, e->buttonCaption});
    if (current == 0 || e->type != current) continue;
    for (const SideBarSubItem& sub : kSideBarSubItems) {
      if (sub.function == current) items.push_back({sub.command, sub.caption, sub.tip});
    }
  }
  return items;
}

void CMainWnd::BuildSideBar() {
  std::vector<SideBarItem> items = SideBarItems();
  m_sideBarItems = int(items.size());
  int page = std::max(1, m_sideBarVisible);
  m_sideBarFirst = (std::max(1, m_sideBarFirst) - 1) / page * page + 1;
  int shown = 0;
  for (int i = m_sideBarFirst - 1; i < m_sideBarItems && shown < kSideBarButtons && shown < page; ++i, ++shown) {
    CFuncButton& button = m_sideButtons[shown];
    ::SetWindowLongA(button.m_hWnd, GWL_ID, LONG(items[size_t(i)].command));
    button.SetWindowText(items[size_t(i)].caption.c_str());
    m_toolTip.UpdateTipText(items[size_t(i)].tip.c_str(), &button);
  }
  for (int i = shown; i < kSideBarButtons; ++i) {
    ::SetWindowLongA(m_sideButtons[i].m_hWnd, GWL_ID, LONG(ID_SIDE_BAR_FIRST + UINT(i)));
    m_sideButtons[i].SetWindowText("");
    m_toolTip.UpdateTipText("", &m_sideButtons[i]);
  }
  int even = (m_sideBarItems + 1) / 2 * 2;
  m_sideBarFilled = std::min(even, m_sideBarVisible);
}

void CMainWnd::LayoutSideBar() {
  RECT client;
  GetClientRect(&client);
  BITMAP picture{};
  int barWidth = 90;
  if (HBITMAP bitmap = ::LoadBitmapA(AfxFindResourceHandle(MAKEINTRESOURCEA(int(IDB_SIDE_BAR)), RT_BITMAP),
                                     MAKEINTRESOURCEA(int(IDB_SIDE_BAR)));
      bitmap != 0) {
    if (::GetObjectA(bitmap, sizeof picture, &picture) != 0) barWidth = picture.bmWidth;
    ::DeleteObject(bitmap);
  }
  int left = client.right - barWidth - 6;
  int rows = std::min(m_sideBarVisible / 2, m_sideBarFilled / 2);
  int bottom = std::min(kSideBarTop + 3 + kSideButtonDown * rows, kSideBarLimit);

  int shown = std::min({m_sideBarItems - (m_sideBarFirst - 1), m_sideBarVisible, kSideBarButtons});
  for (int i = 0; i < kSideBarButtons; ++i) {
    CFuncButton& button = m_sideButtons[i];
    if (i >= shown || !m_dataFileUsable) {
      button.ShowWindow(SW_HIDE);
      continue;
    }
    int x = left + kSideBarInset + kSideButtonAcross * (i % 2);
    int y = kSideBarTop + kSideBarInset + kSideButtonDown * (i / 2);
    button.MoveWindow(x, y, kSideButtonWidth, kSideButtonHeight);
    button.ShowWindow(SW_SHOW);
    button.Invalidate(FALSE);
  }

  CFuncButton& previous = m_toolButtons[16];
  CFuncButton& next = m_toolButtons[17];
  int pageX = left + (barWidth - kPageButtonSize) / 2;
  previous.MoveWindow(pageX, kSideBarTop - kPageButtonSize - 3, kPageButtonSize, kPageButtonSize);
  next.MoveWindow(pageX, bottom + 3, kPageButtonSize, kPageButtonSize);
  if (!m_dataFileUsable) m_sideBarFirst = 1;
  bool morePages = m_sideBarFirst - 1 + m_sideBarVisible < m_sideBarItems;
  previous.ShowWindow(m_dataFileUsable && m_sideBarFirst != 1 ? SW_SHOW : SW_HIDE);
  next.ShowWindow(m_dataFileUsable && morePages ? SW_SHOW : SW_HIDE);
  RECT bar = {left, kSideBarTop, client.right - 6, bottom};
  InvalidateRect(&bar, FALSE);
}
