/*
 * Lets the user pick one of two postcard papers by picture button and prepares the print job for
 * the pages that follow. The constructor fills the job from the stored preferences and then sets
 * the fixed starting values. Clicks and Alt keys both end in ChoosePaper, which updates the job
 * and redraws the buttons. The page owns run_, which the next page receives by address, and
 * DoModal reads its answer from there.
 */
#include "addressprint/wizard/card_type_page.h"

#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/templates/paper_button.h"
#include "addressprint/wizard/wizard_form_page.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr DWORD kHelpContext = 6520;
constexpr DWORD kHelpIds[] = {4062, 9620, 4063, 9621, 1051, 9622, 2, 9623, 9, 9624, 0, 0};

const DialogTemplate& Template() {
  // Both picture buttons are owner-drawn, so WindowProc has to paint them on WM_DRAWITEM. The
  // letters marked in the captions are handled in PreTranslateMessage.
  static const DialogTemplate dialog = WizardPageTemplate(
      {
          {-1, "Button", "　印刷対象のはがきを選択する　", BS_GROUPBOX, 7, 6, 249, 160},
          {-1, "Static", "年賀はがき(&Y)", SS_CENTER, 30, 22, 90, 10},
          {kNewYearCardButton, "Button", "年賀はがき(&Y)", BS_OWNERDRAW | WS_TABSTOP, 40, 34, 70, 120},
          {-1, "Static", "官製はがき(&K)", SS_CENTER, 142, 22, 90, 10},
          {kOrdinaryCardButton, "Button", "官製はがき(&K)", BS_OWNERDRAW | WS_TABSTOP, 152, 34, 70, 120},
      },
      false, true);
  return dialog;
}

// The paper's fields, from the postcard papers.
void TakePostcardPaper(PrintJobRecord* job, int paperIndex) {
  PaperRecord paper{};
  // 0 means the paper was read; on any other result the job keeps the paper fields it had.
  if (GetPaperInfo(0, paperIndex, &paper) == 0) TakePaperIntoJob(paper, job);
}

// Bit 29 is set while Alt is held. WM_SYSKEYDOWN also arrives without Alt when no window has the
// focus, so the message alone proves nothing.
bool AltPressed(const MSG& message) { return (message.lParam & (1 << 29)) != 0; }

}  // namespace

CCardTypePage::CCardTypePage(CWnd* parent, PrintJobRecord* job)
    : CWizardPage(&Template(), parent, &run_, kHelpContext, kHelpIds) {
  // run_ is a member and is built after the base class, so the base constructor may keep its
  // address but not read through it. The job pointer is set before PrepareJob writes to the job.
  run_.job = job;
  if (parent != nullptr && parent->m_hWnd != 0) run_.hostTop = ::GetAncestor(parent->m_hWnd, GA_ROOT);
  PrepareJob();
}

void CCardTypePage::PrepareJob() {
  PrintJobRecord& j = job();
  // Without preferences the job keeps the caller's values for these fields.
  if (const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr())) {
    const PrintSelection& s = prefs->printSelection;
    j.form = int16_t(s.form);
    j.kanjiNumerals = s.kanjiNumerals;
    j.hyphenToNo = s.hyphenToNo;
    j.widthConversion = s.widthConversion;
    j.autoLineBreak = s.autoLineBreak;
    j.startColumn = s.labelColumn;
    j.startRow = s.labelRow;
    j.sortOrder = s.sortOrder;
    j.breakAtInitial = s.breakAtInitial;
    j.printIndex = s.printIndex;
    j.showImage = s.throughImageWindow;
    j.confirmEachPage = s.confirmPages;
  }
  // Set after the preferences, so each run starts from the same paper, scope and single copy.
  // Paper 1 here and index 0 below are the same card: the job counts from 1, the paper list from
  // 0.
  j.category = 1;
  j.paper = 1;
  j.testPrint = 0;
  j.scope = 0;
  j.copies = 1;
  j.preview = 0;
  TakePostcardPaper(&j, 0);
}

INT_PTR CCardTypePage::DoModal() {
  CWizardPage::DoModal();
  // The dialog's own result is dropped; only a print request recorded in run_ counts as OK.
  return run_.printRequested == 1 ? IDOK : IDCANCEL;
}

BOOL CCardTypePage::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // A negative count means the papers could not be read; the user is warned and the page still
  // opens.
  if (GetPaperCount(0) < 0) WarnPaperRead();
  return TRUE;
}

void CCardTypePage::ChoosePaper(int paper) {
  // Choosing the current paper again keeps the job's form and just moves the focus to Next. A
  // different paper puts the form back to 1.
  if (job().paper != paper) {
    job().paper = int16_t(paper);
    // Both buttons are redrawn, since one loses the choice as the other gains it.
    for (int id : {kNewYearCardButton, kOrdinaryCardButton}) ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    TakePostcardPaper(&job(), paper - 1);
    job().form = 1;
  }
  ::SetFocus(::GetDlgItem(m_hWnd, kWizardNext));
}

void CCardTypePage::OnNext() {
  CWizardFormPage next(this, &run_);
  RunNext(next);
}

BOOL CCardTypePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == kNewYearCardButton || id == kOrdinaryCardButton) && HIWORD(wParam) == BN_CLICKED) {
    ChoosePaper(id == kNewYearCardButton ? 1 : 2);
    return TRUE;
  }
  return CWizardPage::OnCommand(wParam, lParam);
}

LRESULT CCardTypePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (draw != nullptr && (draw->CtlID == UINT(kNewYearCardButton) || draw->CtlID == UINT(kOrdinaryCardButton))) {
      // The chosen paper is passed as an index from 0, hence the - 1.
      DrawPaperButton(draw, job().paper - 1, 0, 0, GetPaperCount(0));
      return TRUE;
    }
  }
  return CWizardPage::WindowProc(message, wParam, lParam);
}

BOOL CCardTypePage::PreTranslateMessage(MSG* message) {
  // Caught before normal dialog key handling, and only for keys aimed at this page or its
  // controls, not at another top-level window. Returning TRUE stops the key from being processed
  // further.
  if (message->message == WM_SYSKEYDOWN && AltPressed(*message) && ::GetAncestor(message->hwnd, GA_ROOT) == m_hWnd) {
    if (message->wParam == 'Y' || message->wParam == 'K') {
      ChoosePaper(message->wParam == 'Y' ? 1 : 2);
      return TRUE;
    }
  }
  return CWizardPage::PreTranslateMessage(message);
}
