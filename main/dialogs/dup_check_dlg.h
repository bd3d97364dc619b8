// CDupCheckDlg: the results of a duplicate check, a modeless window that lists the records of
// one kind whose management number for one PDA link is shared with another record of the kind.
// From it the user clears a record's synchronisation information or deletes the record. The
// frame keeps one at a time through a slot that the window empties when it goes.
#pragma once

#include "main/dialogs/row_list_ctrl.h"
#include "platform/afx/afx.h"
#include "util/dialogs/help_dialog.h"

class CSyncProgressDlg;

class CDupCheckDlg : public CHelpDialog {
 public:
  // Makes the window at once (hidden) and lists the records; with nothing to list it tells the
  // user and closes itself. `slot` is emptied when the window goes.
  CDupCheckDlg(CWnd* parent, int pdaType, int recordType, CDupCheckDlg** slot);

  // Whether the check found records to list (the window then stays until the user closes it).
  bool HasRows() const { return m_resizable; }
  // The list of the record kind.
  CRowListCtrl& List() { return m_lists[m_listIndex]; }

  BOOL OnInitDialog() override;

 protected:
  void OnCancel() override;
  void OnOK() override {}
  void PostNcDestroy() override;
  void OnDestroy();
  void OnSize(UINT kind, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnRowClick(UINT id, NMHDR* header, LRESULT* result);
  void OnRowChanged(UINT id, NMHDR* header, LRESULT* result);
  void OnClear();
  void OnDelete();
  DWORD HelpContext() const override { return 9075; }
  const DWORD* HelpPairs() const override;
  DECLARE_MESSAGE_MAP()

 private:
  // The data each row keeps, in a movable block attached to it.
  struct RowData {
    int32_t type;
    DWORD key[2];
    int32_t number;
  };

  void Scan(int type);
  void AddRow(int type, const std::vector<BYTE>& record);
  void RemoveRowsWithoutDuplicates();
  void RemoveRow(int row);
  bool SelectedRow(RowData* data) const;
  void ForgetSelection();
  void Redraw(int type);

  int m_pdaType;
  int m_recordType;
  CDupCheckDlg** m_slot;
  CWnd* m_parent;
  CRowListCtrl m_lists[4];
  int m_listIndex = 0;
  int m_selected = -1;
  CSyncProgressDlg* m_progress = nullptr;
  SIZE m_lastClient{0, 0};
  bool m_resizable = false;
};
