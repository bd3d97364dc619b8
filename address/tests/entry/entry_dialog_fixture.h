// What the entry dialog tests stand on: a new data file with eras, phone types and stored
// addresses, today held at a known day, the scripted message boxes, and the dialog run modally
// with a person's steps inside its loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "address/entry/adrs_entry_dlg.h"
#include "testsupport/address_test_support.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

class AddressEntryTest : public NewDataFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the dialog; `steps` act inside its modal loop and end it. The dialog's result.
  INT_PTR Run(CAdrsEntryDlg& dialog, const std::function<void(CAdrsEntryDlg&)>& steps);
  // A change dialog over every loaded record, opened on `row`.
  void OpenOnRows(CAdrsEntryDlg& dialog, int16_t row, int16_t singleRecord = 1);
  // Stores the records and loads them as the module does when a file opens.
  void StoreAll(std::vector<AddressRecord>& records);
  // Selects a tab of the dialog as a click on it does.
  static void ShowTab(CAdrsEntryDlg& dialog, int tab);

  // The dialog's working record and save state.
  static AddressRecord& Working(CAdrsEntryDlg& dialog) { return dialog.m_record; }
  static int SavedOnce(CAdrsEntryDlg& dialog) { return dialog.m_savedOnce; }

  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<EraTableScope> eras_;
  ScriptedResponder boxes_;
  std::unique_ptr<CWinApp> app_;
};

// Controls of the dialog and its pages, by messages.
void Type(CWnd& window, int control, const std::string& text);
void Click(CWnd& window, int control);
// Types into an edit and moves the focus on, as leaving the field does.
void TypeAndLeave(CWnd& window, int control, const std::string& text);
std::string TextOf(const CWnd& window, int control);
bool Checked(const CWnd& window, int control);
bool Enabled(const CWnd& window, int control);
bool Visible(const CWnd& window, int control);
// The texts of the message boxes asked so far.
std::vector<std::string> Asked(const ScriptedResponder& boxes);
