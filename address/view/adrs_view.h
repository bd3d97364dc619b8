// The address screen's view: a child of the host's frame that owns the table with its scroll
// bars, the kana index tabs, the detail-format and navigation buttons and the status line,
// lays them out from its size and the display settings, paints the background, frames and
// status line, and carries the view state commands.
#pragma once

#include <memory>
#include <vector>

#include "address/link/link_modules.h"
#include "address/view/link_button_row.h"
#include "address/view/module_address_book.h"
#include "address/view/split_bar.h"
#include "address/view/view_buttons.h"
#include "address/view/view_layout.h"
#include "data/core/rec_key.h"
#include "platform/afx/control_classes.h"
#include "util/records/address_record.h"

class CAddressImageFrame;
class CAdrsCardPane;
class CCaptionBar;
class CAdrsDetailPane;
class CAdrsLinkPane;
class CAdrsListPane;
class CAdrsPicturePane;
class CColumnSizeBar;
class CMapDlg;
class CSearchResultDlg;

class CAdrsView : public CStatic {
 public:
  CAdrsView();
  ~CAdrsView() override;

  // Creates the view hidden in the frame's window, with every child.
  BOOL CreateView(CWnd* frame);

  CAdrsListPane* Table() const { return m_table.get(); }
  CAdrsDetailPane* Detail() const { return m_detail.get(); }
  CAdrsPicturePane* Picture() const { return m_picture.get(); }
  CAdrsCardPane* Card() const { return m_card.get(); }
  CAddressImageFrame* LabelFrame() const { return m_label.get(); }
  CAdrsLinkPane* Links() const { return m_link.get(); }
  UINT CurrentLinkKind() const { return m_linkKind; }
  CTabButton& LinkKindButton(int i) { return m_linkButtons[i]; }
  CStepButton& LinkStepButton(bool right) { return right ? m_linkRight : m_linkLeft; }
  // Which modules the link kinds can point into; set before the row is laid out.
  void SetLinkModules(const LinkModules& modules);
  // Whether the link pane has the focus.
  bool LinkPaneFocused() const;
  CCaptionBar* CaptionBar() const { return m_caption.get(); }
  // The palette messages of the main window: the panes that show pictures realise theirs.
  void RealizePalettes(CWnd* mainWindow);
  // The column-caption buttons, one per column of the table.
  size_t ColumnCaptionCount() const { return m_captions.size(); }
  CTabButton* ColumnCaption(size_t i) const { return m_captions[i].get(); }
  CSplitBar* VerticalSplit() const { return m_verticalSplit.get(); }
  CColumnSizeBar* CaptionStrip() const { return m_captionStrip.get(); }
  const ViewLayout& Layout() const { return m_layout; }
  // The record the view selects after the next kShowAddressBook (null: none).
  void SetRecordToShow(const RecKey* key) { m_recordToShow = key; }
  void SetSplitMode(int mode) { m_splitMode = mode; }
  int SplitMode() const { return m_splitMode; }
  BOOL PrintingAvailable() const { return m_printingAvailable; }
  UINT CurrentIndexTab() const { return m_currentTab; }
  // The search results window, null before the first search.
  CSearchResultDlg* ResultDialog() const { return m_resultDlg.get(); }
  // Names the tab the view and the table hold as current without rebuilding, so that the next
  // tab command rebuilds the rows.
  void SetCurrentIndexTab(UINT tab);
  // The right and bottom of the area the frame last gave the view, for the relayout after a
  // new or opened file.
  void SetFrameArea(int right, int bottom) {
    m_frameRight = right;
    m_frameBottom = bottom;
  }
  // Rebuilds the table at the first scrolled column, focusing it on the address screen.
  void RefreshAll();
  // The fonts of the table, and of the detail and link panes, anew from the preferences.
  void RefreshFonts(bool list, bool detail);
  // List-edit mode: the table's own layout in place of the user's, which is parked once.
  void EnterListEditMode();
  void LeaveListEditMode();
  bool InListEditMode() const;
  CTabButton& IndexTabButton(int i) { return m_indexTabs[i]; }
  // Finds the first table entry of each sub-index cell of the tab at a position (0-12): the
  // kana of a row, the letters of "ab", the rows of "全"; the number of cells, 0 for "他".
  int FillSubIndexCells(int tab);

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnSetFocus(CWnd* old);
  void OnVScroll(UINT code, UINT position, CWnd* bar);
  void OnHScroll(UINT code, UINT position, CWnd* bar);
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  void OnFileNewOrOpen(UINT command);
  void OnShowAddressBook();
  void OnKindFilter();
  void OnSecret();
  void OnIndexTab(UINT command);
  void OnStepTab(UINT command);
  void OnPrevRecord();
  void OnNextRecord();
  void OnFirstRecord();
  void OnLastRecord();
  void OnDetailFormat(UINT command);
  void OnToggleMark();
  void OnToggleCurrentMark();
  void OnClearMarks();
  void OnCurrentRecordChanged();
  // Delete and cut act on the pane that has the focus: the picture pane's picture, the link
  // pane's link (delete only).
  void OnDeleteOrCut(UINT command);
  // Whole address entries with their history, pictures, joint names (and, for cut and delete,
  // link pairs) through the address clipboard formats; the undo of the last change.
  void OnEditCopy();
  void OnEditCut();
  void OnEditPaste();
  void OnEditUndo();
  void OnUpdateUndo(CCmdUI* ui);
  // Deletes the selected addresses with every companion, as the undo can bring them back.
  void OnEditDelete();
  void OnLinkKind(UINT command);
  void OnLinkKindDoubleClick(UINT command);
  void OnNewLinkOfKind(UINT command);
  void OnJumpToLinkTarget();
  void OnScrollLinkButtons(UINT command);
  void OnUpdateLinkKind(CCmdUI* ui);
  void OnUpdateLinkJump(CCmdUI* ui);
  // A column caption pressed: the pop-up of the items the column can show.
  void OnColumnCaption(UINT command);
  void OnFirstColumnItem(UINT command);
  void OnColumnItem(UINT command);

  void OnAddressTab(UINT command);
  LRESULT OnSubIndexMenu(WPARAM button, LPARAM position);
  void OnSplitBarMoved(UINT command);
  void OnListEditMode();
  // A cell of list-edit mode was written: the counts of the status line follow.
  void OnCellWritten() { InvalidateRect(&m_layout.status, FALSE); }
  void OnUpdateListEditMode(CCmdUI* ui);
  // The table's columns changed (kColumnsChanged): captions and index tabs follow.
  void OnColumnsChanged();
  // Places the column-caption buttons over the table's columns.
  void LayoutColumnCaptions();
  void OnSubIndex(UINT command);
  void OnDeskMemo();
  void OnUpdateIndexTab(CCmdUI* ui);
  void OnUpdateDetailFormat(CCmdUI* ui);
  void OnUpdateRecordRule(CCmdUI* ui);
  // The selected address to the communication library, the host's jump dialog or the map.
  void OnDial();
  void OnMail();
  void OnJump();
  void OnShowMap(UINT command);
  void OnUpdateShowMap(CCmdUI* ui);
  void OnMapSourceLocal();
  void OnMapSourceWeb();
  // The find command: the search dialogs, then the hits as the filtered table or in the
  // results window.
  void OnFind();
  void OnReplace();
  // Back from the filtered table to every record.
  void OnReleaseFilter();
  void OnUpdateReleaseFilter(CCmdUI* ui);
  void OnUpdateMapSourceLocal(CCmdUI* ui);
  void OnUpdateMapSourceWeb(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  ViewMetrics Measure();
  ViewSettings Settings() const;
  void PlaceChildren();
  // One caption button per column of the table's layout, with the item's name.
  void RefreshColumnCaptions();
  // The link-kind tabs and their step buttons along the bottom of the link pane.
  void PlaceLinkButtons(bool shown);
  // Shows a caption's pop-up under its button, the items other columns show greyed.
  void ShowColumnMenu(CTabButton& button, int popup, int column);
  // The address tabs over the detail list: home and work, or the shop tab for a shop.
  void PlaceAddressTabs(bool shown);
  // Enables each index tab exactly where its row holds records; after every rebuild of the
  // table, as only a rebuild follows a change of the records, the kinds or the secret display.
  void EnableIndexTabs();
  bool AddressBookCurrent() const;
  void RedrawEditModeButtons();
  // Calls the communication library's entry for kind 1 dial or 2 mail; the message box's
  // answer when it cannot, else 0.
  int CallCommFunction(int kind);
  // Whether a map command of the address kind (kShopMap, kHomeMap, kWorkMap) can show the one
  // selected record: its address of that kind is given, it is in the Japanese form and of a
  // division that has such an address.
  BOOL CanShowMap(int kind);
  void RefreshStatusAndFocus();
  // After addresses were added or deleted: the deleted entries (null: none) leave the kept search
  // results, and the table is rebuilt on the current tab.
  void AfterAddressChange(const std::vector<DisplayListEntry>* removed);

  // What the view and the screens it makes read of the loaded book.
  ModuleAddressBook m_book;
  CTabButton m_indexTabs[13];
  CModeButton m_formatButtons[4];  // by FormatButton
  CModeButton m_editModeButton;
  int m_columnsSaved = 0;
  CArrowButton m_previousTab{false};
  CArrowButton m_previousRow{false};
  CArrowButton m_nextRow{true};
  CArrowButton m_nextTab{true};
  CScrollBar m_tableVScroll;
  CScrollBar m_tableHScroll;
  std::unique_ptr<CAdrsListPane> m_table;
  std::unique_ptr<CColumnSizeBar> m_captionStrip;
  std::vector<std::unique_ptr<CTabButton>> m_captions;
  // The column whose caption was pressed last.
  int m_currentColumn = 0;
  std::unique_ptr<CSplitBar> m_verticalSplit;
  std::unique_ptr<CSplitBar> m_horizontalSplit;
  CTabButton m_homeTab;
  CTabButton m_workTab;
  CTabButton m_shopTab;
  CScrollBar m_detailScroll;
  std::unique_ptr<CAdrsDetailPane> m_detail;
  std::unique_ptr<CAdrsPicturePane> m_picture;
  std::unique_ptr<CAdrsCardPane> m_card;
  std::unique_ptr<CAddressImageFrame> m_label;
  CScrollBar m_linkScroll;
  std::unique_ptr<CAdrsLinkPane> m_link;
  CTabButton m_linkButtons[5];
  CStepButton m_linkLeft{false};
  CStepButton m_linkRight{true};
  UINT m_linkKind;
  LinkModules m_linkModules;
  // The first link-kind tab shown, counted among the available ones, and the last row laid out.
  int m_firstLinkButton = 0;
  LinkButtonRow m_linkRow;
  std::unique_ptr<CCaptionBar> m_caption;
  std::unique_ptr<CMapDlg> m_map;  // made by the first map command
  ViewLayout m_layout;
  UINT m_currentTab = 0;
  uint16_t m_kindFilter = 0;
  // Made on the first search, kept until the module closes.
  std::unique_ptr<CSearchResultDlg> m_resultDlg;
  const RecKey* m_recordToShow = nullptr;
  int m_splitMode = 0;
  BOOL m_printingAvailable = FALSE;
  int m_clientWidth = 0;
  int m_clientHeight = 0;
  // The first display entry (1 up) of each cell of the last sub-index pop-up.
  std::vector<int> m_cellEntries;
  int m_frameRight = 0;
  int m_frameBottom = 0;
};
