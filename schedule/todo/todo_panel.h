// The to-do screen's panel: a caption bar with "To-Do", the kind, form and month buttons, the
// category filter, and the two forms of the screen, of which one is shown at a time: the
// to-do list with its column header and horizontal scroll bar, and the to-do table.
#pragma once

#include "platform/afx/control_classes.h"
#include "schedule/todo/todo_category_combo.h"
#include "schedule/todo/todo_list_header.h"
#include "schedule/todo/todo_list_view.h"
#include "schedule/todo/todo_table_view.h"
#include "schedule/view/panel_button.h"
#include "schedule/view/panel_dialog.h"

inline constexpr UINT IDD_TODO_PANEL = 149;
inline constexpr UINT IDC_TODO_LIST = 1013;
inline constexpr UINT IDC_TODO_CATEGORY = 1024;
inline constexpr UINT IDC_TODO_SCROLL = 1063;
inline constexpr UINT IDC_TODO_TABLE = 1072;
inline constexpr UINT IDC_TODO_HEADER = 1081;
// The panel's buttons send their ids to the frame.
inline constexpr UINT IDC_ONE_TIME_TODOS = 32896;
inline constexpr UINT IDC_REPEATING_TODOS = 32897;
inline constexpr UINT IDC_ALL_TODOS = 32898;
inline constexpr UINT IDC_LIST_FORM = 33014;
inline constexpr UINT IDC_TABLE_FORM = 33015;
inline constexpr UINT IDC_TABLE_PREVIOUS_YEAR = 32829;
inline constexpr UINT IDC_TABLE_PREVIOUS_MONTH = 33020;
inline constexpr UINT IDC_TABLE_THIS_MONTH = 33021;
inline constexpr UINT IDC_TABLE_NEXT_MONTH = 33022;
inline constexpr UINT IDC_TABLE_NEXT_YEAR = 32833;
// The height of the caption bar.
inline constexpr int kToDoCaptionHeight = 34;

class CToDoPanel;

// A kind or form button of the panel: ticked while it is the panel's current choice.
class CToDoChoiceButton : public CPanelButton {
 public:
  void SetPanel(CToDoPanel* panel) {
    m_panel = panel;
    SetIcon(kTickIcon);
  }

 protected:
  bool IsTicked() const override;

 private:
  CToDoPanel* m_panel = nullptr;
};

class CToDoPanel : public CPanelDialog {
 public:
  CToDoPanel();
  BOOL CreatePanel(CWnd* host) { return Create(IDD_TODO_PANEL, host); }
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // A click on one of the panel's buttons sends its id to the frame as a command.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Enter re-sends the focused kind button's command, else opens the selected to-do.
  void OnOK() override;
  void OnCancel() override {}

  // The sum of the shown columns' widths (0: only repaint the header and the list): the
  // scroll bar follows it.
  void SetTotalColumnWidth(int width);
  int ScrollOffset() const { return m_scrollOffset; }
  int TotalColumnWidth() const { return m_totalWidth; }
  bool NavigationShown() const { return m_navigationRoom != 0; }
  void SetListHeight(int height) { m_listHeight = height; }
  int ListHeight() const { return m_listHeight; }
  void SetHeaderHeight(int height) { m_headerHeight = height; }
  int HeaderHeight() const { return m_headerHeight; }

  CToDoListView& List() { return m_list; }
  CToDoListHeader& Header() { return m_header; }
  CToDoTableView& Table() { return m_table; }
  CToDoCategoryCombo& Categories() { return m_categories; }
  // Whether a kind or form button stands for the current choice.
  bool IsCurrentChoice(UINT id) const;

 protected:
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnShowWindow(BOOL show, UINT status);
  void OnTimer(UINT_PTR id);
  void OnHScroll(UINT code, UINT position, CWnd* bar);
  void OnCategoryChange();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowForm();
  int CaptionTextWidth();

  CScrollBar m_scrollBar;
  CToDoListHeader m_header;
  CToDoTableView m_table;
  CToDoChoiceButton m_formButtons[2];
  CPanelButton m_navigationButtons[5];
  CToDoListView m_list;
  CToDoCategoryCombo m_categories;
  CToDoChoiceButton m_kindButtons[3];
  CToolTipCtrl m_toolTip;
  int m_scrollOffset = 0;
  int m_totalWidth = 0;
  int m_visibleWidth = 0;
  int m_navigationRoom = 0;
  int m_listHeight = 0;
  int m_headerHeight = 0;
  int m_initialised = 0;
};

// The panel's dialog template, for the module's resources.
const struct DialogTemplate* ToDoPanelTemplate();
