#include "addressprint/wizard/postcard_print.h"

#include "addressprint/image/address_image_wnd.h"
#include "addressprint/image/image_messages.h"
#include "addressprint/job/current_job.h"
#include "addressprint/job/wizard_selection.h"
#include "addressprint/runs/print_run.h"
#include "addressprint/wizard/card_type_page.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"

namespace {

DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The image window shows the stored print choice: for the run it is the wizard's paper and
// form, and the user's own comes back when the run ends, however it ends, with the picks freed.
bool PrintThroughImageWindow(CWnd* host, const PrintJobRecord& job) {
  DataPrefs* prefs = Data();
  if (prefs == nullptr) return false;
  // Moves an open window holds on the user's form are settled before the wizard's replaces it;
  // when the user keeps them, the run does not start.
  if (!CAddressImageWnd::SettleEditsBeforeSelecting(1, job.paper, job.form)) {
    FreeWizardSelection();
    return false;
  }
  const PrintSelection saved = prefs->printSelection;
  auto putBack = [saved] {
    if (DataPrefs* now = Data()) now->printSelection = saved;
    FreeWizardSelection();
  };
  prefs->printSelection.category = 1;
  prefs->printSelection.paper = uint16_t(job.paper);
  prefs->printSelection.form = uint16_t(job.form);
  CAddressImageWnd* window = CAddressImageWnd::Current();
  const bool existed = window != nullptr;
  if (existed) {
    // Shown afresh on the wizard's form, which is the one the run prints.
    window->SendMessage(WM_ADRS_IMAGE_REFRESH, 0, 0);
    window->SetActiveWindow();
  } else {
    window = CAddressImageWnd::Open(host);
  }
  if (window == nullptr || !CAddressImageWnd::PrintJob(job, !existed, putBack)) {
    putBack();
    return false;
  }
  return true;
}

}  // namespace

bool RunPostcardPrint(CWnd* host) {
  PrintJobRecord& job = CurrentJob();
  job.fromWizard = 1;
  bool chosen = false;
  {
    CCardTypePage wizard(host, &job);
    chosen = wizard.DoModal() == IDOK;
  }
  if (!chosen) {
    FreeWizardSelection();
    return false;
  }
  if (job.showImage == 1) return PrintThroughImageWindow(host, job);
  // The run's printer takes its paper from the stored print choice: for the run it is the
  // wizard's postcard, whatever the user last printed on, and the user's own comes back after.
  DataPrefs* prefs = Data();
  const PrintSelection saved = prefs != nullptr ? prefs->printSelection : PrintSelection{};
  if (prefs != nullptr) {
    prefs->printSelection.category = 1;
    prefs->printSelection.paper = uint16_t(job.paper);
    prefs->printSelection.form = uint16_t(job.form);
  }
  { CPrintRun run(host, job, 0); }
  if (prefs != nullptr) {
    if (DataPrefs* now = Data()) now->printSelection = saved;
  }
  FreeWizardSelection();
  return true;
}
