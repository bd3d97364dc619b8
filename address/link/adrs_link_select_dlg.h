// The link target dialog: the addresses a new link of a record may point to (every loaded
// address but the owner itself, those already linked from it and, while secrets are hidden,
// the secret ones), sorted by reading. The user picks one or enters a new address on the spot;
// the dialog writes only the target key into the caller's link record.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/afx.h"
#include "util/list_ctrl_ex.h"
#include "util/dialogs/help_dialog.h"
#include "util/records/link_records.h"

inline constexpr int kLinkSelectTemplate = 20524;
inline constexpr int kLinkTargetList = 20534;
inline constexpr int kLinkNewAddress = 20602;

class CAdrsLinkSelectDlg : public CHelpDialog {
 public:
  explicit CAdrsLinkSelectDlg(CWnd* parent);

  // The caller's link record, its owner type and key filled; IDOK means its target key is set.
  LinkRecord* m_link = nullptr;
  // The main window told of a new address made here.
  HWND m_mainWindow = 0;
  // Runs the entry dialog for a new address; IDOK with the new record's key. Replaceable for
  // tests.
  std::function<INT_PTR(CWnd* parent, RecKey* saved)> m_runNewAddress;

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The loaded record index of each row, top first.
  std::vector<int> RowRecords() const;
  CListCtrlEx& List() { return m_list; }

 protected:
  DWORD HelpContext() const override;
  const DWORD* HelpPairs() const override;
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void Fill();
  void OnNewAddress();

  CListCtrlEx m_list;
  int m_minimumWidth = 270;
  int m_minimumHeight = 141;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
};
