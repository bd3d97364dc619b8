/*
 * Runs one modal dialog whose three pages share the alarm, repeat rule, links and edited record
 * held here. Opening it copies the stored record, picks a tab and spreads the dates over the
 * pages; SwitchPage then hands the common fields from page to page. OK and "Add" both save through
 * SaveCurrent, which gathers the changed kinds that AnnounceChanges sends out. Tab, kind and
 * change bit keep in step: tab 0 is kind 1 and bit 0.
 */
#include "schedule/entry/schedule_entry_dlg.h"

#include <cstring>

#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/entry/entry_span.h"
#include "schedule/view/view_host.h"

namespace {

constexpr UINT WM_MAIN_UPDATEALARM = 0x040A;
constexpr UINT WM_MAIN_SETDIALOGWINDOW = 0x0437;
// The offsets of a link record's target that the dialog fills for the link dialog.
constexpr size_t kLinkTargetType = 18;
constexpr size_t kLinkTargetKey = 20;

const char* const kTabTexts[] = {"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "To-Do"};
const DWORD kHelpContexts[] = {5000, 5010, 5500};

const DWORD kScheduleHelp[] = {3, 92, 2536, 100, 2572, 101, 2573, 102, 2631, 103, 2630, 104, 2612, 105, 1023, 106,
                               2603, 107, 2081, 108, 2628, 110, 2629, 110, 2626, 111, 2627, 111, 1013, 112, 1015, 113,
                               1022, 114, 2606, 115, 1018, 116, 2607, 117, 1020, 118, 2608, 119, 0, 0};
const DWORD kPeriodHelp[] = {3, 92, 2536, 140, 2572, 141, 2573, 142, 2631, 143, 2630, 144, 2612, 145, 2600, 146,
                             1023, 147, 1013, 148, 1015, 149, 1022, 150, 2606, 151, 1018, 152, 2607, 153, 1020, 154,
                             2608, 155, 0, 0};
const DWORD kToDoHelp[] = {3, 92, 2536, 170, 2572, 171, 2573, 172, 2631, 173, 2630, 174, 2612, 175, 2600, 176,
                           1023, 197, 1204, 177, 1205, 178, 1206, 179, 1224, 180, 1013, 181, 1212, 182, 1015, 183,
                           2081, 184, 2628, 185, 2629, 185, 2626, 186, 2627, 186, 2082, 187, 2083, 188, 2084, 189,
                           2617, 190, 1022, 191, 2606, 192, 1018, 193, 2607, 194, 1020, 195, 2608, 196, 0, 0};
// Indexed by tab, like kTabTexts and kHelpContexts, so all three must keep the order of PageOfTab.
const DWORD* const kHelpTables[] = {kScheduleHelp, kPeriodHelp, kToDoHelp};

// The change bit of a record type (a master's by its entry kind).
WPARAM KindBit(int pageKind) { return WPARAM(1) << (pageKind - 1); }

// Gives the dialog its own copy; the block is unlocked but not freed, as it stays the caller's. A
// zero handle or a failed lock gives an empty entry, which the dialog treats as a new one.
StoredEntry CopyOfBlock(int type, HGLOBAL block) {
  if (block == 0) return StoredEntry();
  const void* bytes = GlobalLock(block);
  if (bytes == nullptr) return StoredEntry();
  StoredEntry entry = StoredEntry::FromBytes(int16_t(type), bytes, GlobalSize(block));
  GlobalUnlock(block);
  return entry;
}

}  // namespace

BEGIN_MESSAGE_MAP(CScheduleEntryDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_ENTRY_ADD, OnAdd)
  ON_NOTIFY(TCN_SELCHANGE, IDC_ENTRY_TABS, OnTabChange)
END_MESSAGE_MAP()

CScheduleEntryDlg::CScheduleEntryDlg(int type, HGLOBAL entry, CTime start, CTime end, LinkRecord* linkSource,
                                     int initialTab, BOOL copy, BOOL noAdd, CWnd* parent)
    : CBaseDialog(IDD_SCHEDULE_ENTRY, parent),
      m_alarm(std::make_unique<CAlarmSetting>()),
      m_repeat(std::make_unique<RepeatInfo>()),
      m_links(std::make_unique<CLinkList>()),
      m_linkSource(linkSource),
      m_edited(CopyOfBlock(type, entry)),
      m_start(start),
      m_end(end),
      m_recordType(type),
      m_initialTab(initialTab),
      m_copy(copy),
      m_noAdd(noAdd) {
  // Done in the constructor so that the pages' SetDefaults, which read Start() and End(), see the
  // settled span.
  SettleEntrySpan(CTime::GetCurrentTime(), m_edited.empty(), &m_start, &m_end);
  for (CEntryPage* page : {static_cast<CEntryPage*>(&m_schedulePage), static_cast<CEntryPage*>(&m_periodPage),
                           static_cast<CEntryPage*>(&m_toDoPage)})
    page->SetOwnerDialog(this);
}

// Ends what the messages with 1 and a subject field's window began when the dialog opened or
// changed tabs.
CScheduleEntryDlg::~CScheduleEntryDlg() { ::SendMessageA(ViewFrameWindow(), WM_MAIN_SETDIALOGWINDOW, 2, 0); }

// Besides working out the kind, the first call sets m_current to that kind's page. OnInitDialog
// relies on this before its first SwitchPage.
int CScheduleEntryDlg::GetPageKind() {
  int kind = m_recordType;
  if (m_recordType == kRepeatType) {
    const uint16_t entryKind = m_edited.empty() ? kRepeatOfToDos : m_edited.As<RepeatRecord>()->entryKind;
    kind = entryKind == kRepeatOfSchedules ? 1 : entryKind == kRepeatOfPeriods ? 2 : 3;
  }
  // A type outside 1 to 3 falls back to the schedule page.
  kind = kind >= 1 && kind <= 3 ? kind : 1;
  if (m_current == nullptr) m_current = PageOfTab(kind - 1);
  return kind;
}

CEntryPage* CScheduleEntryDlg::PageOfTab(int tab) {
  switch (tab) {
    case 1: return &m_periodPage;
    case 2: return &m_toDoPage;
    default: return &m_schedulePage;
  }
}

// Gives 0 before the tab control exists and when no tab is selected (GetCurSel then returns -1),
// so the result can index the help tables.
int CScheduleEntryDlg::SelectedTab() const { return m_tabs.m_hWnd != 0 ? std::max(0, m_tabs.GetCurSel()) : 0; }

BOOL CScheduleEntryDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_tabs.SubclassDlgItem(IDC_ENTRY_TABS, this);
  for (int i = 0; i < 3; ++i) m_tabs.InsertItem(i, kTabTexts[i]);
  RECT area;
  m_tabs.GetWindowRect(&area);
  ScreenToClient(&area);
  // Cuts the control's rectangle down to the area below the tabs, where the pages are placed.
  m_tabs.AdjustRect(FALSE, &area);
  const UINT templates[] = {IDD_SCHEDULE_PAGE, IDD_PERIOD_PAGE, IDD_TODO_PAGE};
  for (int i = 0; i < 3; ++i) {
    CEntryPage* page = PageOfTab(i);
    if (!page->Create(templates[i], this)) continue;
    ::SetWindowPos(page->m_hWnd, HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE);
  }
  const int kind = GetPageKind();
  int selected = kind - 1;
  for (int k = 1; k <= 3; ++k) {
    // A schedule (kind 1) opened with m_initialTab 3 selects tab 2; with 0 or 1 it stays on tab 0.
    if ((m_initialTab == k && kind != k) || (m_initialTab == 0 && kind == k)) selected = k - 1;
  }
  m_tabs.SetCurSel(selected);
  // m_current is the record's own page at this point, so opening another kind's tab copies the
  // loaded fields over to it.
  SwitchPage(selected);
  if (!m_edited.empty()) {
    // SwitchPage has moved m_current on: the dates are read from the page now shown.
    CEntryPage* source = m_current;
    CString first;
    source->GetDlgItem(IDC_ENTRY_DATE1)->GetWindowText(first);
    CString second;
    source->GetDlgItem(IDC_ENTRY_DATE2)->GetWindowText(second);
    for (int i = 0; i < 3; ++i) {
      CWnd* page = PageOfTab(i);
      // An empty first date is not passed on, while the second is copied even when empty.
      if (!first.IsEmpty()) page->GetDlgItem(IDC_ENTRY_DATE1)->SetWindowText(first);
      page->GetDlgItem(IDC_ENTRY_DATE2)->SetWindowText(second);
    }
    // The period page refuses to save without an end date, so an empty one takes the start date.
    if (m_periodPage.GetDlgItem(IDC_ENTRY_DATE2)->GetWindowTextLength() == 0) {
      m_periodPage.GetDlgItem(IDC_ENTRY_DATE1)->GetWindowText(first);
      m_periodPage.GetDlgItem(IDC_ENTRY_DATE2)->SetWindowText(first);
    }
  }
  GetDlgItem(IDC_ENTRY_ADD)->EnableWindow(!m_noAdd);
  ::SendMessageA(ViewFrameWindow(), WM_MAIN_SETDIALOGWINDOW, 1, LPARAM(m_current->SubjectEdit().m_hWnd));
  // The focus is already set by SwitchPage; TRUE would let Windows move it to the first control.
  return FALSE;
}

void CScheduleEntryDlg::SwitchPage(int tab) {
  CEntryPage* previous = m_current;
  const CString category = previous != nullptr ? previous->CategoryText() : CString();
  CEntryPage* shown = PageOfTab(tab);
  for (int i = 0; i < 3; ++i) PageOfTab(i)->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
  // Choosing the page already shown copies nothing, which would otherwise be a copy of the page
  // onto itself.
  if (previous != nullptr && previous != shown && previous->m_hWnd != 0) {
    shown->CopyFrom(*previous);
    shown->SelectCategory(category);
  }
  m_current = shown;
  // The period and to-do pages have no time to count an alarm from: it sounds on the day.
  const bool untimed = tab == 1 || (tab == 2 && !m_toDoPage.TimeChecked());
  // Only the sound is kept: an alarm 10 minutes ahead becomes one of 0 days, and going back to the
  // schedule tab does not restore it. An alarm already counted in days is left alone.
  if (untimed && m_alarm->IsOn() && m_alarm->GetUnit() != kAlarmDays) {
    m_alarm->Set(1, kAlarmDays, 0, m_alarm->GetSoundPath());
    shown->ShowAlarmSummary();
  }
  // The subject gets the focus only when the dialog opens. Later the tabs keep it, so the arrow
  // keys can go on moving between them.
  if (!m_focusDone) {
    m_focusDone = TRUE;
    shown->SubjectEdit().SetFocus();
  } else {
    m_tabs.SetFocus();
  }
  ::SetWindowPos(shown->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CScheduleEntryDlg::OnTabChange(NMHDR*, LRESULT* result) {
  SwitchPage(SelectedTab());
  ::SendMessageA(ViewFrameWindow(), WM_MAIN_SETDIALOGWINDOW, 1, LPARAM(m_current->SubjectEdit().m_hWnd));
  *result = 0;
}

BOOL CScheduleEntryDlg::SaveCurrent() {
  RecKey key{};
  // A page that refuses leaves m_changed and the link source untouched.
  if (!m_current->SaveRecord(&key)) return FALSE;
  GetViewHost().FreeBuffers();
  // An entry saved as another kind marks both lists: a schedule saved on the to-do tab gives 1 | 4
  // = 5. "Add" marks only the new kind, since the edited record is not changed.
  if (!m_edited.empty() && !m_saveAsNew) m_changed |= KindBit(GetPageKind());
  const int tab = SelectedTab();
  m_changed |= KindBit(tab + 1);
  if (m_linkSource != nullptr) {
    auto* link = reinterpret_cast<char*>(m_linkSource);
    const uint16_t type = uint16_t(tab + 1);
    std::memcpy(link + kLinkTargetType, &type, sizeof type);
    std::memcpy(link + kLinkTargetKey, &key, sizeof key);
  }
  return TRUE;
}

void CScheduleEntryDlg::AnnounceChanges() {
  BroadcastRecordsChanged();
  if (m_changed != 0) ::SendMessageA(ViewFrameWindow(), WM_MAIN_UPDATEALARM, m_changed, 0);
}

void CScheduleEntryDlg::OnOK() {
  // Blocks further clicks while the save runs. The window is enabled again before the result is
  // looked at, as a refused save leaves the dialog open for corrections.
  EnableWindow(FALSE);
  BOOL saved;
  {
    CWaitCursor wait;
    m_changed = 0;
    saved = SaveCurrent();
  }
  EnableWindow(TRUE);
  if (!saved) return;
  // EndDialog hides the window but the modal loop ends only after this handler returns, so the
  // members may still be used. The frame is repainted first, then told of the changes.
  EndDialog(IDOK);
  if (HWND frame = ViewFrameWindow()) ::UpdateWindow(frame);
  AnnounceChanges();
}

void CScheduleEntryDlg::OnAdd() {
  // While this is set IsNew() is true, so the pages save a new entry although a record is open. It
  // is cleared before the result is checked, or a later OK after a refused "Add" would also save a
  // new one.
  m_saveAsNew = true;
  m_changed = 0;
  const BOOL saved = SaveCurrent();
  m_saveAsNew = false;
  if (!saved) return;
  // The dialog goes on as one for a new entry, half an hour from the clock on the same day.
  m_edited = StoredEntry();
  m_linkSource = nullptr;
  const CTime now = CTime::GetCurrentTime();
  const CTime rounded = RoundUpToHalfHour(now);
  m_start = CTime(m_start.GetYear(), m_start.GetMonth(), m_start.GetDay(), rounded.GetHour(), rounded.GetMinute(), 0);
  // The end may fall on the next day: a start at 23:30 ends at 0:00, which makes endDay one day
  // later than the start.
  m_end = m_start + CTimeSpan(0, 0, 30, 0);
  // These replace the objects behind Repeat(), Alarm() and Links(); a reference taken before this
  // point is no longer valid.
  m_repeat = std::make_unique<RepeatInfo>();
  m_alarm = std::make_unique<CAlarmSetting>();
  m_links = std::make_unique<CLinkList>();
  // Reads the dialog's span and edited entry, so it must come after both are reset.
  m_current->SetDefaults();
  const LONG day = LONG(CTime(m_start.GetYear(), m_start.GetMonth(), m_start.GetDay(), 0, 0, 0).GetTime());
  const LONG endDay = LONG(CTime(m_end.GetYear(), m_end.GetMonth(), m_end.GetDay(), 0, 0, 0).GetTime());
  m_current->ShowDates(day, SelectedTab() == 2 ? 0 : endDay);
  AnnounceChanges();
}

BOOL CScheduleEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // A command without a control handle comes from a menu or an accelerator. The buttons belong to
  // the pages, so it goes to the current page with the handle of its own button filled in.
  if ((id == IDC_ENTRY_ALARM || id == IDC_ENTRY_LINK || id == IDC_ENTRY_REPEAT) && m_current != nullptr &&
      HWND(lParam) == 0) {
    m_current->SendMessage(WM_COMMAND, wParam, LPARAM(m_current->GetDlgItem(int(id))->m_hWnd));
    return TRUE;
  }
  return CBaseDialog::OnCommand(wParam, lParam);
}

DWORD CScheduleEntryDlg::HelpContext() const { return kHelpContexts[SelectedTab()]; }

const DWORD* CScheduleEntryDlg::HelpPairs() const { return kHelpTables[SelectedTab()]; }

INT_PTR RunScheduleEntryDialog(int type, HGLOBAL entry, CTime day, int initialTab, BOOL copy, CTime lastDay) {
  const CTime start(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
  // A `lastDay` on or before `day`, as with the default CTime() of 0, offers a span of one day.
  const CTime end = lastDay.GetTime() > day.GetTime()
                        ? CTime(lastDay.GetYear(), lastDay.GetMonth(), lastDay.GetDay(), 0, 0, 0)
                        : start;
  CScheduleEntryDlg dialog(type, entry, start, end, nullptr, initialTab, copy, FALSE,
                           CWnd::FromHandle(ViewFrameWindow()));
  return dialog.DoModal();
}
