// CMemoView: the memo pad's window, a hidden child of the host's frame that the frame object
// shows for the memo function. It owns every pane (the folder tree on the left, the title bands,
// the editor or picture pane on the right with the link pane under it, the link-type strip, the
// splitters, the format bar and ruler) and lays them out on every size change by the split
// shares kept in the data-file preferences.
#pragma once

#include <array>
#include <memory>

#include "data/core/rec_key.h"
#include "data/settings/data_prefs.h"
#include "memo/editor/memo_edit_view.h"
#include "memo/records/memo_change_lock.h"
#include "memo/tree/memo_tree_fill.h"
#include "memo/view/arrow_buttons.h"
#include "memo/view/memo_view_layout.h"
#include "memo/view/splitter_bar.h"
#include "platform/afx/afx.h"
#include "platform/afx/control_classes.h"

class CMemoView : public CWnd {
 public:
  CMemoView();
  ~CMemoView() override;

  // Makes the hidden window in the host's frame.
  BOOL CreateView(CWnd* frame);

  BOOL PreTranslateMessage(MSG* message) override;

  // The body of WM_SIZE: split lines, strip, panes.
  void RecalcLayout(int cx, int cy);
  // The format bar, the ruler and the editor or the picture pane for the shown memo.
  void PlaceEditorPanes();
  void RedrawSelectionCount();
  void DrawTitleText(HDC dc);
  // The panes drawn again (on) or held (off) while a memo is loaded.
  void SetPanesRedraw(BOOL on);

  // Rectangles of the current layout (a left of -1: hidden).
  const MemoLayout& Layout() const { return m_layout; }
  // The compact (side-pane) flag the frame sets before it moves the window.
  void SetCompact(BOOL compact) { m_bCompact = compact; }
  BOOL IsCompact() const { return m_bCompact; }
  // The data-file preferences again (the frame calls this when it places the window); those of
  // another file bring that file's split shares, tree font and wrap mode.
  void RefreshDataPrefs();
  // The text the title band shows; empty: no memo shown ("目次").
  void SetShownTitle(const char* title);
  const char* ShownTitle() const { return m_shownTitle; }

  // The last command the frame passed and its lParam.
  UINT m_nLastCommand = 0;
  LPARAM m_lLastCommandParam = 0;

  // Panes. The picture panes, the link pane, the format bar and the ruler are still plain
  // windows with the panes' ids (pane_placeholders.h).
  CMemoTreeCtrl* m_pTree = nullptr;
  CMemoTreeCtrl* m_pLoadTree = nullptr;
  CMemoEditView* m_pEdit = nullptr;
  CMemoEditView* m_pEdit2 = nullptr;
  CMemoEditView* m_pEdit3 = nullptr;
  CWnd* m_pPictView = nullptr;
  CWnd* m_pPictView2 = nullptr;
  CWnd* m_pPictView3 = nullptr;
  CWnd* m_pLinkPane = nullptr;
  CArrowButton* m_pPrevBtn = nullptr;
  CArrowButton* m_pNextBtn = nullptr;
  std::array<CButton*, kLinkTypeCount> m_pLinkTypeBtn{};
  CSplitterBar* m_pHSplitter = nullptr;
  CSplitterBar* m_pVSplitter = nullptr;
  CStripScrollButton* m_pScrollLeftBtn = nullptr;
  CStripScrollButton* m_pScrollRightBtn = nullptr;
  CWnd* m_pFormatBar = nullptr;
  CWnd* m_pRuler = nullptr;

  // Layout state.
  int m_nTreeWidth = 0;
  int m_nEditBottom = 0;
  float m_fSplitX = 0;
  float m_fSplitY = 0;
  BOOL m_bSplitXChanged = FALSE;
  BOOL m_bSplitYChanged = FALSE;
  BOOL m_bCompact = FALSE;
  BOOL m_bScheduleModule = FALSE;
  BOOL m_bAddressModule = FALSE;
  UINT m_nLinkType = 0;
  BOOL m_bRulerShown = TRUE;
  BOOL m_bMemoDataLoaded = FALSE;
  int m_nPaneFreeze = 0;
  int m_nPrintCopies = 1;
  BOOL m_bKeepTreeOrderCopy = TRUE;
  // Whether the shown memo is a picture memo, and whether the caret is on the root item.
  BOOL m_bPictureShown = FALSE;
  BOOL m_bRootSelected = TRUE;
  DataPrefs* m_pDataPrefs = nullptr;
  HFONT m_treeFont = 0;
  BOOL WrapsAtWindow() const { return m_bWrapAtWindow; }

  // What the folder tree answers about memos (tree_queries.cpp): the caret item's record key
  // (false: none, or the root); the item with the key made the caret item (false: none, the
  // first root item then); whether a memo's title equals the text, kept as the jump's target;
  // how many items are selected.
  bool CaretItemKey(RecKey* key) const;
  bool SelectItemByKey(const RecKey& key);
  bool FindMemoByTitle(const char* title) const;
  int SelectedItemCount() const;

  // The memo records into both trees (memo_view_load.cpp): from the tree-order record, or
  // through the chain with the host's progress bar, and with `recover` the chain recovery
  // first; the tree's root is then shown. The shown memo is stored first unless the data file
  // is `otherFile` (the host stored it before it changed files). False when no tree could be
  // opened.
  BOOL ReloadMemoData(BOOL recover, BOOL otherFile);
  // Stores the shown memo when it was edited (memo_selection.cpp): 1 when it is stored or
  // needed no storing, else the editor's save result (the text stays edited).
  int SaveShownMemo();
  // What one opening of the memo pad works on.
  MemoTreeLoad& TreeLoad() { return m_load; }

  // The chain's repairs and checks that commands call (memo_chain_ops.cpp): the memos no chain
  // reaches taken in under the current division's root, the order stored and the trees loaded
  // again (1 when that root was found, else 0); whether a memo may be changed now, a memo of
  // the connected server's group locked on the server until the caret moves (1 may, 0 not).
  int AdoptOrphanMemos();
  int LockMemoForEdit(const MemoRecord& head);

  // Runs dialog 221; replaceable so tests can answer it.
  INT_PTR (*m_runDisplayOptions)(CWnd* parent) = nullptr;

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnDestroy();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  LRESULT OnSelCountChanged(WPARAM, LPARAM);
  LRESULT OnTreeSelChanging(WPARAM, LPARAM);
  LRESULT OnTreeItemExpanded(WPARAM, LPARAM);
  LRESULT OnTreeDropMove(WPARAM, LPARAM);
  LRESULT OnQueryEdit(WPARAM, LPARAM);
  void OnLinkStripLeft();
  void OnLinkStripRight();
  void OnSplitterMoved(UINT id);
  void OnRulerChanged();
  void OnEditorEscape();
  void OnSelectShownMemo();
  void OnLeaveMemoView(UINT id);
  void OnShowMemoView();
  void OnFileSave(UINT id);
  void OnDisplayOptions();
  void OnReloadCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // "ｽｹｼﾞｭｰﾙ" in the strip's font, which fixes the strip's sizes.
  SIZE MeasureLinkText();
  void LoadFileSettings();
  MemoLayoutInput LayoutInput(int cx, int cy);
  void ApplyStrip();
  void ApplyTreeFont();
  void ApplyWordWrap();

  // The tree's selected items and its memos and headings (neither the root nor the division
  // roots under it).
  void TreeCounts(long* selected, long* items) const;
  // Shows the memo of a tree item in the editor with its title (the root: the top record).
  void ShowMemoOf(HTREEITEM item);
  // The tree item's title, mark and heading again from its stored head (after a save).
  void RefreshItemOf(const RecKey& key);
  // The divisions and the display rule of the data-file preferences.
  MemoDivisions DivisionsOfFile() const;

  MemoLayout m_layout;
  CToolTipCtrl m_toolTip;
  HFONT m_stripFont = 0;
  BOOL m_bWrapAtWindow = FALSE;
  char m_shownTitle[128] = {};
  MemoTreeLoad m_load;
  MemoDivisions m_divisions;
  MemoShowRule m_rule;
  // The server's lock LockMemoForEdit took on a memo not shown in the editor.
  MemoChangeLock m_changeLock;
};
