/*
 * Drives the entry dialog through its real modal loop with scripted steps, while the helpers at
 * the end reach one page's controls by their ids.
 */
#include "schedule/tests/entry/entry_test_support.h"

#include <gtest/gtest.h>

#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

void EntryDialogTest::SetUp() {
  NewDataFileTest::SetUp();
  host_ = std::make_unique<RecordingViewHost>(640, 480);
}

void EntryDialogTest::TearDown() {
  // The host goes before the base fixture ends, the reverse of the order in SetUp.
  host_.reset();
  NewDataFileTest::TearDown();
}

INT_PTR EntryDialogTest::Run(CScheduleEntryDlg& dialog, const std::function<void(CScheduleEntryDlg&)>& steps) {
  ModalScript script({[&] { steps(dialog); }});
  INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(script.Done());
  return result;
}

void EntryDialogTest::Confirm(CScheduleEntryDlg& dialog) {
  ClickControl(dialog.m_hWnd, IDOK);
  // ChangedKinds still at 0 is taken as OK not having closed the dialog; without the Cancel,
  // DoModal would not return to Run.
  if (dialog.ChangedKinds() == 0) ClickControl(dialog.m_hWnd, IDCANCEL);
}

void Type(CWnd& page, int control, const std::string& text) { TypeInto(page.m_hWnd, control, text); }
void Click(CWnd& page, int control) { ClickControl(page.m_hWnd, control); }
std::string TextOf(CWnd& page, int control) { return ControlText(page.m_hWnd, control); }
bool Checked(CWnd& page, int control) { return ::IsDlgButtonChecked(page.m_hWnd, control) == BST_CHECKED; }
bool Enabled(CWnd& page, int control) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, control)) != FALSE; }
