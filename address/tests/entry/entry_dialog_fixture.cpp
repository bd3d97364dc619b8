#include "address/tests/entry/entry_dialog_fixture.h"

#include <gtest/gtest.h>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/data/tests/loaded_addresses.h"
#include "address/entry/entry_ids.h"
#include "platform/afx/ole_dispatch_driver.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/tab_control.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/stored_addresses.h"

void AddressEntryTest::SetUp() {
  NewDataFileTest::SetUp();
  // As the module's application does: JPEG pictures go through the imaging control it hosts.
  AfxOleInit();
  AfxEnableControlContainer();
  app_ = std::make_unique<CWinApp>("vrnadrs");
  clock_ = std::make_unique<FixedClock>("2026-06-10 12:00");
  eras_ = std::make_unique<EraTableScope>(std::initializer_list<EraEntry>{
      Era(1868, 1, 25, "明治", 'M'), Era(1912, 7, 30, "大正", 'T'), Showa(), Heisei(), Era(2019, 5, 1, "令和", 'R')});
  ForgetAddresses();
}

void AddressEntryTest::TearDown() {
  ForgetAddresses();
  eras_.reset();
  clock_.reset();
  app_.reset();
  NewDataFileTest::TearDown();
}

INT_PTR AddressEntryTest::Run(CAdrsEntryDlg& dialog, const std::function<void(CAdrsEntryDlg&)>& steps) {
  ModalScript script({[&] { steps(dialog); }});
  const INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(script.Done());
  return result;
}

void AddressEntryTest::ShowTab(CAdrsEntryDlg& dialog, int tab) {
  ::SendDlgItemMessageA(dialog.m_hWnd, IDC_PAGE_TABS, TCM_SETCURSEL, WPARAM(tab), 0);
  NMHDR header{::GetDlgItem(dialog.m_hWnd, IDC_PAGE_TABS), IDC_PAGE_TABS, TCN_SELCHANGE};
  dialog.SendMessage(WM_NOTIFY, IDC_PAGE_TABS, LPARAM(&header));
}

void AddressEntryTest::StoreAll(std::vector<AddressRecord>& records) {
  for (AddressRecord& record : records) StoreAddress(&record);
  LoadAll();
}

void AddressEntryTest::OpenOnRows(CAdrsEntryDlg& dialog, int16_t row, int16_t singleRecord) {
  const int16_t count = GetDisplayCount();
  const std::vector<DisplayListEntry> rows = CopyOfBlock<DisplayListEntry>(GetDisplayListHandle(), count);
  HGLOBAL copy = NewBlockOf(rows.data(), size_t(count) * sizeof(DisplayListEntry));
  dialog.m_mode = kChangeEntry;
  dialog.m_singleRecord = singleRecord;
  dialog.m_browseList = copy;
  dialog.m_browseCount = count;
  dialog.m_startPos = row;
}

void Type(CWnd& window, int control, const std::string& text) { TypeInto(window.m_hWnd, control, text); }
void Click(CWnd& window, int control) { ClickControl(window.m_hWnd, control); }

void TypeAndLeave(CWnd& window, int control, const std::string& text) {
  TypeInto(window.m_hWnd, control, text);
  // The name edit of the dialog: a field of a page loses the focus as when the user moves on.
  HWND dialog = ::GetParent(window.m_hWnd);
  ::SetFocus(::GetDlgItem(dialog != 0 && ::GetDlgItem(dialog, 20324) != 0 ? dialog : window.m_hWnd, 20324));
}

std::string TextOf(const CWnd& window, int control) { return ControlText(window.m_hWnd, control); }
bool Checked(const CWnd& window, int control) { return ::IsDlgButtonChecked(window.m_hWnd, control) == BST_CHECKED; }
bool Enabled(const CWnd& window, int control) { return ::IsWindowEnabled(::GetDlgItem(window.m_hWnd, control)) != FALSE; }
bool Visible(const CWnd& window, int control) { return ::IsWindowVisible(::GetDlgItem(window.m_hWnd, control)) != FALSE; }

std::vector<std::string> Asked(const ScriptedResponder& boxes) {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& request : boxes.asked()) texts.push_back(request.text);
  return texts;
}
