// The list of repeating schedules and period schedules: one row per repeat master that still
// has entries, ticked rows opened for editing in the entry dialog or deleted with every entry
// of their repeat. A modeless window the frame keeps; a master left without entries is removed
// as the list fills.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/sort_list_ctrl.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_REPEAT_LIST = 515;
inline constexpr UINT IDB_REPEAT_TICKS = 369;
inline constexpr UINT IDC_REPEAT_LIST = 2639;
inline constexpr UINT IDC_REPEAT_LIST_COUNT = 2640;
inline constexpr UINT IDC_REPEAT_LIST_EDIT = 2710;
inline constexpr UINT IDC_REPEAT_LIST_DELETE = 2637;
inline constexpr UINT IDC_REPEAT_LIST_CLOSE = 2638;

// Row tick states: the state image of a row.
inline constexpr UINT kRowNotTicked = 1;
inline constexpr UINT kRowTicked = 2;

class CRepeatListDlg : public CBaseDialog {
 public:
  CRepeatListDlg();
  ~CRepeatListDlg() override;

  // Makes the window, owned by `parent`, hidden until shown.
  BOOL Create(CWnd* parent);
  BOOL OnInitDialog() override;

  // Frees the rows and lists the masters anew.
  void Fill();
  CSortListCtrl& List() { return m_list; }
  bool IsTicked(int row) const;
  void SetTicked(int row, bool ticked);

 protected:
  DWORD HelpContext() const override { return 5110; }
  const DWORD* HelpPairs() const override;
  void OnEdit();
  void OnDelete();
  void OnCloseButton() { Close(); }
  void OnOK() override { Close(); }
  void OnCancel() override { Close(); }
  void OnClose() { Close(); }
  void OnDestroy();
  void OnShowWindow(BOOL show, UINT status);
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnClick(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnItemChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void FreeRows();
  void Close();
  void UpdateCountAndButtons();
  int TickedCount() const;
  void Layout(int width, int height);

  CSortListCtrl m_list;
  CImageList m_ticks;
  CButton m_edit;
  CButton m_delete;
  int m_ticked = 0;
  SIZE m_initialSize{0, 0};
  // The template's distances, kept as the window changes size: from the list to the count
  // text, and from the count text and the buttons to the bottom edge.
  int m_listGap = 0;
  int m_textGap = 0;
  int m_buttonGap = 0;
  bool m_initialised = false;
};
