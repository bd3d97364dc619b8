// CSyncInfoDlg: what the three synchronisation-information dialogs share: the list of PDA links
// (list 1062), the PDA chosen in it, and the run of a clear or a delete under the progress
// window with the question before it and the report after it.
#pragma once

#include "main/dialogs/pda_link_list.h"
#include "main/dialogs/sync_info_run.h"
#include "util/dialogs/help_dialog.h"
#include "util/list_ctrl_ex.h"

class CMainWnd;

class CSyncInfoDlg : public CHelpDialog {
 public:
  CSyncInfoDlg(UINT templateId, CMainWnd* frame, PdaLinkFilter filter);

  BOOL OnInitDialog() override;
  // The PDA type chosen, 0 for none.
  int PdaType() const { return m_pdaType; }

 protected:
  // The choice of PDA changed: the dialog sets what depends on it (by default OK).
  virtual void UpdateControls();
  void OnListChanged(NMHDR* header, LRESULT* result);
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // Asks `question`, then runs over the kinds with the progress window up; a delete also
  // empties the PDA's slot. Tells the user the outcome (`doneText` when all went well); a run
  // that fails is taken back whole. False when the user said No.
  bool RunOverRecords(SyncInfoRun::Mode mode, unsigned kinds, bool clearNumbers, const char* question,
                      const char* caption, const char* doneText);

  CMainWnd* m_frame;
  int m_pdaType = 0;
  DECLARE_MESSAGE_MAP()

 private:
  PdaLinkFilter m_filter;
  CListCtrlEx m_list;
};
