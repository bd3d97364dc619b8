// CSyncDupCheckDlg: chooses the PDA link and the kind of records whose management numbers the
// duplicate check compares; the frame then opens the results.
#pragma once

#include "main/dialogs/sync_info_dlg.h"

class CSyncDupCheckDlg : public CSyncInfoDlg {
 public:
  explicit CSyncDupCheckDlg(CMainWnd* frame);

  BOOL OnInitDialog() override;
  // Ends with OK when the kind has at least two records to compare.
  void OnOK() override;

  // After OK: the record type chosen (1 schedules, 3 to-dos, 11 addresses, 21 memos).
  int RecordType() const { return m_recordType; }

 protected:
  DWORD HelpContext() const override { return 9070; }
  const DWORD* HelpPairs() const override;

 private:
  int m_recordType = 0;
};
