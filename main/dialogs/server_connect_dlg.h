// CServerConnectDlg: finds the group servers on the network, lists them and logs in to the one
// chosen. The search and the log-in run on the data library's worker threads; their reports
// come to the dialog's window as messages, so that the dialog works only on its own thread.
#pragma once

#include <cstdint>
#include <string>

#include "main/dialogs/progress_dlg.h"
#include "util/dialogs/help_dialog.h"

class CServerConnectDlg : public CHelpDialog {
 public:
  explicit CServerConnectDlg(CWnd* parent = nullptr);
  ~CServerConnectDlg() override;

  BOOL OnInitDialog() override;
  // Logs in to the chosen server; the dialog ends with OK once the log-in succeeded.
  void OnOK() override;
  // Stops a running log-in and closes.
  void OnCancel() override;

  // The frame's progress handler of a log-in started with `context`: 201 shows the panel,
  // 200 ends the dialog with OK, anything else hides the panel again. Any thread.
  static void TellLoginProgress(void* context, int code);

 protected:
  DWORD HelpContext() const override { return 8700; }
  const DWORD* HelpPairs() const override;
  LRESULT OnSearchReport(WPARAM code, LPARAM report);
  LRESULT OnLoginReport(WPARAM code, LPARAM);
  void OnTimer(UINT_PTR id);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnOptions();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  static void SearchCallback(int code, HGLOBAL list, int count, void* context);
  void StartSearch();
  void StopListening();
  void EnableChoice(BOOL enable);
  void ListServers(HGLOBAL list, int count);
  // The id of a found server in the preferences' server list, added when it is new.
  int32_t ServerId(const char* name);
  std::string ServerName(int32_t id) const;

  std::string m_errorCaption;
  void* m_searchToken = nullptr;
  void* m_loginToken = nullptr;
  bool m_loginRunning = false;
  std::string m_loginServer;
  CProgressDlg m_progress;
};
