#include "addressprint/image/current_form.h"

#include "addressprint/forms/form_context.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/job/print_job_record.h"
#include "addressprint/papers/paper_catalogue.h"
#include "platform/ui/ui.h"

namespace {

FormContext& Slot(int slot) { return slot == kActiveFormSlot ? ActiveFormContext() : FormContextAt(kSecondFormContext); }

bool Report(const FormFileStatus& status) {
  if (!status.ok && !status.message.empty()) ::MessageBoxA(0, status.message.c_str(), "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return status.ok;
}

bool CurrentJobOfForm(PrintJobRecord* job) {
  if (FillJobFromPrefs(job) && job->category >= 1 && job->category <= 4) return true;
  ::MessageBoxA(0, "フォーム情報が存在しませんでした。", "エラー", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace

bool LoadCurrentForm(int slot) {
  PrintJobRecord job{};
  if (!CurrentJobOfForm(&job)) return false;
  FormContext& context = Slot(slot);
  FormContext loaded;
  loaded.category = job.category;
  loaded.paper = job.paper;
  loaded.form = job.form;
  if (job.category == 3) {
    LabelForm labels;
    if (!Report(LoadLabelFormFile(job.paper, job.form, job.formFile, &labels))) return false;
    loaded.label = labels.header;
    loaded.items = std::move(labels.form);
  } else if (!Report(LoadItemFormFile(job.category, job.paper, job.form, job.formFile, &loaded.items))) {
    return false;
  }
  context = std::move(loaded);
  return true;
}

bool SaveCurrentForm(int slot) {
  PrintJobRecord job{};
  if (!CurrentJobOfForm(&job)) return false;
  const FormContext& context = Slot(slot);
  if (job.category == 3) {
    LabelForm labels;
    labels.header = context.label;
    labels.form = context.items;
    return Report(SaveLabelFormFile(job.paper, job.formFile, labels));
  }
  return Report(SaveItemFormFile(job.category, job.paper, job.formFile, context.items));
}
