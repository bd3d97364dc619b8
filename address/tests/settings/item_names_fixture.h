// What the tests of the item-names dialog share: the dialog run with steps inside it, on a new
// data file, and a tab chosen as a click on it chooses it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "address/settings/item_names_dlg.h"
#include "address/settings/settings_ids.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"

inline constexpr const char* kItemNamesCaption = "役職・項目名称の設定";

class ItemNamesDialogTest : public NewDataFileTest {
 protected:
  // Runs the dialog; `steps` act in it with the dialog and its window; returns its result.
  INT_PTR Run(const std::function<void(CItemNamesDlg&, HWND)>& steps) {
    CItemNamesDlg dialog;
    ModalScript script({[&] {
      HWND window = FindDialog(kItemNamesCaption);
      ASSERT_NE(window, 0);
      steps(dialog, window);
    }});
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done());
    return result;
  }

  ScriptedResponder answers_;
};

inline void ChooseItemNamesTab(HWND window, int tab) {
  SendDlgItemMessageA(window, kItemNamesTabs, TCM_SETCURSEL, WPARAM(tab), 0);
  NMHDR change{GetDlgItem(window, kItemNamesTabs), UINT_PTR(kItemNamesTabs), TCN_SELCHANGE};
  SendMessageA(window, WM_NOTIFY, kItemNamesTabs, LPARAM(&change));
}
