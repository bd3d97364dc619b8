// CGroupPickerDlg: the small tool window that a right click on the frame's group-data button
// opens at the pointer. It lists the groups in use of the data file, each with a check mark
// that says whether its entries are shown; a click turns a group on or off (asking the
// group's password before a protected group is shown) and, unless the picker is pinned,
// closes it and has the frame redraw the modules.
#pragma once

#include "main/dialogs/group_check_list_box.h"
#include "platform/afx/afx.h"

class CGroupPickerDlg : public CDialog {
 public:
  // The pin states: closed by losing the activation is 1.
  enum PinState { kNotPinned = 0, kClosedInactive = 1, kPinned = 2 };

  // Closes the open picker, if any, and opens a new one at the screen point beside the
  // function button; null when the data file has no division list.
  static CGroupPickerDlg* OpenAt(CWnd* button, POINT screenPoint);
  // The open picker, null when there is none.
  static CGroupPickerDlg* OpenPicker();

  BOOL OnInitDialog() override;
  void OnOK() override { CloseAsOK(); }
  void OnCancel() override { CloseAsCancel(); }
  void PostNcDestroy() override;

  PinState Pin() const { return m_pin; }

  // Rows the list shows at most; more rows bring the scroll buttons.
  static constexpr int kShownRows = 20;

 protected:
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnDestroy();
  void OnPinButton();
  void OnScrollUp();
  void OnScrollDown();
  void OnListSelChange();
  DECLARE_MESSAGE_MAP()

 private:
  CGroupPickerDlg(CWnd* parent, POINT screenPoint);
  // FALSE (and nothing made) when the data file has no division list.
  BOOL CreatePicker();
  void FillList();
  void CreatePinBar();
  void AddPinButton();
  void FitToRows();
  void UpdateScrollButtons();
  void ClickRow(int row);
  void Apply();
  void CloseAsOK();
  void CloseAsCancel();

  POINT m_point;
  PinState m_pin = kNotPinned;
  CGroupCheckListBox m_list;
  CToolBarCtrl m_pinBar;
  CBitmap m_pinPictures;
  CButton m_up;
  CButton m_down;
  CBrush m_menuBrush;
  BOOL m_asking = FALSE;   // a group's password is being asked
  BOOL m_closing = FALSE;
};
