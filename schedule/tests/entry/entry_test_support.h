// What the entry dialog tests stand on: a new data file, the view host's recording frame, the
// scripted message boxes, and the dialog run modally with a person's steps inside its loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/afx/afx.h"
#include "schedule/entry/schedule_entry_dlg.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

class EntryDialogTest : public NewDataFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the dialog; `steps` fill it by messages and click OK (and Cancel when OK did not
  // close it). The dialog's result.
  INT_PTR Run(CScheduleEntryDlg& dialog, const std::function<void(CScheduleEntryDlg&)>& steps);
  // Clicks OK; Cancel after it when the dialog stayed open.
  static void Confirm(CScheduleEntryDlg& dialog);

  std::unique_ptr<RecordingViewHost> host_;
  ScriptedResponder boxes_;
  CWinApp app_{"vrn"};
};

// Sets a control's text of a page as typing would; clicks a page's button.
void Type(CWnd& page, int control, const std::string& text);
void Click(CWnd& page, int control);
std::string TextOf(CWnd& page, int control);
bool Checked(CWnd& page, int control);
bool Enabled(CWnd& page, int control);
