// The view: its children, their layout, the painting of background, frames and status line,
// and the commands that change what the table shows.
#include "address/view/adrs_view.h"
#include "address/view/module_frame.h"

#include <algorithm>
#include <cstdio>

#include "address/card/adrs_card_pane.h"
#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/display_items.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/picture/adrs_picture_pane.h"
#include "address/data/display_list.h"
#include "address/data/pending_change.h"
#include "address/data/prefs_tables.h"
#include "address/data/record_marks.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/printing_library.h"
#include "address/link/adrs_link_pane.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/column_size_bar.h"
#include "address/table/list_column_layouts.h"
#include "address/table/list_columns.h"
#include "address/view/address_image_frame.h"
#include "address/view/caption_bar.h"
#include "address/view/column_menu.h"
#include "address/view/map_dlg.h"
#include "address/search/search_result_dlg.h"
#include "address/view/view_fonts.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"

namespace {

constexpr const char* kTabCaptions[13] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ab", "他", "全"};
// By FormatButton.
constexpr UINT kFormatCommands[4] = {kDetailListCommand, kCardCommand, kLabelCommand, kPictureCommand};
constexpr const char* kFormatCaptions[4] = {"明細", "名刺", "宛名", "画像"};
constexpr const char* kLinkKindCaptions[5] = {"ｽｹｼﾞｭｰﾙ", "To-Do", "住所録", "ﾒﾓ帳", "ﾄﾞｷｭﾒﾝﾄ"};
constexpr COLORREF kViewGrey = RGB(192, 192, 192);
constexpr COLORREF kBandNavy = RGB(0, 0, 128);

void MoveChild(CWnd& child, const RECT& rect, bool show) {
  if (!::IsWindow(child.m_hWnd)) return;
  ::MoveWindow(child.m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  child.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// A frame one pixel outside an area.
void FrameAround(HDC dc, RECT area) {
  Rectangle(dc, area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdrsView, CStatic)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_SETFOCUS()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_DRAWITEM()
  ON_COMMAND_RANGE(kFileNewCommand, kFileOpenCommand, OnFileNewOrOpen)
  ON_COMMAND(kShowAddressBook, OnShowAddressBook)
  ON_COMMAND(kItemNamesCommand, RefreshAll)
  ON_COMMAND(kDisplayOptionsCommand, RefreshAll)
  ON_COMMAND(kPersonalDataCommand, OnKindFilter)
  ON_COMMAND(kCompanyDataCommand, OnKindFilter)
  ON_COMMAND(kGroupDataCommand, OnKindFilter)
  ON_COMMAND(kShopDataCommand, OnKindFilter)
  ON_COMMAND(kSecretCommand, OnSecret)
  // The index tabs one by one: other commands lie between their ids.
  ON_COMMAND_RANGE(32855, 32855, OnIndexTab)
  ON_COMMAND_RANGE(32857, 32857, OnIndexTab)
  ON_COMMAND_RANGE(32858, 32858, OnIndexTab)
  ON_COMMAND_RANGE(32859, 32859, OnIndexTab)
  ON_COMMAND_RANGE(32862, 32862, OnIndexTab)
  ON_COMMAND_RANGE(32863, 32863, OnIndexTab)
  ON_COMMAND_RANGE(32864, 32864, OnIndexTab)
  ON_COMMAND_RANGE(32865, 32865, OnIndexTab)
  ON_COMMAND_RANGE(32866, 32866, OnIndexTab)
  ON_COMMAND_RANGE(32867, 32867, OnIndexTab)
  ON_COMMAND_RANGE(32944, 32944, OnIndexTab)
  ON_COMMAND_RANGE(32945, 32945, OnIndexTab)
  ON_COMMAND_RANGE(32946, 32946, OnIndexTab)
  ON_UPDATE_COMMAND_UI(32855, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32857, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32858, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32859, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32862, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32863, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32864, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32865, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32866, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32867, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32944, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32945, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(32946, OnUpdateIndexTab)
  ON_COMMAND_RANGE(kPreviousTabCommand, kNextTabCommand, OnStepTab)
  ON_COMMAND(kPreviousRowCommand, OnPrevRecord)
  ON_COMMAND(kNextRowCommand, OnNextRecord)
  ON_COMMAND(kFirstRowCommand, OnFirstRecord)
  ON_COMMAND(kLastRowCommand, OnLastRecord)
  ON_COMMAND_RANGE(kDetailListCommand, kDetailListCommand, OnDetailFormat)
  ON_COMMAND_RANGE(kPictureCommand, kPictureCommand, OnDetailFormat)
  ON_COMMAND_RANGE(kCardCommand, kLabelCommand, OnDetailFormat)
  ON_UPDATE_COMMAND_UI(kDetailListCommand, OnUpdateDetailFormat)
  ON_UPDATE_COMMAND_UI(kPictureCommand, OnUpdateDetailFormat)
  ON_UPDATE_COMMAND_UI(kCardCommand, OnUpdateDetailFormat)
  ON_UPDATE_COMMAND_UI(kLabelCommand, OnUpdateDetailFormat)
  ON_UPDATE_COMMAND_UI(kDeleteCommand, OnUpdateRecordRule)
  ON_UPDATE_COMMAND_UI(kChangeAddressCommand, OnUpdateRecordRule)
  ON_COMMAND(kToggleMarkCommand, OnToggleMark)
  ON_COMMAND(kToggleCurrentMarkCommand, OnToggleCurrentMark)
  ON_COMMAND(kClearMarksCommand, OnClearMarks)
  ON_COMMAND(kCurrentRecordChanged, OnCurrentRecordChanged)
  ON_COMMAND_RANGE(kDeleteCommand, kDeleteCommand, OnDeleteOrCut)
  ON_COMMAND_RANGE(kCutCommand, kCutCommand, OnDeleteOrCut)
  ON_COMMAND(kCopyCommand, OnEditCopy)
  ON_COMMAND(kPasteCommand, OnEditPaste)
  ON_COMMAND(kUndoCommand, OnEditUndo)
  ON_UPDATE_COMMAND_UI(kUndoCommand, OnUpdateUndo)
  ON_COMMAND_RANGE(kFirstLinkKindCommand, kNoLinkKindCommand, OnLinkKind)
  ON_CONTROL_RANGE(BN_DOUBLECLICKED, kFirstLinkKindCommand, kNoLinkKindCommand - 1, OnLinkKindDoubleClick)
  ON_COMMAND_RANGE(kFirstNewLinkCommand, kLastNewLinkCommand, OnNewLinkOfKind)
  ON_COMMAND(kLinkJumpCommand, OnJumpToLinkTarget)
  ON_COMMAND_RANGE(kLinkStepLeftCommand, kLinkStepRightCommand, OnScrollLinkButtons)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstLinkKindCommand, kNoLinkKindCommand, OnUpdateLinkKind)
  ON_UPDATE_COMMAND_UI(kLinkJumpCommand, OnUpdateLinkJump)
  ON_COMMAND_RANGE(kFirstColumnCaption, kLastColumnCaption, OnColumnCaption)
  ON_COMMAND_RANGE(kFirstOrderCommand, kLastOrderCommand, OnFirstColumnItem)
  ON_COMMAND_RANGE(kFirstColumnItemCommand, kLastColumnItemCommand, OnColumnItem)
  ON_COMMAND_RANGE(kFirstHomePhoneItemCommand, kFirstHomePhoneItemCommand + 99, OnColumnItem)
  ON_COMMAND_RANGE(kFirstWorkPhoneItemCommand, kFirstWorkPhoneItemCommand + 99, OnColumnItem)
  ON_COMMAND(kColumnsChanged, OnColumnsChanged)
  ON_COMMAND_RANGE(kVerticalSplitBar, kHorizontalSplitBar, OnSplitBarMoved)
  ON_COMMAND(kListEditCommand, OnListEditMode)
  ON_COMMAND(kCellWrittenCommand, OnCellWritten)
  ON_COMMAND(kFirstViewStateCommand + 1, EnterListEditMode)
  ON_COMMAND(kFirstViewStateCommand, LeaveListEditMode)
  ON_UPDATE_COMMAND_UI(kListEditCommand, OnUpdateListEditMode)
  ON_COMMAND_RANGE(kHomeAddressTab, kWorkAddressTab, OnAddressTab)
  ON_COMMAND_RANGE(kShopAddressTab, kShopAddressTab, OnAddressTab)
  ON_COMMAND(kDeskMemoCommand, OnDeskMemo)
  ON_MESSAGE(WM_SUBINDEX_MENU, OnSubIndexMenu)
  ON_COMMAND_RANGE(kFirstKanaCellCommand, kLastRowCellCommand, OnSubIndex)
  ON_COMMAND(kDialCommand, OnDial)
  ON_COMMAND(kMailCommand, OnMail)
  ON_COMMAND(kSecondMailCommand, OnMail)
  ON_COMMAND(kJumpCommand, OnJump)
  ON_COMMAND_RANGE(kHomeMapCommand, kShopMapCommand, OnShowMap)
  ON_UPDATE_COMMAND_UI_RANGE(kHomeMapCommand, kShopMapCommand, OnUpdateShowMap)
  // Without a map program the local source cannot be chosen: 33028 has no command handler.
  ON_COMMAND(kWebMapSourceCommand, OnMapSourceWeb)
  ON_COMMAND(kFindCommand, OnFind)
  ON_COMMAND(kReplaceCommand, OnReplace)
  ON_COMMAND(kClearExtractCommand, OnReleaseFilter)
  ON_UPDATE_COMMAND_UI(kClearExtractCommand, OnUpdateReleaseFilter)
  ON_UPDATE_COMMAND_UI(kLocalMapSourceCommand, OnUpdateMapSourceLocal)
  ON_UPDATE_COMMAND_UI(kWebMapSourceCommand, OnUpdateMapSourceWeb)
END_MESSAGE_MAP()

CAdrsView::CAdrsView() : m_linkKind(kNoLinkKindCommand), m_linkModules(FindLinkModules()), m_currentTab(kAllTabCommand) {}

CAdrsView::~CAdrsView() {
  m_captions.clear();
  m_captionStrip.reset();
  m_table.reset();
  m_detail.reset();
  m_picture.reset();
  m_card.reset();
  m_label.reset();
  m_link.reset();
  m_caption.reset();
  FreeAddressLists();
  ClearPendingChange();
  if (GetRecordCount() > 0 || GetRecordsHandle() != 0) FreeRecordsBuffer();
  if (::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CAdrsView::CreateView(CWnd* frame) {
  return Create("", WS_CHILD, RECT{0, 0, 32, 32}, frame, kViewControlId);
}

bool CAdrsView::AddressBookCurrent() const {
  const DataPrefs* prefs = CurrentDataPrefs();
  return prefs != nullptr && prefs->activeFunction == kAddressFunction;
}

int CAdrsView::OnCreate(LPCREATESTRUCTA) {
  if (Default() == -1) return -1;
  m_caption = std::make_unique<CCaptionBar>(this, kJumpCommand);
  for (int i = 0; i < 13; ++i) m_indexTabs[i].CreateButton(this, kIndexTabCommands[i], kTabCaptions[i], kMinchoItalic9);
  m_printingAvailable = ThePrintingLibrary().HasUsablePrinter();
  for (int i = 0; i < 4; ++i)
    m_formatButtons[i].CreateButton(this, kFormatCommands[i], kFormatCaptions[i], kProportionalGothic9);
  if (!m_printingAvailable) m_formatButtons[kLabelButton].EnableWindow(FALSE);
  m_editModeButton.CreateButton(this, kListEditCommand, "一覧編集ﾓｰﾄﾞ", kProportionalGothic9);
  m_editModeButton.ShowWindow(SW_HIDE);
  m_previousTab.CreateButton(this, kPreviousTabCommand, "", -1);
  m_previousRow.CreateButton(this, kPreviousRowCommand, "", -1);
  m_nextRow.CreateButton(this, kNextRowCommand, "", -1);
  m_nextTab.CreateButton(this, kNextTabCommand, "", -1);
  m_tableVScroll.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, RECT{0, 0, 32, 32}, this, 0xFFFF);
  m_tableHScroll.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_BOTTOMALIGN, RECT{0, 0, 32, 32}, this, 0xFFFF);
  m_table = std::make_unique<CAdrsListPane>(this, &m_tableVScroll, &m_tableHScroll);
  // Under the column captions, which are made later.
  m_captionStrip = std::make_unique<CColumnSizeBar>(this, m_table.get());
  m_table->SetCaptionWindow(m_captionStrip.get());
  m_verticalSplit = std::make_unique<CSplitBar>(this, kVerticalSplitBar, 0);
  m_horizontalSplit = std::make_unique<CSplitBar>(this, kHorizontalSplitBar, 1);
  m_homeTab.CreateButton(this, kHomeAddressTab, "自　宅", kGothic10);
  m_workTab.CreateButton(this, kWorkAddressTab, "勤務先", kGothic10);
  m_shopTab.CreateButton(this, kShopAddressTab, "社名・店名", kGothic10);
  m_detailScroll.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, RECT{0, 0, 32, 32}, this, 0xFFFF);
  m_detail = std::make_unique<CAdrsDetailPane>(this, &m_detailScroll);
  m_table->AddRecordPane(m_detail.get());
  m_picture = std::make_unique<CAdrsPicturePane>(this);
  m_table->AddRecordPane(m_picture.get());
  m_card = std::make_unique<CAdrsCardPane>(this);
  m_table->AddRecordPane(m_card.get());
  m_label = std::make_unique<CAddressImageFrame>(this);
  m_table->AddRecordPane(m_label.get());
  m_linkScroll.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, RECT{0, 0, 32, 32}, this, 0xFFFF);
  m_link = std::make_unique<CAdrsLinkPane>(this, &m_linkScroll);
  m_table->AddRecordPane(m_link.get());
  m_linkLeft.CreateButton(this, kLinkStepLeftCommand, "", -1);
  for (int i = 0; i < 5; ++i) m_linkButtons[i].CreateButton(this, kFirstLinkKindCommand + UINT(i), kLinkKindCaptions[i], kGothic10);
  m_linkRight.CreateButton(this, kLinkStepRightCommand, "", -1);
  m_indexTabs[12].SetPressed();
  return 0;
}

ViewMetrics CAdrsView::Measure() {
  ViewMetrics m;
  m.icon = GetSystemMetrics(SM_CYICON);
  m.vscroll = GetSystemMetrics(SM_CXVSCROLL);
  m.hscroll = GetSystemMetrics(SM_CXHSCROLL);
  HDC dc = ::GetDC(m_hWnd);
  m.tab = MeasureViewText(dc, "ab", kMinchoItalic9);
  m.tab.cx += 3;
  m.tab.cy += 3;
  m.link = MeasureViewText(dc, "ｽｹｼﾞｭｰﾙ", kGothic10);
  m.link.cx += 2;
  m.link.cy += 2;
  m.mark = MeasureViewText(dc, "あ", kGothic85);
  m.mark.cx += 1;
  m.mark.cy += 1;
  m.editCaption = MeasureViewText(dc, "一覧編集ﾓｰﾄﾞ", kProportionalGothic9).cx;
  for (int i = 0; i < 4; ++i) m.formatCaption[i] = MeasureViewText(dc, kFormatCaptions[i], kProportionalGothic9).cx;
  m.filterCaption = MeasureViewText(dc, "抽出表示", kGothic10).cx;
  ::ReleaseDC(m_hWnd, dc);
  return m;
}

ViewSettings CAdrsView::Settings() const {
  ViewSettings s;
  s.splitMode = m_splitMode;
  s.printing = m_printingAvailable != 0;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return s;
  bool editMode = prefs->addressEditMode != 0;
  s.tablePercent = prefs->addressPanes[editMode ? 2 : 0];
  s.detailPercent = prefs->addressPanes[editMode ? 3 : 1];
  s.detailList = prefs->addressEntry[0] != 0;
  s.picture = prefs->addressEntry[1] != 0;
  s.cardOrLabel = prefs->word2806;
  return s;
}

void CAdrsView::OnSize(UINT, int cx, int cy) {
  Default();
  m_clientWidth = cx;
  m_clientHeight = cy;
  m_layout = LayOutView(cx, cy, Measure(), Settings(), &m_layout);
  PlaceChildren();
  Invalidate(FALSE);
}

void CAdrsView::PlaceChildren() {
  const ViewLayout& l = m_layout;
  ViewSettings s = Settings();
  bool card = s.cardOrLabel == 1;
  bool label = s.cardOrLabel == 2 && m_printingAvailable;
  bool other = s.picture || card || label;
  // With the detail list beside a picture, card or label, those two take the screen and the
  // table is put away.
  bool table = !l.detailArea || !s.detailList || !other;
  MoveChild(*m_table, l.table, table);
  MoveChild(m_tableVScroll, l.tableVScroll, table);
  MoveChild(m_tableHScroll, l.tableHScroll, table);
  MoveChild(*m_captionStrip, l.captionStrip, table);
  bool detail = l.detailArea && s.detailList;
  MoveChild(*m_detail, l.detailList, detail);
  MoveChild(m_detailScroll, l.detailScroll, detail);
  PlaceAddressTabs(detail);
  RECT place = detail ? l.leftPicture : l.rightPlace;
  RECT cardPlace = detail ? l.leftCard : l.rightPlace;
  bool picture = l.detailArea && s.picture;
  MoveChild(*m_picture, place, picture);
  MoveChild(*m_card, cardPlace, l.detailArea && !s.picture && card);
  MoveChild(*m_label, cardPlace, l.detailArea && !s.picture && label);
  MoveChild(*m_caption, l.captionButton, true);
  bool vertical = l.verticalSplit.right > l.verticalSplit.left;
  MoveChild(*m_verticalSplit, l.verticalSplit, vertical);
  m_verticalSplit->SetPosition(l.splitX, 0);
  m_verticalSplit->SetLimits(l.limits[0], l.limits[1], l.limits[2], l.limits[3]);
  bool links = detail && l.linkPane.bottom > l.linkPane.top;
  MoveChild(*m_horizontalSplit, l.horizontalSplit, links);
  MoveChild(*m_link, l.linkPane, links);
  MoveChild(m_linkScroll, l.linkScroll, links);
  PlaceLinkButtons(links);
  m_horizontalSplit->SetPosition(l.splitX, l.splitY);
  m_horizontalSplit->SetLimits(l.limits[0], l.limits[1], l.limits[2], l.limits[3]);
  LayoutColumnCaptions();
  for (int i = 0; i < 13; ++i) MoveChild(m_indexTabs[i], l.indexTabs[i], true);
  for (int i = 0; i < 4; ++i) {
    bool shown = l.formatButtonsShown && (i != kLabelButton || m_printingAvailable);
    MoveChild(m_formatButtons[i], l.formatButtons[i], shown);
  }
  CArrowButton* arrows[4] = {&m_previousTab, &m_previousRow, &m_nextRow, &m_nextTab};
  for (int i = 0; i < 4; ++i) MoveChild(*arrows[i], l.navigation[i], l.navigationShown);
}

void CAdrsView::PlaceAddressTabs(bool shown) {
  const ViewLayout& l = m_layout;
  int kind = m_detail->DetailKind();
  bool shop = kind == 3 && m_detail->FormOverride() == 0;
  MoveChild(m_homeTab, l.homeTab, shown && !shop);
  MoveChild(m_workTab, l.workTab, shown && !shop);
  MoveChild(m_shopTab, l.shopTab, shown && shop);
  bool work = kind == 1 || m_detail->FormOverride() == 2;
  CTabButton* pressed = shop ? &m_shopTab : (work ? &m_workTab : &m_homeTab);
  for (CTabButton* tab : {&m_homeTab, &m_workTab, &m_shopTab}) {
    bool on = tab == pressed;
    if (tab->IsPressed() == on) continue;
    on ? tab->SetPressed() : tab->ClearPressed();
    tab->Invalidate(FALSE);
  }
}

void CAdrsView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client{0, 0, m_clientWidth, m_clientHeight};
  const ViewLayout& l = m_layout;
  int icon = GetSystemMetrics(SM_CYICON);
  HBRUSH grey = CreateSolidBrush(kViewGrey);
  FillRect(dc, &client, grey);
  DeleteObject(grey);
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  FrameRect(dc, &client, black);
  DeleteObject(black);
  HBRUSH navy = CreateSolidBrush(kBandNavy);
  RECT band{1, 1, l.splitX, icon + 8};
  FillRect(dc, &band, navy);
  if (l.detailArea) {
    RECT right{l.splitX + 3, 1, client.right - 1, icon + 8};
    FillRect(dc, &right, navy);
  }
  DeleteObject(navy);

  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  ViewSettings shown = Settings();
  bool otherPane = shown.picture || shown.cardOrLabel != 0;
  if (l.detailArea) {
    FrameAround(dc, shown.detailList && otherPane ? l.leftPicture : l.table);
    if (shown.detailList) {
      Rectangle(dc, l.detailHeader.left, l.detailHeader.top, l.detailHeader.right, l.detailHeader.bottom);
      FrameAround(dc, l.detailList);
    } else if (otherPane) {
      FrameAround(dc, l.rightPlace);
    }
    if (m_link != nullptr && m_link->IsWindowVisible()) FrameAround(dc, l.linkPane);
  } else {
    FrameAround(dc, l.table);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);

  // The status line: shown and loaded counts at the right, marks at the left.
  HFONT font = CreateFontA(-10 * GetDeviceCaps(dc, LOGPIXELSY) / 72, 0, 0, 0, 0, FALSE, FALSE, FALSE,
                           SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ 明朝");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, kViewGrey);
  SetBkMode(dc, OPAQUE);
  char text[64];
  RECT status = l.status;
  std::snprintf(text, sizeof text, "%d/%d", int(GetDisplayCount()), int(GetRecordCount()));
  DrawTextA(dc, text, -1, &status, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  std::snprintf(text, sizeof text, "ﾏｰｸ:%-5d", int(CountMarkedRecordsInList()));
  DrawTextA(dc, text, -1, &status, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
  if (m_table != nullptr && m_table->m_filterMode != 0) {
    RECT filter = l.filterLabel;
    DrawTextA(dc, "抽出表示", -1, &filter, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
  ::EndPaint(m_hWnd, &paint);

  // The pressed states of the format buttons follow the settings.
  ViewSettings s = Settings();
  bool pressed[4] = {s.detailList, s.cardOrLabel == 1, s.cardOrLabel == 2, s.picture};
  for (int i = 0; i < 4; ++i) {
    if (m_formatButtons[i].IsPressed() == pressed[i]) continue;
    pressed[i] ? m_formatButtons[i].SetPressed() : m_formatButtons[i].ClearPressed();
    m_formatButtons[i].Invalidate(FALSE);
  }
}

void CAdrsView::EnableIndexTabs() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  int kind = GetTopPriorityKind();
  if (prefs->columnLayouts[kind] == 0) return;
  int16_t counts[kTabCounters] = {};
  int32_t hideSecret = prefs->showSecret == 0 ? 1 : 0;
  CountRecordsOfKinds(prefs->addressDivisionFlags, RowsByName() ? 1 : 0, hideSecret, counts);
  for (int i = 0; i < 13; ++i) {
    // The tabs run あ..他 then 全: counts hold tab 1..12 and the total.
    bool any = counts[i] != 0;
    if (bool(m_indexTabs[i].IsWindowEnabled()) != any) m_indexTabs[i].EnableWindow(any);
  }
}

void CAdrsView::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  CWnd* child = CWnd::FromHandle(item->hwndItem);
  if (auto* button = dynamic_cast<CButton*>(child); button != nullptr) {
    button->DrawItem(item);
    return;
  }
  if (auto* list = dynamic_cast<CListBox*>(child); list != nullptr) {
    list->DrawItem(item);
    return;
  }
  (void)id;
  Default();
}

void CAdrsView::OnSetFocus(CWnd*) {
  Default();
  if (m_table != nullptr) m_table->SetFocus();
}

void CAdrsView::OnVScroll(UINT code, UINT position, CWnd* bar) {
  if (code == SB_ENDSCROLL || bar == nullptr) return;
  bool table = bar->m_hWnd == m_tableVScroll.m_hWnd;
  CPaneListBox* pane = nullptr;
  if (bar->m_hWnd == m_detailScroll.m_hWnd) pane = m_detail.get();
  if (bar->m_hWnd == m_linkScroll.m_hWnd) pane = m_link.get();
  if (!table && pane == nullptr) return;
  CScrollBar& scroll = table ? m_tableVScroll : (pane == m_detail.get() ? m_detailScroll : m_linkScroll);
  int page = std::max(1, table ? m_table->GetVisibleRowCount() : pane->GetLinesPerPage());
  int minimum = 0;
  int maximum = 0;
  scroll.GetScrollRange(&minimum, &maximum);
  int current = scroll.GetScrollPos();
  int next = current;
  switch (code) {
    case SB_LINEUP: next = current > minimum ? current - 1 : current; break;
    case SB_LINEDOWN: next = current < maximum ? current + 1 : current; break;
    case SB_PAGEUP: next = std::max(minimum, current + 1 - page); break;
    case SB_PAGEDOWN: next = std::min(maximum, current + page - 1); break;
    case SB_TOP: next = minimum; break;
    case SB_BOTTOM: next = maximum; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    default: break;
  }
  if (table) {
    m_table->ScrollTo(next);
  } else {
    pane->ScrollTo(next);
  }
}

void CAdrsView::OnHScroll(UINT code, UINT position, CWnd* bar) {
  if (code == SB_ENDSCROLL || bar == nullptr || bar->m_hWnd != m_tableHScroll.m_hWnd) return;
  int minimum = 0;
  int maximum = 0;
  m_tableHScroll.GetScrollRange(&minimum, &maximum);
  int current = m_tableHScroll.GetScrollPos();
  int next = current;
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: next = current > minimum ? current - 1 : current; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: next = current < maximum ? current + 1 : current; break;
    case SB_TOP: next = minimum; break;
    case SB_BOTTOM: next = maximum; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    default: break;
  }
  m_tableHScroll.SetScrollPos(next);
  m_table->SetFirstColumn(next);
}

void CAdrsView::RefreshFonts(bool list, bool detail) {
  if (list && m_table != nullptr) m_table->CreateListFont();
  if (detail && m_detail != nullptr) m_detail->CreatePaneFont();
  if (detail && m_link != nullptr) m_link->CreatePaneFont();
}

void CAdrsView::RefreshAll() {
  CWaitCursor wait;
  if (m_table == nullptr) return;
  m_table->SetFirstColumn(0);
  RefreshColumnCaptions();
  m_table->RefreshList();
  EnableIndexTabs();
  if (AddressBookCurrent()) m_table->SetFocus();
  Invalidate(FALSE);
}

void CAdrsView::OnFileNewOrOpen(UINT) {
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    if (prefs->word2806 == 2 && !m_printingAvailable) prefs->word2806 = 1;
    m_kindFilter = prefs->addressDivisionFlags;
  }
  m_table->m_filterMode = m_table->m_savedFilterMode = m_table->m_skipNextRefresh = 0;
  FreeAddressLists();
  m_splitMode = 0;
  for (int i = 0; i < 13; ++i) m_indexTabs[i].ClearPressed();
  m_indexTabs[12].SetPressed();
  m_currentTab = kAllTabCommand;
  RefreshColumnCaptions();
  m_table->SetIndexTab(m_currentTab);
  m_table->RefreshList();
  EnableIndexTabs();
  if (m_frameRight > 0 || m_frameBottom > 0) OnSize(0, m_clientWidth, m_clientHeight);
  ThePrintingLibrary().GetFormInfo();
  Invalidate(FALSE);
}

void CAdrsView::OnShowAddressBook() {
  const RecKey* wanted = m_recordToShow;
  m_recordToShow = nullptr;
  if (wanted == nullptr) ClearPendingChange();
  RefreshAll();
  if (wanted == nullptr) return;
  HGLOBAL list = GetDisplayListHandle();
  HGLOBAL records = GetRecordsHandle();
  int count = GetDisplayCount();
  if (list == 0 || records == 0) return;
  int found = -1;
  {
    LockedBlock<const DisplayListEntry> entries(list, count > 0 ? size_t(count) : 0);
    LockedBlock<const AddressRecord> loaded(records, size_t(std::max<int>(GetRecordCount(), 0)));
    for (const DisplayListEntry& entry : entries) {
      int index = entry.recordIndex;
      if (index < 0 || size_t(index) >= loaded.size()) continue;
      if (loaded[index].key.word[0] == wanted->word[0] && loaded[index].key.word[1] == wanted->word[1]) {
        found = index;
        break;
      }
    }
  }
  if (found >= 0) m_table->SelectRow(found + 1, FALSE);
}

void CAdrsView::OnKindFilter() {
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) m_kindFilter = prefs->addressDivisionFlags;
  m_table->SetIndexTab(m_currentTab);
  SetEntrySelection(3, 0, 0);
  RefreshAll();
}

void CAdrsView::OnSecret() {
  m_table->SetIndexTab(m_currentTab);
  RefreshAll();
  InvalidateRect(&m_layout.status, FALSE);
  if (AddressBookCurrent()) m_table->SetFocus();
}

void CAdrsView::OnIndexTab(UINT command) {
  int number = IndexTabNumber(command);
  if (number < 0) return;
  for (int i = 0; i < 13; ++i) {
    if (kIndexTabCommands[i] == m_currentTab) {
      m_indexTabs[i].ClearPressed();
      m_indexTabs[i].Invalidate(FALSE);
    }
  }
  int chosen = number == 0 ? 12 : number - 1;
  m_indexTabs[chosen].SetPressed();
  m_indexTabs[chosen].Invalidate(FALSE);
  if (command == m_currentTab) return;
  m_currentTab = command;
  m_table->SetIndexTab(command);
  RefreshAll();
}

void CAdrsView::SetCurrentIndexTab(UINT tab) {
  m_currentTab = tab;
  m_table->SetIndexTab(tab);
}

void CAdrsView::OnStepTab(UINT command) {
  // The next enabled tab to the left or right of the current one, all tabs included.
  int current = 12;
  for (int i = 0; i < 13; ++i)
    if (kIndexTabCommands[i] == m_currentTab) current = i;
  int step = command == kPreviousTabCommand ? -1 : 1;
  for (int i = current + step; i >= 0 && i < 13; i += step) {
    if (!m_indexTabs[i].IsWindowEnabled()) continue;
    OnIndexTab(kIndexTabCommands[i]);
    return;
  }
  MessageBeep(0);
}

void CAdrsView::OnPrevRecord() { m_table->SelectPreviousRow(); }
void CAdrsView::OnNextRecord() { m_table->SelectNextRow(); }

void CAdrsView::OnFirstRecord() {
  int count = GetDisplayCount();
  int record = count > 0 ? int(m_table->GetItemData(0)) : 0;
  if (record != 0 && record != m_table->CurrentRecord()) {
    m_table->SelectRow(record, FALSE);
    m_table->SetFocus();
    return;
  }
  MessageBeep(0);
}

void CAdrsView::OnLastRecord() {
  int count = GetDisplayCount();
  int record = count > 0 ? int(m_table->GetItemData(count - 1)) : 0;
  if (record != 0 && record != m_table->CurrentRecord()) {
    m_table->SelectRow(record, FALSE);
    m_table->SetFocus();
    return;
  }
  MessageBeep(0);
}

void CAdrsView::OnDetailFormat(UINT command) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  uint8_t& detail = prefs->addressEntry[0];
  uint8_t& picture = prefs->addressEntry[1];
  uint16_t& cardOrLabel = prefs->word2806;
  // Something stays on: turning the last format off turns the detail list or the picture on.
  switch (command) {
    case kDetailListCommand:
      if (detail != 0) {
        detail = 0;
        if (cardOrLabel == 0 && picture == 0) picture = 1;
      } else {
        detail = 1;
      }
      break;
    case kPictureCommand:
      if (picture != 0) {
        picture = 0;
        if (cardOrLabel == 0 && detail == 0) detail = 1;
      } else {
        picture = 1;
        cardOrLabel = 0;
      }
      break;
    case kCardCommand:
    case kLabelCommand: {
      uint16_t value = command == kCardCommand ? 1 : 2;
      if (value == 2 && !m_printingAvailable) return;
      if (cardOrLabel == value) {
        cardOrLabel = 0;
        if (detail == 0) detail = 1;
      } else {
        picture = 0;
        cardOrLabel = value;
      }
      break;
    }
    default: return;
  }
  SetFileDirty(99, 1);
  OnSize(0, m_clientWidth, m_clientHeight);
  Invalidate(FALSE);
}

void CAdrsView::OnUpdateDetailFormat(CCmdUI* ui) {
  ViewSettings s = Settings();
  switch (ui->m_nID) {
    case kDetailListCommand: ui->SetCheck(s.detailList); break;
    case kPictureCommand: ui->SetCheck(s.picture); break;
    case kCardCommand: ui->SetCheck(s.cardOrLabel == 1); break;
    case kLabelCommand:
      ui->Enable(m_printingAvailable);
      ui->SetCheck(s.cardOrLabel == 2);
      break;
    default: break;
  }
}

void CAdrsView::OnUpdateIndexTab(CCmdUI* ui) {
  for (int i = 0; i < 13; ++i) {
    if (kIndexTabCommands[i] != ui->m_nID) continue;
    ui->Enable(m_indexTabs[i].IsWindowEnabled());
    ui->SetCheck(ui->m_nID == m_currentTab);
  }
}

void CAdrsView::OnUpdateRecordRule(CCmdUI* ui) { ui->Enable(m_table != nullptr && m_table->CurrentRecord() > 0); }

void CAdrsView::RefreshStatusAndFocus() {
  InvalidateRect(&m_layout.status, FALSE);
  if (AddressBookCurrent()) m_table->SetFocus();
}

void CAdrsView::OnToggleMark() {
  // Each selected entry's mark flips.
  if (SetRecordMark(2, 0, 2) == 0) {
    ShowStoreError("住所録データの更新に失敗しました。(内部ｺｰﾄﾞ=%d)");
    return;
  }
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnToggleCurrentMark() {
  if (!m_table->ToggleCurrentMark()) return;
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnClearMarks() {
  if (!m_table->ClearAllMarks()) return;
  m_table->Invalidate(FALSE);
  RefreshStatusAndFocus();
}

void CAdrsView::OnCurrentRecordChanged() {
  // A new record shows its own kind's items.
  m_detail->SetFormOverride(0);
  m_detail->Rebuild();
  m_picture->LoadPicture();
  m_card->Invalidate(FALSE);
  m_label->Invalidate(FALSE);
  m_link->PostMessage(WM_COMMAND, m_linkKind, 0);
  PlaceAddressTabs(m_layout.detailArea && Settings().detailList);
  InvalidateRect(&m_layout.status, FALSE);
}

bool CAdrsView::LinkPaneFocused() const { return m_link != nullptr && ::GetFocus() == m_link->m_hWnd; }

void CAdrsView::SetLinkModules(const LinkModules& modules) {
  m_linkModules = modules;
  PlaceLinkButtons(m_link != nullptr && m_link->IsWindowVisible());
}

void CAdrsView::PlaceLinkButtons(bool shown) {
  // The tabs that can be shown, in order: schedule and to-do need the schedule module, the
  // memo tab the memo pad.
  std::vector<int> available;
  for (int i = 0; i < 5; ++i) {
    bool present = i == 2 || i == 4 || (i < 2 && m_linkModules.schedule) || (i == 3 && m_linkModules.memo);
    if (present) available.push_back(i);
  }
  const ViewLayout& l = m_layout;
  int x0 = l.linkPane.left;
  HDC dc = ::GetDC(m_hWnd);
  SIZE link = MeasureViewText(dc, "ｽｹｼﾞｭｰﾙ", kGothic10);
  ::ReleaseDC(m_hWnd, dc);
  int width = link.cx + 2;
  int height = link.cy + 2;
  int step = width / 4;
  m_linkRow = ComputeLinkButtonLayout(m_clientWidth, x0, int(available.size()), width, step);
  m_firstLinkButton = std::clamp(m_firstLinkButton, 0, std::max(0, int(available.size()) - m_linkRow.shown));
  int y = m_clientHeight - height - 7;
  int x = x0 + 6;
  bool steps = shown && m_linkRow.stepButtons;
  MoveChild(m_linkLeft, RECT{x, y, x + step, y + height}, steps);
  if (m_linkRow.stepButtons) x = x0 + step + 7;
  for (int i = 0; i < 5; ++i) {
    auto at = std::find(available.begin(), available.end(), i);
    int slot = at == available.end() ? -1 : int(at - available.begin()) - m_firstLinkButton;
    bool placed = shown && slot >= 0 && slot < m_linkRow.shown;
    MoveChild(m_linkButtons[i], RECT{x, y, x + m_linkRow.buttonWidth, y + height}, placed);
    if (placed) x += m_linkRow.buttonWidth + 1;
  }
  MoveChild(m_linkRight, RECT{x, y, x + step, y + height + 2}, steps);
}

void CAdrsView::OnLinkKind(UINT command) {
  auto button = [&](UINT kind) -> CTabButton* {
    return kind >= kFirstLinkKindCommand && kind < kNoLinkKindCommand ? &m_linkButtons[kind - kFirstLinkKindCommand] : nullptr;
  };
  UINT kind = command;
  if (command != m_linkKind) {
    if (CTabButton* old = button(m_linkKind); old != nullptr) {
      old->ClearPressed();
      old->Invalidate(FALSE);
    }
    if (CTabButton* chosen = button(command); chosen != nullptr) {
      chosen->SetPressed();
      chosen->Invalidate(FALSE);
    }
  } else if (CTabButton* same = button(command); same != nullptr && same->IsPressed()) {
    // The kind shown chosen again turns the list off.
    same->ClearPressed();
    same->Invalidate(FALSE);
    kind = kNoLinkKindCommand;
  }
  m_link->SetLinkKind(kind);
  m_link->PostMessage(WM_COMMAND, kind, 0);
  m_linkKind = kind;
}

void CAdrsView::OnLinkKindDoubleClick(UINT command) {
  CTabButton& current = m_linkButtons[command - kFirstLinkKindCommand];
  if (command == m_linkKind && current.IsPressed()) {
    m_link->SendMessage(WM_COMMAND, kAddLinkCommand, 0);
    return;
  }
  current.SetPressed();
  current.Invalidate(FALSE);
}

void CAdrsView::OnNewLinkOfKind(UINT command) {
  UINT kind = kFirstLinkKindCommand + (command - kFirstNewLinkCommand);
  if (kind != m_linkKind && m_linkKind >= kFirstLinkKindCommand && m_linkKind < kNoLinkKindCommand) {
    m_linkButtons[m_linkKind - kFirstLinkKindCommand].ClearPressed();
    m_linkButtons[m_linkKind - kFirstLinkKindCommand].Invalidate(FALSE);
  }
  m_linkButtons[kind - kFirstLinkKindCommand].SetPressed();
  m_linkButtons[kind - kFirstLinkKindCommand].Invalidate(FALSE);
  m_linkKind = kind;
  m_link->SetLinkKind(kind);
  m_link->PostMessage(WM_COMMAND, kind, 0);
  OnLinkKindDoubleClick(kind);
}

void CAdrsView::OnJumpToLinkTarget() { m_link->PostMessage(WM_COMMAND, kLinkJumpCommand, 0); }

void CAdrsView::OnScrollLinkButtons(UINT command) {
  int available = 3 + (m_linkModules.schedule ? 2 : 0) + (m_linkModules.memo ? 1 : 0);
  if (command == kLinkStepLeftCommand) {
    if (m_firstLinkButton == 0) {
      MessageBeep(0);
      return;
    }
    --m_firstLinkButton;
  } else {
    // The document tab is the last one.
    if (m_firstLinkButton + m_linkRow.shown >= available) {
      MessageBeep(0);
      return;
    }
    ++m_firstLinkButton;
  }
  PlaceLinkButtons(m_link->IsWindowVisible());
}

void CAdrsView::OnUpdateLinkKind(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(ui->m_nID == m_linkKind);
}

void CAdrsView::OnUpdateLinkJump(CCmdUI* ui) {
  ui->Enable(LinkPaneFocused() && m_link->LinkOfRow(m_link->GetCurSel()) != nullptr);
}

void CAdrsView::RealizePalettes(CWnd* mainWindow) {
  m_picture->RealizePicturePalette(mainWindow);
  m_label->RealizeFramePalette(mainWindow);
}

void CAdrsView::OnAddressTab(UINT command) {
  m_detail->SetFormOverride(command == kHomeAddressTab ? 1 : (command == kWorkAddressTab ? 2 : 0));
  m_detail->Rebuild();
  PlaceAddressTabs(m_layout.detailArea && Settings().detailList);
}

void CAdrsView::OnDeskMemo() { m_detail->CopyAsText(); }

void CAdrsView::RefreshColumnCaptions() {
  std::vector<ListColumn> columns = CurrentListColumns();
  // A caption the layout no longer has goes with its window.
  while (m_captions.size() > columns.size()) {
    if (::IsWindow(m_captions.back()->m_hWnd)) m_captions.back()->DestroyWindow();
    m_captions.pop_back();
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    // The item's entry in the caption's pop-up; items no pop-up offers (list-edit mode's) by
    // their names.
    std::string caption = ColumnItemCaption(i == 0 ? kFirstColumnPopup : kOtherColumnsPopup, columns[i].item);
    if (caption.empty()) {
      char name[64] = {};
      GetItemName(columns[i].item, name, sizeof name);
      caption = name;
    }
    if (i == m_captions.size()) {
      m_captions.push_back(std::make_unique<CTabButton>());
      m_captions.back()->CreateButton(this, kFirstColumnCaption + UINT(i), caption.c_str(), kGothic10);
    } else {
      m_captions[i]->SetCaption(caption.c_str());
      m_captions[i]->Invalidate(FALSE);
    }
  }
  LayoutColumnCaptions();
}

void CAdrsView::OnColumnCaption(UINT command) {
  size_t column = command - kFirstColumnCaption;
  if (InListEditMode() || column >= m_captions.size()) return;
  CTabButton& button = *m_captions[column];
  button.ClearPressed();
  if (column == 0) {
    ShowColumnMenu(button, kFirstColumnPopup, 0);
    return;
  }
  m_currentColumn = int(column);
  ShowColumnMenu(button, kOtherColumnsPopup, int(column));
}

void CAdrsView::ShowColumnMenu(CTabButton& button, int popup, int column) {
  std::vector<ListColumn> columns = CurrentListColumns();
  std::vector<ColumnMenuItem> items = ColumnMenuItems(popup);
  // Columns of menu items as high as the screen.
  int itemHeight = std::max(1, GetSystemMetrics(SM_CYMENU));
  int perColumn = std::max(1, GetSystemMetrics(SM_CYSCREEN) / itemHeight);
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < items.size(); ++i) {
    bool elsewhere = false;
    for (size_t c = 0; c < columns.size(); ++c)
      if (int(c) != column && columns[c].item == items[i].item) elsewhere = true;
    UINT flags = MF_STRING | (elsewhere ? MF_GRAYED : 0) | (i > 0 && i % size_t(perColumn) == 0 ? MF_MENUBARBREAK : 0);
    AppendMenuA(menu, flags, items[i].command, items[i].text.c_str());
  }
  int menuColumns = int((items.size() + size_t(perColumn) - 1) / size_t(perColumn));
  RECT placed;
  ::GetWindowRect(button.m_hWnd, &placed);
  TrackPopupMenu(menu, (menuColumns >= 3 ? TPM_CENTERALIGN : TPM_LEFTALIGN) | TPM_RIGHTBUTTON, placed.left + 2,
                 placed.bottom - 2, 0, m_hWnd, nullptr);
  DestroyMenu(menu);
}

void CAdrsView::OnFirstColumnItem(UINT command) {
  int item = int(command - kFirstOrderCommand);
  std::vector<ListColumn> columns = CurrentListColumns();
  for (size_t c = 1; c < columns.size(); ++c)
    if (columns[c].item == item) return;
  // The table takes the item and orders its rows by it; the captions follow.
  if (!columns.empty() && columns[0].item != item) m_table->SendMessage(WM_COMMAND, command, 0);
  SetFileDirty(99, 1);
}

void CAdrsView::OnColumnItem(UINT command) {
  int item = ColumnItemOfCommand(kOtherColumnsPopup, command);
  if (item < 0) return;
  std::vector<ListColumn> columns = CurrentListColumns();
  size_t column = size_t(m_currentColumn);
  if (column > 0 && column < columns.size() && columns[column].item != item && columns[0].item != item) {
    SetListColumnItem(int(column), uint16_t(item));
    RefreshColumnCaptions();
    m_table->Invalidate(FALSE);
  }
  SaveListColumns();
  SetFileDirty(99, 1);
}

void CAdrsView::OnColumnsChanged() {
  RefreshColumnCaptions();
  EnableIndexTabs();
}

void CAdrsView::LayoutColumnCaptions() {
  if (m_table == nullptr) return;
  std::vector<ListColumn> columns = CurrentListColumns();
  ViewSettings s = Settings();
  bool replaced = m_layout.detailArea && s.detailList && (s.picture || s.cardOrLabel != 0);
  RECT table = m_layout.table;
  int x = table.left + m_table->MarkWidth();
  int y = GetSystemMetrics(SM_CYICON) + 9;
  int height = m_layout.indexTabs[0].bottom - m_layout.indexTabs[0].top + 2;
  bool fitted = true;
  for (size_t i = 0; i < m_captions.size() && i < columns.size(); ++i) {
    CTabButton& caption = *m_captions[i];
    bool visible = i == 0 || int(i) >= m_table->FirstColumn();
    if (!visible) {
      caption.ShowWindow(SW_HIDE);
      continue;
    }
    int right = std::min<int>(x + columns[i].width, table.right);
    bool shows = fitted && x < table.right && !replaced && right > x;
    if (shows) {
      ::MoveWindow(caption.m_hWnd, x, y, right - x, height, TRUE);
      caption.ShowWindow(SW_SHOW);
    } else {
      caption.ShowWindow(SW_HIDE);
    }
    fitted = fitted && x < table.right;
    x += columns[i].width + 1;
  }
}

void CAdrsView::OnSplitBarMoved(UINT command) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || m_clientWidth <= 0 || m_clientHeight <= 0) return;
  bool editMode = prefs->addressEditMode != 0;
  if (command == kVerticalSplitBar) {
    int x = m_layout.splitX + m_verticalSplit->GetDragPosition().x;
    if (x < m_layout.minimumTableWidth) x = m_layout.minimumTableWidth;
    prefs->addressPanes[editMode ? 2 : 0] = uint16_t(x * 100 / m_clientWidth);
  } else {
    int y = m_layout.splitY + m_horizontalSplit->GetDragPosition().y;
    prefs->addressPanes[editMode ? 3 : 1] = uint16_t(std::max(0, y) * 100 / m_clientHeight);
  }
  SetFileDirty(99, 1);
  OnSize(0, m_clientWidth, m_clientHeight);
  Invalidate(TRUE);
}

bool CAdrsView::InListEditMode() const {
  const DataPrefs* prefs = CurrentDataPrefs();
  return prefs != nullptr && prefs->addressEditMode != 0;
}

void CAdrsView::OnListEditMode() {
  if (InListEditMode()) {
    LeaveListEditMode();
  } else {
    EnterListEditMode();
  }
}

void CAdrsView::RedrawEditModeButtons() {
  // The host frame's "ｶｰﾄﾞ編集" and "一覧編集" buttons show which mode is on.
  HWND frame = ModuleFrameOf(this);
  if (!AddressBookCurrent() || frame == 0) return;
  for (HWND child = ::GetWindow(frame, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const UINT id = UINT(::GetDlgCtrlID(child));
    if (id == kFirstViewStateCommand || id == kFirstViewStateCommand + 1) ::InvalidateRect(child, nullptr, FALSE);
  }
}

void CAdrsView::EnterListEditMode() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return;
  if (prefs->addressEntry[0] != 0 && (prefs->addressEntry[1] != 0 || prefs->word2806 == 1)) {
    prefs->addressEntry[1] = 0;
    prefs->word2806 = 0;
  }
  prefs->addressEditMode = 1;
  m_editModeButton.SetPressed();
  // The user's layout is parked once, however often the mode is entered.
  if (!m_columnsSaved) {
    SaveListColumns();
    m_columnsSaved = 1;
  }
  ResetListColumns();
  RefreshColumnCaptions();
  Invalidate(FALSE);
  OnSize(0, m_clientWidth, m_clientHeight);
  RedrawEditModeButtons();
  if (int current = m_table->CurrentRecord(); current > 0) m_table->SelectRow(current, FALSE);
  m_table->Invalidate(FALSE);
}

void CAdrsView::LeaveListEditMode() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || prefs->addressEditMode == 0) return;
  prefs->addressEditMode = 0;
  m_editModeButton.ClearPressed();
  RestoreListColumns();
  m_columnsSaved = 0;
  RefreshColumnCaptions();
  Invalidate(FALSE);
  OnSize(0, m_clientWidth, m_clientHeight);
  RedrawEditModeButtons();
  if (int current = m_table->CurrentRecord(); current > 0) m_table->SelectRow(current, TRUE);
}

void CAdrsView::OnUpdateListEditMode(CCmdUI* ui) { ui->SetCheck(InListEditMode() ? 1 : 0); }
