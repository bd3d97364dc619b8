#include "schedule/day/day_planner.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "data/core/record_type_numbers.h"
#include "platform/base/locked_block.h"
#include "platform/ui/system_metrics.h"
#include "schedule/day/day_records.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"
#include "schedule/view/bar_text_colour.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/live_links.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr int kColumnId = 1;
constexpr DWORD kColumnStyle = 0x50000B50;
constexpr int kLinkMarkIcon = 151;
constexpr int kAlarmMarkIcon = 155;
constexpr int kMarkSize = 16;

void DrawMark(HDC dc, int icon, int x, int y) {
  HICON mark = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon));
  if (mark != 0) DrawIconEx(dc, x, y, mark, kMarkSize, kMarkSize, 0, 0, DI_NORMAL);
}

RecKey KeyOf(HGLOBAL record) {
  LockedBlock block(record);
  RecKey key{};
  if (block.size() >= sizeof key) std::memcpy(&key, block.data(), sizeof key);
  return key;
}

void FillBox(HDC dc, const RECT& box, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTimeSlotColumn, CListBox)
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_MESSAGE(WM_CELL_GETDATE, OnGetDate)
END_MESSAGE_MAP()

CTimeSlotColumn::~CTimeSlotColumn() { FreeRecords(); }

void CTimeSlotColumn::FreeRecords() {
  for (HGLOBAL record : m_records) GlobalFree(record);
  m_records.clear();
  m_drawnRecord = 0;
}

LRESULT CTimeSlotColumn::OnGetDate(WPARAM, LPARAM lParam) {
  if (lParam == 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = m_date.GetTime();
  return 1;
}

LRESULT CTimeSlotColumn::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* parent = GetParent();
  if (parent == nullptr || !parent->IsWindowVisible()) return 0;
  Reload();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  return 0;
}

void CTimeSlotColumn::Reload() {
  m_laneCount = 1;
  m_font.DeleteObject();
  m_pastFont.DeleteObject();
  SetRedraw(FALSE);
  ResetContent();
  FreeRecords();
  for (int i = 0; i < kPlannerLanes * kSlotsPerDay; ++i) AddString("");
  SetItemHeight(0, kSlotHeight);
  int view = view_prefs::ScheduleView();
  const DataPrefs* prefs = view_prefs::Prefs();
  bool weekShowsSchedules = prefs != nullptr && prefs->longs118[0] != 0;
  if (view == 5 || (view == 6 && weekShowsSchedules)) {
    // In the order of the sort keys, so that the list order decides which block gets a lane.
    CRecordUtil util;
    std::multimap<std::string, HGLOBAL> sorted;
    for (HGLOBAL record : ReadDayRecords(kScheduleType, m_date)) {
      LockedBlock block(record);
      const auto* schedule = block.As<ScheduleRecord>();
      std::string key = schedule != nullptr ? static_cast<const char*>(util.FormatScheduleSortKey(schedule)) : "";
      sorted.emplace(key, record);
    }
    LaneTable lanes;
    CLiveLinks links;
    for (const auto& [key, record] : sorted) {
      int first = 0;
      int last = 0;
      bool timed = false;
      {
        LockedBlock block(record);
        const auto* schedule = block.As<ScheduleRecord>();
        timed = schedule != nullptr && ScheduleSlots(schedule->startTime, schedule->endTime, &first, &last);
      }
      int lane = timed ? lanes.Take(first, last) : -1;
      if (lane < 0) {
        // No time, or a fourth schedule over the same quarter hours: not shown.
        GlobalFree(record);
        continue;
      }
      m_records.push_back(record);
      const char* text = links.Has(kScheduleKind, KeyOf(record)) ? "1L" : "1";
      for (int q = first; q <= last; ++q) {
        int item = kSlotsPerDay * lane + q;
        DeleteString(UINT(item));
        InsertString(item, text);
        SetItemData(item, DWORD_PTR(record));
      }
      m_laneCount = std::max(m_laneCount, lane + 1);
    }
  }
  LayOut();
  SetRedraw(TRUE);
}

void CTimeSlotColumn::LayOut() {
  RECT client;
  GetClientRect(&client);
  int width = LaneWidth(client.right, m_laneCount);
  if (width > 0 && client.bottom > 0 && GetCount() > 0) {
    SendMessage(LB_SETCOLUMNWIDTH, WPARAM(width));
    EnableWindow(TRUE);
  } else {
    EnableWindow(FALSE);
  }
}

void CTimeSlotColumn::OnSize(UINT, int, int) {
  Default();
  LayOut();
}

void CTimeSlotColumn::CacheBlock(HGLOBAL record) {
  m_drawnRecord = record;
  LockedBlock block(record);
  const auto* schedule = block.As<ScheduleRecord>();
  if (schedule == nullptr) return;
  m_blockText = RecordHeadMarks(schedule->pdaOrigin, schedule->trailer.screenState[1]);
  if (view_prefs::ItemShowsSubject()) {
    size_t room = block.size() - offsetof(ScheduleRecord, subject);
    m_blockText += CString(schedule->subject, int(strnlen(schedule->subject, std::min<size_t>(room, 256))));
  }
  CRecordUtil util;
  m_blockColour = GetSysColor(COLOR_WINDOW);
  COLORREF colour = 0;
  if (util.GetCategoryColor(kScheduleKind, schedule->group, &colour)) m_blockColour = colour;
  if (schedule->division >= 3 && util.GetGroupColor(schedule->division, &colour)) m_blockColour = colour;
  m_blockEnd = ScheduleEnd(schedule);
  if (!ScheduleSlots(schedule->startTime, schedule->endTime, &m_blockFirst, &m_blockLast)) {
    m_blockFirst = m_blockLast = 0;
  }
  m_blockAlarm = schedule->alarmOn;
}

void CTimeSlotColumn::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  RECT client;
  GetClientRect(&client);
  box.right = std::min(box.right, client.right);
  if (box.right <= box.left) return;
  int slot = int(item->itemID) % kSlotsPerDay;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  FillBox(dc, box, GetSysColor(COLOR_WINDOW));
  // The quarter-hour rule, dotted on the even ones and darker under each full hour; a
  // block covers it but in its last slot.
  COLORREF rule = slot % 4 == 3 ? kGrey : kLightGrey;
  HPEN pen = CreatePen(slot % 2 == 0 ? PS_DOT : PS_SOLID, 1, rule);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, box.left, box.bottom - 1, nullptr);
  LineTo(dc, box.right, box.bottom - 1);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  HGLOBAL record = HGLOBAL(GetItemData(int(item->itemID)));
  if (record != 0 && record != HGLOBAL(LB_ERR)) {
    if (record != m_drawnRecord) CacheBlock(record);
    COLORREF fill = m_blockColour;
    PastStyle past = PastEntryStyle();
    bool passed = m_blockEnd < CTime::GetCurrentTime();
    if (passed && past.grey) fill = kGrey;
    RECT body = {box.left, box.top, box.right - 1, slot == m_blockLast ? box.bottom - 1 : box.bottom};
    FillBox(dc, body, fill);
    // The fonts are made once per load: the items of a block draw one after the other.
    CFont& font = passed && (past.strikeOut || past.italic) ? m_pastFont : m_font;
    if (font.m_hObject == 0) CreateScheduleFont(&font, passed && past.strikeOut, passed && past.italic);
    HGDIOBJ previous = SelectObject(dc, font.m_hObject);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, BarTextColour(fill));
    SetBkColor(dc, fill);
    CRecordUtil::EnsureTextContrast(dc);
    // The text runs on through the block's slots from its first one.
    RECT text = {box.left + 1, box.top - kSlotHeight * (slot - m_blockFirst), box.right - 1, box.bottom};
    DrawTextA(dc, m_blockText, -1, &text, DT_NOPREFIX);
    SelectObject(dc, previous);
    if (m_blockLast > m_blockFirst && slot >= m_blockLast - 1) {
      int markTop = box.top - kSlotHeight * (slot - m_blockLast) + kSlotHeight - 14;
      CString line;
      GetText(int(item->itemID), line);
      bool linked = line == "1L";
      if (linked) DrawMark(dc, kLinkMarkIcon, box.right - kMarkSize, markTop);
      if (m_blockAlarm != 0) DrawMark(dc, kAlarmMarkIcon, box.right - (linked ? 2 : 1) * kMarkSize, markTop);
    }
  }
  if ((item->itemState & ODS_SELECTED) != 0 && record != 0) {
    RECT inverted = {box.left, box.top, box.right - 1, box.bottom};
    InvertRect(dc, &inverted);
  }
  RestoreDC(dc, saved);
}

BEGIN_MESSAGE_MAP(CDayPlanner, CQuarterHourRuler)
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_CELL_GETDATE, OnGetDate)
  ON_COMMAND(kDayPlannerView, OnReloadCommand)
  ON_COMMAND(kTodayCommand, OnReloadCommand)
  ON_COMMAND_RANGE(kPreviousDay, kNextYear, OnReloadRange)
  ON_COMMAND_RANGE(kFirstListOrderCommand, kLastListOrderCommand, OnReloadRange)
  ON_COMMAND_RANGE(kCompanyDataCommand, kSecretCommand, OnReloadRange)
  ON_COMMAND(kGroupDataCommand, OnReloadCommand)
END_MESSAGE_MAP()

void CDayPlanner::Attach() {
  FillQuarters();
  m_column.Create(kColumnStyle, RECT{0, 0, 32, 32}, this, kColumnId);
}

LRESULT CDayPlanner::OnGetDate(WPARAM, LPARAM lParam) {
  if (lParam == 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = SchedApp().GetCurrentDate().GetTime();
  return 1;
}

void CDayPlanner::Reload() {
  HDC dc = ::GetDC(m_hWnd);
  TEXTMETRICA metrics{};
  if (dc != 0 && GetTextMetricsA(dc, &metrics) && metrics.tmAveCharWidth > 0) m_averageWidth = metrics.tmAveCharWidth;
  if (dc != 0) ::ReleaseDC(m_hWnd, dc);
  m_column.SetDate(SchedApp().GetCurrentDate());
  SetRedraw(FALSE);
  m_column.Reload();
  ShowPresentQuarter();
}

void CDayPlanner::PlaceColumns() {
  RECT client;
  GetClientRect(&client);
  if (client.right < 1 || client.bottom < 1 || !::IsWindow(m_column.m_hWnd)) {
    if (::IsWindow(m_column.m_hWnd)) m_column.EnableWindow(FALSE);
    return;
  }
  m_column.EnableWindow(TRUE);
  int width = std::max(0, int(client.right) - RulerWidth());
  m_column.MoveWindow(RulerWidth(), -kSlotHeight * GetTopIndex(), width, kSlotHeight * kSlotsPerDay);
}

void CDayPlanner::OnKeyDown(UINT key, UINT, UINT) {
  CWnd* frame = GetParent() != nullptr ? GetParent()->GetParent() : nullptr;
  if (key == VK_INSERT && frame != nullptr) {
    frame->SendMessage(WM_COMMAND, ID_ENTRY_NEW, 0);
  } else if (key == VK_DELETE && frame != nullptr) {
    frame->SendMessage(WM_COMMAND, ID_EDIT_DELETE_RECORD, 0);
  } else {
    Default();
  }
}

void CDayPlanner::OnRButtonDown(UINT, CPoint) { BuildViewMenu(kScheduleItem, this); }

BOOL CDayPlanner::OnEraseBkgnd(CDC* dc) {
  RECT clip;
  ::GetClipBox(dc->m_hDC, &clip);
  FillRect(dc->m_hDC, &clip, GetSysColorBrush(COLOR_WINDOW));
  return TRUE;
}

void CDayPlanner::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID != UINT(-1)) DrawQuarter(*item, RulerWidth(), item->rcItem.right);
}
