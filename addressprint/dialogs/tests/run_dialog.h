// Runs one of the item dialogs modally while `steps` act in it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/afx/afx.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"

inline INT_PTR RunDialog(CDialog& dialog, const char* caption, const std::function<void(HWND)>& steps) {
  ModalScript script({[&] {
    HWND window = FindDialog(caption);
    ASSERT_NE(window, HWND(0));
    steps(window);
  }});
  const INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(script.Done());
  return result;
}

inline bool Checked(HWND dialog, int control) { return ::IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
