// The dialog in which one congratulation or condolence log entry is entered, changed or
// deleted: item, content and date.
#pragma once

#include <string>

#include "address/entry/reading_controls.h"
#include "platform/afx/afx.h"
#include "util/records/address_record.h"

struct LogEntry {
  AddressDate date{};  // year 0: no date
  std::string item;
  std::string content;
  bool Filled() const { return date.year != 0 || !item.empty() || !content.empty(); }
};

class CLogEntryDlg : public CDialog {
 public:
  explicit CLogEntryDlg(CWnd* parent = nullptr);

  // What the dialog opens with, and what Add and Change leave. The dialog ends with the id of
  // the button: add, change, delete, or IDCANCEL.
  LogEntry m_entry;

  // A log date as typed; a two-digit year, or a text that is no date as typed, gets the century
  // "20" (first two characters below "80") or "19" in front. False for a text that is no date.
  static bool ParseLogDate(const std::string& text, AddressDate* date);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  bool CollectEntry();
  std::string Text(UINT id) const;

  CReadingEdit m_item;
  CReadingEdit m_content;
  CReadingEdit m_date;
};
