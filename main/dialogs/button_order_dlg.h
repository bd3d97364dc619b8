// CButtonOrderDlg: "機能ﾎﾞﾀﾝの並び順設定", the order of the frame's function buttons. On OK it
// puts the frame's module table in the new order and writes the function definitions of the
// application preferences in the same order, so that it lasts.
#pragma once

#include <vector>

#include "main/module_entry.h"
#include "util/dialogs/help_dialog.h"

class CButtonOrderDlg : public CHelpDialog {
 public:
  // `table` is the frame's module table with `count` entries, entry 0 the initial screen.
  CButtonOrderDlg(CWnd* parent, ModuleEntry* table, int count);

  BOOL OnInitDialog() override;
  // IDOK when the order changed and was written; unchanged, the dialog ends as Cancel.
  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return 9079; }
  const DWORD* HelpPairs() const override;
  void OnUp();
  void OnDown();
  void OnSelect();
  DECLARE_MESSAGE_MAP()

 private:
  void Move(int by);
  void UpdateButtons();
  void WriteDefinitions(const std::vector<int>& newOrder);

  ModuleEntry* m_table;
  int m_count;
  std::vector<ModuleEntry> m_entries;  // copies of entries 1 to count - 1
  std::vector<int> m_opening;          // the listed entry numbers as they opened
};
