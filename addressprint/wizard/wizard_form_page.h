// The wizard's second page "　印刷するﾌｫｰﾑの選択　": the forms of the chosen postcard paper, with
// the chosen one shown on a read-only layout canvas.
#pragma once

#include <memory>

#include "addressprint/canvas/canvas.h"
#include "addressprint/wizard/wizard_page.h"

inline constexpr int kFormList = 1057;
inline constexpr int kPreviewFrame = 1012;

class CWizardFormPage : public CWizardPage {
 public:
  CWizardFormPage(CWnd* parent, WizardRun* run);
  ~CWizardFormPage() override;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The canvas showing the form; null when there is none.
  CCanvas* Preview() const { return canvas_.get(); }

 private:
  bool FillForms();
  // The job's form into the wizard's form context and onto the canvas.
  void LoadPreview();
  void OnFormChosen();
  void OnNext() override;

  CListBox forms_;
  std::unique_ptr<CCanvas> canvas_;
};
