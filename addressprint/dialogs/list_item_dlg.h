// "項目選択": the field of a list column, or the list's title or page text, with its heading
// and whether its text breaks onto further rows.
#pragma once

#include "util/dialogs/help_dialog.h"

#include <string>
#include <vector>


inline constexpr int kListItemCombo = 4869;
inline constexpr int kHeadingEdit = 1056;
inline constexpr int kLineBreakCheck = 1059;
inline constexpr int kHeadingBytes = 64;  // a column's heading field, NUL included
inline constexpr int kListTitleId = 101;
inline constexpr int kListPageId = 102;

struct ListItemEntry {
  std::string name;
  int fieldId;
};

// What the dialog offers, in its order: the list's parts and the columns, the telephones under
// the data file's own telephone-type names. Unnamed entries are left out.
std::vector<ListItemEntry> ListItemEntries();

class CListItemDlg : public CHelpDialog {
 public:
  // `heading` holds kHeadingBytes bytes. `editing` 1 edits an existing entry, 0 adds one. On
  // OK the three values change.
  CListItemDlg(CWnd* parent, int* fieldId, int* lineBreak, char* heading, int editing);

  BOOL OnInitDialog() override;
  // A heading too long beeps; the title and page text need a heading.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  DWORD HelpContext() const override { return 6410; }
  const DWORD* HelpPairs() const override;

 private:
  std::string SelectedText() const;

  int* fieldId_;
  int* lineBreak_;
  char* heading_;
  int editing_;
  int shownId_;
  std::vector<ListItemEntry> entries_;
};
