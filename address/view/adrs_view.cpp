// The view: its message map, its children made and measured, and the refreshes after a new or
// opened file, a change of the settings and a request to show a record.
#include "address/view/adrs_view.h"

#include "address/card/adrs_card_pane.h"
#include "address/data/address_book.h"
#include "address/data/address_commit.h"
#include "address/data/display_list.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/printing_library.h"
#include "address/link/adrs_link_pane.h"
#include "address/picture/adrs_picture_pane.h"
#include "address/search/search_result_dlg.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/column_size_bar.h"
#include "address/view/address_image_frame.h"
#include "address/view/caption_bar.h"
#include "address/view/map_dlg.h"
#include "address/view/view_fonts.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr const char* kTabCaptions[13] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "ab", "他", "全"};
// By FormatButton.
constexpr UINT kFormatCommands[4] = {kDetailListCommand, kCardCommand, kLabelCommand, kPictureCommand};
constexpr const char* kFormatCaptions[4] = {"明細", "名刺", "宛名", "画像"};
constexpr const char* kLinkKindCaptions[5] = {"ｽｹｼﾞｭｰﾙ", "To-Do", "住所録", "ﾒﾓ帳", "ﾄﾞｷｭﾒﾝﾄ"};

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
  ON_COMMAND_RANGE(kATabCommand, kATabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kSaTabCommand, kSaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kTaTabCommand, kTaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kNaTabCommand, kNaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kHaTabCommand, kHaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kRaTabCommand, kRaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kWaTabCommand, kWaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kKaTabCommand, kKaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kOtherTabCommand, kOtherTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kMaTabCommand, kMaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kYaTabCommand, kYaTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kLetterTabCommand, kLetterTabCommand, OnIndexTab)
  ON_COMMAND_RANGE(kAllTabCommand, kAllTabCommand, OnIndexTab)
  ON_UPDATE_COMMAND_UI(kATabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kSaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kTaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kNaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kHaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kRaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kWaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kKaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kOtherTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kMaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kYaTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kLetterTabCommand, OnUpdateIndexTab)
  ON_UPDATE_COMMAND_UI(kAllTabCommand, OnUpdateIndexTab)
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
  ON_COMMAND(kLocalMapSourceCommand, OnMapSourceLocal)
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
  m_table = std::make_unique<CAdrsListPane>(this, m_book, &m_tableVScroll, &m_tableHScroll);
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

void CAdrsView::OnSetFocus(CWnd*) {
  Default();
  if (m_table != nullptr) m_table->SetFocus();
}

void CAdrsView::RefreshFonts(bool list, bool detail) {
  if (list && m_table != nullptr) m_table->CreateListFont();
  if (detail && m_detail != nullptr) m_detail->CreatePaneFont();
  if (detail && m_link != nullptr) m_link->CreatePaneFont();
}

void CAdrsView::RefreshAll() {
  CWaitCursor wait;
  if (m_table == nullptr) return;
  // The captions and the index tabs follow below, once, after the rows.
  m_table->SetFirstColumn(0, false);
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

void CAdrsView::RealizePalettes(CWnd* mainWindow) {
  m_picture->RealizePicturePalette(mainWindow);
  m_label->RealizeFramePalette(mainWindow);
}
