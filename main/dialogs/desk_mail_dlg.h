// CDeskMailDataDlg: "ﾃﾞｽｸﾒｰﾙ送信", what goes to other users as desk mail: the records of the
// active function (selected, found or marked, for the schedule also a date range, the
// anniversaries or the holidays) packed into one block for the alarm program to send, or the
// selection as a desk memo that the alarm program makes and sends.
#pragma once

#include <cstdint>

#include "main/module_entry.h"
#include "util/dialogs/help_dialog.h"

class CDeskMailDataDlg : public CHelpDialog {
 public:
  // `moduleProc` serves the active function; `deskMemoAvailable` tells whether the frame's
  // paste to desk memo was offered when its menu last opened.
  CDeskMailDataDlg(ModuleWindowProc moduleProc, CWnd* parent, BOOL deskMemoAvailable = FALSE);
  ~CDeskMailDataDlg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;

  void OnSendAsRecords();
  void OnSendAsDeskMemo();
  DECLARE_MESSAGE_MAP()

 private:
  enum Scope { kSelected = 1, kSearched = 2, kMarked = 3 };
  enum BuildResult { kBuilt = 0, kBuildFailed = 1, kBuildCancelled = 2, kTooLarge = 99 };

  HGLOBAL RequestKeys(bool periods, Scope scope);
  BuildResult Build(HGLOBAL* block, DWORD* used, DWORD maximum);
  BuildResult AddDateRange(HGLOBAL* block, DWORD* used, DWORD maximum);
  BuildResult AddHolidays(HGLOBAL* block, DWORD* used, DWORD maximum, bool anniversaries);
  BuildResult AddKeyList(HGLOBAL* block, DWORD* used, DWORD maximum, HGLOBAL keys, int16_t type);
  BuildResult AddAddress(HGLOBAL* block, DWORD* used, DWORD maximum, const struct RecKey& key);
  void SendBlock(HGLOBAL block);
  void SendDeskMemo();

  ModuleWindowProc m_moduleProc;
  BOOL m_deskMemoAvailable;
  int m_function = 0;
  // The key lists of the three scopes, of the main records and (for the schedule) the period
  // schedules; the dialog owns them.
  HGLOBAL m_keys[3] = {};
  HGLOBAL m_periodKeys[3] = {};
};
