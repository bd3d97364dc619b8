// A stand-in for the paper settings sheet around one form page: it answers the page's
// messages as the sheet does, keeps what it was told, and lets a test say whether OK is being
// clicked with the mouse.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "addressprint/papersheet/form_page.h"
#include "testsupport/modal_script.h"

class FormPageHost : public CPropertySheet {
 public:
  explicit FormPageHost(CFormPage* page) : CPropertySheet("印刷用紙の設定"), page_(page) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(page);
  }

  // Runs the sheet while `steps` act in it (each gets the page's window).
  INT_PTR Run(const std::vector<std::function<void(HWND)>>& steps) {
    std::vector<std::function<void()>> wrapped;
    for (const auto& step : steps) wrapped.push_back([this, step] { step(page_->m_hWnd); });
    ModalScript script(wrapped);
    const INT_PTR result = DoModal();
    EXPECT_TRUE(script.Done());
    return result;
  }

  PaperSheetValues values;
  bool okClicked = false;
  std::vector<std::pair<UINT, WPARAM>> told;  // collections and saved notices

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAPERSHEET_FILL: return LRESULT(&values);
      case WM_PAPERSHEET_OKCLICKED: return okClicked ? 1 : 0;
      case WM_PAPERSHEET_ASKSAVE: return page_->AskSave();
      case WM_PAPERSHEET_COLLECT:
      case WM_PAPERSHEET_FORMSAVED:
        told.emplace_back(message, wParam);
        values.form = page_->FormIndex();
        return page_->CategoryIndex();
      default: return CPropertySheet::WindowProc(message, wParam, lParam);
    }
  }

 private:
  CFormPage* page_;
};
