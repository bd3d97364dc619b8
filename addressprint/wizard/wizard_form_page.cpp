#include "addressprint/wizard/wizard_form_page.h"

#include <string>

#include "addressprint/forms/form_context.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/wizard/range_page.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"
#include "util/records/field_text.h"

namespace {

constexpr DWORD kHelpContext = 6530;
constexpr DWORD kHelpIds[] = {1100, 9640, 1057, 9641, 1, 9642, 1051, 9643, 2, 9644, 9, 9645, 0, 0};

const DialogTemplate& Template() {
  static const DialogTemplate dialog = WizardPageTemplate(
      {
          {-1, "Button", "　印刷するﾌｫｰﾑの選択　", BS_GROUPBOX, 7, 6, 249, 160},
          {-1, "Static", "ﾌｫｰﾑ一覧(&F)", SS_LEFT, 15, 20, 100, 9},
          {kFormList, "ListBox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 15, 31, 112, 126},
          {kPreviewFrame, "Static", "", SS_BLACKFRAME, 136, 20, 112, 137},
      },
      true, true);
  return dialog;
}

}  // namespace

CWizardFormPage::CWizardFormPage(CWnd* parent, WizardRun* run) : CWizardPage(&Template(), parent, run, kHelpContext, kHelpIds) {}

CWizardFormPage::~CWizardFormPage() {
  canvas_.reset();
  ResetFormContext(&FormContextAt(kWizardFormContext));
}

BOOL CWizardFormPage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  forms_.SubclassDlgItem(kFormList, this);
  if (!FillForms()) {
    // Without the paper's forms the job has no form to print: the way on is closed.
    ::EnableWindow(::GetDlgItem(m_hWnd, kWizardNext), FALSE);
    return TRUE;
  }
  RECT frame{};
  ::GetWindowRect(::GetDlgItem(m_hWnd, kPreviewFrame), &frame);
  ::MapWindowPoints(0, m_hWnd, reinterpret_cast<POINT*>(&frame), 2);
  ::InflateRect(&frame, -1, -1);
  canvas_ = std::make_unique<CCanvas>(this, kCanvasId, frame);
  LoadPreview();
  return TRUE;
}

bool CWizardFormPage::FillForms() {
  PaperRecord paper{};
  if (GetPaperInfo(job().category - 1, job().paper - 1, &paper) != 0) {
    WarnPaperRead();
    return false;
  }
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  if (forms.size() == 0) {
    WarnPaperRead();
    return false;
  }
  int chosen = -1;
  for (const FormIndexEntry& entry : forms) {
    const int line = forms_.AddString(FieldText(entry.name).c_str());
    forms_.SetItemData(line, entry.id);
    if (entry.id == job().form && chosen < 0) chosen = line;
  }
  if (chosen < 0) chosen = 0;
  forms_.SetCurSel(chosen);
  TakeFormIntoJob(forms[size_t(chosen)], &job());
  return true;
}

void CWizardFormPage::LoadPreview() {
  FormContext& context = FormContextAt(kWizardFormContext);
  ResetFormContext(&context);
  context.category = job().category;
  context.paper = job().paper;
  context.form = job().form;
  // A form that cannot be read shows an empty paper: the page says so where the print would.
  LoadItemFormFile(job().category, job().paper, job().form, job().formFile, &context.items);
  canvas_->SetContextReadOnly(&context, true);
  canvas_->LoadItems();
}

void CWizardFormPage::OnFormChosen() {
  const int line = forms_.GetCurSel();
  if (line < 0 || canvas_ == nullptr) return;
  const int number = int(forms_.GetItemData(line));
  if (number == job().form) return;
  PaperRecord paper{};
  if (GetPaperInfo(job().category - 1, job().paper - 1, &paper) != 0) {
    WarnPaperRead();
    return;
  }
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  const FormIndexEntry* entry = nullptr;
  for (const FormIndexEntry& candidate : forms)
    if (candidate.id == number) entry = &candidate;
  if (entry == nullptr) {
    WarnPaperRead();
    return;
  }
  TakeFormIntoJob(*entry, &job());
  LoadPreview();
  canvas_->Invalidate(TRUE);
}

void CWizardFormPage::OnNext() {
  // The key that presses the default button reaches here with "次へ" disabled too.
  if (canvas_ == nullptr) {
    WarnPaperRead();
    return;
  }
  CRangePage next(this, run_);
  RunNext(next);
}

BOOL CWizardFormPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kFormList && HIWORD(wParam) == LBN_SELCHANGE) {
    OnFormChosen();
    return TRUE;
  }
  return CWizardPage::OnCommand(wParam, lParam);
}
