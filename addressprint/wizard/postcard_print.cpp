#include "addressprint/wizard/postcard_print.h"

#include "addressprint/job/current_job.h"
#include "addressprint/job/wizard_selection.h"
#include "addressprint/runs/print_run.h"
#include "addressprint/wizard/card_type_page.h"

bool RunPostcardPrint(CWnd* host) {
  PrintJobRecord& job = CurrentJob();
  job.fromWizard = 1;
  bool printed = false;
  {
    CCardTypePage wizard(host, &job);
    printed = wizard.DoModal() == IDOK;
  }
  // Until the address-image window runs jobs of its own, a job chosen to show in it prints as
  // any other.
  if (printed) CPrintRun run(host, job, 0);
  FreeWizardSelection();
  return printed;
}
